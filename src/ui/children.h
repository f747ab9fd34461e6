// Finding the kit's own objects in a window; without moc, Qt's findChildren cannot tell their classes apart.
#pragma once

#include <QObject>

#include <vector>

template <typename T>
std::vector<T*> ChildrenOfType(const QObject* root)
{
    std::vector<T*> found;
    for (QObject* child : root->findChildren<QObject*>()) {
        if (auto* wanted = dynamic_cast<T*>(child))
            found.push_back(wanted);
    }
    return found;
}

// The list under a look-up edit. It never takes the focus: the edit passes the keys on.
#pragma once

#include "core/types.h"

#include <QListView>

class TAutoAdjustForm : public QListView {
public:
    // The items stay the edit's; it calls ItemsChanged after changing them.
    TAutoAdjustForm(QWidget* edit, const LookupList& items);

    void ItemsChanged();
    // Entries that start with the prefix are bold, the others italic.
    void SetPrefix(const QString& prefix);
    const QString& Prefix() const;
    // Makes the entry the current and the top one.
    void GoTo(qsizetype row);
    void MoveBy(QKeyEvent* key);
    void ShowList(int maxRows);

private:
    class Model;

    bool eventFilter(QObject* watched, QEvent* event) override;

    Model* m_model;
};

// Prints a Markdown file to PDF: guide SOURCE TARGET. The build makes the guide of the help menu with it.
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTextDocument>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    QFile source(application.arguments().value(1));
    QFile target(application.arguments().value(2));
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return 1;
    QTextDocument document;
    document.setDefaultFont(QFont("Liberation Sans", 11));
    document.setMarkdown(source.readAll());
    QPdfWriter pdf(&target);
    document.print(&pdf);
}

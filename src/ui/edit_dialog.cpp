#include "ui/edit_dialog.h"

#include "ui/colors.h"
#include "ui/fonts.h"
#include "ui/message_dialog.h"

#include <QLayout>
#include <QScopedValueRollback>

EditDialog::EditDialog(const QString& name, const QString& caption, QSize minimumSize, EditDialogShape shape)
    : Window(name, caption, minimumSize),
      BtnOk(AddCommand({.Name = "BtnOk",
                        .Caption = "Zapisz",
                        .Key = Qt::Key_Return,
                        .Icon = Icon::Accept,
                        .Enabled = [this] { return (m_modified || IsProposal()) && CanSave(); },
                        .Run = [this] { SaveChanges(); }})),
      BtnCancel(AddCancelCommand()), m_shape(shape), m_heading(new TLabel("Heading", {}, LabelStyle::Heading))
{
    m_heading->setParent(this);
    m_heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_heading->hide();
}

void EditDialog::SetForm(const FormItem& fields, const FormItems& otherButtons)
{
    FormItems buttons = otherButtons;
    buttons.insert(buttons.end(), {Stretch{}, BtnOk, BtnCancel});
    SetLayout(Column{m_heading, Column{fields}.Grow(), Buttons(buttons)});
}

void EditDialog::SetHeading(bool isNew, std::function<QString()> text)
{
    SetHeading([isNew] { return isNew; }, std::move(text));
}

void EditDialog::SetHeading(Predicate isNew, std::function<QString()> text)
{
    m_heading->show();
    AddRule(m_heading, [this, isNew = std::move(isNew), text = std::move(text)] {
        SetTextColor(m_heading, isNew() ? NewRecordColor : HeadingColor);
        m_heading->SetValue(text());
    });
}

void EditDialog::ShowHeadingInFixedPitch()
{
    QFont font = m_heading->font();
    SetCourierFont(font);
    m_heading->setFont(font);
}

void EditDialog::FixSize()
{
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void EditDialog::ShowRecord()
{
    const QScopedValueRollback guard(m_showingRecord, true);
    for (const auto& show : m_showFields)
        show();
    ScheduleRules();
}

void EditDialog::MarkModified()
{
    m_modified = true;
    ScheduleRules();
}

void EditDialog::ResetModified()
{
    m_modified = false;
    ScheduleRules();
}

bool EditDialog::QuerySaveChanges()
{
    if (!m_modified)
        return true;
    const MsgButton answer = AskToSaveChanges(BtnOk->IsEnabled());
    if (answer == MsgButton::Yes)
        BtnOk->Execute();
    else if (answer == MsgButton::No)
        ResetModified();
    return !m_modified;
}

void EditDialog::AfterSave()
{
    accept();
}

bool EditDialog::CanSave() const
{
    return AllCaptionsValid(this) && DatesAreWhole();
}

bool EditDialog::CanClose()
{
    return !m_shape.AsksToSave || QuerySaveChanges();
}

Result<> EditDialog::KeepId(const Result<TId>& inserted, TId& id)
{
    return inserted.map([&id](TId newId) { id = newId; });
}

void EditDialog::NoteChange()
{
    if (isVisible() && !m_showingRecord)
        MarkModified();
}

void EditDialog::SaveChanges()
{
    if (!CheckResult(Save()))
        return;
    ResetModified();
    AfterSave();
}

#include "ui/rights_gate.h"

#include "core/session.h"
#include "data/admin/users.h"
#include "ui/controls.h"
#include "ui/edits/text_edit.h"
#include "ui/message_dialog.h"
#include "ui/window.h"

#include <QTextEdit>

namespace {

constexpr int NameLength = 16;
constexpr int PasswordLength = 32;

const CodeTable<TAreaKind, QString, 3> ObjectNames{{{"magazynu", "symbolu faktur", "źródła płatnoci"}}};

class RightsDialog : public Window {
public:
    RightsDialog(TRights required, TId objectId, TAreaKind kind)
        : Window("TACheckRights", "System zabiezpieczeń ...", {380, 360}), m_required(required), m_objectId(objectId),
          m_kind(kind)
    {
        ERights->setObjectName("ERights");
        ERights->setReadOnly(true);
        ERights->setLineWrapMode(QTextEdit::NoWrap);
        ERights->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        ERights->setFocusPolicy(Qt::NoFocus);
        ShowRequired();
        SetLayout(Column{
            new TLabel("LInfo",
                       "Żądana przez ciebie czynność wymaga dodatkowych uprawnien, może to byc jedno z następujących "
                       "uprawnień:",
                       LabelStyle::Notice),
            ERights,
            "Możesz jednak wykonać tę czynność jako inny użytkownik:",
            Row{Captioned("&Użytkownik", EUser), Captioned("&Hasło", EPassword)},
            Buttons{Stretch{}, BtnOk, AddCancelCommand()},
        });
    }

    TRights Authorised;

private:
    enum class LineStyle { Right, Conjunction, Administrator };

    void ShowRequired()
    {
        if (m_objectId > 0 && ObjectNames.Has(m_kind)) {
            AddRightsLine("Uprawnienie do konkretnego " + ObjectNames[m_kind], LineStyle::Right);
            AddRightsLine("oraz", LineStyle::Conjunction);
        }
        const TRights named = m_required & RightNames.Codes();
        for (const TRight right : named)
            AddRightsLine(RightNames[right], LineStyle::Right);
        if (!named.empty())
            AddRightsLine("lub", LineStyle::Conjunction);
        AddRightsLine("Uprawnienie Administratora ", LineStyle::Administrator);
        ERights->moveCursor(QTextCursor::Start);
    }

    void AddRightsLine(const QString& text, LineStyle style)
    {
        constexpr Qt::Alignment Alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        QTextBlockFormat line;
        line.setAlignment(Alignments[static_cast<int>(style)]);
        QTextCharFormat letters;
        letters.setFontItalic(style == LineStyle::Conjunction);
        letters.setFontWeight(style == LineStyle::Administrator ? QFont::Bold : QFont::Normal);

        QTextCursor cursor(ERights->document());
        cursor.movePosition(QTextCursor::End);
        if (!cursor.atStart())
            cursor.insertBlock();
        cursor.setBlockFormat(line);
        cursor.insertText(text, letters);
    }

    void TryAuthoriser()
    {
        const TId userId = FindUserByLogin(EUser->Value(), EPassword->Value());
        Authorised = GetEffectiveRights(userId);
        if (userId == AdministratorId ||
            (Authorised.Intersects(m_required) && CheckUserArea(userId, m_objectId, m_kind)))
            return accept();
        ShowInfo("Podany użytkownik też nie posiada odpowiednich uprawnień");
        FocusControl(EPassword);
    }

    TRights m_required;
    TId m_objectId;
    TAreaKind m_kind;

    QTextEdit* ERights = new QTextEdit;
    TextEdit* EUser = new TextEdit("EUser", {.MaxLength = NameLength});
    TextEdit* EPassword = new TextEdit("EPassword", {.MaxLength = PasswordLength, .Password = true});
    Command* BtnOk =
        AddCommand({.Name = "BtnOk", .Caption = "Wykonaj", .Key = Qt::Key_Return, .Icon = Icon::Unlock, .Run = [this] {
                        TryAuthoriser();
                    }});
};

} // namespace

bool TACheckRights::Check(TRights required)
{
    return required.empty() || CheckGetRights(required);
}

bool TACheckRights::CheckObject(TRights required, TId objectId, TAreaKind kind)
{
    return Authorize(required, objectId, kind).has_value();
}

std::optional<TRights> TACheckRights::CheckGetRights(TRights required)
{
    return Authorize(required, 0, TAreaKind::None);
}

std::optional<TRights> TACheckRights::Authorize(TRights required, TId objectId, TAreaKind kind)
{
    const TRights held = GetUserRights();
    if (CheckUserArea(CurrentUserId, objectId, kind) && (required.empty() || held.Intersects(required)))
        return held;
    RightsDialog dialog(required, objectId, kind);
    return dialog.ShowModal() ? std::optional(dialog.Authorised) : std::nullopt;
}

bool TACheckRights::HasRights(TRights required)
{
    return GetUserRights().Intersects(required);
}

TRights TACheckRights::GetUserRights()
{
    return GetEffectiveRights(CurrentUserId);
}

#include "shell/start_up/connection.h"

#include "core/code_page.h"
#include "core/session.h"
#include "shell/start_up/scrambling.h"
#include "ui/settings.h"

#include <algorithm>

namespace {

constexpr int ConnectTimeout = 30;
constexpr int MostProfiles = 10;
constexpr int ProfileSlots = 9;
constexpr QChar FieldSeparator = u'|';
// Stands for the separator inside a field; it cannot be typed.
constexpr QChar EscapedSeparator = u'\x1f';

Settings Stored()
{
    return Settings("TAConnection");
}

QString SlotName(int slot)
{
    return QString("Item%1").arg(slot);
}

ConnectionProfile BuiltInProfile(const QString& section, const QString& name)
{
    const Settings stored("BuiltInProfiles/" + section);
    return {name, stored.Text("Server"), stored.Text("User"), stored.Text("Password"), stored.Text("Database")};
}

ConnectionProfile DemoProfile()
{
    return BuiltInProfile("Demo", "* Demo zdalne *");
}

QString ToText(const ConnectionProfile& profile)
{
    QStringList fields{profile.Name, profile.Server, profile.User, profile.Password, profile.Database};
    return fields.replaceInStrings(QString(FieldSeparator), QString(EscapedSeparator)).join(FieldSeparator);
}

ConnectionProfile ToProfile(const QString& text)
{
    const QStringList fields =
        text.split(FieldSeparator).replaceInStrings(QString(EscapedSeparator), QString(FieldSeparator));
    return {fields.value(0), fields.value(1), fields.value(2), fields.value(3), fields.value(4)};
}

} // namespace

Result<Connection> OpenConnection(const ConnectionProfile& profile)
{
    auto engine = std::make_unique<TMySqlEngine>();
    const Result<> connected = engine->Connect(
        {.Host = profile.Server, .User = profile.User, .Password = profile.Password, .Timeout = ConnectTimeout});
    if (!connected)
        return Refuse(connected.error());
    try {
        engine->SelectDatabase(profile.Database);
    } catch (const Error& error) {
        return Refuse(ErrorText(error).remove("Błąd wewnętrzny "));
    }
    return engine;
}

void UseConnection(Connection connection)
{
    SqlEngine = std::move(connection);
    const ConnectionParameters parameters = SqlEngine ? SqlEngine->Parameters() : ConnectionParameters{};
    CurrentServer = parameters.Host;
    CurrentDbUser = parameters.User;
    CurrentDatabase = SqlEngine ? SqlEngine->Database() : QString();
}

ConnectionProfile LoadLastConnection()
{
    const Settings stored = Stored();
    const ConnectionProfile demo = DemoProfile();
    // A password left in the clear is taken over, and erased by the next store.
    QString password = stored.Text("EPassword_Text");
    if (const QVariant scrambled = stored.Value("EPassword"); password.isEmpty())
        password = scrambled.isValid() ? Unscramble(scrambled.toString(), PasswordScramblingKey()) : demo.Password;
    return {stored.Text("ESaveAs.Text"), stored.Text("EServer.Text", demo.Server), stored.Text("EUser.Text", demo.User),
            password, stored.Text("EName.Text", demo.Database)};
}

void StoreLastConnection(const ConnectionProfile& profile)
{
    const Settings stored = Stored();
    stored.Set("ESaveAs.Text", profile.Name);
    stored.Set("EServer.Text", profile.Server);
    stored.Set("EUser.Text", profile.User);
    stored.Set("EName.Text", profile.Database);
    stored.Set("EPassword", Scramble(FitsCp1250(profile.Password) ? profile.Password : "", PasswordScramblingKey()));
    stored.Set("EPassword_Text", "");
}

ConnectionProfiles LoadProfiles()
{
    ConnectionProfiles profiles{BuiltInProfile("Local", "* Baza lokalna *"), DemoProfile()};
    for (int slot = 0; slot < ProfileSlots; ++slot) {
        if (const QString text = Unscramble(Stored().Text(SlotName(slot)), ProfileScramblingKey(slot)); !text.isEmpty())
            profiles.push_back(ToProfile(text));
    }
    return profiles;
}

void StoreProfiles(const ConnectionProfiles& profiles)
{
    const int count = int(profiles.size()) - BuiltInProfileCount;
    // All are scrambled first, since one of them may not fit the code page.
    QStringList texts(ProfileSlots, "");
    for (int slot = 0; slot < count; ++slot)
        texts[slot] = Scramble(ToText(profiles[BuiltInProfileCount + slot]), ProfileScramblingKey(slot));
    Stored().Set("Count", count);
    for (int slot = 0; slot < ProfileSlots; ++slot)
        Stored().Set(SlotName(slot), texts[slot]);
}

ConnectionProfiles WithProfileSaved(ConnectionProfiles profiles, const ConnectionProfile& profile)
{
    const auto namesake = std::ranges::find(profiles.begin() + BuiltInProfileCount, profiles.end(), profile.Name,
                                            &ConnectionProfile::Name);
    if (namesake != profiles.end())
        profiles.erase(namesake);
    profiles.insert(profiles.begin() + BuiltInProfileCount, profile);
    while (profiles.size() > MostProfiles)
        profiles.erase(profiles.begin() + MostProfiles - 1);
    return profiles;
}

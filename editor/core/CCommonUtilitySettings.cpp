// The settings file: a small XML document in the program folder's Config folder, or in the user's
// configuration folder where the program folder cannot be written.
#include <QDir>
#include <QFileInfo>

#include "CCommonUtility.h"
#include "CommandFailure.h"
#include "PELFMExceptions.h"
#include "PluginNames.h"
#include "ResourceMessage.h"
#include "XdgBaseDirectories.h"
#include "XmlDocument.h"
#include "XmlError.h"

namespace {

// Another program changed the file since this editor read or wrote it: overwrite?
constexpr int IDS_CHANGED_MEANWHILE = 62200;

const QString kItemPath = QStringLiteral("./Setting[@label='SystemSetting']/SettingItem[@label='%1']");

XmlNode SelectItem(const XmlNode& root, const char* label, const char* child = nullptr) {
    QString path = kItemPath.arg(QLatin1String(label));
    if (child != nullptr) path += QLatin1Char('/') + QLatin1String(child);
    return root.SelectFirst(path);
}

// A flag as a signed decimal number; a value that is no number counts as missing (0).
int FlagValue(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

void AppendValue(XmlNode& parent, const char* name, const QString& text) {
    parent.AppendElement(QLatin1String(name)).AppendText(text);
}

XmlNode AppendItem(XmlNode& setting, const QString& label) {
    XmlNode item = setting.AppendElement(QStringLiteral("SettingItem"));
    item.SetAttribute(QStringLiteral("label"), label);
    return item;
}

// The items a settings write changes together: the format version and the profile type name one plug-in.
const QList<QStringList> kSettingGroups = {{QStringLiteral("Language")},
                                           {QStringLiteral("AutoCreateRelatedSection")},
                                           {QStringLiteral("AutoCreateRelatedPart")},
                                           {QStringLiteral("DllVersion"), QStringLiteral("ProfileType")}};

void AppendLeafTexts(const XmlNode& node, QStringList& texts) {
    const QList<XmlNode> children = node.ChildElements();
    if (children.isEmpty()) texts << node.Text();
    for (const XmlNode& child : children) AppendLeafTexts(child, texts);
}

// A group as a settings document holds it, item by item; a missing item adds nothing.
QMap<QString, QStringList> DocumentTexts(const XmlNode& root) {
    QMap<QString, QStringList> groups;
    for (const QStringList& group : kSettingGroups) {
        QStringList& texts = groups[group.first()];
        for (const QString& label : group) {
            const XmlNode item = root.IsNull() ? XmlNode() : root.SelectFirst(kItemPath.arg(label));
            if (item.IsNull()) continue;
            texts << label;
            AppendLeafTexts(item, texts);
        }
    }
    return groups;
}

}  // namespace

QString CCommonUtility::ProgramSettingsFilePath() const {
    return executableFolder + LoadString(62001);
}

QString CCommonUtility::SettingsFilePath() const {
    const QString beside = ProgramSettingsFilePath();
    // An installed copy the user cannot write (a package under /usr or /opt) keeps the file in the
    // user's own configuration folder instead.
    // A broken folder (a plain file named Config) stays where it is, so its failure is reported.
    const QFileInfo config(QFileInfo(beside).absolutePath());
    const QFileInfo folder = config.exists() ? config : QFileInfo(config.absolutePath());
    if (!folder.isDir() || folder.isWritable()) return beside;
    return XdgBaseDirectories::ConfigHome() + QLatin1Char('/') + LoadString(112) + QLatin1Char('/') +
           QFileInfo(beside).fileName();
}

void CCommonUtility::ReleaseSettings() {
    if (settings) {
        ClearProfileTypeSetting();
        settings.reset();
    }
    ClearProfileTypeList();
}

void CCommonUtility::ClearProfileTypeSetting() {
    if (!settings || !settings->ProfileType) return;
    settings->ProfileType->value.clear();
    settings->ProfileType->displayName.clear();
    settings->ProfileType->contents.clear();
}

void CCommonUtility::LoadSettingsFile(const QString& path) {
    if (!settings) settings = std::make_unique<_ST_SYSTEM_SETTING>();
    QString source = path;
    if (!QFileInfo::exists(path)) {
        // The first start outside the program folder begins with the program folder's file.
        const QString beside = ProgramSettingsFilePath();
        if (path != beside && QFileInfo(beside).isReadable())
            source = beside;
        else
            WriteSettingsFile();
    }
    XmlDocument document;
    try {
        document = XmlDocument::LoadFile(source);
    } catch (const XmlError&) {
        throw CPELFM_CreateRootException();
    }
    ClearProfileTypeSetting();
    const XmlNode root = document.DocumentElement();
    if (root.IsNull()) throw CPELFM_CreateRootException();
    ReadSystemSettings(root);
    ApplyLegacyProfileType(*settings);
    m_settingsSynced = true;
    m_syncedOwn = OwnSettingTexts();
    m_syncedFile = DocumentTexts(root);
}

void CCommonUtility::ReadSystemSettings(const XmlNode& settingsRoot) {
    if (const XmlNode language = SelectItem(settingsRoot, "Language", "Value"))
        settings->Language = language.Text();

    // The two automatic-creation items count only beside a device-model plug-in of kind 2. The file is
    // read before the plug-ins are bound, so they are kept until the kind is known instead of being
    // dropped (and written back as 0 by the next save).
    const XmlNode section = SelectItem(settingsRoot, "AutoCreateRelatedSection", "Value");
    const XmlNode part = SelectItem(settingsRoot, "AutoCreateRelatedPart", "Value");
    m_pendingSection = {!section.IsNull(), section.IsNull() ? QString() : section.Text()};
    m_pendingPart = {!part.IsNull(), part.IsNull() ? QString() : part.Text()};
    m_autoCreatePending = true;
    if (!deviceModelPlugins.isEmpty()) ApplyPendingAutoCreateSettings();

    const XmlNode version = SelectItem(settingsRoot, "DllVersion", "Value");
    bool ok = false;
    const quint32 dllVersion = version.IsNull() ? 0u : version.Text().toUInt(&ok, 10);
    settings->DllVersion = ok ? dllVersion : 0u;

    if (const XmlNode value = SelectItem(settingsRoot, "ProfileType", "Value"))
        settings->ProfileType->value = value.Text();
    if (const XmlNode display = SelectItem(settingsRoot, "ProfileType", "DisplayValue"))
        settings->ProfileType->displayName = display.Text();
    if (const XmlNode profileType = SelectItem(settingsRoot, "ProfileType"))
        ReadProfileTypeSubItems(profileType, *settings->ProfileType);
}

void CCommonUtility::ApplyPendingAutoCreateSettings() {
    if (!m_autoCreatePending || !settings) return;
    m_autoCreatePending = false;
    if (FirstDeviceModelKind() != DEVICE_MODEL_KIND_RELATED_ITEMS) return;
    settings->AutoCreateRelatedSection = m_pendingSection.found ? FlagValue(m_pendingSection.text) : 0;
    settings->AutoCreateRelatedPart = m_pendingPart.found ? FlagValue(m_pendingPart.text) : 0;
    // As read, not as changed by the user.
    const QMap<QString, QStringList> own = OwnSettingTexts();
    for (const char* label : {"AutoCreateRelatedSection", "AutoCreateRelatedPart"})
        m_syncedOwn[QLatin1String(label)] = own[QLatin1String(label)];
}

void CCommonUtility::ReadProfileTypeSubItems(const XmlNode& profileTypeElement, _PROFILE_TYPE& profileType) {
    const QList<XmlNode> children = profileTypeElement.ChildElements();
    for (qsizetype i = 2; i < children.size(); ++i) {
        _PROFILE_CONTENT content;
        const QList<XmlNode> fields = children[i].ChildElements();
        if (fields.size() == 2) {
            content.fileName = fields[0].Text();
            content.displayName = fields[1].Text();
        }
        profileType.contents.append(content);
    }
}

void CCommonUtility::ApplyLegacyProfileType(_ST_SYSTEM_SETTING& record) {
    if (!record.ProfileType) return;
    _PROFILE_TYPE& type = *record.ProfileType;
    for (const _PROFILE_CONTENT& content : std::as_const(type.contents)) {
        if (IsLegacy20DeviceModelName(content.displayName)) {
            type.value = QString::fromUtf8(LegacyPluginNames::File20);
            type.displayName = QString::fromUtf8(LegacyPluginNames::Display20);
        } else if (IsLegacy11DeviceModelName(content.displayName)) {
            type.value = QString::fromUtf8(LegacyPluginNames::File11);
            type.displayName = QString::fromUtf8(LegacyPluginNames::Display11);
        }
    }
}

QMap<QString, QStringList> CCommonUtility::OwnSettingTexts() const {
    const _PROFILE_TYPE empty;
    const _PROFILE_TYPE& type = settings->ProfileType ? *settings->ProfileType : empty;
    QString value = type.value, displayName = type.displayName;
    MapLegacyPluginFileName(value);
    MapLegacyPluginDisplayName(displayName);
    QStringList plugin{QString::number(settings->DllVersion), value, displayName};
    for (const _PROFILE_CONTENT& content : type.contents) plugin << content.fileName << content.displayName;
    return {
        {QStringLiteral("Language"), {settings->Language}},
        {QStringLiteral("AutoCreateRelatedSection"), {QString::number(settings->AutoCreateRelatedSection)}},
        {QStringLiteral("AutoCreateRelatedPart"), {QString::number(settings->AutoCreateRelatedPart)}},
        {QStringLiteral("DllVersion"), plugin}};
}

void CCommonUtility::FillSettingItem(XmlNode& item, const QString& label) const {
    if (label == QLatin1String("Language")) {
        AppendValue(item, "Value", settings->Language);
    } else if (label == QLatin1String("AutoCreateRelatedSection")) {
        AppendValue(item, "Value", QString::number(settings->AutoCreateRelatedSection));
    } else if (label == QLatin1String("AutoCreateRelatedPart")) {
        AppendValue(item, "Value", QString::number(settings->AutoCreateRelatedPart));
    } else if (label == QLatin1String("DllVersion")) {
        AppendValue(item, "Value", QString::number(settings->DllVersion));
    } else if (label == QLatin1String("ProfileType")) {
        QString value = settings->ProfileType ? settings->ProfileType->value : QString();
        QString displayName = settings->ProfileType ? settings->ProfileType->displayName : QString();
        MapLegacyPluginFileName(value);
        MapLegacyPluginDisplayName(displayName);
        AppendValue(item, "Value", value);
        AppendValue(item, "DisplayValue", displayName);
        if (!settings->ProfileType) return;
        for (const _PROFILE_CONTENT& content : std::as_const(settings->ProfileType->contents)) {
            XmlNode sub = item.AppendElement(QStringLiteral("SettingSubItem"));
            sub.SetAttribute(QStringLiteral("label"), QStringLiteral("DescriptionType"));
            AppendValue(sub, "Value", content.fileName);
            AppendValue(sub, "DisplayValue", content.displayName);
        }
    }
}

bool CCommonUtility::IsSettingWritten(const QString& label) const {
    return !label.startsWith(QLatin1String("AutoCreate")) ||
           FirstDeviceModelKind() == DEVICE_MODEL_KIND_RELATED_ITEMS;
}

XmlDocument CCommonUtility::BuildSettingsDocument() const {
    XmlDocument document = XmlDocument::Create();
    XmlNode root = document.CreateDocumentElement(QStringLiteral("Config"));
    document.AddProcessingInstruction(LoadString(62015), LoadString(62016));
    XmlNode setting = root.AppendElement(QStringLiteral("Setting"));
    setting.SetAttribute(QStringLiteral("label"), QStringLiteral("SystemSetting"));
    for (const QStringList& group : kSettingGroups) {
        for (const QString& label : group) {
            if (!IsSettingWritten(label)) continue;
            XmlNode item = AppendItem(setting, label);
            FillSettingItem(item, label);
        }
    }
    return document;
}

XmlDocument CCommonUtility::MergedSettingsDocument(const QString& path, const QList<QStringList>& changed) {
    const QMap<QString, QStringList> ours = DocumentTexts(BuildSettingsDocument().DocumentElement());
    XmlDocument file;
    XmlNode setting;
    try {
        file = XmlDocument::LoadFile(path);
        setting = file.DocumentElement().SelectFirst(QStringLiteral("./Setting[@label='SystemSetting']"));
    } catch (const XmlError&) {
    }
    // What the user changed here, another program changed as well since this editor read or wrote the file.
    bool overwrites = setting.IsNull();
    const QMap<QString, QStringList> now = DocumentTexts(file.IsNull() ? XmlNode() : file.DocumentElement());
    for (const QStringList& group : changed) {
        const QStringList& texts = now[group.first()];
        overwrites =
            overwrites || (texts != m_syncedFile.value(group.first()) && texts != ours[group.first()]);
    }
    if (overwrites &&
        (!presenter || !strings ||
         ShowMessageBox(*presenter, FormatResourceMessage(*strings, {path}, IDS_CHANGED_MEANWHILE), QString(),
                        MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES))
        return {};
    // A file that is not a settings file any more is replaced whole.
    if (setting.IsNull()) return BuildSettingsDocument();
    for (const QStringList& group : changed) {
        for (const QString& label : group) {
            XmlNode item = setting.SelectFirst(QStringLiteral("SettingItem[@label='%1']").arg(label));
            if (item.IsNull())
                item = AppendItem(setting, label);
            else
                for (XmlNode child : item.ChildElements()) child.Discard();
            FillSettingItem(item, label);
        }
    }
    return file;
}

int CCommonUtility::WriteSettingsFile() {
    if (!settings) settings = std::make_unique<_ST_SYSTEM_SETTING>();
    const QString path = SettingsFilePath();
    const QMap<QString, QStringList> own = OwnSettingTexts();
    XmlDocument document;
    QList<QStringList> changed = kSettingGroups;
    // Another editor may have written the file since: only what the user changed here is written into it.
    if (m_settingsSynced && QFileInfo::exists(path)) {
        changed.removeIf([&](const QStringList& group) {
            return !IsSettingWritten(group.first()) || own[group.first()] == m_syncedOwn[group.first()];
        });
        if (changed.isEmpty()) return 0;
        document = MergedSettingsDocument(path, changed);
        if (document.IsNull()) return 1;
    } else {
        document = BuildSettingsDocument();
    }
    SaveSettingsDocument(document, path);
    m_settingsSynced = true;
    m_syncedOwn = own;
    // Another program's items kept in the file stay unseen here: a later change of them is asked about.
    const QMap<QString, QStringList> written = DocumentTexts(document.DocumentElement());
    for (const QStringList& group : std::as_const(changed))
        m_syncedFile[group.first()] = written[group.first()];
    return 0;
}

void CCommonUtility::SaveSettingsDocument(const XmlDocument& document, const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    QString existing = folder;
    while (!QFileInfo::exists(existing) && !QDir(existing).isRoot())
        existing = QFileInfo(existing).absolutePath();
    try {
        // Where the folder cannot be made or the file not written, the system's reason goes with the failure.
        if (!QFileInfo::exists(path) && !QDir().mkpath(folder))
            throw XmlError(path + QStringLiteral(": cannot write"), CommandFailure::WriteFailureReason(path),
                           0);
        try {
            document.SaveFile(path);
        } catch (const XmlError& failed) {
            if (!failed.Reason().isEmpty()) throw;
            throw XmlError(failed.Message(), CommandFailure::WriteFailureReason(path), 0);
        }
    } catch (...) {
        // The folders made for a write that failed go with it: a first start that fails leaves nothing.
        for (QString made = folder; made != existing; made = QFileInfo(made).absolutePath())
            QDir().rmdir(made);
        throw;
    }
}

bool CCommonUtility::WriteSettingsFileReported(int operationId) {
    bool taken = true;
    const bool ran = CommandFailure::Run(
        *this, LoadString(operationId), [&] { taken = WriteSettingsFile() == 0; }, SettingsFilePath());
    return ran && taken;
}

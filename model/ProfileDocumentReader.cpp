#include "ProfileDocumentReader.h"

#include <algorithm>
#include <memory>

#include "CPELFM_PartInfo.h"
#include "CPELFM_ProfileInfo.h"
#include "CPELFM_SectionInfo.h"
#include "ProfileXmlNames.h"

namespace Internal {

namespace {

// The header values: "./p:<section>/p:<part>/p:<member>[@label='<label>']/p:data/p:item" from the root.
struct HeaderPath {
    const char* section;
    const char* part;
    const char* member;
};
const HeaderPath kGroups[] = {{"device", "deviceInfo", "deviceInfoMember"},
                              {"file", "fileInfo", "fileInfoMember"}};
struct HeaderField {
    int group;
    const char* label;
};
// In the order of the root's fields filled by HandOver.
const HeaderField kFields[] = {
    {0, "DeviceModel"}, {0, "Version"}, {1, "ProfileSpecVersion"}, {1, "FileVersion"}, {1, "Language"}};

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

ProfileDocumentReader::~ProfileDocumentReader() {
    qDeleteAll(sections_);
}

void ProfileDocumentReader::HandOver() {
    QString* fields[] = {&root_.deviceModel, &root_.version, &root_.profileSpecVersion, &root_.fileVersion,
                         &root_.language};
    for (int i = 0; i < kHeaderCount; ++i) *fields[i] = headers_[i];
    root_.rootPrefix = rootPrefix_;
    root_.rootNamespaceUri = FromUtf8(rootNamespace_);
    root_.sectionTagNames = &ProfileInnerConst::SectionTagNames();
    root_.partTagNames = &ProfileInnerConst::PartTagNames();
    root_.itemTagNames = &ProfileInnerConst::ItemTagNames();
    root_.dataTagNames = &ProfileInnerConst::DataTagNames();
    root_.sections.append(sections_);
    sections_.clear();
}

bool ProfileDocumentReader::InRootNamespace(const XmlStartTag& tag) const {
    const std::string_view uri = tag.NamespaceUri();
    if (rootNamespace_.empty() || uri.size() != rootNamespace_.size()) return false;
    // The parser hands the same namespace on as the same string, as a rule.
    return uri.data() == rootNamespaceText_ || uri == rootNamespace_;
}

inline const ProfileDocumentReader::NameFacts& ProfileDocumentReader::Facts(const XmlStartTag& tag) {
    const void* const key = tag.LocalNameKey();
    // Open addressing: a format has a few dozen names; past the table's room they are worked out each time.
    size_t slot = size_t((uint64_t(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15u) >> 56);
    for (size_t probe = 0; probe < kFactsSlots; ++probe, slot = (slot + 1) % kFactsSlots) {
        if (facts_[slot].name == key) return facts_[slot];
        if (!facts_[slot].name) break;
    }
    NameFacts& facts = facts_[slot].name ? spare_ : facts_[slot];
    facts.name = key;
    const std::string_view localName = tag.LocalName();
    facts.item = int8_t(ItemNames().IndexOf(localName));
    facts.data = int8_t(DataNames().IndexOf(localName));
    facts.isItem = localName == "item";
    facts.isComment = localName == "comment";
    facts.isLabel2 = localName == "label2";
    facts.isData = localName == "data";
    return facts;
}

QString ProfileDocumentReader::Label(const XmlStartTag& tag) {
    return tag.Attribute("label", label_) ? FromUtf8(label_) : QString();
}

void ProfileDocumentReader::Capture(QString* target, bool* found) {
    if (*found) return;
    captureTarget_ = target;
    captureFound_ = found;
}

ProfileDocumentReader::Level ProfileDocumentReader::StartInPart(const XmlStartTag& tag, const Level& parent) {
    const NameFacts& facts = Facts(tag);
    const bool item = facts.isItem && InRootNamespace(tag);
    Level level;
    switch (parent.role) {
        case SECTION_COMMENT:
            if (item) Capture(&section_->comment, &sectionCommentFound_);
            break;
        case PART_LABEL2:
            if (item) Capture(&part_->label2, &label2Found_);
            break;
        case PART_COMMENT:
            if (item) Capture(&part_->comment, &partCommentFound_);
            break;
        case PART:
            if (facts.isComment || facts.isLabel2) {
                if (InRootNamespace(tag)) level.role = facts.isComment ? PART_COMMENT : PART_LABEL2;
                break;
            }
            level.role = ELEM;
            if (!tag.Attribute("label", label_)) label_.clear();
            records_.BeginElem(label_);
            if (parent.header >= 0 && InRootNamespace(tag) &&
                tag.LocalName() == kGroups[parent.header].member) {
                for (int f = 0; f < kHeaderCount; ++f)
                    if (kFields[f].group == parent.header && label_ == kFields[f].label)
                        level.header = int8_t(f);
            }
            break;
        case ELEM:
            level.role = ITEM;
            itemType_ = facts.item;
            records_.BeginItem(itemType_);
            if (parent.header >= 0 && facts.isData && InRootNamespace(tag)) level.header = parent.header;
            break;
        case ITEM:
            level.role = VALUE;
            dataKind_ = facts.data;
            if (parent.header >= 0 && item) Capture(&headers_[parent.header], &headerFound_[parent.header]);
            break;
        default:
            break;
    }
    return level;
}

void ProfileDocumentReader::StartElement(const XmlStartTag& tag) {
    const size_t depth = ++depth_;
    const Level parent = levels_[depth - 1];
    // Most elements are items and values: their start stays short, the rest goes the longer way.
    Level level;
    if (parent.role == ELEM && parent.header < 0) {
        level.role = ITEM;
        itemType_ = Facts(tag).item;
        records_.BeginItem(itemType_);
    } else if (parent.role == ITEM && parent.header < 0) {
        level.role = VALUE;
        dataKind_ = Facts(tag).data;
    } else {
        level = StartOther(tag, parent, depth);
    }
    // A value's text goes straight into the part's records.
    if (level.role == VALUE) {
        records_.BeginValue(dataKind_);
        valueDepth_ = depth;
    }
    levels_[depth] = level;
}

ProfileDocumentReader::Level ProfileDocumentReader::StartOther(const XmlStartTag& tag, const Level& parent,
                                                               size_t depth) {
    // Read only near the root: deeper, the name's facts are kept by its key.
    const std::string_view name = depth <= 3 ? tag.LocalName() : std::string_view();
    Level level;
    if (depth == 1) {
        rootNamespace_ = tag.NamespaceUri();
        rootNamespaceText_ = tag.NamespaceUri().data();
        rootPrefix_ = FromUtf8(tag.Prefix());
    } else if (depth == 2) {
        auto section = std::make_unique<CPELFM_SectionInfo>();
        section->parent = &root_;
        section->name = Label(tag);
        section->sectionType = SectionNames().IndexOf(name);
        sections_.append(section.get());
        section_ = section.release();
        sectionCommentFound_ = false;
        level.role = SECTION;
        for (int g = 0; g < 2; ++g)
            if (InRootNamespace(tag) && name == kGroups[g].section) level.header = int8_t(g);
    } else if (depth == 3 && name == "comment") {
        if (InRootNamespace(tag)) level.role = SECTION_COMMENT;
    } else if (depth == 3) {
        auto part = std::make_unique<CPELFM_PartInfo>();
        part->ownerSection = section_;
        part->name = Label(tag);
        part->partType = PartNames().IndexOf(name);
        section_->parts.append(part.get());
        part_ = part.release();
        label2Found_ = partCommentFound_ = false;
        level.role = PART;
        if (parent.header >= 0 && InRootNamespace(tag) && name == kGroups[parent.header].part)
            level.header = parent.header;
    } else {
        level = StartInPart(tag, parent);
    }
    if (captureTarget_ && !captureDepth_) {
        captureDepth_ = depth;
        text_.clear();
    }
    return level;
}

void ProfileDocumentReader::Characters(std::string_view text) {
    // Values lose their line feeds, except those of comments.
    if (valueDepth_) records_.AppendValueText(text, itemType_ != COMMENT);
    if (captureDepth_) text_.append(text);
}

void ProfileDocumentReader::EndElement() {
    const size_t depth = depth_--;
    const Level level = levels_[depth];
    if (depth == captureDepth_) {
        *captureTarget_ = FromUtf8(text_);
        *captureFound_ = true;
        captureTarget_ = nullptr;
        captureDepth_ = 0;
    }
    if (depth == valueDepth_) {
        records_.EndValue();
        valueDepth_ = 0;
    }
    if (level.role == PART) part_->xmlNode = records_.Take();
}

}  // namespace Internal

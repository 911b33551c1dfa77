/*
 * Reads the game's XML documents through small Record handles that can be chained without checks
 * in between. A step that finds nothing returns a record without an element but with the path that
 * was asked for, and further steps lengthen that path. The problem is reported when a value is
 * finally read, so one failed chain gives one report that names the whole way. The functions at
 * the end fetch the current documents from the config and start such chains.
 */
#include "state/Documents.h"

#include <cmath>
#include <limits>

#include "engine/core/Problems.h"
#include "engine/xml/Xml.h"
#include "state/CGameConfig.h"
#include "state/LeadingNumber.h"

namespace {

constexpr const char* kId = "ID";

std::string withId(const std::string& name, std::string_view id) {
    return name + "[" + std::string(id) + "]";
}

// "Event.xml/FLOOR[15]/GID[101]": the file stands for its root element.
std::string pathOf(const TiXmlElement& element) {
    const TiXmlElement* parent = element.Parent()->ToElement();
    if (parent == nullptr) return element.Parent()->Value();
    const std::string path = pathOf(*parent) + "/" + element.Value();
    const char* id = element.Attribute(kId);
    return id != nullptr ? withId(path, id) : path;
}

}  // namespace

Record Record::missing(std::string path) {
    Record record;
    record.missingPath_ = std::move(path);
    return record;
}

std::string Record::path() const {
    return element_ != nullptr ? pathOf(*element_) : missingPath_;
}

bool Record::has(const char* name) const {
    return element_ != nullptr && element_->FirstChildElement(name) != nullptr;
}

// On a missing record `has` is false, so the path just grows: without floor 15, asking for its GID
// 101 and then NAME ends as Event.xml/FLOOR[15]/GID[101]/NAME.
Record Record::child(const char* name) const {
    return has(name) ? Record(element_->FirstChildElement(name)) : missing(path() + "/" + name);
}

Record Record::record(const char* name, int id) const {
    for (const TiXmlElement* element : engine::childElements(element_, name)) {
        const std::string_view text = engine::attributeOf(*element, kId);
        // An element without an ID is skipped; its empty text would otherwise count as number 0
        // and could match id 0.
        if (!text.empty() && leadingNumber<int>(text) == id) return Record(element);
    }
    return missing(withId(path() + "/" + name, std::to_string(id)));
}

std::vector<Record> Record::all(const char* name) const {
    std::vector<Record> records;
    for (const TiXmlElement* element : engine::childElements(element_, name)) {
        records.push_back(Record(element));
    }
    return records;
}

// Siblings of other names do not count. A missing record is its own end, so a walk along siblings
// stops there.
bool Record::isLast() const {
    return element_ == nullptr || element_->NextSiblingElement(element_->Value()) == nullptr;
}

float Record::real(const char* name) const {
    return static_cast<float>(leadingNumber<double>(text(name)));
}

int Record::truncated(const char* name) const {
    const auto value = leadingNumber<double>(text(name));
    // The range is checked before the cast, because converting a double that does not fit into an
    // int is undefined. 12.9 gives 12 and -12.9 gives -12, while 3000000000 gives 0, and so does a
    // NaN, for which the comparison is false.
    return std::abs(value) < std::numeric_limits<int>::max() ? static_cast<int>(value) : 0;
}

// The fallback stands in for an absent child only; a child that is there but empty gives its own
// empty text.
std::string Record::textOr(const char* name, std::string absent) const {
    return has(name) ? text(name) : std::move(absent);
}

std::string Record::text() const {
    if (element_ != nullptr) return std::string(engine::textOf(*element_));
    engine::problems::report("missing element", missingPath_);
    return {};
}

int Record::number() const {
    return leadingNumber<int>(text());
}

std::string Record::attribute(const char* name) const {
    // A missing element and a missing attribute end in the same report, with the attribute's name
    // after an @.
    if (const char* value = element_ != nullptr ? element_->Attribute(name) : nullptr) return value;
    engine::problems::report("missing attribute", path() + "@" + name);
    return {};
}

int Record::id() const {
    return leadingNumber<int>(attribute(kId));
}

DataDocument::DataDocument() : xml_(std::make_unique<TiXmlDocument>()) {}

// Defined here, where TiXmlDocument is a complete type, as the unique_ptr needs for deleting it.
// The header only declares that class.
DataDocument::~DataDocument() = default;

void DataDocument::load(const char* file) {
    engine::loadXml(file, *xml_);
    // The document's value serves as the store for the file name: file() returns it and pathOf
    // starts with it.
    xml_->SetValue(file);
}

std::string DataDocument::file() const {
    return xml_->Value();
}

Record DataDocument::root() const {
    const TiXmlElement* root = xml_->RootElement();
    // Without a root element the file name alone is the missing path, so later reports still say
    // which document was meant.
    return root != nullptr ? Record(root) : Record::missing(file());
}

Record eventXml() {
    return config().getGameEventXML()->root();
}

Record monsterXml() {
    return config().getGameMonsterXML()->root();
}

Record playerXml() {
    return config().getGamePlayerXML()->root();
}

Record monsterRecord(Gid id) {
    return monsterXml().child("Monster").npc(id);
}

// A level that is not in the table is a quiet end, but a stat missing from an existing level is
// reported and counts as 0.
std::optional<LevelStats> levelStats(int level) {
    const Record record = playerXml().child("PLAYER").level(level);
    if (!record) return std::nullopt;
    return LevelStats{.hp = record.number("HP"),
                      .att = record.number("ATT"),
                      .def = record.number("DEF"),
                      .needExp = record.truncated("NEEDEXP")};
}

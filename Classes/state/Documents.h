#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/Gid.h"

class TiXmlDocument;
class TiXmlElement;

// An element of a data document, or the lack of one: eventXml().floor(15).npc(101).text("NAME").
// Walking and asking are quiet. Reading a value that is not there reports its whole path as a problem
// and gives an empty text or 0. A record is good until its document is loaded again.
class Record {
public:
    Record() = default;

    explicit operator bool() const { return element_ != nullptr; }
    bool has(const char* name) const;

    // The first child of that name.
    Record child(const char* name) const;
    // The first child of that name whose attribute ID is `id`.
    Record record(const char* name, int id) const;
    Record floor(int number) const { return record("FLOOR", number); }
    Record npc(Gid id) const { return record("GID", id); }
    Record level(int number) const { return record("LEVEL", number); }
    // Every child of that name, in document order.
    std::vector<Record> all(const char* name) const;
    // No later sibling has this element's name, as with the last line of a talk.
    bool isLast() const;

    // The value of a child.
    std::string text(const char* name) const { return child(name).text(); }
    int number(const char* name) const { return child(name).number(); }
    float real(const char* name) const;
    // A decimal number cut to a whole one.
    int truncated(const char* name) const;
    // For optional children: quiet.
    std::string textOr(const char* name, std::string absent) const;
    int numberOr(const char* name, int absent) const { return has(name) ? number(name) : absent; }

    // The element's own value and attributes.
    std::string text() const;
    int number() const;
    std::string attribute(const char* name) const;
    int id() const;

private:
    friend class DataDocument;

    explicit Record(const TiXmlElement* element) : element_(element) {}
    static Record missing(std::string path);
    std::string path() const;

    const TiXmlElement* element_ = nullptr;
    std::string missingPath_;
};

// A parsed XML asset. One that is missing or malformed is reported and holds nothing.
class DataDocument {
public:
    DataDocument();
    ~DataDocument();

    // Replaces the contents.
    void load(const char* file);
    std::string file() const;
    Record root() const;

private:
    std::unique_ptr<TiXmlDocument> xml_;
};

// The roots of the game's documents. The monster document is the one of the running round.
Record eventXml();
Record monsterXml();
Record playerXml();

// The record of a monster, an item or a mechanism.
Record monsterRecord(Gid id);

// What the hero gains on reaching a level, and the experience that the next one takes.
struct LevelStats {
    int hp = 0;
    int att = 0;
    int def = 0;
    int needExp = 0;
};
// Nothing for a level that the table lacks.
std::optional<LevelStats> levelStats(int level);

#include "baker/Midi.h"

#include <map>

#include "baker/Text.h"

namespace bake {
namespace {

// Reads big-endian and variable-length numbers off the front of some bytes.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return bytes_.empty(); }

    Reader take(size_t count) {
        if (count > bytes_.size()) throw Error("the MIDI file is cut short");
        const Reader part(bytes_.substr(0, count));
        bytes_.remove_prefix(count);
        return part;
    }

    unsigned number(size_t byteCount) {
        unsigned value = 0;
        for (const unsigned char byte : take(byteCount).bytes_) value = value << 8 | byte;
        return value;
    }

    unsigned variableNumber() {
        for (unsigned value = 0;;) {
            const unsigned byte = number(1);
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80) return value;
        }
    }

    Reader chunk() {
        take(4);  // its type
        return take(number(4));
    }

private:
    std::string_view bytes_;
};

using Tempos = std::map<unsigned, unsigned>;  // from each tick on, microseconds a quarter note

// Notes the track's tempo changes and returns its last tick.
unsigned readTrack(Reader track, Tempos& tempos) {
    constexpr unsigned kMeta = 0xff, kSetTempo = 0x51, kSystem = 0xf0, kFirstStatus = 0x80;
    constexpr unsigned kProgramChange = 0xc, kChannelPressure = 0xd;
    unsigned tick = 0;
    unsigned dataBytes = 2;
    while (!track.atEnd()) {
        tick += track.variableNumber();
        const unsigned status = track.number(1);
        if (status >= kSystem) {
            const bool isTempo = status == kMeta && track.number(1) == kSetTempo;
            Reader data = track.take(track.variableNumber());
            if (isTempo) tempos[tick] = data.number(3);
        } else if (status >= kFirstStatus) {
            dataBytes = status >> 4 == kProgramChange || status >> 4 == kChannelPressure ? 1 : 2;
            track.take(dataBytes);
        } else {
            track.take(dataBytes - 1);  // running status: that was the first data byte
        }
    }
    return tick;
}

}  // namespace

double scoreLength(const std::string& midi) {
    constexpr unsigned kDefaultTempo = 500'000;
    Reader file(midi);
    Reader header = file.chunk();
    header.take(4);  // format and number of tracks
    const unsigned ticksPerQuarter = header.number(2);

    Tempos tempos{{0, kDefaultTempo}};
    unsigned end = 0;
    while (!file.atEnd()) end = std::max(end, readTrack(file.chunk(), tempos));
    // abc2midi changes tempo and ends a track a few ticks late: less than a thirty-second note.
    const auto onBeat = [grid = std::max(1u, ticksPerQuarter / 8)](unsigned tick) {
        return tick - tick % grid;
    };
    end = onBeat(end);

    double microseconds = 0;
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        const unsigned start = std::min(end, onBeat(tempo->first));
        microseconds += double(end - start) * tempo->second / ticksPerQuarter;
        end = start;
    }
    return microseconds / 1e6;
}

}  // namespace bake

#pragma once

#include <ogg/ogg.h>

#include <string>
#include <vector>

#include "studio/sound.h"

namespace art {

/// One stream of an Ogg file, gathered as pages that know when they are due.
class OggStream {
public:
    struct Page {
        double seconds;
        std::string bytes;
    };

    explicit OggStream(int serial);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    void addHeader(ogg_packet& packet);
    void add(ogg_packet& packet, double seconds);

    const std::vector<Page>& pages() const { return pages_; }

private:
    void keep(const ogg_page& page, double seconds);

    ogg_stream_state state_;
    std::vector<Page> pages_;
};

/// Fills a stream with the channels as Vorbis.
void encodeVorbis(OggStream& stream, const std::vector<Sound>& channels);

/// Writes the streams' pages interleaved by time.
void writeOgg(const std::string& path, std::initializer_list<const OggStream*> streams);

} // namespace art

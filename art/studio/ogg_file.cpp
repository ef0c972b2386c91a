/*
 * Packs encoded packets into Ogg pages held in memory, then writes the pages of one or more
 * streams in order of time. encodeVorbis feeds a stream its headers and then its data. writeOgg
 * needs the streams complete and alive, since it sorts pointers to their pages.
 */
#include "studio/ogg_file.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace art {

OggStream::OggStream(int serial) {
    ogg_stream_init(&state_, serial);
}

OggStream::~OggStream() {
    ogg_stream_clear(&state_);
}

void OggStream::addHeader(ogg_packet& packet) {
    // Every stream's opening page must come before any other header, and all headers before any data.
    const double due = pages_.empty() ? -2 : -1;
    ogg_stream_packetin(&state_, &packet);
    // Flushing closes a page even when it is partly empty, so data never shares a page with a
    // header.
    for (ogg_page page; ogg_stream_flush(&state_, &page);) keep(page, due);
}

void OggStream::add(ogg_packet& packet, double seconds) {
    ogg_stream_packetin(&state_, &packet);
    // A page comes out once enough has gathered or the stream has ended, so it takes the time of
    // the packet that pushed it out.
    for (ogg_page page; ogg_stream_pageout(&state_, &page);) keep(page, seconds);
}

void OggStream::keep(const ogg_page& page, double seconds) {
    // The page points into memory that the stream reuses, so its bytes are copied before the next
    // call.
    std::string bytes(page.header, page.header + page.header_len);
    bytes.append(page.body, page.body + page.body_len);
    pages_.push_back({seconds, std::move(bytes)});
}

void encodeVorbis(OggStream& stream, const std::vector<Sound>& channels) {
    constexpr float quality = 0.3f;
    constexpr int chunk = 4'096;

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, std::ssize(channels), sampleRate, quality) != 0)
        throw std::runtime_error("cannot set up the Vorbis encoder");
    vorbis_dsp_state encoder;
    vorbis_analysis_init(&encoder, &info);
    vorbis_block block;
    vorbis_block_init(&encoder, &block);
    vorbis_comment comment;
    vorbis_comment_init(&comment);

    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) stream.addHeader(header);

    // The last round writes nothing, which ends the stream.
    for (int done = 0, count = -1; count != 0; done += count) {
        // For 10,000 samples the counts are 4,096, 4,096, 1,808 and 0. The length comes from the
        // first channel, so the others must be at least as long.
        count = std::min(chunk, channels.front().size() - done);
        float** buffers = vorbis_analysis_buffer(&encoder, chunk);
        for (const Sound& channel : channels) std::copy_n(channel.samples.begin() + done, count, *buffers++);
        vorbis_analysis_wrote(&encoder, count);
        while (vorbis_analysis_blockout(&encoder, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder, &packet);)
                stream.add(packet, static_cast<double>(packet.granulepos) / sampleRate);
        }
    }

    vorbis_comment_clear(&comment);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    // The encoder refers to info, so info is cleared last.
    vorbis_info_clear(&info);
}

void writeOgg(const std::string& path, std::initializer_list<const OggStream*> streams) {
    std::vector<const OggStream::Page*> pages;
    for (const OggStream* stream : streams)
        for (const auto& page : stream->pages()) pages.push_back(&page);
    // Stable, so pages with equal times keep their order: the streams' opening pages at -2, then
    // the other headers at -1, then the data.
    std::ranges::stable_sort(pages, {}, &OggStream::Page::seconds);

    std::ofstream file(path, std::ios::binary);
    for (const auto* page : pages) file << page->bytes;
    // Flushing brings out errors from writes still in the buffer, and a failed open is caught here
    // too.
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

} // namespace art

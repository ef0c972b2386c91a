/*
 * Plays the picture of an Ogg Theora file. The decoder first reads the packets of the whole file
 * into memory, feeds the three headers to libtheora, and then decodes frames strictly in order.
 * Video keeps the clock: advance turns the elapsed time into a frame number, and show decodes up
 * to that frame and writes it into the one picture that Video owns.
 */
#include "platform/video/video.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "platform/core/error.h"
#include "platform/core/format.h"
#include "platform/core/resources.h"

namespace redoubt {
namespace {

using Packet = std::vector<unsigned char>;

bool opensTheora(const ogg_page& page) {
    constexpr std::string_view signature = "\x80theora";
    return ogg_page_bos(&page) &&
           std::string_view(reinterpret_cast<const char*>(page.body), page.body_len).starts_with(signature);
}

/// The packets of a file's Theora stream; none when it has none, or when the stream is cut short.
std::vector<Packet> readTheoraPackets(const std::filesystem::path& path) {
    constexpr int chunk = 1 << 16;
    std::ifstream file(path, std::ios::binary);
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::optional<ogg_stream_state> stream;
    std::vector<Packet> packets;
    while (file) {
        file.read(ogg_sync_buffer(&sync, chunk), chunk);
        // The last read usually falls short and ends the loop, but its bytes still count, so
        // gcount is passed on rather than the chunk size.
        ogg_sync_wrote(&sync, file.gcount());
        for (ogg_page page; ogg_sync_pageout(&sync, &page) > 0;) {
            if (!stream && opensTheora(page)) ogg_stream_init(&stream.emplace(), ogg_page_serialno(&page));
            // Pages of other streams, such as sound, carry another serial number and are refused
            // by ogg_stream_pagein, which skips them here.
            if (!stream || ogg_stream_pagein(&*stream, &page) != 0) continue;
            // The packet's memory belongs to libogg and is reused, so the bytes are copied.
            for (ogg_packet packet; ogg_stream_packetout(&*stream, &packet) > 0;)
                packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }
    // Without a page marked as the last, the file was cut short. Dropping the packets makes the
    // decoder's constructor throw.
    if (stream && !ogg_stream_eos(&*stream)) packets.clear();
    if (stream) ogg_stream_clear(&*stream);
    ogg_sync_clear(&sync);
    return packets;
}

std::uint8_t toByte(int fixedPoint) {
    // The input is in 256ths. White, a luma of 235, comes as 298 * 219 + 128 = 65390, which shifts
    // down to 255; the 128 rounds to the nearest. Strong colours can leave the range, hence the
    // clamp.
    return static_cast<std::uint8_t>(std::clamp(fixedPoint >> 8, 0, 255));
}

} // namespace

class Video::Decoder {
public:
    explicit Decoder(const std::filesystem::path& path) : packets_(readTheoraPackets(path)) {
        th_info_init(&info_);
        th_comment comment;
        th_comment_init(&comment);
        th_setup_info* setup = nullptr;
        // With three packets or fewer, frames() is zero or negative and no header is read. The
        // setup then stays null, no context is made, and the constructor throws below.
        for (int i = 0; i < headerCount && frames() > 0; ++i) {
            ogg_packet header = packet(i);
            th_decode_headerin(&info_, &comment, &setup, &header);
        }
        if (setup) context_ = th_decode_alloc(&info_, setup);
        th_setup_free(setup);
        th_comment_clear(&comment);
        if (!context_) throw FatalError("The video " + path.string() + " is missing or damaged");
    }
    // The context is a raw pointer that the destructor frees, so a copy would free it twice.
    Decoder(const Decoder&) = delete;
    ~Decoder() { th_decode_free(context_); }

    int width() const { return static_cast<int>(info_.pic_width); }
    int height() const { return static_cast<int>(info_.pic_height); }
    int frames() const { return static_cast<int>(packets_.size()) - headerCount; }
    double framesPerSecond() const { return static_cast<double>(info_.fps_numerator) / info_.fps_denominator; }

    // decoded_ is the number of the next frame to decode. Frames build on earlier ones, so those
    // that are skipped must be decoded too, but only the last is converted: with decoded_ at 3, a
    // call for frame 5 decodes 3, 4 and 5. A frame already passed leaves the picture as it is.
    void show(int frame, Picture& picture) {
        if (frame < decoded_) return;
        for (; decoded_ <= frame; ++decoded_) {
            const ogg_packet next = packet(headerCount + decoded_);
            th_decode_packetin(context_, &next, nullptr);
        }
        convert();
        picture.write(0, 0, width(), height(), pixels_);
    }

private:
    static constexpr int headerCount = 3;

    ogg_packet packet(int index) {
        // The packet points into packets_ and owns nothing. libtheora accepts the first header
        // only if it is marked as the beginning of the stream.
        return {.packet = packets_[index].data(),
                .bytes = std::ssize(packets_[index]),
                .b_o_s = index == 0,
                .granulepos = -1};
    }

    /// From Y'CbCr (ITU-R BT.601) to RGBA.
    void convert() {
        th_ycbcr_buffer planes;
        th_decode_ycbcr_out(context_, planes);
        // Each is 1 where the colour planes have half the resolution, and serves as a shift: with
        // across at 1, pixels 4 and 5 share colour sample 2.
        const int across = planes[1].width < planes[0].width, down = planes[1].height < planes[0].height;
        const int left = static_cast<int>(info_.pic_x), right = left + width(), top = static_cast<int>(info_.pic_y);
        pixels_.resize(static_cast<size_t>(width()) * height() * 4);
        std::uint8_t* out = pixels_.data();
        for (int y = top; y < top + height(); ++y) {
            const unsigned char* lumas = planes[0].data + y * planes[0].stride;
            const unsigned char* blues = planes[1].data + (y >> down) * planes[1].stride;
            const unsigned char* reds = planes[2].data + (y >> down) * planes[2].stride;
            for (int x = left; x < right; ++x) {
                const int luma = 298 * (lumas[x] - 16) + 128, blue = blues[x >> across] - 128,
                          red = reds[x >> across] - 128;
                *out++ = toByte(luma + 409 * red);
                *out++ = toByte(luma - 100 * blue - 208 * red);
                *out++ = toByte(luma + 516 * blue);
                *out++ = 255;
            }
        }
    }

    std::vector<Packet> packets_;
    th_info info_;
    th_dec_ctx* context_ = nullptr;
    int decoded_ = 0;
    std::vector<std::uint8_t> pixels_;
};

Video::Video(std::string_view name)
    : decoder_(std::make_unique<Decoder>(assetPath(format("videos/{}.ogv", name)))),
      picture_(Picture::blank(decoder_->width(), decoder_->height())) {
    advance(0);
}

Video::~Video() = default;

void Video::advance(float seconds) {
    elapsed_ += seconds;
    // The time runs on past the end while the frame is held at the last: at 30 frames a second,
    // 0.5 s into a video of 10 frames gives 15, held at 9.
    decoder_->show(std::min(static_cast<int>(elapsed_ * decoder_->framesPerSecond()), decoder_->frames() - 1),
                   picture_);
}

float Video::length() const {
    return static_cast<float>(decoder_->frames() / decoder_->framesPerSecond());
}

} // namespace redoubt

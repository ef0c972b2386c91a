/*
 * Turns painted frames and sound into an Ogg video, and single frames into PNG pictures. For a
 * film, one canvas is painted again and again by the caller's function, converted to Theora's
 * planes and encoded into the picture stream. The sound is then trimmed, mastered and encoded as
 * Vorbis, and both streams are written together at the end. The encoder's headers must enter the
 * stream before any frame.
 */
#include "studio/film.h"

#include <stb_image_write.h>
#include <theora/theoraenc.h>

#include <stdexcept>

#include "studio/mastering.h"
#include "studio/ogg_file.h"

namespace art {
namespace {

constexpr int framesPerSecond = 30;

/// A frame as Theora takes it: brightness, and two planes of colour at half the size (ITU-R BT.601).
class Planes {
public:
    Planes() {
        for (int i = 0; i < 3; ++i) {
            const int width = Canvas::width / (i ? 2 : 1), height = Canvas::height / (i ? 2 : 1);
            bytes_[i].resize(width * height);
            // The planes point into the byte buffers, so these must not be resized afterwards, and
            // a copied Planes would still point at the original's bytes.
            planes_[i] = {width, height, width, bytes_[i].data()};
        }
    }

    th_img_plane* from(const Canvas& canvas) {
        for (int y = 0; y < Canvas::height / 2; ++y)
            for (int x = 0; x < Canvas::width / 2; ++x) {
                // Each pass handles a block of two by two pixels: four brightness values, and one
                // colour taken from their mean.
                glm::vec3 mean(0);
                for (int corner = 0; corner < 4; ++corner) {
                    const int column = 2 * x + corner % 2, row = 2 * y + corner / 2;
                    const glm::vec3 colour = canvas.pixel(column, row);
                    // The extra half rounds, as the conversion to a byte cuts off the fraction.
                    // Black gives 16 and white 16 + 219 = 235.
                    bytes_[0][row * Canvas::width + column] = 16.5f + glm::dot(colour, {65.481f, 128.553f, 24.966f});
                    mean += colour / 4.f;
                }
                // Blue difference comes first, then red. The weights add up to zero in both, so
                // any grey gives 128.
                bytes_[1][y * Canvas::width / 2 + x] = 128.5f + glm::dot(mean, {-37.797f, -74.203f, 112.f});
                bytes_[2][y * Canvas::width / 2 + x] = 128.5f + glm::dot(mean, {112.f, -93.786f, -18.214f});
            }
        return planes_;
    }

private:
    std::vector<unsigned char> bytes_[3];
    th_ycbcr_buffer planes_;
};

th_enc_ctx* startEncoder(OggStream& stream) {
    th_info info;
    th_info_init(&info);
    // Theora needs frame sizes that are multiples of 16: 1280 is 80 times 16 and 720 is 45 times
    // 16. A canvas of another size would need padding and a separate picture size.
    info.frame_width = info.pic_width = Canvas::width;
    info.frame_height = info.pic_height = Canvas::height;
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = 46;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    if (!encoder) throw std::runtime_error("cannot set up the Theora encoder");
    int speed = 2;
    th_encode_ctl(encoder, TH_ENCCTL_SET_SPLEVEL, &speed, sizeof speed);

    th_comment comment;
    th_comment_init(&comment);
    // Theora hands out its headers one at a time, and all must be drained before the first frame
    // is encoded. The caller then owns the encoder and must free it.
    for (ogg_packet header; th_encode_flushheader(encoder, &comment, &header) > 0;) stream.addHeader(header);
    th_comment_clear(&comment);
    return encoder;
}

} // namespace

void saveFilm(Oven& oven, const std::string& name, float seconds, std::vector<Sound> channels,
              const std::function<void(Canvas&, float)>& paint) {
    OggStream picture(1), sound(2);
    th_enc_ctx* encoder = startEncoder(picture);
    // The canvas is not cleared between frames, so `paint` must cover the whole frame or the last
    // one shows through.
    Canvas canvas;
    Planes planes;
    // A fraction of a frame is dropped: 2.99 seconds make 89 frames.
    const int frames = static_cast<int>(seconds * framesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
        const float time = static_cast<float>(frame) / framesPerSecond;
        paint(canvas, time);
        th_encode_ycbcr_in(encoder, planes.from(canvas));
        // The flag for the final frame lets the encoder mark the last packet as the end of the
        // stream.
        for (ogg_packet packet; th_encode_packetout(encoder, frame == frames - 1, &packet) > 0;)
            picture.add(packet, time);
    }
    th_encode_free(encoder);

    // The sound is cut to the film's length first, so that the fade ends with the picture. A
    // 12-second film fades over its last 2 seconds.
    for (Sound& channel : channels) channel = channel.cut(0, seconds).faded(0, seconds / 6);
    encodeVorbis(sound, mastered(std::move(channels), loudness::film, Playback::Once));
    writeOgg(oven.output("videos/" + name + ".ogv"), {&picture, &sound});
}

void saveStill(Oven& oven, const std::string& name, const Canvas& canvas, int left, int width) {
    std::vector<glm::u8vec3> pixels;
    // Nothing checks the columns, so `left` and `left + width` must stay within the frame. Adding
    // a half rounds to the nearest byte.
    for (int y = 0; y < Canvas::height; ++y)
        for (int x = left; x < left + width; ++x) pixels.emplace_back(canvas.pixel(x, y) * 255.f + 0.5f);
    const std::string path = oven.output("pictures/" + name + ".png");
    if (!stbi_write_png(path.c_str(), width, Canvas::height, 3, pixels.data(), 0))
        throw std::runtime_error("cannot write " + path);
}

} // namespace art

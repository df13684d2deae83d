/*
 * Turns mono 16-bit samples into an Ogg Vorbis stream in memory, and such a stream back into
 * samples. The encoder writes the three header packets first, then feeds the samples block by
 * block and collects finished pages until the one marked as the stream's end has been stored. The
 * decoder lets the library read a byte span through callbacks that work like file functions and
 * share one read position.
 */
#include "tools/sfxgen/ogg.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace sfxgen {
namespace {

// A fixed stream serial keeps the output the same on every run.
constexpr int kSerial = 0x51A27E7;
constexpr int kBlock = 1024;

// The page points into buffers owned by the stream, which later calls reuse, so its bytes are
// copied out at once.
void appendPage(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

struct Reader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// Gives what is left when more is asked for; 0 tells the library that the data has ended. The
// subtraction can't wrap round because seekFn keeps the position within the span.
std::size_t readFn(void* dst, std::size_t size, std::size_t count, void* src) {
    auto* r = static_cast<Reader*>(src);
    const std::size_t n = std::min(size * count, r->bytes.size() - r->at);
    std::memcpy(dst, r->bytes.data() + r->at, n);
    r->at += n;
    return size ? n / size : 0;
}

int seekFn(void* src, ogg_int64_t offset, int whence) {
    auto* r = static_cast<Reader*>(src);
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(r->at) : ogg_int64_t(r->bytes.size());
    const ogg_int64_t to = base + offset;
    // The end itself is a valid target, since the library seeks there to learn the length. A
    // refused seek leaves the position as it was.
    if (to < 0 || to > ogg_int64_t(r->bytes.size())) return -1;
    r->at = std::size_t(to);
    return 0;
}

long tellFn(void* src) { return long(static_cast<Reader*>(src)->at); }

}  // namespace

std::vector<std::uint8_t> encodeOggVorbis(const std::vector<std::int16_t>& samples, int sampleRate, float quality) {
    std::vector<std::uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, sampleRate, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "sfxgen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, kSerial);

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    // The headers stand on pages of their own, so audio starts on a fresh page.
    while (ogg_stream_flush(&os, &page) != 0) appendPage(out, page);

    std::size_t at = 0;
    bool ended = false;
    while (!ended) {
        const std::size_t n = std::min<std::size_t>(kBlock, samples.size() - at);
        if (n == 0) {
            // Zero samples means end of input: the library then flushes what it holds and marks
            // the last packet, which later sets ended.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, int(n));
            for (std::size_t i = 0; i < n; ++i) buffer[0][i] = float(samples[at + i]) / 32768.f;
            vorbis_analysis_wrote(&vd, int(n));
            at += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            // No packet is taken here, as the bitrate manager hands them out below.
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet) != 0) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) {
                    appendPage(out, page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

std::optional<DecodedAudio> decodeOggVorbis(std::span<const std::uint8_t> bytes, std::string* error) {
    Reader reader{bytes};
    OggVorbis_File vf;
    const ov_callbacks callbacks{readFn, seekFn, nullptr, tellFn};
    if (ov_open_callbacks(&reader, &vf, nullptr, 0, callbacks) != 0) {
        if (error) *error = "not an Ogg Vorbis stream";
        return std::nullopt;
    }
    DecodedAudio d;
    const vorbis_info* vi = ov_info(&vf, -1);
    d.sampleRate = int(vi->rate);
    d.channels = vi->channels;
    char buf[8192];
    int section = 0;
    for (;;) {
        // Asks for little-endian signed 16-bit samples. The result counts bytes over all channels,
        // so 8192 bytes of stereo are 4096 values or 2048 frames. A gap in the data comes back as
        // a negative code and rejects the whole file.
        const long got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) {
            if (error) *error = "damaged audio data";
            ov_clear(&vf);
            return std::nullopt;
        }
        const std::size_t count = std::size_t(got) / 2;
        const std::size_t old = d.samples.size();
        d.samples.resize(old + count);
        std::memcpy(d.samples.data() + old, buf, count * 2);
    }
    ov_clear(&vf);
    return d;
}

}  // namespace sfxgen

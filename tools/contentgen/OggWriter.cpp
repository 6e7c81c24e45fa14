/*
 * Encodes mono float samples as Ogg Vorbis and writes them to a file. Samples go to the encoder in
 * chunks, come back as blocks, become packets and are gathered into Ogg pages. The three header
 * packets must come before the sound, and the loop runs until the page marked as the end of the
 * stream is written.
 */
#include "OggWriter.h"

#include "Synth.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

void writeOgg(const std::string& path, const std::vector<float>& samples, float quality, int serial) {
    // The deleter closes the file on a throw as well as on return.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) throw std::runtime_error(path + ": cannot write");
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, Synth::kRate, quality))
        throw std::runtime_error(path + ": encoder rejects the settings");
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    ogg_page og;
    ogg_packet op;
    auto writePage = [&]() {
        std::fwrite(og.header, 1, og.header_len, file.get());
        std::fwrite(og.body, 1, og.body_len, file.get());
    };
    {
        ogg_packet header, comments, code;
        vorbis_analysis_headerout(&vd, &vc, &header, &comments, &code);
        ogg_stream_packetin(&os, &header);
        ogg_stream_packetin(&os, &comments);
        ogg_stream_packetin(&os, &code);
        // Flushing, unlike pageout, forces out part-filled pages, so the sound starts on a page of
        // its own as Vorbis requires.
        while (ogg_stream_flush(&os, &og))
            writePage();
    }
    const size_t chunk = 4096;
    size_t pos = 0;
    bool done = false;
    while (!done) {
        // For 10000 samples the passes take 4096, 4096, 1808 and then 0; empty input starts with
        // 0.
        size_t n = std::min(chunk, samples.size() - pos);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                buffer[0][i] = samples[pos + i];
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        } else {
            // Zero samples tells the encoder that the input has ended, which makes it mark the
            // last packet.
            vorbis_analysis_wrote(&vd, 0);
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    writePage();
                    if (ogg_page_eos(&og)) done = true;
                }
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // The error flag stays set once a write fails, so one check here covers the writes above.
    if (std::ferror(file.get())) throw std::runtime_error(path + ": write failed");
}

/*
 * Draws recorded quad lists with OpenGL, into camera canvases or the window. A list's corners are
 * uploaded in one go; then each batch chooses its program, texture, sampler and blend and makes
 * one indexed draw call. Textures and script programs hang off the images and shaders they belong
 * to, and version numbers show when they are stale. The sets of uploaded images and compiled
 * shaders let the destructor detach them, so it has to run while the context still exists.
 * Canvases hold premultiplied colour with the top row first.
 */
#include "engine/render/GLRenderer.h"

#include "engine/render/FlxShader.h"
#include "runtime/Error.h"
#include "runtime/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>

struct BitmapData::GpuTexture {
    GLuint texture = 0;
    // Non-zero marks a canvas, which the GPU draws and bindTexture therefore does not upload.
    GLuint framebuffer = 0;
    GLuint depthStencil = 0;
    // Size of the storage last allocated, compared with the image to tell whether it can be
    // reused.
    int width = 0;
    int height = 0;
};

struct FlxShader::GpuProgram {
    // Shader versions start at 1, so 0 makes the first use count as a change.
    uint64_t version = 0;
    // Keeps a broken source from being compiled again on every draw; a new version clears it.
    bool failed = false;
    // For straight (sprite) and premultiplied (canvas) textures.
    GLRenderer::Program modes[2];
};

namespace {
using Program = GLRenderer::Program;

// Script vertex bodies run as engine_main, after the engine has passed on the corner's values.
const char* kVertexPrelude = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aMul;
layout(location = 3) in vec4 aOff;
uniform vec4 uProjection; // scale x, y and offset x, y to clip space
out vec2 openfl_TextureCoordv;
flat out vec4 vMul;
flat out vec4 vOff;
flat out float openfl_Alphav;
#define openfl_Position vec4(aPos, 0.0, 1.0)
#define openfl_TextureCoord aUv
#define openfl_Alpha aMul.a
#define openfl_Matrix \
    mat4(uProjection.x, 0.0, 0.0, 0.0, 0.0, uProjection.y, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, uProjection.zw, 0.0, 1.0)
#define varying out
#define main engine_main
)";

// Lifts the rename of main so that the real one can run first. The corner's values are set before
// the script's body, which may then overwrite its varyings. Offsets arrive as plain numbers and
// are scaled here: 51 becomes 0.2.
const char* kVertexEpilogue = R"(
#undef main
void main() {
    openfl_TextureCoordv = aUv;
    openfl_Alphav = aMul.a;
    vMul = aMul;
    vOff = aOff / 255.0;
    engine_main();
}
)";

// On a target 800 wide the x scale is 2/800 and the offset -1, so x = 400 lands at 0, the middle
// of clip space.
const char* kBaseVertex = R"(
void main() {
    gl_Position = openfl_Matrix * openfl_Position;
}
)";

// Straight-alpha texels leave premultiplied. Three variants of the base program keep the common
// case cheap: a plain colour multiply, a multiply with offsets, and canvases (premultiplied already).
const char* kFragmentPrelude = R"(#version 330 core
in vec2 openfl_TextureCoordv;
flat in vec4 vMul;
flat in vec4 vOff;
flat in float openfl_Alphav;
uniform sampler2D bitmap;
out vec4 fragColor;
vec4 engine_transform(vec4 t) {
#if ENGINE_MODE == 2
    return t * vMul.a;
#elif ENGINE_MODE == 1
    vec4 c = clamp(t * vMul + vOff, 0.0, 1.0);
    return vec4(c.rgb * c.a, c.a);
#else
    vec4 c = t * vMul;
    return vec4(c.rgb * c.a, c.a);
#endif
}
#define flixel_texture2D(s, uv) engine_transform(texture(s, uv))
#define texture2D texture
#define gl_FragColor fragColor
#define varying in
)";

// Fully transparent texels are dropped before blending: they change nothing in any blend mode.
const char* kBaseFragment = R"(
void main() {
    vec4 c = flixel_texture2D(bitmap, openfl_TextureCoordv);
    if (c.a <= 0.0) discard;
    gl_FragColor = c;
}
)";

// Line numbers in the info log count from the first line of the script's own source.
const char* kFirstLine = "#line 1\n";

// Info logs tend to end in a line break, which would split the error message they are put into.
std::string trimmed(const char* log) {
    std::string s(log);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.pop_back();
    return s;
}

// Returns a compiled stage the caller must delete; on failure it deletes the stage itself and
// throws with the log.
GLuint compileStage(GLenum type, const std::string& source) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Starts as an empty string, so it can be read even if nothing is written to it. A longer
        // log is cut to the buffer.
        char log[4096] = "";
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        throw rt::Error(std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                        " source: " + trimmed(log));
    }
    return s;
}

std::unordered_map<std::string, Program::Uniform> activeUniforms(GLuint program) {
    std::unordered_map<std::string, Program::Uniform> out;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[256];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, GLuint(i), sizeof name, &length, &size, &type, name);
        std::string key(name, size_t(length));
        // GL reports an array as "name[0]"; scripts set it by the bare name.
        if (key.size() > 3 && key.compare(key.size() - 3, 3, "[0]") == 0) key.resize(key.size() - 3);
        out[key] = {glGetUniformLocation(program, name), type, size};
    }
    return out;
}

// Vertex and fragment bodies (the engine's when empty) with the engine's declarations around them.
Program compile(const std::string& vertexBody, const std::string& fragmentBody, int mode) {
    GLuint vs = compileStage(GL_VERTEX_SHADER,
                             std::string(kVertexPrelude) + kFirstLine + vertexBody + kVertexEpilogue);
    GLuint fs = 0;
    try {
        std::string prelude = kFragmentPrelude;
        // The mode goes right after the version line.
        prelude.insert(prelude.find('\n') + 1, "#define ENGINE_MODE " + std::to_string(mode) + "\n");
        fs = compileStage(GL_FRAGMENT_SHADER, prelude + kFirstLine + fragmentBody);
    } catch (...) {
        // The vertex stage already exists when the fragment stage fails, and nothing else would
        // free it.
        glDeleteShader(vs);
        throw;
    }
    Program p;
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    // A stage still attached is only marked for deletion and goes with the program, so both the
    // success and the failure path below are covered.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[4096] = "";
        glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
        glDeleteProgram(p.id);
        throw rt::Error("link: " + trimmed(log));
    }
    p.projection = glGetUniformLocation(p.id, "uProjection");
    // glUniform1i sets the program in use. The sampler stays on unit 0, the one bindTexture fills,
    // so setting it once is enough.
    glUseProgram(p.id);
    glUniform1i(glGetUniformLocation(p.id, "bitmap"), 0);
    p.uniforms = activeUniforms(p.id);
    return p;
}

// How many numbers one element of a uniform takes; 0 makes setUniform leave it alone.
int componentsOf(GLenum type) {
    switch (type) {
    case GL_FLOAT:
    case GL_INT:
    case GL_BOOL:
        return 1;
    case GL_FLOAT_VEC2:
    case GL_INT_VEC2:
    case GL_BOOL_VEC2:
        return 2;
    case GL_FLOAT_VEC3:
    case GL_INT_VEC3:
    case GL_BOOL_VEC3:
        return 3;
    case GL_FLOAT_VEC4:
    case GL_INT_VEC4:
    case GL_BOOL_VEC4:
        return 4;
    default:
        return 0; // samplers and matrices are not set from scripts
    }
}

// Numbers go to a uniform in its own kind; missing components are zero, extra ones are dropped.
void setUniform(const Program::Uniform& u, const std::vector<float>& values) {
    int n = componentsOf(u.type);
    if (!n || values.empty()) return;
    // Counts whole elements, at least one and at most the array's size. Five values for a vec2[3]
    // give 5 / 2 = 2 elements, and the fifth value is dropped; two values for a vec3 give one
    // element padded with a zero.
    auto count = GLsizei(std::clamp<size_t>(values.size() / size_t(n), 1, size_t(u.size)));
    std::vector<float> v(values);
    v.resize(size_t(count) * size_t(n), 0.0f);
    bool isFloat =
        u.type == GL_FLOAT || u.type == GL_FLOAT_VEC2 || u.type == GL_FLOAT_VEC3 || u.type == GL_FLOAT_VEC4;
    if (isFloat) {
        const float* f = v.data();
        switch (n) {
        case 1:
            return glUniform1fv(u.location, count, f);
        case 2:
            return glUniform2fv(u.location, count, f);
        case 3:
            return glUniform3fv(u.location, count, f);
        default:
            return glUniform4fv(u.location, count, f);
        }
    }
    // Ints and bools both go through the integer calls, rounded to nearest: 0.4 sets a bool to
    // false, 0.5 to true.
    std::vector<GLint> ints(v.size());
    std::transform(v.begin(), v.end(), ints.begin(), [](float f) { return GLint(std::lround(f)); });
    switch (n) {
    case 1:
        return glUniform1iv(u.location, count, ints.data());
    case 2:
        return glUniform2iv(u.location, count, ints.data());
    case 3:
        return glUniform3iv(u.location, count, ints.data());
    default:
        return glUniform4iv(u.location, count, ints.data());
    }
}

// With both sources empty there is nothing to compile, and the base programs are used instead.
bool isPlain(const FlxShader& shader) {
    return shader.glFragmentSource.empty() && shader.glVertexSource.empty();
}

void deletePrograms(FlxShader::GpuProgram& g) {
    for (auto& p : g.modes)
        if (p.id) glDeleteProgram(p.id);
    // An id of 0 is what shaderProgram takes as not compiled yet.
    for (auto& p : g.modes)
        p = Program{};
}
} // namespace

GLRenderer::GLRenderer(SDL_Window* window) : window_(window) {
    for (int mode = 0; mode < 3; ++mode)
        base_[mode] = compile(kBaseVertex, kBaseFragment, mode);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    // The vertex array has to be bound before the rest: it records the attribute layout and the
    // index buffer, which is why drawList binds it and not the index buffer.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    auto stride = GLsizei(sizeof(QuadVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, u)));
    glEnableVertexAttribArray(2);
    // Multipliers are normalised, so 255 reads as 1.0. The offsets below are not, and the vertex
    // shader divides them by 255.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(QuadVertex, mul)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_SHORT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(QuadVertex, off)));
    // Samplers override a texture's own filtering, so one texture can be drawn both smooth and
    // sharp in a frame without being changed. The index is the smooth flag: 0 nearest, 1 linear.
    glGenSamplers(2, samplers_);
    for (int i = 0; i < 2; ++i) {
        GLint filter = i ? GL_LINEAR : GL_NEAREST;
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glEnable(GL_BLEND);
    // Quads cover each other purely in the order they are drawn.
    glDisable(GL_DEPTH_TEST);
}

GLRenderer::~GLRenderer() {
    // Images and shaders outlive the context; they forget their GPU side, which dies with it.
    for (auto* image : uploaded_) {
        image->restorePixels(*this); // a released copy comes back while its texture still exists
        // releaseTexture is not used here because it erases from the set being walked.
        delete image->gpu;
        image->gpu = nullptr;
    }
    for (auto* shader : compiled_) {
        deletePrograms(*shader->gpu);
        delete shader->gpu;
        shader->gpu = nullptr;
    }
    for (auto& p : base_)
        glDeleteProgram(p.id);
    glDeleteSamplers(2, samplers_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ebo_);
    glDeleteVertexArrays(1, &vao_);
}

// Compiles on demand and returns the program for one kind of texture. The first failure for a
// version throws; later calls for it return null, which programFor answers with a base program.
const Program* GLRenderer::shaderProgram(FlxShader& shader, bool premultiplied) {
    if (!shader.gpu) {
        shader.gpu = new FlxShader::GpuProgram();
        compiled_.insert(&shader);
    }
    auto& g = *shader.gpu;
    if (g.version != shader.version) {
        // A changed source makes both variants stale, not just the one asked for now.
        deletePrograms(g);
        g.version = shader.version;
        g.failed = false;
    }
    if (g.failed) return nullptr;
    Program& p = g.modes[premultiplied ? 1 : 0];
    if (!p.id) {
        try {
            // Script programs for straight textures are built in mode 1, with offsets, whether or
            // not a batch has any: zero offsets change nothing, and one program serves both cases.
            p = compile(shader.glVertexSource.empty() ? kBaseVertex : shader.glVertexSource,
                        shader.glFragmentSource.empty() ? kBaseFragment : shader.glFragmentSource,
                        premultiplied ? 2 : 1);
        } catch (const rt::Error& e) {
            // Set before throwing, so that the same source is reported once and not on each draw.
            g.failed = true;
            std::string who = shader.origin.empty() ? "A shader" : "The shader in " + shader.origin;
            throw rt::Error(who + " does not compile: " + e.what());
        }
    }
    return &p;
}

void GLRenderer::prepareShader(FlxShader& shader) {
    // Only the variant for sprites is compiled up front; the one for canvases waits for the first
    // draw that needs it.
    if (!isPlain(shader)) shaderProgram(shader, false);
}

void GLRenderer::releaseShader(FlxShader& shader) {
    // Also reached from a shader constructor that failed before any handle was made.
    if (!shader.gpu) return;
    deletePrograms(*shader.gpu);
    delete shader.gpu;
    shader.gpu = nullptr;
    compiled_.erase(&shader);
}

const Program& GLRenderer::programFor(const DrawKey& key) {
    // Premultiplied wins over an offset: mode 2 scales the canvas by alpha alone.
    int mode = key.premultiplied ? 2 : key.colorOffset ? 1 : 0;
    FlxShader* shader = key.shader;
    if (!shader || isPlain(*shader)) return base_[mode];
    const Program* p = nullptr;
    try {
        p = shaderProgram(*shader, key.premultiplied);
    } catch (const rt::Error& e) {
        // Only a shader made before there was a window fails here; it draws as the plain one.
        RT_LOG(e.what());
    }
    if (!p) return base_[mode];
    // Uniform calls act on the program in use, so it must be current before the loop. Names the
    // program does not have are skipped.
    glUseProgram(p->id);
    for (auto& [name, values] : shader->uniforms)
        if (auto it = p->uniforms.find(name); it != p->uniforms.end()) setUniform(it->second, values);
    return *p;
}

void GLRenderer::bindTexture(BitmapData& image, bool smooth) {
    if (!image.gpu) {
        image.gpu = new BitmapData::GpuTexture();
        glGenTextures(1, &image.gpu->texture);
        uploaded_.insert(&image);
        // Image versions start at 1, so this forces the first upload.
        image.gpuVersion = 0;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, image.gpu->texture);
    // Canvases are drawn by the GPU; everything else is uploaded when its pixels changed.
    if (!image.gpu->framebuffer && image.gpuVersion != image.version()) {
        int w = image.get_width(), h = image.get_height();
        // Rows are whole 4-byte pixels without padding, which this alignment matches.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // An unchanged size reuses the texture's storage; a new one allocates again. This format
        // and type read each 32-bit value as 0xAARRGGBB whatever the byte order of the machine.
        if (w == image.gpu->width && h == image.gpu->height)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, image.data());
        else
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                         image.data());
        image.gpu->width = w;
        image.gpu->height = h;
        image.gpuVersion = image.version();
        // Comes last, because the upload above reads the CPU copy that this lets go.
        if (image.releaseAfterUpload) image.releasePixels();
    }
    glBindSampler(0, samplers_[smooth ? 1 : 0]);
}

void GLRenderer::ensureCanvas(BitmapData& canvas) {
    int w = canvas.get_width(), h = canvas.get_height();
    // A canvas is kept while its size holds. An image so far used as a plain texture has no
    // framebuffer and is rebuilt below.
    if (canvas.gpu && canvas.gpu->framebuffer && canvas.gpu->width == w && canvas.gpu->height == h) return;
    if (canvas.gpu) releaseTexture(canvas);
    auto* g = new BitmapData::GpuTexture();
    // Attached and tracked before the GL objects are made, so they can still be released if the
    // check at the end throws.
    canvas.gpu = g;
    uploaded_.insert(&canvas);
    g->width = w;
    g->height = h;
    glGenTextures(1, &g->texture);
    glBindTexture(GL_TEXTURE_2D, g->texture);
    // Reserves storage without filling it; renderToCanvas clears it before drawing.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &g->depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, g->depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glGenFramebuffers(1, &g->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, g->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g->texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, g->depthStencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw rt::Error("Camera framebuffer of " + std::to_string(w) + "x" + std::to_string(h) +
                        " is incomplete");
}

void GLRenderer::releaseTexture(BitmapData& image) {
    if (!image.gpu) return;
    image.restorePixels(*this); // a released copy comes back before its texture goes
    auto* g = image.gpu;
    // Plain images have neither of these two; both ids are 0 unless the image is a canvas.
    if (g->framebuffer) glDeleteFramebuffers(1, &g->framebuffer);
    if (g->depthStencil) glDeleteRenderbuffers(1, &g->depthStencil);
    glDeleteTextures(1, &g->texture);
    delete g;
    image.gpu = nullptr;
    uploaded_.erase(&image);
}

// The image must have a texture, and `out` needs room for all its pixels. The values arrive as
// 0xAARRGGBB, the layout bindTexture uploads.
void GLRenderer::readTexture(BitmapData& image, uint32_t* out) {
    glBindTexture(GL_TEXTURE_2D, image.gpu->texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, out);
}

void GLRenderer::setBlend(BlendMode mode) {
    // Sources are premultiplied by the shader.
    glBlendEquation(GL_FUNC_ADD);
    switch (mode) {
    case BlendMode::Normal:
        // Source plus what its alpha leaves of the target: half-opaque white over black gives 0.5.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Add:
        glBlendFunc(GL_ONE, GL_ONE);
        break;
    case BlendMode::Multiply:
        // Source times target, plus the share of the target that the source's alpha leaves
        // uncovered, so faint quads darken less.
        glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Screen:
        // Brightens without passing 1: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        break;
    case BlendMode::Subtract:
        // Target minus source. The next call puts the equation back to adding before it picks its
        // factors.
        glBlendEquation(GL_FUNC_REVERSE_SUBTRACT);
        glBlendFunc(GL_ONE, GL_ONE);
        break;
    }
}

// Draws into whatever framebuffer and viewport the caller has set. Width and height are the size
// of the space the corners are given in, which need not be the viewport's size in pixels.
void GLRenderer::drawList(const DrawList& list, float width, float height, bool flipY) {
    if (list.empty()) return;
    size_t quads = list.quadCount();
    glBindVertexArray(vao_);
    // The vertex array does not record this binding, and the upload below writes to whatever is
    // bound here.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices().size() * sizeof(QuadVertex)),
                 list.vertices().data(), GL_STREAM_DRAW);
    // Indices follow the same pattern for any list, so the buffer is rebuilt only when it is too
    // small. It at least doubles: with room for 100 quads, a list of 101 makes room for 200.
    if (quads > indexCapacity_) {
        indexCapacity_ = std::max(quads, indexCapacity_ * 2);
        std::vector<uint32_t> idx(indexCapacity_ * 6);
        for (size_t q = 0; q < indexCapacity_; ++q) {
            uint32_t b = uint32_t(q * 4);
            uint32_t* o = &idx[q * 6];
            // Two triangles share the diagonal: quad 1 gets 4, 5, 6 and 6, 7, 4. push must
            // therefore receive the corners in order around the quad.
            o[0] = b, o[1] = b + 1, o[2] = b + 2, o[3] = b + 2, o[4] = b + 3, o[5] = b;
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
    }
    // Framebuffers are drawn upside down so that sampling them later reads top row first.
    float sy = flipY ? 2.0f / height : -2.0f / height;
    for (auto& batch : list.batches()) {
        const Program& p = programFor(batch.key);
        // programFor makes script programs current but not the base ones, and the projection has
        // to go to the program this batch draws with.
        glUseProgram(p.id);
        // In a window space 600 high, y = 0 maps to 1 and y = 600 to -1; for a canvas the signs
        // are swapped.
        glUniform4f(p.projection, 2.0f / width, sy, -1.0f, flipY ? -1.0f : 1.0f);
        bindTexture(*batch.key.texture, batch.key.smooth);
        setBlend(batch.key.blend);
        // The offset is in bytes: a batch starting at quad 3 begins at 3 * 6 * 4 = 72.
        glDrawElements(GL_TRIANGLES, GLsizei(batch.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.firstQuad * 6 * sizeof(uint32_t)));
        ++drawCalls;
    }
}

void GLRenderer::renderToCanvas(BitmapData& canvas, int32_t clearColor, const DrawList& list) {
    ensureCanvas(canvas);
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.gpu->framebuffer);
    glViewport(0, 0, canvas.get_width(), canvas.get_height());
    uint32_t c = uint32_t(clearColor);
    float a = float(c >> 24) / 255.0f;
    // The canvas is premultiplied, so the clear colour must be too: 0x80FF0000 clears to about 0.5
    // red with 0.5 alpha.
    glClearColor(float((c >> 16) & 0xFF) / 255.0f * a, float((c >> 8) & 0xFF) / 255.0f * a,
                 float(c & 0xFF) / 255.0f * a, a);
    glClear(GL_COLOR_BUFFER_BIT);
    drawList(list, float(canvas.get_width()), float(canvas.get_height()), true);
}

void GLRenderer::renderToScreen(int viewX, int viewY, int viewW, int viewH, int gameW, int gameH,
                                const DrawList& list) {
    int w = 0, h = 0;
    // Size in real pixels, which can exceed the window's size on high-density displays.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    // Clears the whole window, so the area around the view stays black.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // GL counts from the bottom edge: in a window 1000 high, a view 600 high at y = 100 starts at
    // 1000 - 100 - 600 = 300.
    glViewport(viewX, h - viewY - viewH, viewW, viewH);
    // Corners are in game units; the viewport stretches them to the view.
    drawList(list, float(gameW), float(gameH), false);
    glViewport(0, 0, w, h);
}

void GLRenderer::present() {
    SDL_GL_SwapWindow(window_);
    // The counter covers one frame, so it has to be read before this call.
    drawCalls = 0;
}

rt::Ref<BitmapData> GLRenderer::readPixels(BitmapData* canvas) {
    int w = 0, h = 0;
    if (canvas) {
        // A canvas nothing was rendered to yet has no pixels to read, hence the null result.
        if (!canvas->gpu || !canvas->gpu->framebuffer) return nullptr;
        glBindFramebuffer(GL_FRAMEBUFFER, canvas->gpu->framebuffer);
        w = canvas->get_width();
        h = canvas->get_height();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        SDL_GL_GetDrawableSize(window_, &w, &h);
    }
    std::vector<uint32_t> raw(size_t(w) * size_t(h));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, raw.data());
    // Leaves the window's framebuffer bound; renderToCanvas binds its own again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    auto out = rt::make<BitmapData>(w, h, true, 0);
    // The window's rows come bottom first; a canvas is stored top first already.
    for (int y = 0; y < h; ++y) {
        // Of three window rows, output row 0 takes row 2 of what was read.
        int src = canvas ? y : h - 1 - y;
        std::copy_n(raw.data() + size_t(src) * size_t(w), w, out->data() + size_t(y) * size_t(w));
    }
    out->touch();
    return out;
}

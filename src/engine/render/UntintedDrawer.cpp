/*
 * Draws textured triangles with OpenGL's own calls in between those of an SDL renderer, through a
 * small program that uses the texture's colours as they are. The drawer is made only where the
 * renderer is SDL's "opengl" one and everything needed is found. The first Draw saves the state
 * that SDL had set and puts its own in place, and further ones reuse that. Leave puts SDL's back,
 * so it must be called before SDL draws again.
 */
#include "engine/render/UntintedDrawer.hpp"

#include <array>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <SDL_opengl.h>

namespace velorun {
namespace {

/// Pixels from the top left, as the painter gives them, to OpenGL's units.
constexpr const char* VertexProgram = R"(
uniform vec2 size;
varying vec2 share;
void main() {
    gl_Position = vec4(gl_Vertex.x * 2.0 / size.x - 1.0, 1.0 - gl_Vertex.y * 2.0 / size.y, 0.0, 1.0);
    share = gl_MultiTexCoord0.xy;
}
)";

// The vertex colours are not read. Nothing sets `picture`, which therefore stays 0 after linking
// and reads texture unit 0, the one that Enter makes active.
constexpr const char* FragmentProgram = R"(
uniform sampler2D picture;
varying vec2 share;
void main() {
    gl_FragColor = texture2D(picture, share);
}
)";

// Looks a function up by name and gives it the type of the pointer passed in, so name and pointer
// must belong together.
template <typename Function>
bool Find(const char* name, Function& function) {
    function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    return function != nullptr;
}

}  // namespace

// OpenGL's functions as found at run time through SDL. The decltype expressions take just the
// types of the functions, so the program need not be linked against them. The pointers are null
// until Load has run.
struct UntintedDrawer::Gl {
    decltype(&glGetIntegerv) GetIntegerv = nullptr;
    decltype(&glIsEnabled) IsEnabled = nullptr;
    decltype(&glEnable) Enable = nullptr;
    decltype(&glDisable) Disable = nullptr;
    decltype(&glScissor) Scissor = nullptr;
    decltype(&glViewport) Viewport = nullptr;
    decltype(&glBindTexture) BindTexture = nullptr;
    decltype(&glEnableClientState) EnableClientState = nullptr;
    decltype(&glDisableClientState) DisableClientState = nullptr;
    decltype(&glVertexPointer) VertexPointer = nullptr;
    decltype(&glTexCoordPointer) TexCoordPointer = nullptr;
    decltype(&glDrawElements) DrawElements = nullptr;
    decltype(&glPushClientAttrib) PushClientAttrib = nullptr;
    decltype(&glPopClientAttrib) PopClientAttrib = nullptr;
    PFNGLACTIVETEXTUREPROC ActiveTexture = nullptr;
    PFNGLBLENDFUNCSEPARATEPROC BlendFuncSeparate = nullptr;
    PFNGLBLENDEQUATIONSEPARATEPROC BlendEquationSeparate = nullptr;
    PFNGLCREATESHADERPROC CreateShader = nullptr;
    PFNGLSHADERSOURCEPROC ShaderSource = nullptr;
    PFNGLCOMPILESHADERPROC CompileShader = nullptr;
    PFNGLGETSHADERIVPROC GetShaderiv = nullptr;
    PFNGLDELETESHADERPROC DeleteShader = nullptr;
    PFNGLCREATEPROGRAMPROC CreateProgram = nullptr;
    PFNGLATTACHSHADERPROC AttachShader = nullptr;
    PFNGLLINKPROGRAMPROC LinkProgram = nullptr;
    PFNGLGETPROGRAMIVPROC GetProgramiv = nullptr;
    PFNGLDELETEPROGRAMPROC DeleteProgram = nullptr;
    PFNGLUSEPROGRAMPROC UseProgram = nullptr;
    PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation = nullptr;
    PFNGLUNIFORM2FPROC Uniform2f = nullptr;

    // Stops at the first function that is missing and leaves the later ones null, so the table may
    // be used only where this gives true.
    bool Load() {
        return Find("glGetIntegerv", GetIntegerv) && Find("glIsEnabled", IsEnabled) && Find("glEnable", Enable) &&
               Find("glDisable", Disable) && Find("glScissor", Scissor) && Find("glViewport", Viewport) &&
               Find("glBindTexture", BindTexture) && Find("glEnableClientState", EnableClientState) &&
               Find("glDisableClientState", DisableClientState) && Find("glVertexPointer", VertexPointer) &&
               Find("glTexCoordPointer", TexCoordPointer) && Find("glDrawElements", DrawElements) &&
               Find("glPushClientAttrib", PushClientAttrib) && Find("glPopClientAttrib", PopClientAttrib) &&
               Find("glActiveTexture", ActiveTexture) && Find("glBlendFuncSeparate", BlendFuncSeparate) &&
               Find("glBlendEquationSeparate", BlendEquationSeparate) && Find("glCreateShader", CreateShader) &&
               Find("glShaderSource", ShaderSource) && Find("glCompileShader", CompileShader) &&
               Find("glGetShaderiv", GetShaderiv) && Find("glDeleteShader", DeleteShader) &&
               Find("glCreateProgram", CreateProgram) && Find("glAttachShader", AttachShader) &&
               Find("glLinkProgram", LinkProgram) && Find("glGetProgramiv", GetProgramiv) &&
               Find("glDeleteProgram", DeleteProgram) && Find("glUseProgram", UseProgram) &&
               Find("glGetUniformLocation", GetUniformLocation) && Find("glUniform2f", Uniform2f);
    }

    /// Zero where it does not compile.
    GLuint Compile(GLenum kind, const char* source) const {
        const GLuint shader = CreateShader(kind);
        ShaderSource(shader, 1, &source, nullptr);
        CompileShader(shader);
        GLint compiled = GL_FALSE;
        GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        // The caller owns the shader and must delete it.
        if (compiled == GL_TRUE) return shader;
        DeleteShader(shader);
        return 0;
    }

    /// Zero where it does not link.
    GLuint Link() const {
        const GLuint vertex = Compile(GL_VERTEX_SHADER, VertexProgram);
        const GLuint fragment = Compile(GL_FRAGMENT_SHADER, FragmentProgram);
        // Stays 0 if either shader failed. The other one may still have compiled, and is deleted
        // below all the same.
        GLuint program = vertex && fragment ? CreateProgram() : 0;
        if (program) {
            AttachShader(program, vertex);
            AttachShader(program, fragment);
            LinkProgram(program);
            GLint linked = GL_FALSE;
            GetProgramiv(program, GL_LINK_STATUS, &linked);
            // Sets `program` to 0 while deleting what it held, so a failed link gives 0 to the
            // caller.
            if (linked != GL_TRUE) DeleteProgram(std::exchange(program, 0));
        }
        // Attached, they go with the program.
        if (vertex) DeleteShader(vertex);
        if (fragment) DeleteShader(fragment);
        return program;
    }
};

/// What SDL set that drawing changes.
struct UntintedDrawer::Saved {
    GLint Program = 0;
    GLint ActiveTexture = 0;
    // The texture bound to unit 0, which need not be the unit that was active.
    GLint Texture = 0;
    GLboolean Blend = GL_FALSE;
    // Four factors and then two equations, in the order of `factors` in Enter; Leave unpacks them
    // in that order.
    std::array<GLint, 6> BlendFactors{};
    GLboolean Scissor = GL_FALSE;
    std::array<GLint, 4> ScissorBox{};
    std::array<GLint, 4> Viewport{};
};

// Gives null where the renderer is of another kind, a function is missing or the program does not
// build, so a caller must be ready to draw without it.
std::unique_ptr<UntintedDrawer> UntintedDrawer::For(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return nullptr;
    auto gl = std::make_unique<Gl>();
    if (!gl->Load()) return nullptr;
    // SDL keeps its context current, and its own program in use: this one only comes and goes.
    GLint before = 0;
    gl->GetIntegerv(GL_CURRENT_PROGRAM, &before);
    const GLuint program = gl->Link();
    gl->UseProgram(GLuint(before));
    if (!program) return nullptr;
    // The place of a uniform is fixed once the program is linked, so it is looked up once and
    // kept.
    const GLint size = gl->GetUniformLocation(program, "size");
    return std::unique_ptr<UntintedDrawer>(new UntintedDrawer(renderer, std::move(gl), program, size));
}

// Takes over both the function table and the program, which the destructor deletes.
UntintedDrawer::UntintedDrawer(SDL_Renderer* renderer, std::unique_ptr<Gl> gl, unsigned program, int sizeUniform)
    : _renderer(renderer), _gl(std::move(gl)), _program(program), _sizeUniform(sizeUniform) {}

// Puts SDL's state back first, so that the program is no longer in use when it is deleted. Both
// steps call OpenGL, so the renderer and its context must still be there.
UntintedDrawer::~UntintedDrawer() {
    Leave();
    _gl->DeleteProgram(_program);
}

// Saves before it changes anything that Leave restores. Blending, clipping and the texture differ
// from call to call and are left to Draw.
void UntintedDrawer::Enter() {
    // What SDL has queued is drawn first.
    SDL_RenderFlush(_renderer);
    Gl& gl = *_gl;
    Saved& saved = *(_saved = std::make_unique<Saved>());
    gl.GetIntegerv(GL_CURRENT_PROGRAM, &saved.Program);
    gl.GetIntegerv(GL_ACTIVE_TEXTURE, &saved.ActiveTexture);
    // Bindings belong to a unit, so unit 0 is made active before its texture is asked for, and
    // after the old active unit is noted.
    gl.ActiveTexture(GL_TEXTURE0);
    gl.GetIntegerv(GL_TEXTURE_BINDING_2D, &saved.Texture);
    saved.Blend = gl.IsEnabled(GL_BLEND);
    const std::array<GLenum, 6> factors{GL_BLEND_SRC_RGB,   GL_BLEND_DST_RGB,      GL_BLEND_SRC_ALPHA,
                                        GL_BLEND_DST_ALPHA, GL_BLEND_EQUATION_RGB, GL_BLEND_EQUATION_ALPHA};
    for (size_t i = 0; i < factors.size(); ++i) gl.GetIntegerv(factors[i], &saved.BlendFactors[i]);
    saved.Scissor = gl.IsEnabled(GL_SCISSOR_TEST);
    gl.GetIntegerv(GL_SCISSOR_BOX, saved.ScissorBox.data());
    gl.GetIntegerv(GL_VIEWPORT, saved.Viewport.data());
    // Keeps the array pointers and which arrays are on, on OpenGL's own stack. The pop in Leave
    // must match it one for one.
    gl.PushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);

    int width = 0;
    // The height is kept for Draw, which needs it to turn clips over.
    SDL_GetRendererOutputSize(_renderer, &width, &_height);
    gl.UseProgram(_program);
    // Sets a value of the program in use, so it must come after UseProgram.
    gl.Uniform2f(_sizeUniform, float(width), float(_height));
    gl.Viewport(0, 0, width, _height);
    // Draw gives no colours, and an array left on would be read through whatever pointer SDL last
    // set.
    gl.DisableClientState(GL_COLOR_ARRAY);
    gl.EnableClientState(GL_VERTEX_ARRAY);
    gl.EnableClientState(GL_TEXTURE_COORD_ARRAY);
    // For colours already multiplied by their alpha: the source is added as it is to what the rest
    // of the alpha lets through. A half-covered white, 0.5 with alpha 0.5, gives 0.5 over black
    // and 0.5 + 0.5 = 1 over white.
    gl.BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.BlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
}

// Needs at least one corner, and indices that stay within `corners`. OpenGL reads both spans
// during the call, so they need not last longer. With `solid` the pixels replace what is there,
// without blending.
void UntintedDrawer::Draw(unsigned texture, bool solid, std::span<const SDL_Vertex> corners,
                          std::span<const int> indices, const SDL_Rect* clip) {
    if (!_saved) Enter();
    Gl& gl = *_gl;
    gl.BindTexture(GL_TEXTURE_2D, texture);
    solid ? gl.Disable(GL_BLEND) : gl.Enable(GL_BLEND);
    if (clip) {
        gl.Enable(GL_SCISSOR_TEST);
        // OpenGL counts rows from the bottom: at a height of 600, a clip at y 100 that is 50 high
        // starts at 600 - 100 - 50 = 450.
        gl.Scissor(clip->x, _height - clip->y - clip->h, clip->w, clip->h);
    } else {
        // Otherwise the clip of an earlier call, or SDL's, would still hold.
        gl.Disable(GL_SCISSOR_TEST);
    }
    // The stride of a whole SDL_Vertex steps over the colour that lies between position and
    // texture coordinates.
    gl.VertexPointer(2, GL_FLOAT, sizeof(SDL_Vertex), &corners.front().position);
    gl.TexCoordPointer(2, GL_FLOAT, sizeof(SDL_Vertex), &corners.front().tex_coord);
    // The indices are ints read as unsigned, which is the same for values from zero up.
    gl.DrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, indices.data());
}

// Does nothing unless a Draw came before, so it can be called at any time, also twice.
void UntintedDrawer::Leave() {
    if (!_saved) return;
    Gl& gl = *_gl;
    const Saved& saved = *_saved;
    gl.PopClientAttrib();
    gl.UseProgram(GLuint(saved.Program));
    // Comes before the active unit is put back, because the saved texture belongs to unit 0.
    gl.BindTexture(GL_TEXTURE_2D, GLuint(saved.Texture));
    gl.ActiveTexture(GLenum(saved.ActiveTexture));
    saved.Blend ? gl.Enable(GL_BLEND) : gl.Disable(GL_BLEND);
    const auto& [sourceRgb, destinationRgb, sourceAlpha, destinationAlpha, equationRgb, equationAlpha] =
        saved.BlendFactors;
    gl.BlendFuncSeparate(GLenum(sourceRgb), GLenum(destinationRgb), GLenum(sourceAlpha), GLenum(destinationAlpha));
    gl.BlendEquationSeparate(GLenum(equationRgb), GLenum(equationAlpha));
    saved.Scissor ? gl.Enable(GL_SCISSOR_TEST) : gl.Disable(GL_SCISSOR_TEST);
    const auto& [x, y, width, height] = saved.ScissorBox;
    gl.Scissor(x, y, width, height);
    const auto& [left, bottom, across, up] = saved.Viewport;
    gl.Viewport(left, bottom, across, up);
    // Comes last, as `saved` refers into it. Being empty also tells the next Draw to enter again
    // and save SDL's state afresh.
    _saved.reset();
}

}  // namespace velorun

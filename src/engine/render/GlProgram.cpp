/*
 * Builds a GL program from a shader's two sources: each stage is compiled and attached, then the
 * pair is linked, and the first failure ends the build. The id is stored only once all of this has
 * succeeded, so zero marks an invalid program. Uniforms go to whichever program is current, so
 * use() must come before setAlphaThreshold().
 */
#include "engine/render/GlProgram.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Message = std::array<char, 1024>;

bool attachStage(GLuint program, GLenum kind, const std::string& source, const std::string& file) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, stage);
    } else {
        Message message{};
        glGetShaderInfoLog(stage, message.size(), nullptr, message.data());
        logError("{}: {}", file, message.data());
    }
    // An attached stage is only marked here and lives as long as the program holds it; one that
    // failed goes at once.
    glDeleteShader(stage);
    return compiled;
}

bool link(GLuint program, const std::string& name) {
    // Takes effect only at the link. Fixed places let the renderer enable the attribute arrays
    // once for all its programs.
    glBindAttribLocation(program, GlProgram::kPosition, "aPosition");
    glBindAttribLocation(program, GlProgram::kColor, "aColor");
    glBindAttribLocation(program, GlProgram::kTexCoord, "aTexCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        logError("{}: {}", name, message.data());
    }
    return linked;
}

}  // namespace

GlProgram::GlProgram(const Shader& shader) {
    const GLuint program = glCreateProgram();
    if (!attachStage(program, GL_VERTEX_SHADER, shader.vertexSource, shader.name + ".vsh") ||
        !attachStage(program, GL_FRAGMENT_SHADER, shader.fragmentSource, shader.name + ".fsh") ||
        !link(program, shader.name)) {
        glDeleteProgram(program);
        return;
    }
    id_ = program;
    // A uniform that the linked program does not use gives -1, and setting that is silently
    // ignored.
    screenSize_ = glGetUniformLocation(id_, "uScreenSize");
    alphaThreshold_ = glGetUniformLocation(id_, "uAlphaThreshold");
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

void GlProgram::use(float screenWidth, float screenHeight) const {
    glUseProgram(id_);
    glUniform2f(screenSize_, screenWidth, screenHeight);
}

void GlProgram::setAlphaThreshold(float threshold) const {
    glUniform1f(alphaThreshold_, threshold);
}

}  // namespace engine

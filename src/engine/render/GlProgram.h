#pragma once

#include <GLES2/gl2.h>

#include "engine/render/Shader.h"

namespace engine {

/// A compiled and linked shader.
class GlProgram {
public:
    enum Attribute : GLuint { kPosition, kColor, kTexCoord };

    /// A failure is logged with the compiler's words and leaves the program invalid.
    explicit GlProgram(const Shader& shader);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool isValid() const { return id_ != 0; }
    void use(float screenWidth, float screenHeight) const;
    void setAlphaThreshold(float threshold) const;

private:
    GLuint id_ = 0;
    GLint screenSize_ = -1;
    GLint alphaThreshold_ = -1;
};

}  // namespace engine

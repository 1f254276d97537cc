#include "draw/blit.h"

#include "rlgl.h"

namespace {

// OpenGL's GL_COLOR_BUFFER_BIT, which rlgl has no name for.
constexpr int COLOUR_BUFFER_BIT = 0x4000;

// A framebuffer made around a picture to blit from, kept for the whole run.
struct PictureFramebuffer {
    unsigned int texture;
    unsigned int framebuffer;
};

// Enough for the backgrounds.
constexpr int PICTURE_FRAMEBUFFERS = 4;
PictureFramebuffer picture_framebuffers[PICTURE_FRAMEBUFFERS];
int picture_framebuffer_count = 0;

// The framebuffer around `picture`, made the first time; 0 when there is
// no room left or the GL cannot read from it. Leaves no framebuffer bound.
unsigned int framebuffer_of(const Texture2D &picture) {
    for (int i = 0; i < picture_framebuffer_count; ++i) {
        if (picture_framebuffers[i].texture == picture.id) return picture_framebuffers[i].framebuffer;
    }
    if (picture_framebuffer_count == PICTURE_FRAMEBUFFERS) return 0;
    unsigned int framebuffer = rlLoadFramebuffer();
    rlFramebufferAttach(framebuffer, picture.id, RL_ATTACHMENT_COLOR_CHANNEL0, RL_ATTACHMENT_TEXTURE2D, 0);
    if (!rlFramebufferComplete(framebuffer)) {
        rlUnloadFramebuffer(framebuffer);
        framebuffer = 0;
    }
    picture_framebuffers[picture_framebuffer_count++] = {picture.id, framebuffer};
    return framebuffer;
}

}  // namespace

bool framebuffer_blit_available() {
    const int version = rlGetVersion();
    return version == RL_OPENGL_33 || version == RL_OPENGL_43 || version == RL_OPENGL_ES_30;
}

bool blit_over_target(const Texture2D &picture, const RenderTexture2D &target) {
    if (picture.id == 0 || picture.width != target.texture.width || picture.height != target.texture.height ||
        !framebuffer_blit_available())
        return false;
    rlDrawRenderBatchActive();
    const unsigned int source = framebuffer_of(picture);
    if (source != 0) {
        rlBindFramebuffer(RL_READ_FRAMEBUFFER, source);
        rlBindFramebuffer(RL_DRAW_FRAMEBUFFER, target.id);
        // rlBlitFramebuffer hands its numbers on as OpenGL's corner pairs:
        // the third and fourth of each are the far corner, not a size.
        rlBlitFramebuffer(0, 0, picture.width, picture.height, 0, 0, picture.width, picture.height,
                          COLOUR_BUFFER_BIT);
    }
    rlEnableFramebuffer(target.id);
    return source != 0;
}

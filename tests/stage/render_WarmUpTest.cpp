/*
 * Checks that the renderer's warm-up can run at any moment without disturbing GL state or the
 * picture. A scene with a mask is drawn once, GL is put into an unusual state and a snapshot is
 * compared across the warm-up. The state a frame expects is then restored, the warm-up runs again
 * and the same scene must come out byte for byte the same.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <vector>

#include "stage/render/SortingGroup.h"
#include "stage/render/SpriteMask.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/render/textures/RenderTexture.h"
#include "stage/render_Support.h"

namespace Quorlin::Stage {
namespace {

/// Every piece of GL state the warm-up touches, as numbers.
std::vector<GLint> WarmUpGlState() {
    // Values are appended in a fixed order, so two snapshots can be compared with a plain ==.
    std::vector<GLint> state;
    auto integers = [&](GLenum name, int count) {
        // The viewport and scissor box queries write four integers, so there is always room for
        // four, and only the first `count` are kept.
        GLint values[4] = {0, 0, 0, 0};
        glGetIntegerv(name, values);
        state.insert(state.end(), values, values + count);
    };
    for (GLenum name : {GL_FRAMEBUFFER_BINDING, GL_CURRENT_PROGRAM, GL_ACTIVE_TEXTURE, GL_VERTEX_ARRAY_BINDING,
                        GL_ARRAY_BUFFER_BINDING, GL_RENDERBUFFER_BINDING, GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB,
                        GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA, GL_STENCIL_FUNC, GL_STENCIL_REF, GL_STENCIL_VALUE_MASK,
                        GL_STENCIL_WRITEMASK, GL_STENCIL_CLEAR_VALUE, GL_STENCIL_FAIL, GL_STENCIL_PASS_DEPTH_FAIL,
                        GL_STENCIL_PASS_DEPTH_PASS, GL_UNPACK_ALIGNMENT})
        integers(name, 1);
    integers(GL_VIEWPORT, 4);
    integers(GL_SCISSOR_BOX, 4);
    // The texture bound to each of the first two units.
    GLint active = 0;
    // A texture binding can be queried only for the active unit. The loop has to switch units, so
    // the active one is remembered and put back, or taking a snapshot would itself change the
    // state being compared.
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    for (GLenum unit : {GL_TEXTURE0, GL_TEXTURE1}) {
        glActiveTexture(unit);
        integers(GL_TEXTURE_BINDING_2D, 1);
    }
    glActiveTexture(static_cast<GLenum>(active));
    GLboolean mask[4] = {0, 0, 0, 0};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    state.insert(state.end(), mask, mask + 4);
    GLfloat clear[4] = {0, 0, 0, 0};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    // Scaled by 1000 so that fractions survive the conversion to integers: 0.25 becomes 250, where
    // a plain cast would give 0.
    for (GLfloat value : clear) state.push_back(static_cast<GLint>(value * 1000));
    for (GLenum capability : {GL_BLEND, GL_STENCIL_TEST, GL_SCISSOR_TEST}) state.push_back(glIsEnabled(capability));
    return state;
}

using WarmUp = Stage::Testing::RenderTest;

TEST_F(WarmUp, LeavesTheGlStateAsItFoundItAndTheNextFrameAsItWouldBe) {
    // A frame that uses masks and blending, drawn before and after.
    auto sprite = SolidSprite(Stage::Testing::Rgba(200, 40, 40), 20, 20);
    auto shown = Node::Create("shown");
    shown->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    auto tile = Node::Create("tile");
    tile->SetLocalPosition({12, 12, 0});
    tile->AddComponent<SortingGroup>();
    auto masked = Node::Create("masked", tile);
    auto maskedRenderer = masked->AddComponent<SpriteRenderer>();
    maskedRenderer->SetSprite(sprite);
    maskedRenderer->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    auto maskNode = Node::Create("mask", tile);
    maskNode->SetLocalPosition({-3, 0, 0});
    maskNode->AddComponent<SpriteMask>()->SetSprite(SolidSprite(Stage::Testing::Rgba(255, 255, 255), 6, 12));
    const Bitmap before = Render();

    // Set every piece of it the warm-up changes to something unusual.
    auto target = RenderTexture::Create(8, 8);
    auto bound = MakeTexture(2, 2, [](int, int) { return Stage::Testing::Rgba(1, 2, 3); });
    GLuint array = 0, buffer = 0, renderbuffer = 0;
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &buffer);
    glGenRenderbuffers(1, &renderbuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->Framebuffer());
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, bound->Handle());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, bound->Handle());
    // Unit 1 is left active, since a warm-up that simply ended on unit 0 would otherwise go
    // unnoticed.
    glActiveTexture(GL_TEXTURE1);
    // The numbers all differ, so values restored in the wrong place would show as well.
    glViewport(1, 2, 3, 4);
    glScissor(5, 6, 7, 8);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_STENCIL_TEST);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_DST_COLOR, GL_ONE_MINUS_DST_ALPHA, GL_CONSTANT_COLOR);
    glStencilFunc(GL_LESS, 3, 0x0F);
    glStencilOp(GL_INCR, GL_DECR, GL_INVERT);
    glStencilMask(0x3C);
    glClearStencil(7);
    glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The expected state is read back from GL after the calls above, not written out by hand.
    const std::vector<GLint> set = WarmUpGlState();

    Renderer::Instance().WarmUp();
    EXPECT_EQ(WarmUpGlState(), set);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // Back to the state a frame starts from, then the same frame again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDeleteVertexArrays(1, &array);
    glDeleteBuffers(1, &buffer);
    glDeleteRenderbuffers(1, &renderbuffer);
    // The second warm-up starts from ordinary state and directly precedes the frame, so anything
    // it drew to the screen or left changed would show in the comparison.
    Renderer::Instance().WarmUp();
    const Bitmap after = Render();
    ASSERT_EQ(after.rgba.size(), before.rgba.size());
    EXPECT_TRUE(after.rgba == before.rgba) << "the warm-up drew into the screen or changed how it draws";
    // Two blank frames would also be equal, so this makes sure the 20 x 20 sprite at the origin
    // was really drawn.
    EXPECT_TRUE(Stage::Testing::Near(At(after, 0, 0), Stage::Testing::Rgba(200, 40, 40)));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace Quorlin::Stage

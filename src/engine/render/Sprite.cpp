/*
 * Builds a sprite that covers a whole texture and looks up its name.
 */
#include "engine/render/Sprite.h"

namespace engine {

const std::string& Sprite::Name() const {
    // Static, so the returned reference stays valid when there is no texture.
    static const std::string none;
    return texture ? texture->Name() : none;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    // Moved last, because the rect above still reads the texture.
    s->texture = std::move(texture);
    return s;
}

}  // namespace engine

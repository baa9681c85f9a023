# The programs read their assets from the folder "assets" beside "bin". Art and sound are baked into it
# (tools/bake); plain data and fonts are linked, so that editing them needs no build.

set(FRELLOW_ASSET_DIR "${PROJECT_BINARY_DIR}/assets")
file(MAKE_DIRECTORY "${FRELLOW_ASSET_DIR}/fonts")

# The manifest lets the game name a missing asset when it starts, rather than fail in the middle of a level.
add_custom_target(assets ALL
    COMMAND find -L . -type f -name "[!.]*[!~]" -fprintf manifest.txt "%P\\n"
    WORKING_DIRECTORY "${FRELLOW_ASSET_DIR}"
    COMMENT "Listing the assets"
    VERBATIM)

file(GLOB entries CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/assets" "${PROJECT_SOURCE_DIR}/assets/*")
list(REMOVE_ITEM entries art sound)
foreach(entry IN LISTS entries)
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets/${entry}" "${FRELLOW_ASSET_DIR}/${entry}" SYMBOLIC)
endforeach()

foreach(font Roboto-Medium.ttf Roboto-Bold.ttf Roboto-Black.ttf NotoSansCJK-Bold.ttc)
    find_file(FONT_${font} ${font} REQUIRED
        PATHS /usr/share/fonts PATH_SUFFIXES truetype/roboto/unhinted/RobotoTTF opentype/noto)
    file(CREATE_LINK "${FONT_${font}}" "${FRELLOW_ASSET_DIR}/fonts/${font}" SYMBOLIC)
endforeach()

#!/usr/bin/env python3
"""Draws the pictures of the workbench screens (the close cross, the fold arrow, the selection
frame, the ready badge, the fill bar) in the house style and writes their layouts: the crafting
dialog "Prefabs/view/CompositeView" with its production panel, cancel confirmation, fill bar and
lesson images, the build dialog "Prefabs/view/ControlBenchBuild", the workbench lesson dialog
"Prefabs/view/composeTeachView", and the templates the dialogs copy under "Prefabs/view/cells/"
(a recipe section, a row of five recipe cells, a material cell of the build dialog).

Labels are keyed texts of the message table, so the screens speak the player's language.
Run from the repository root: python3 scripts/make-craft-ui.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import Svg, palette  # noqa: E402
from artkit.svg import circle, poly, rect, star  # noqa: E402
from artkit.layout import INK, LIGHT, image, node, text, write_prefab  # noqa: E402

UI = os.path.join("assets", "Resources", "ui", "compose")
BENCHES = ["mechanics", "sewing", "chemistry", "cooking"]
# The lesson panel of each bench: its title and what it makes (message keys).
LESSONS = [("mechanicsIsReady", "mechanicsIsReadyDes"), ("sewingIsReady", "sewingIsReadyDes"),
           ("chemistryIsReady", "chemicalIsReadyDes"), ("cookingIsReady", "cookingIsReadyDes")]

RECIPE_CELL = 80
GRID_WIDTH = 417.3  # the grid's width, which the code keeps when it moves the grid
GRID_HEIGHT = 393.06  # shortened to 3/4 above the production panel, as the scroll bar
SECTION_TITLE = 34
UPPER_CENTER, MIDDLE_CENTER = 1, 4  # the layout groups' child alignment (TextAnchor)


# ---- pictures --------------------------------------------------------------------------------

def draw_pictures():
    os.makedirs(UI, exist_ok=True)
    close = Svg(48, 48)
    close.lit(circle(24, 24, 20), palette.RED)
    for a, b in (((16, 16), (32, 32)), ((32, 16), (16, 32))):
        close.stroke([a, b], palette.LIGHT, 5, rim=None)
    close.write(os.path.join(UI, "close.png"))

    arrow = Svg(24, 24)
    arrow.lit(poly([(7, 4), (19, 12), (7, 20)]), palette.SAND, rim_width=1.2)
    arrow.write(os.path.join(UI, "arrow.png"))

    frame = Svg(RECIPE_CELL, RECIPE_CELL)
    frame.add('<rect x="3" y="3" width="74" height="74" rx="10" fill="none" stroke="%s" stroke-width="5"/>'
              % palette.GOLD)
    frame.write(os.path.join(UI, "frame.png"))

    ready = Svg(28, 28)
    ready.lit(circle(14, 14, 12), palette.GREEN, rim_width=1.4)
    ready.fill(star(14, 14.5, 8, 3.6), palette.LIGHT)
    ready.write(os.path.join(UI, "ready.png"))

    dark = Svg(84, 84)
    dark.lit(rect(3, 3, 78, 78, 10), palette.SLATE_DARK)
    dark.fill(rect(9, 9, 66, 66, 7), palette.mix(palette.SLATE_DARK, palette.NIGHT, 0.4))
    dark.write(os.path.join(UI, "dark_slot.png"))

    header = Svg(64, 34)
    header.fill(rect(0, 2, 64, 30, 8), palette.SLATE_DARK, opacity=0.85)
    header.write(os.path.join(UI, "section.png"))
    sprite_border("section", 12)

    bar_bg = Svg(64, 20)
    bar_bg.fill(rect(0, 0, 64, 20, 9), palette.NIGHT, opacity=0.85)
    bar_bg.write(os.path.join(UI, "bar_bg.png"))
    sprite_border("bar_bg", 9)
    bar = Svg(64, 14)
    bar.fill(rect(0, 0, 64, 14, 6), palette.GOLD)
    bar.fill(rect(0, 0, 64, 5, 3), palette.tint(palette.GOLD, 0.4))
    bar.write(os.path.join(UI, "bar_fill.png"))


def sprite_border(name, px):
    with open(os.path.join(UI, name + ".sprite.json"), "w") as f:
        f.write('{"border": [%d, %d, %d, %d]}\n' % (px, px, px, px))


# ---- layout helpers --------------------------------------------------------------------------

def keyed(key, size=20, color=INK, align="MiddleCenter"):
    """A label that shows the message of `key` in the player's language."""
    c = text("", size, color, align)
    c.update({"type": "CustomText", "m_msgTextKey": key, "m_previewLanguage": 0})
    return c


def with_pivot(tree, pivot):
    tree["components"][0]["pivot"] = list(pivot)
    return tree


def full(name, *components, children=(), active=True):
    return node(name, (0, 0), (0, 0), *components, children=children, anchors=([0, 0], [1, 1]), active=active)


def icon_button(name, pos, sprite="ui/compose/close", size=44):
    return node(name, (size, size), pos, image(sprite), {"type": "Button"})


def key_button(name, size, pos, key, label_size=20, pointer=False):
    return node(name, size, pos, image("ui/button", sliced=True), {"type": "PointerButton" if pointer else "Button"},
                children=[node("Text", (size[0] - 8, size[1] - 4), (0, 0), keyed(key, label_size))])


def sign_button(name, pos, sign):
    """Plus and minus: they repeat while held, so they announce press and release."""
    return node(name, (48, 44), pos, image("ui/button", sliced=True), {"type": "PointerButton"},
                children=[node("Text", (40, 40), (0, 2), text(sign, 30))])


def count_cell(name, pos, size=76):
    """A cell of an ingredient held against needed: "Icon", "Text1" (held, white or red) and
    "Text2" ("/need"), on a dark slot so that the white count reads."""
    return node(name, (size, size), pos, image("ui/compose/dark_slot"), {"type": "Button"}, children=[
        node("Icon", (44, 44), (0, 8), image("ui/white", raycast=False, preserveAspect=True)),
        node("Text1", (size / 2, 20), (-size / 4, -25), text("", 14, LIGHT, "MiddleRight")),
        node("Text2", (size / 2, 20), (size / 4, -25), text("", 14, LIGHT, "MiddleLeft")),
    ])


def fill_bar_panel(label_key):
    """Covers the dialog while the 2-second bar fills: "img_Loading"/"Image"."""
    return full("loadPanel", image("ui/white", color="#00000070"), active=False, children=[
        node("label", (360, 36), (0, 36), keyed(label_key, 22, LIGHT)),
        node("img_Loading", (360, 28), (0, 0), image("ui/compose/bar_bg", sliced=True, raycast=False), children=[
            node("Image", (348, 16), (0, 0), image("ui/compose/bar_fill", raycast=False, imageType="Filled",
                                                   fillMethod="Horizontal", fillAmount=0))]),
    ])


def mask():
    return full("Mask", image("ui/white", color="#000000A0"))


def view_root(name, component, canvas_children):
    canvas = full("Canvas", {"type": "Canvas"}, children=canvas_children)
    return node(name, (960, 540), (0, 0), component, children=[canvas])


# ---- the crafting dialog ---------------------------------------------------------------------

def recipe_templates():
    title = node("title", (GRID_WIDTH, SECTION_TITLE), (0, 0), image("ui/compose/section", sliced=True), children=[
        node("Text", (300, 30), (-50, 0), keyed("key_materia", 19, LIGHT, "MiddleLeft")),
        node("btn_spread", (SECTION_TITLE, SECTION_TITLE), (GRID_WIDTH / 2 - 22, 0), image("ui/white", color="#FFFFFF00"),
             {"type": "Button"}, children=[
                 node("Image", (22, 22), (0, 0), image("ui/compose/arrow", raycast=False)) | {"rotation": 90}]),
    ])
    section = node("section", (GRID_WIDTH, SECTION_TITLE), (0, 0),
                   {"type": "VerticalLayoutGroup", "childForceExpandWidth": False, "childForceExpandHeight": False,
                    "childAlignment": UPPER_CENTER}, children=[title])
    write_prefab("cells/compose_section", section)

    step = RECIPE_CELL + 3
    xs = [(-2 + i) * step for i in range(5)]
    stars = [node(str(i), (13, 13), (-26 + i * 13, 0), image("ui/inventory/star", raycast=False), active=False)
             for i in range(5)]
    cells = [node(str(i), (RECIPE_CELL, RECIPE_CELL), (x, 0), image("ui/inventory/slot"), {"type": "Button"},
                  active=False, children=[
                      node("icon", (56, 56), (0, 5), image("ui/white", raycast=False, preserveAspect=True)),
                      node("stars", (70, 13), (0, -29), children=stars, active=False)])
             for i, x in enumerate(xs)]
    frames = [node(str(i + 5), (RECIPE_CELL, RECIPE_CELL), (x, 0), image("ui/compose/frame", raycast=False), active=False)
              for i, x in enumerate(xs)]
    write_prefab("cells/compose_row", node("row", (GRID_WIDTH, RECIPE_CELL + 4), (0, 0), children=cells + frames))


def recipe_grid():
    content = with_pivot(node("Content", (0, 0), (0, 0),
                              {"type": "VerticalLayoutGroup", "spacing": 4, "childForceExpandWidth": False,
                               "childForceExpandHeight": False, "childAlignment": UPPER_CENTER},
                              {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
                              anchors=([0, 1], [1, 1])), (0.5, 1))
    viewport = full("Viewport", image("ui/white", color="#00000026"), {"type": "RectMask2D"}, children=[content])
    bar = with_pivot(node("slider", (10, GRID_HEIGHT), (228, GRID_HEIGHT / 2), image("ui/compose/bar_bg", sliced=True),
                          {"type": "Scrollbar", "direction": "BottomToTop", "value": 1, "handleRect": "Canvas/Panel/grid/slider/area/handle"},
                          children=[full("area", children=[
                              node("handle", (0, 0), (0, 0), image("ui/compose/bar_fill", color="#E8B440C0"),
                                   anchors=([0, 0], [1, 1]))])]), (0.5, 1))
    return node("grid", (GRID_WIDTH, GRID_HEIGHT), (-173.37, 28.53),
                {"type": "ScrollRect", "content": "Canvas/Panel/grid/Viewport/Content", "viewport": "Canvas/Panel/grid/Viewport",
                 "verticalScrollbar": "Canvas/Panel/grid/slider", "horizontal": False, "movementType": "Clamped"},
                children=[viewport, bar])


def production_panel():
    finished = node("finFood", (88, 88), (-150, -6), image("ui/white", color="#FFFFFF00"), {"type": "Button"}, children=[
        node("bg", (80, 80), (0, 0), image("ui/inventory/slot", raycast=False)),
        node("icon", (52, 52), (0, 6), image("ui/white", raycast=False, preserveAspect=True)),
        node("finsh", (34, 20), (-22, -27), text("0", 15, INK, "MiddleRight")),
        node("line", (10, 20), (0, -27), text("/", 15)),
        node("main", (34, 20), (22, -27), text("0", 15, INK, "MiddleLeft")),
    ])
    cells = [node(str(i), (44, 44), (-66 + i * 44, 0), image("ui/inventory/slot"), {"type": "Button"}, children=[
        node("icon", (30, 30), (0, 4), image("ui/white", raycast=False, preserveAspect=True)),
        node("num", (40, 16), (0, -14), text("", 12, INK, "MiddleRight"))]) for i in range(4)]
    progress = node("progress", (210, 14), (50, 22), image("ui/compose/bar_bg", sliced=True),
                    {"type": "Slider", "fillRect": "Canvas/Panel/makePanel/progress/area/fill", "minValue": 0, "maxValue": 1},
                    children=[full("area", children=[
                        node("fill", (0, 0), (0, 0), image("ui/compose/bar_fill"), anchors=([0, 0], [1, 1]))])])
    return node("makePanel", (GRID_WIDTH, 176), (-173.37, -162), image("ui/inventory/paper", sliced=True), children=[
        node("title", (300, 26), (-40, 70), keyed("key_zhizuodeshiwu", 18, INK, "MiddleLeft")),
        finished,
        node("ready", (26, 26), (-112, 32), image("ui/compose/ready", raycast=False), active=False),
        node("working", (210, 22), (50, 44), text("", 16, INK, "MiddleLeft")),
        progress,
        node("time", (300, 22), (95, -4), text("", 14, INK, "MiddleLeft") | {"horizontalOverflow": "Overflow"}),
        node("materials", (176, 44), (10, -52), children=cells),
        icon_button("btn_cancel", (170, -52), size=40),
    ])


def detail_area():
    header = node("detailBg", (340, 112), (245, 168), image("ui/inventory/paper", sliced=True), children=[
        node("iconBg", (84, 84), (-118, 0), image("ui/inventory/slot")),
        node("detailIcon", (64, 64), (-118, 0), image("ui/white", raycast=False, preserveAspect=True)),
        node("detailName", (224, 30), (46, 34), text("", 20, INK, "MiddleLeft")),
        node("detailDes", (224, 66), (46, -16), text("", 14, INK, "UpperLeft")),
    ])
    rows = [node(str(r), (340, 78), (0, 64 - 82 * r), children=[count_cell(str(c), (-126 + 84 * c, 0)) for c in range(4)])
            for r in range(2)]
    tip = node("makeTip", (330, 76), (0, 0), active=False, children=[
        node("cookingDes", (320, 28), (0, 16), keyed("key_zhizuozhong", 20), children=[
            node("Text", (320, 24), (0, -28), keyed("key_zhizuozhongDes", 15))])])
    block = node("Button", (340, 76), (0, -108), image("ui/inventory/paper", sliced=True), children=[
        sign_button("btnRed", (-140, 0), "-"),
        node("txtNum", (56, 40), (-86, 0), text("1", 24)),
        sign_button("btnAdd", (-32, 0), "+"),
        key_button("btnMake", (150, 52), (86, 0), "key_make", 22),
        tip,
    ])
    need = node("needBg", (340, 250), (245, -4), children=rows + [block])
    upgrade = key_button("btn_upgrade", (170, 44), (245, -222), "key_upgrade", 20)
    return [header, need, upgrade]


def cancel_confirmation():
    panel = node("panel", (440, 230), (0, 0), image("ui/inventory/paper", sliced=True), children=[
        node("msg", (400, 34), (0, 78), keyed("key_shifouquxiaozhizuo", 22)),
        node("time", (400, 80), (0, 16), text("", 17)),
        key_button("btn_yes", (150, 50), (-90, -72), "KEY_YES", 21),
        key_button("btn_no", (150, 50), (90, -72), "key_fou", 21),
    ])
    return full("needCancel", image("ui/white", color="#00000090"), children=[panel], active=False)


def lesson_images():
    """Over the grid's first row, the ingredients, the make button and the detail: tapping one
    through the lesson's pointer goes on to the next."""
    places = [((-173.37, 150), (GRID_WIDTH, 92)), ((245, 22), (340, 164)), ((331, -112), (150, 52)),
              ((245, 168), (340, 112))]
    return [node("teach_Image%d" % (i + 1), size, pos, image("ui/white", color="#FFFFFF00"), {"type": "Button"},
                 active=False) for i, (pos, size) in enumerate(places)]


def composite_view():
    recipe_templates()
    panel = node("Panel", (860, 520), (0, 0), image("ui/panel", sliced=True), children=[
        recipe_grid(), production_panel(), *detail_area(), icon_button("CloseButton", (404, 234)), *lesson_images()])
    view = {"type": "ComposView", "m_tweenTransform": "Canvas/Panel",
            "m_cellList": "Prefabs/view/cells/compose_section", "m_cellItem": "Prefabs/view/cells/compose_row",
            "m_content": "Canvas/Panel/grid/Viewport/Content", "m_detailBg": "Canvas/Panel/detailBg",
            "m_needBg": "Canvas/Panel/needBg", "m_loadPanel": "Canvas/loadPanel", "m_upgradeBut": "Canvas/Panel/btn_upgrade",
            "m_finshTipImg": "Canvas/Panel/makePanel/ready", "m_cookDes": "Canvas/Panel/makePanel/title",
            "m_grid": "Canvas/Panel/grid", "m_slider": "Canvas/Panel/grid/slider", "m_makePancel": "Canvas/Panel/makePanel",
            "m_caliliaoContent": "Canvas/Panel/makePanel/materials", "m_shengyuSlider": "Canvas/Panel/makePanel/progress",
            "m_shengyuDes": "Canvas/Panel/makePanel/working", "m_MainTime": "Canvas/Panel/makePanel/time",
            "m_finFood": "Canvas/Panel/makePanel/finFood", "m_needCancel": "Canvas/needCancel",
            "m_cancelText": "Canvas/needCancel/panel/time"}
    write_prefab("CompositeView", view_root("CompositeView", view, [
        mask(), panel, fill_bar_panel("key_producting"), cancel_confirmation()]))


# ---- the build dialog ------------------------------------------------------------------------

def build_view():
    write_prefab("cells/bench_material", node("material", (84, 96), (0, 0), image("ui/compose/dark_slot"),
                                              {"type": "PointerButton"}, children=[
        node("Image", (56, 56), (0, 12), image("ui/white", raycast=False, preserveAspect=True)),
        node("Text1", (42, 20), (-21, -32), text("0", 15, LIGHT, "MiddleRight")),
        node("Text2", (42, 20), (21, -32), text("/0", 15, LIGHT, "MiddleLeft")),
    ]))
    des = with_pivot(node("desPanel", (260, 104), (0, 0), image("ui/inventory/paper", sliced=True), active=False, children=[
        node("name", (240, 28), (0, 30), text("", 18)),
        node("des", (240, 56), (0, -14), text("", 14, INK, "UpperLeft"))]), (0.5, -0.55))  # clear of the row
    panel = node("Panel", (600, 380), (0, 0), image("ui/panel", sliced=True), children=[
        node("iconBg", (120, 120), (-200, 84), image("ui/inventory/slot"), children=[
            node("icon", (100, 100), (0, 0), image("ui/white", raycast=False, preserveAspect=True))]),
        node("name", (360, 40), (70, 124), text("", 26, LIGHT, "MiddleLeft")),
        node("describ", (360, 70), (70, 66), text("", 17, LIGHT, "UpperLeft")),
        node("materialsTitle", (300, 28), (-110, -8), keyed("key_materia", 19, LIGHT, "MiddleLeft")),
        node("materials", (540, 100), (0, -72), {"type": "HorizontalLayoutGroup", "spacing": 12, "childAlignment": MIDDLE_CENTER,
                                                 "childForceExpandWidth": False, "childForceExpandHeight": False}),
        key_button("btn_make", (190, 54), (0, -152), "key_build", 23),
        icon_button("CloseButton", (272, 162)),
        des,
    ])
    view = {"type": "WorkBnechBuildView", "m_tweenTransform": "Canvas/Panel", "m_materialBg": "Canvas/Panel/materials",
            "m_materialItem": "Prefabs/view/cells/bench_material", "m_name": "Canvas/Panel/name",
            "m_describ": "Canvas/Panel/describ", "m_icon": "Canvas/Panel/iconBg/icon", "m_btnMake": "Canvas/Panel/btn_make",
            "m_desPanel": "Canvas/Panel/desPanel", "m_loadPanel": "Canvas/loadPanel"}
    write_prefab("ControlBenchBuild", view_root("ControlBenchBuild", view, [mask(), panel, fill_bar_panel("key_building")]))


# ---- the workbench lesson --------------------------------------------------------------------

def lesson_view():
    panels = [node(str(i), (600, 380), (0, 0), active=False, children=[
        node("name", (540, 40), (0, 150), keyed(title, 26, LIGHT)),
        node("picture", (320, 240), (0, 10), image("ui/bench/%s_0" % bench, raycast=False, preserveAspect=True)),
        node("des", (540, 50), (0, -140), keyed(des, 19, LIGHT)),
    ]) for i, (bench, (title, des)) in enumerate(zip(BENCHES, LESSONS))]
    body = node("RootBg", (600, 380), (0, 0), image("ui/panel", sliced=True), children=[
        node("pawn", (600, 380), (0, 0), children=panels), icon_button("CloseButton", (272, 162))])
    view = {"type": "composeTeachView", "m_pawn": "Canvas/RootBg/pawn", "m_RootBg": "Canvas/RootBg"}
    write_prefab("composeTeachView", view_root("composeTeachView", view, [mask(), body]))


if __name__ == "__main__":
    draw_pictures()
    composite_view()
    build_view()
    lesson_view()

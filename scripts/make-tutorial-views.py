#!/usr/bin/env python3
"""Writes the layouts of the prologue's own screens (prefab JSON under assets/Resources/Prefabs/):

    Prefabs/atk_teach            the attack lesson's dialog (view 19): how the attack stick is
                                 held, aimed and let go, up close and from afar, in the language
                                 of the game (its texts are message keys); its "Button" closes it
    Prefabs/view/teachMaskImg    the black veil the prologue's scenes lift or flash over the
                                 whole screen; its first child is the picture that fades

Pictures come from the HUD's art (scripts/make-hud-art.py). The screen is 960 x 540; positions
are UI units from each node's anchor. Run from the repository root: python3 scripts/make-tutorial-views.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit.layout import LIGHT, image, node, write_prefab  # noqa: E402

CREAM = "#FFF4DC"
GOLD = "#F2C65A"


def keyed(key, size, color=CREAM, align="MiddleCenter", style=None):
    """A label showing a text of the message table, in the game's language."""
    c = {"type": "CustomText", "text": "", "fontSize": size, "color": color, "alignment": align, "raycastTarget": False,
         "m_msgTextKey": key, "m_previewLanguage": 0}
    if style:
        c["fontStyle"] = style
    return c


def stick(name, pos, pull, label_key):
    """One way of attacking: the stick with its knob dragged `pull` units up, the finger on it
    and an arrow along the drag, over its caption."""
    base, knob = 112, 56
    return node(name, (200, 200), pos, children=[
        node("base", (base, base), (0, 10), image("ui/hud/atk_base", raycast=False)),
        node("arrow", (30, max(20, pull - 8)), (0, 10 + pull / 2 + 6), image("ui/hud/icon_arrow_up", raycast=False)),
        node("knob", (knob, knob), (0, 10 + pull), image("ui/hud/atk_knob", raycast=False)),
        node("hand", (52, 52), (22, pull - 12), image("ui/hud/teach_hand", raycast=False)),
        node("caption", (190, 28), (0, -78), keyed(label_key, 19, GOLD, style="Bold")),
    ])


def attack_lesson():
    panel = node("Panel", (600, 380), (0, 0), image("ui/hud/panel", sliced=True), children=[
        node("Title", (520, 40), (0, 158), keyed("key_gongjijiaoxue", 26, CREAM, style="Bold")),
        stick("melee", (-130, 40), 18, "key_jinzhan"),
        stick("ranged", (130, 40), 44, "key_yuancheng"),
        node("Text", (540, 52), (0, -88), keyed("key_teach_atk", 19, LIGHT)),
        node("cancel", (300, 26), (0, -122), keyed("key_quxiaogongji", 15, "#D8CFC0")),
        node("Button", (150, 46), (0, -160), image("ui/hud/button_wide", sliced=True), {"type": "Button"},
             children=[node("Label", (140, 40), (0, 0), keyed("KEY_YES", 20, "#2A1E14", style="Bold"))]),
    ])
    return node("atk_teach", (960, 540), (0, 0), {"type": "Canvas"}, {"type": "BaseUI", "m_tweenTransform": "Panel"},
                children=[node("Mask", (0, 0), (0, 0), image("ui/white", color="#000000A8"), anchors=([0, 0], [1, 1])),
                          panel])


def veil():
    # Over the HUD as well: the scenes that use it black out everything.
    return node("teachMaskImg", (960, 540), (0, 0), {"type": "Canvas", "sortingOrder": 500, "overrideSorting": True},
                children=[node("Image", (0, 0), (0, 0), image("ui/white", color="#000000FF", raycast=False),
                               anchors=([0, 0], [1, 1]))])


def main():
    write_prefab("../atk_teach", attack_lesson())  # the attack lesson's layout sits beside the views
    write_prefab("teachMaskImg", veil())
    print("make-tutorial-views: the attack lesson and the veil written")


if __name__ == "__main__":
    main()

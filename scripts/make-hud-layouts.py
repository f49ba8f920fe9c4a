#!/usr/bin/env python3
"""Writes the layouts of the HUD and the title screen and the small prefabs they use:

    Prefabs/view/GameUI     the in-game HUD (GameView)
    Prefabs/view/StartView  the title screen (ConverView)
    Prefabs/view/sleepView  the rest dialog (sleepingView)
    Prefabs/view/OptionView the options dialog (OptionView)
    Prefabs/view/sharedView the share prompt (sharedView)
    Prefabs/talkOverHead    the world-space speech bubble (TalkOverHead)
    Prefabs/returnHome      the quick return-home bar over the player (returnHome)
    Prefabs/teachPanel      the tutorial pointer overlay (GuidView, GuideHighlightMask)
    Prefabs/teachArrow      the change-weapon pointer on the first weapon slot

Positions are UI units of the 960 x 540 screen, y up, measured from each node's anchor. The
pictures they name come from scripts/make-hud-art.py. The output is committed; run from the
repository root: python3 scripts/make-hud-layouts.py"""
import json
import os

OUT = os.path.join("assets", "Resources", "Prefabs")

CREAM = "#FFF4DC"
INK = "#2A1E14"
DIM = "#00000000"

# ---- node helpers ----------------------------------------------------------------------------


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=None, stretch=False):
    r = {"type": "RectTransform"}
    if stretch:
        r.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "anchoredPosition": [0, 0]})
        return r
    r.update({"anchorMin": list(anchor), "anchorMax": list(anchor), "sizeDelta": list(size),
              "anchoredPosition": list(pos)})
    if pivot:
        r["pivot"] = list(pivot)
    return r


def image(sprite=None, color=None, kind=None, raycast=True, **fill):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if kind:
        c["imageType"] = kind
    if not raycast:
        c["raycastTarget"] = False
    c.update(fill)
    return c


def text(value="", size=18, color=CREAM, align="MiddleCenter", key=None, style=None, overflow=False, msg=None):
    """A label; with a key it shows that text of the message table in the language in use: key
    names one of the numbered text ids (CustomText), msg any key of the tables (MsgLabel)."""
    c = {"type": "CustomText" if key else "MsgLabel" if msg else "Text", "text": value, "fontSize": size,
         "color": color, "alignment": align, "raycastTarget": False}
    if key:
        c["m_msgTextKey"] = key
        c["m_previewLanguage"] = 0
    if msg:
        c["m_msgKey"] = msg
    if style:
        c["fontStyle"] = style
    if overflow:
        c["horizontalOverflow"] = "Overflow"
    return c


def button(**extra):
    c = {"type": "Button"}
    c.update(extra)
    return c


def node(name, components, children=(), active=True):
    n = {"name": name, "components": list(components)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def icon_button(name, sprite, pos, anchor, size=64, active=True, children=(), base="ui/hud/button_round",
                label=None, key=None, msg=None):
    """A round HUD button: its base takes the taps, the icon sits on it; its label, under it, is
    the text of key or msg (see text)."""
    kids = [node("icon", [rect(size=(size * 0.62, size * 0.62)), image(sprite, raycast=False)])]
    if label:
        kids.append(node("label", [rect((0, -size / 2 - 9), (size + 40, 20)), text(label, 14, key=key, msg=msg)]))
    kids += list(children)
    return node(name, [rect(pos, (size, size), anchor), image(base), button()], kids, active)


def panel_text_button(name, label, pos, size=(180, 52), key=None, active=True, anchor=(0.5, 0.5), msg=None):
    return node(name, [rect(pos, size, anchor), image("ui/hud/button_wide", kind="Sliced"), button()],
                [node("Text", [rect(stretch=True), text(label, 20, INK, key=key, style="Bold", msg=msg)])], active)


def full(name, color, raycast=True, active=True, children=()):
    return node(name, [rect(stretch=True), image(color=color, raycast=raycast)], children, active)


def write(path, root):
    full_path = os.path.join(OUT, path + ".prefab.json")
    os.makedirs(os.path.dirname(full_path), exist_ok=True)
    with open(full_path, "w", encoding="utf-8") as f:
        json.dump(root, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---- the HUD ---------------------------------------------------------------------------------

TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT = (0, 1), (1, 1), (0, 0), (1, 0)
TOP, BOTTOM, LEFT, CENTRE = (0.5, 1), (0.5, 0), (0, 0.5), (0.5, 0.5)


def head_area():
    head = node("headicon", [rect((0, 0), (300, 92), TOP_LEFT, (0, 1)), button()], [
        node("nai_bg", [rect((46, -46), (84, 84), TOP_LEFT), image("ui/hud/ring_bg", raycast=False)]),
        node("nai", [rect((46, -46), (84, 84), TOP_LEFT), image("ui/hud/ring_stamina", kind="Filled",
                                                                 raycast=False, fillMethod="Radial360", fillOrigin=2)]),
        node("portrait", [rect((46, -46), (64, 64), TOP_LEFT), image("ui/hud/portrait", raycast=False)]),
        node("hp_bg", [rect((192, -28), (196, 24), TOP_LEFT), image("ui/hud/bar_bg", kind="Sliced", raycast=False)]),
        node("hp_p", [rect((192, -28), (190, 18), TOP_LEFT), image("ui/hud/bar_hp", kind="Filled", raycast=False,
                                                                   fillMethod="Horizontal", fillOrigin=0)]),
        node("txt_hp", [rect((192, -28), (190, 22), TOP_LEFT), text("300/300", 15, style="Bold")]),
        node("power_bg", [rect((192, -60), (196, 24), TOP_LEFT), image("ui/hud/bar_bg", kind="Sliced", raycast=False)]),
        node("power_p", [rect((192, -60), (190, 18), TOP_LEFT), image("ui/hud/bar_power", kind="Filled", raycast=False,
                                                                      fillMethod="Horizontal", fillOrigin=0)]),
        node("txt_power", [rect((192, -60), (190, 22), TOP_LEFT), text("200/200", 15, style="Bold")]),
        node("hp_label", [rect((104, -28), (20, 20), TOP_LEFT), image("ui/hud/icon_heart", raycast=False)]),
        node("power_label", [rect((104, -60), (20, 20), TOP_LEFT), image("ui/hud/icon_bolt", raycast=False)]),
    ])
    bubble = lambda key, english: node("des", [rect((90, -26), (260, 56), LEFT, (0, 0.5)),
                                               image("ui/hud/hint_panel", kind="Sliced", raycast=False)],
                                       [node("Text", [rect(size=(240, 48)), text(english, 15, INK, key=key)])],
                                       active=False)
    badges = [
        node("healthBut", [rect((318, -30), (40, 40), TOP_LEFT), image("ui/hud/icon_health"), button()],
             [bubble("key_healthdes", "Well rested: you are full of energy.")], active=False),
        node("noHealthBut", [rect((318, -30), (40, 40), TOP_LEFT), image("ui/hud/icon_fatigue"), button()],
             [bubble("key_nohealth", "Fatigued: power drains faster. Rest!")], active=False),
    ]
    return node("headicon_bg", [rect((10, -10), (340, 100), TOP_LEFT, (0, 1)),
                                image("ui/hud/panel", kind="Sliced", raycast=False)],
                [node("inner", [rect((6, -4), (300, 92), TOP_LEFT, (0, 1))], [head])] + badges)


def task_panel():
    def entry(name, title_key, title, text_name):
        # The panel opens unfolded, its title and fold arrow shown. The HUD stacks the goal and
        # the progress lines under the title by their texts' heights, and sizes the two blocks
        # and their backdrops to them: the positions here are only where they start.
        lines = [node("targettxt%d" % i, [rect((0, -28 - 16 * i), (230, 16), TOP, (0.5, 1)),
                                          text("", 13, align="MiddleLeft")]) for i in range(1, 5)]
        return node(name, [rect((0, 0), (240, 110), TOP, (0.5, 1))], [
            node("arrow", [rect((-108, -10), (18, 18), TOP), image("ui/common/task/task_2"), button()]),
            node("Text", [rect((10, -10), (200, 18), TOP), text(title, 14, "#F0C060", "MiddleLeft", key=title_key,
                                                                   style="Bold")]),
            node(text_name, [rect((0, -28), (230, 18), TOP, (0.5, 1)), text("", 14, align="UpperLeft")]),
        ] + lines)
    # A tap anywhere on the panel opens the task screen; the fold arrows take their own taps.
    # The panel has the left edge below the head icon to itself, down to the move stick: the
    # buttons that used to sit there are beside it (action_buttons).
    return node("task_panel", [rect((10, -116), (250, 230), TOP_LEFT, (0, 1)), image(color="#00000000"), button()], [
        node("bg1", [rect((0, 0), (250, 110), TOP, (0.5, 1)), image("ui/hud/panel", kind="Sliced", raycast=False)],
             [node("icon", [rect((-110, -12), (16, 16), TOP), image("ui/hud/icon_task", raycast=False)])]),
        node("mainTask", [rect((0, 0), (250, 110), TOP, (0.5, 1))],
             [entry("main", "key_mainTask", "Main task", "mianTaskText")]),
        node("bg2", [rect((0, -114), (250, 110), TOP, (0.5, 1)), image("ui/hud/panel", kind="Sliced", raycast=False)],
             [node("icon", [rect((-110, -12), (16, 16), TOP), image("ui/hud/icon_task", raycast=False)])],
             active=False),
        node("childTask", [rect((0, -114), (250, 110), TOP, (0.5, 1))],
             [entry("side", "key_sideQuest", "Side task", "childTaskText")], active=False),
    ])


def clock_area():
    return [
        node("timeBg", [rect((-10, -10), (232, 66), TOP_RIGHT, (1, 1)), image("ui/hud/panel", kind="Sliced", raycast=False)], [
            node("weather", [rect((38, 0), (54, 54), LEFT), image("ui/common/weather/battle_time_2", raycast=False)]),
            node("time", [rect((48, 11), (140, 26), CENTRE), text("5:50 AM", 22, style="Bold")]),
            node("day", [rect((48, -14), (140, 20), CENTRE), text("DAY : 1", 15, "#F0C060")]),
        ]),
        # Gold beside the clock and the option row under it, so that the band below them, where
        # the area banners come to rest (two stacked when two areas come together), covers nothing.
        node("goldBg", [rect((-250, -10), (140, 36), TOP_RIGHT, (1, 1)), image("ui/hud/panel", kind="Sliced", raycast=False)], [
            node("coin", [rect((22, 0), (26, 26), LEFT), image("ui/hud/icon_coin", raycast=False)]),
            node("gold", [rect((14, 0), (90, 26), CENTRE), text("0", 19, "#F8D878", "MiddleRight", style="Bold")]),
        ]),
        node("optionBg", [rect((-10, -80), (300, 64), TOP_RIGHT, (1, 1))], [
            icon_button("btn_shop", "ui/hud/icon_shop", (-262, 0), (1, 0.5), 56, label="Shop", msg="key_shop_title",
                        children=[node("warning", [rect((20, 20), (18, 18)), image("ui/hud/reddot", raycast=False)])]),
            icon_button("btn_minmap", "ui/hud/icon_minmap", (-190, 0), (1, 0.5), 56, label="Map", key="key_minMap"),
            icon_button("btn_map", "ui/hud/icon_map", (-118, 0), (1, 0.5), 56, label="World map", key="key_bigMap"),
            icon_button("btn_option", "ui/hud/icon_option", (-34, 0), (1, 0.5), 56, label="Options", key="key_option"),
        ]),
    ]


def sticks():
    knob = lambda sprite, size: node("knob", [rect(size=(size, size)), image(sprite, raycast=False)])
    return [
        node("stick_move", [rect((130, 122), (176, 176), BOTTOM_LEFT), image("ui/hud/stick_base"),
                            {"type": "Joystick", "radius": 62, "knob": "Canvas/stick_move/knob"}], [knob("ui/hud/stick_knob", 78)]),
        node("cancelArea", [rect((-132, 330), (150, 56), BOTTOM_RIGHT), image("ui/hud/cancel_zone", kind="Sliced")], [
            node("Text", [rect(size=(140, 50)), text("Drag here to cancel", 14, key="key_quxiaogongji")])],
            active=False),
        node("stick_atk", [rect((-132, 122), (176, 176), BOTTOM_RIGHT), image("ui/hud/atk_base"),
                           {"type": "AttackStick", "radius": 62, "knob": "Canvas/stick_atk/knob",
                            "cancelZone": "Canvas/cancelArea"}],
             [knob("ui/hud/atk_knob", 86),
              # The attack lesson's hint, to the stick's upper left, clear of the walk/run toggle.
              node("guid", [rect((-150, 112), (236, 50)), image("ui/hud/hint_panel", kind="Sliced", raycast=False)],
                   [node("Text", [rect(size=(226, 44)), text("Drag the attack stick to aim, release to strike.", 14,
                                                              INK, key="key_teach_atk")])], active=False)]),
        icon_button("btn_fishing", "ui/hud/icon_fish", (-132, 122), BOTTOM_RIGHT, 120, active=False),
    ]


def action_buttons():
    return [
        node("btn_walk", [rect((-132, 254), (64, 64), BOTTOM_RIGHT), image("ui/hud/toggle_walk"), {"type": "CustomButtonTwo"}],
             [node("label", [rect((0, -41), (100, 20)), text("Walk / Run", 13, msg="key_hud_walkRun")])]),
        node("btn_handBg", [rect((-262, 176), (96, 96), BOTTOM_RIGHT), image("ui/hud/button_glow"), button()], active=False),
        node("btn_hand", [rect((-262, 176), (72, 72), BOTTOM_RIGHT), image("ui/common/battle/battle_bg_5"), button()],
             active=False),
        node("btn_changeMap", [rect((-262, 286), (70, 70), BOTTOM_RIGHT), image("ui/common/battle/battle_bg_28"), button()],
             [node("label", [rect((0, -44), (120, 20)), text("Leave", 14, msg="key_hud_leave")])], active=False),
        # The change-map lesson's second pointer: over the entrance switch's button of the map
        # the entrance leads to (the switch opens in the middle of the screen).
        node("teach_changeMap", [rect((-100, 0), (180, 56))]),
        node("btn_controlBg", [rect((-372, 176), (96, 96), BOTTOM_RIGHT), image("ui/hud/button_glow"), button()],
             active=False),
        node("btn_control", [rect((-372, 176), (72, 72), BOTTOM_RIGHT), image("ui/hud/icon_workbench"), button()],
             active=False),
        icon_button("btn_talk", "ui/hud/icon_talk", (-372, 286), BOTTOM_RIGHT, 66, active=False),
        # The bed's rest trigger shows this button by its name.
        icon_button("btn_Sleeping", "ui/hud/icon_rest", (-482, 176), BOTTOM_RIGHT, 66, active=False),
        # Beside the task panel, clear of it however tall its texts make it.
        icon_button("btn_returnHome", "ui/hud/icon_home", (302, -150), TOP_LEFT, 60, active=False, label="Home",
                    msg="key_hud_home"),
        icon_button("btn_team", "ui/hud/icon_team", (302, -240), TOP_LEFT, 60, active=False),
        icon_button("btn_teamHouse", "ui/hud/icon_team", (302, -240), TOP_LEFT, 60, active=False),
        icon_button("btn_stock", "ui/hud/icon_stock", (30, -150), LEFT, 44, active=False),
    ]


def weapon_bar():
    def slot(i):
        stars = [node("star%d" % k, [rect((-28 + 14 * k, -27), (13, 13)), image("ui/hud/icon_star", raycast=False)])
                 for k in range(5)]
        return node("btnWp%d" % i, [rect((-105 + 105 * i, 6), (92, 74)), image("ui/common/bag/bag_box_11", kind="Sliced"),
                                    button()], [
            node("wp_icon", [rect((0, 6), (54, 54)), image(raycast=False, preserveAspect=True)]),
            node("njdbg", [rect((0, 33), (74, 6)), image("ui/hud/bar_bg", kind="Sliced", raycast=False)]),
            node("njd", [rect((0, 33), (72, 4)), image("ui/hud/bar_durability", kind="Filled", raycast=False,
                                                       fillMethod="Horizontal", fillOrigin=0)]),
            node("stars", [rect((0, 0), (80, 14))], stars),
            node("bulletbtn", [rect((34, -22), (34, 34)), image("ui/hud/button_small"), button()], [
                node("Image", [rect(size=(24, 24)), image(raycast=False, preserveAspect=True)]),
                node("Text", [rect((0, -14), (40, 16)), text("", 13, style="Bold")]),
            ]),
        ])
    return node("Image_wpbg", [rect((0, 52), (330, 92), BOTTOM), image("ui/hud/panel", kind="Sliced", raycast=False)],
                [node("usedMark", [rect((0, 50), (28, 16)), image("ui/hud/used_mark", raycast=False)], active=False)]
                + [slot(i) for i in range(3)])


def quick_use():
    rows = [node("item%d" % k, [rect((0, 0), (62, 58)), image("ui/common/bag/bag_box_11", kind="Sliced"), button()],
                 [node("icon", [rect((0, 2), (42, 42)), image(raycast=False, preserveAspect=True)],
                       [node("Text", [rect((14, -18), (40, 16)), text("", 13, style="Bold", align="MiddleRight")])])])
            for k in range(10)]
    select = node("select", [rect((22, 22), (132, 310), TOP, (0.5, 0))],  # clear of the move stick
                  [node("content", [rect((0, 0), (132, 310), BOTTOM, (0.5, 0)),
                                    {"type": "GridLayoutGroup", "cellSize": [62, 58], "spacing": [4, 4],
                                     "startCorner": "LowerLeft", "constraint": "FixedColumnCount", "constraintCount": 2,
                                     "childAlignment": 7}], rows)])  # 7: lower centre
    select["scale"] = [1, 0]  # folded until the arrow opens it
    return node("quickUse", [rect((-212, 52), (76, 76), BOTTOM), image("ui/common/bag/bag_box_11", kind="Sliced"), button()], [
        node("icon", [rect((0, 2), (54, 54)), image(raycast=False, preserveAspect=True)],
             [node("Text", [rect((18, -22), (40, 18)), text("", 15, style="Bold", align="MiddleRight")])]),
        select,
        node("btnSpare", [rect((0, 48), (30, 20)), image("ui/hud/icon_arrow_up"), button()]),
        node("label", [rect((0, -46), (100, 18)), text("Quick use", 13, key="key_kuaisushiyong")]),
    ])


def bullet_picker():
    """The ammunition picker; its rows are copies of "Prefabs/view/cells/bullet_entry", the entry the bag's
    and the storehouse's choosers use too (scripts/make-inventory-ui.py)."""
    return [
        node("bulletPanel", [rect(stretch=True), image(color=DIM), button()], [
            node("bulletSelected", [rect((0, 104), (104, 230), BOTTOM, (0.5, 0)), image("ui/hud/panel", kind="Sliced"),
                                    {"type": "ScrollRect", "content": "Canvas/bulletPanel/bulletSelected/content", "vertical": True,
                                     "horizontal": False}],
                 [node("content", [rect((0, 0), (96, 222), TOP, (0.5, 1)),
                                   {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
                                   {"type": "VerticalLayoutGroup", "spacing": 4, "childForceExpandHeight": False,
                                    "padding": {"left": 4, "right": 4, "top": 4, "bottom": 4}}])]),
        ], active=False),
    ]


def alerts():
    return [
        node("tipLoading", [rect((0, -70), (260, 46)), image("ui/hud/panel", kind="Sliced", raycast=False)], [
            node("back", [rect((0, -8), (236, 12)), image("ui/hud/bar_bg", kind="Sliced", raycast=False)]),
            node("Image", [rect((0, -8), (232, 8)), image("ui/hud/bar_progress", kind="Filled", raycast=False,
                                                          fillMethod="Horizontal", fillOrigin=0, fillAmount=0)]),
            node("Text", [rect((0, 9), (240, 20)), text("", 15)]),
        ], active=False),
        node("fishCountDown", [rect((0, 0), (86, 86)), image("ui/hud/ring_bg", raycast=False)], [
            node("njd", [rect(size=(86, 86)), image("ui/hud/ring_fish", kind="Filled", raycast=False,
                                                    fillMethod="Radial360", fillOrigin=2)]),
            node("icon", [rect(size=(44, 44)), image("ui/hud/icon_fish", raycast=False)]),
        ], active=False),
        panel_text_button("btn_stopReturn", "Stop", (0, -150), (150, 48), active=False, msg="key_hud_stop"),
        node("missionTip", [rect((0, 320), (420, 100)), image("ui/hud/hint_panel", kind="Sliced"), button()], [
            node("missionTitle", [rect((0, 26), (400, 28)), text("Mission received", 20, "#7A3A10",
                                                                   key="key_missionReceived", style="Bold")], [
                node("Text", [rect((0, -30), (400, 26)), text("", 18, INK)]),
                node("Text_describ", [rect((0, -54), (400, 20)), text("Tap to take the reward", 14, "#5A4028",
                                                                       key="key_reward")], active=False),
            ]),
        ]),
        # The lesson's goal: just above the weapon bar, clear of the task tips that slide in at
        # the top.
        node("teach_text", [rect((0, 124), (400, 38), BOTTOM), image("ui/hud/panel", kind="Sliced", raycast=False)],
             [node("Text_msg", [rect(size=(380, 30)), text("", 18, "#F8D878")])], active=False),
        node("teachRunImg", [rect((-132, 330), (160, 60), BOTTOM_RIGHT), image("ui/hud/hint_panel", kind="Sliced", raycast=False)],
             [node("Text", [rect(size=(150, 50)), text("Hold to run", 16, INK, key="key_anzhubenpao")])], active=False),
        node("teachEatImg", [rect((-180, 156), (180, 72), BOTTOM), image("ui/hud/hint_panel", kind="Sliced", raycast=False)],
             [node("Text", [rect(size=(170, 64)), text("Tap the food to eat it and regain power.", 14, INK,
                                                        key="key_eatteach_msg")])], active=False),
        node("changeWeaponTech", [rect((0, 150), (240, 60), BOTTOM), image("ui/hud/hint_panel", kind="Sliced", raycast=False)],
             [node("Text", [rect(size=(230, 50)), text("Tap a weapon slot to take up your weapon.", 16, INK,
                                                        key="key_teach_equipwp")])], active=False),
        node("entranceSwitch", [rect(stretch=True), image(color="#00000070")], [
            node("panel", [rect(size=(420, 220)), image("ui/hud/panel", kind="Sliced")], [
                node("title", [rect((0, 74), (380, 30)), text("Where to?", 22, style="Bold", msg="key_hud_whereTo")]),
                panel_text_button("btn_taret", "", (-100, 0), (180, 56)),
                panel_text_button("btn_ddt", "World map", (100, 0), (180, 56), key="key_bigMap"),
                panel_text_button("btn_close", "Close", (0, -72), (140, 44), msg="key_dialog_close"),
            ]),
        ], active=False),
        node("teamPanel", [rect((0, 0), (360, 190)), image("ui/hud/panel", kind="Sliced")], [
            node("disHP", [rect((0, 50), (330, 40)), text("Your companion is badly hurt.", 17, key="key_teammeat_hptips")]),
            node("disPower", [rect((0, 50), (330, 40)), text("Your companion is starving.", 17, key="key_teammeat_powertips")]),
            panel_text_button("btn_trea", "Treat", (-80, -30), (140, 50), key="key_treat"),
            panel_text_button("btn_give", "Give", (-80, -30), (140, 50), key="key_give"),
            panel_text_button("btn_exit", "Close", (80, -30), (140, 50), msg="key_dialog_close"),
        ], active=False),
        node("rewardTip", [rect((0, 0), (360, 170)), image("ui/hud/panel", kind="Sliced")], [
            node("Text", [rect((0, 30), (330, 60)), text("Enjoying the game? Take 50 gold as thanks!", 17,
                                                             msg="key_hud_ratingReward")]),
            panel_text_button("btn_get", "Take", (0, -44), (150, 48), key="key_receive"),
        ], active=False),
        node("shareTip", [rect((0, 0), (360, 170)), image("ui/hud/panel", kind="Sliced")], [
            node("Text", [rect((0, 30), (330, 60)), text("Thanks for sharing!", 18, key="key_thanksShare")]),
            panel_text_button("btn_close", "Close", (0, -44), (150, 48), msg="key_dialog_close"),
        ], active=False),
        node("unlockSafeRoom", [rect(stretch=True), image(color="#00000060")], [
            node("card", [rect((0, 0), (440, 220)), image("ui/hud/hint_panel", kind="Sliced")], [
                node("title", [rect((0, 64), (400, 34)), text("Safe Room unlocked!", 24, "#7A3A10", key="key_anquanwuyijiesuo",
                                                              style="Bold")]),
                node("des", [rect((0, 10), (400, 56)), text("A safe place to rest and store your goods.", 17, INK,
                                                            key="Key_SafeRoomUnlockDes")]),
                panel_text_button("btn_close", "Close", (0, -64), (150, 48), msg="key_dialog_close"),
            ]),
        ], active=False),
    ]


def died_panel():
    return [
        full("roleDiedMask", "#1A0606B8", active=False),
        node("roleDiedPancel", [rect((0, 10), (420, 250)), image("ui/hud/died_panel", kind="Sliced")], [
            node("skull", [rect((0, 74), (72, 72)), image("ui/hud/icon_skull", raycast=False)]),
            node("title", [rect((0, 14), (380, 36)), text("You were killed!", 28, "#F4C8B0", key="key_nibeishasile",
                                                          style="Bold")]),
            node("hint", [rect((0, -22), (380, 24)), text("You will wake up at your base.", 15, "#D8B8A0",
                                                               msg="key_hud_wakeAtBase")]),
            panel_text_button("btn_return", "Return to base", (0, -78), (220, 54), key="key_fanhuijidi"),
        ], active=False),
    ]


def game_ui():
    canvas_children = [
        node("damageEffect", [rect(stretch=True)],
             [node("flash", [rect(stretch=True), image("ui/hud/hurt_edge", raycast=False)], active=False)]),
        task_panel(),
        head_area(),
    ] + clock_area() + sticks() + action_buttons() + [weapon_bar()] + bullet_picker() + [
        node("quickUseMask", [rect(stretch=True), image(color=DIM), button()], active=False),
        quick_use(),
        icon_button("btn_bag", "ui/hud/icon_bag", (214, 52), BOTTOM, 70, label="Bag", key="key_bag"),
    ] + alerts() + died_panel() + [full("disInput", DIM, active=False)]
    view = {"type": "GameView",
            "m_moveStick": "Canvas/stick_move",
            "m_atkStick": "Canvas/stick_atk",
            "m_WalkStateBtn": "Canvas/btn_walk",
            "m_walkStateImg": "ui/hud/toggle_walk",
            "m_runStateImg": "ui/hud/toggle_run",
            "m_btnCollectHnad": "Canvas/btn_hand",
            "m_btnCollectHnadBG": "Canvas/btn_handBg",
            "m_tipLoading": "Canvas/tipLoading",
            "m_mianTaskText": "Canvas/task_panel/mainTask/main/mianTaskText",
            "m_childTaskText": "Canvas/task_panel/childTask/side/childTaskText",
            "m_changeMapBtn": "Canvas/btn_changeMap",
            "m_workBenctBtn": "Canvas/btn_control",
            "m_workBenctBtnBg": "Canvas/btn_controlBg",
            "m_btnBag": "Canvas/btn_bag",
            "m_headBut": "Canvas/headicon_bg/inner/headicon",
            "m_headicon": "Canvas/headicon_bg/inner/headicon",
            "m_damageEffect": "Canvas/damageEffect",
            "m_objForDisInput": "Canvas/disInput",
            "m_minMapBtn": "Canvas/optionBg/btn_minmap",
            "m_optionBtn": "Canvas/optionBg/btn_option",
            "m_timeText": "Canvas/timeBg/time",
            "m_dayText": "Canvas/timeBg/day",
            "m_goldText": "Canvas/goldBg/gold",
            "m_weatherImg": "Canvas/timeBg/weather",
            "m_quickUseBtn": "Canvas/quickUse",
            "m_selectedBulletPanel": "Canvas/bulletPanel",
            "m_bulletSelectedItem": "Prefabs/view/cells/bullet_entry",
            "m_missionFlashText": "Canvas/missionTip/missionTitle",
            "m_btnCinema": "Canvas/btn_talk",
            "m_fishCountDown": "Canvas/fishCountDown",
            "m_stopReturnBtn": "Canvas/btn_stopReturn",
            "m_btnTeamMate": "Canvas/btn_team",
            "m_btnTeamHouse": "Canvas/btn_teamHouse",
            "m_saveSleep": "Canvas/btn_Sleeping",
            "m_teamPancel": "Canvas/teamPanel",
            "m_shopBut": "Canvas/optionBg/btn_shop",
            "m_quickUseMask": "Canvas/quickUseMask",
            "m_teachRunImg": "Canvas/teachRunImg",
            "m_teachEatImg": "Canvas/teachEatImg",
            "m_cancelTrs": "Canvas/cancelArea",
            "roleDiedPancel": "Canvas/roleDiedPancel",
            "roleDiedMask": "Canvas/roleDiedMask",
            "m_shareTip": "Canvas/shareTip",
            "m_rewardTip": "Canvas/rewardTip",
            "m_returnBack": "Prefabs/returnHome",
            "m_returnHomeBut": "Canvas/btn_returnHome",
            "m_EntranceSwitchPanel": "Canvas/entranceSwitch/panel",
            "m_fishingBtn": "Canvas/btn_fishing",
            "m_healthBut": "Canvas/headicon_bg/healthBut",
            "m_noHealthBut": "Canvas/headicon_bg/noHealthBut",
            "m_changeWeaponTechImage": "Canvas/changeWeaponTech",
            "m_naiLiIcon": "Canvas/headicon_bg/inner/headicon/nai",
            "m_unlockSafeRoom": "Canvas/unlockSafeRoom",
            "m_teach_changeMap": "Canvas/teach_changeMap",
            "m_reviveBtn": "Canvas/roleDiedPancel/btn_return",
            "m_stockBtn": "Canvas/btn_stock",
            "m_unlockSafeCloseBtn": "Canvas/unlockSafeRoom/card/btn_close"}
    return node("GameUI", [rect(size=(960, 540)), view],
                [node("Canvas", [rect(stretch=True), {"type": "Canvas"}], canvas_children)])


# ---- the title screen ------------------------------------------------------------------------


def start_view():
    def title_button(name, key, english, y):
        return node(name, [rect((0, y), (250, 58), CENTRE), image("ui/title/button", kind="Sliced"), button()],
                    [node("Text", [rect(stretch=True), text(english, 24, "#FBEFD4", key=key, style="Bold")])])
    return node("StartView", [rect(size=(960, 540)), {"type": "Canvas"},
                              {"type": "ConverView", "m_logo_en": "logo_en", "m_logo_ch": "logo_ch", "m_bg": "bg",
                               "m_buttons": ["buttons/btn_continue", "buttons/btn_new", "buttons/btn_exit"],
                               "m_logoBg": "logoBg"}], [
        node("bg", [rect(stretch=True), image("ui/title/bg")]),
        node("logo_en", [rect((-200, 112), (480, 200)), image("ui/title/logo_en", raycast=False)]),
        node("logo_ch", [rect((-200, 112), (480, 200)), image("ui/title/logo_ch", raycast=False)], active=False),
        node("buttons", [rect((290, -80), (260, 240))], [
            title_button("btn_continue", "key_resume", "Continue", 76),
            title_button("btn_new", "key_newgame", "New game", 0),
            title_button("btn_exit", "key_tuichu", "Exit", -76),
        ]),
        node("logoBg", [rect(stretch=True), image(color="#0E1014")], [
            node("splash", [rect((0, 0), (400, 300)), image("ui/title/splash", color="#FFFFFF00", raycast=False)]),
        ]),
    ])


# ---- world-space prefabs and the pointer overlay ---------------------------------------------


def talk_over_head():
    return node("talkOverHead", [{"type": "TalkOverHead", "m_textMesh": "text", "m_spRender": "bg"}], [
        node("bg", [{"type": "SlicedSpriteRenderer", "sprite": "ui/hud/bubble", "size": [3.6, 0.46],
                     "sortingLayer": "top", "sortingOrder": 9998}]),
        node("text", [{"type": "TextMesh", "fontSize": 18, "characterSize": 0.1, "color": "#2A1E14",
                       "sortingLayer": "top", "sortingOrder": 9999}]),
    ])


def return_home_bar():
    return node("returnHome", [{"type": "returnHome", "m_spRenderA": "bar/frame", "m_spRenderB": "bar/fill",
                                "m_textMesh": "bar/text"}], [
        node("bar", [], [
            {"name": "frame", "position": [0, 0.72],
             "components": [{"type": "SlicedSpriteRenderer", "sprite": "ui/hud/return_bar_bg", "size": [1.3, 0.16],
                             "sortingLayer": "top", "sortingOrder": 9997}]},
            {"name": "fill", "position": [-0.63, 0.72],
             "components": [{"type": "SlicedSpriteRenderer", "sprite": "ui/hud/return_bar_fill", "size": [1.26, 0.1],
                             "pivot": [0, 0.5], "sortingLayer": "top", "sortingOrder": 9998}]},
            {"name": "text", "position": [0, 0.92],
             "components": [{"type": "TextMesh", "fontSize": 18, "characterSize": 0.1, "color": "#FFF4DC",
                             "sortingLayer": "top", "sortingOrder": 9999}]},
        ]),
    ])


def teach_panel():
    arrow = node("arrow", [rect(size=(10, 10))], [
        node("animation", [rect(size=(72, 72))],
             [node("pic", [rect((38, 38), (64, 64)), image("ui/hud/teach_arrow", raycast=False)])]),
        node("animation3", [rect(size=(72, 72))],
             [node("pic", [rect((30, -30), (72, 72)), image("ui/hud/teach_hand", raycast=False)])], active=False),
    ])
    hint = node("txtPanel", [rect((0, 0), (300, 80))], [
        node("bg", [rect(size=(300, 70)), image("ui/hud/hint_panel", kind="Sliced", raycast=False)],
             # The text fills the background, which grows with the hint's lines.
             [node("Text", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-24, -14],
                             "anchoredPosition": [0, 0]}, text("", 19, INK)])]),
    ])
    # The overlay's own button is the mask: a lesson that advances by a tap anywhere (the HP
    # lesson) listens to it; it never tints the mask.
    return node("teachPanel", [rect(stretch=True), {"type": "GuideHighlightMask", "color": "#000000A6"},
                               {"type": "Button", "transition": "None"},
                               {"type": "GuidView", "mArrow": "arrow", "mDescrib": "txtPanel/bg/Text",
                                "mTxtPanel": "txtPanel", "mClip": "clip"}], [
        node("clip", [rect(size=(10, 10))]),
        arrow,
        hint,
    ])


def teach_arrow():
    return node("teach_tips", [rect((0, 0), (44, 44))],
                [node("pic", [rect((0, 52), (44, 44)), image("ui/hud/teach_arrow_down", raycast=False)])])


# ---- the rest, options and share dialogs -----------------------------------------------------
# Their labels with a text key follow the language; the few without one take the message
# table's text from the dialog's code. Pictures: scripts/make-dialog-art.py.


def dialog_root(name, view, body):
    return node(name, [rect(size=(960, 540)), {"type": "Canvas"}, view],
                [full("Mask", "#000000A8"), body])


def round_close(pos):
    return node("CloseButton", [rect(pos, (52, 52)), image("ui/dialog/close"), button()])


def slider(name, path, pos, size, whole=False, value=1.0, low=0.0, high=1.0):
    """A slider whose fill grows from the left and whose handle sits at the value."""
    return node(name, [rect(pos, size), {"type": "Slider", "minValue": low, "maxValue": high, "value": value,
                                         "wholeNumbers": whole, "fillRect": path + "/fillArea/fill",
                                         "handleRect": path + "/handleArea/handle"}], [
        node("track", [rect(stretch=True), image("ui/dialog/slider_track", kind="Sliced")]),
        node("fillArea", [rect(stretch=True)], [node("fill", [rect(stretch=True), image("ui/dialog/slider_fill",
                                                                                         kind="Sliced", raycast=False)])]),
        node("handleArea", [rect(stretch=True)], [node("handle", [rect(size=(36, 12)),
                                                                   image("ui/dialog/slider_handle", raycast=False)])]),
    ])


def sleep_view():
    def line(y, key, english, value_name):
        return [node("label_" + value_name, [rect((-40, y), (260, 26), CENTRE, (1, 0.5)),
                                             text(english, 17, align="MiddleRight", key=key)]),
                node(value_name, [rect((-30, y), (200, 26), CENTRE, (0, 0.5)),
                                  text("", 19, "#F8D878", "MiddleLeft", style="Bold")])]
    body = node("Panel", [rect((0, 0), (540, 400)), image("ui/hud/panel", kind="Sliced")], [
        node("title", [rect((0, 168), (400, 36)), text("Rest", 28, key="key_xiuxi", style="Bold")]),
        node("pic", [rect((-170, 96), (160, 110)), image("ui/rest/rest", raycast=False)]),
        node("choose", [rect((70, 118), (320, 26)), text("Choose how long to rest", 18, key="key_xuanzeshuimianshichang")]),
        node("chosenLabel", [rect((40, 80), (260, 26)), text("Rest time chosen:", 17, align="MiddleRight",
                                                            key="key_dangqianxuanzeshuimianshichang")]),
        node("chosen", [rect((210, 80), (80, 30)), text("", 24, "#F8D878", "MiddleLeft", style="Bold")]),
        panel_text_button("btn_reduce", "-", (-212, 18), (52, 48)),
        slider("slider", "Panel/slider", (0, 18), (320, 24), whole=True, value=1, low=1, high=1),
        panel_text_button("btn_add", "+", (212, 18), (52, 48)),
        node("min", [rect((-160, -14), (120, 22)), text("1 Hours", 15, align="MiddleLeft")]),
        node("max", [rect((160, -14), (120, 22)), text("1 Hours", 15, align="MiddleRight")]),
    ] + line(-52, "key_shuimianjieshudeshijian", "You will wake at:", "endTime")
      + line(-82, "key_xiaohaotili", "Power used:", "costPower")
      + line(-112, "key_huifushengmingzhi", "HP restored:", "getHp") + [
        panel_text_button("btn_sleep", "Rest", (-100, -164), (180, 52), key="key_xiuxi"),
        panel_text_button("CloseButton", "Close", (100, -164), (180, 52)),
    ])
    view = {"type": "sleepingView", "m_root": "Panel", "m_slider": "Panel/slider", "m_minTime": "Panel/min",
            "m_maxTime": "Panel/max", "m_seleTime": "Panel/chosen", "m_endTime": "Panel/endTime",
            "m_costPower": "Panel/costPower", "m_getHp": "Panel/getHp", "m_btnAdd": "Panel/btn_add",
            "m_btnReduce": "Panel/btn_reduce", "m_btnSleep": "Panel/btn_sleep", "m_btnExit": "Panel/CloseButton",
            "m_addNum": 1, "m_reduceNum": -1}
    return dialog_root("sleepView", view, body)


def option_view():
    def row(name, y, icon, key, english):
        path = "Panel/" + name
        return node(name, [rect((0, y), (480, 60))], [
            node("icon", [rect((-214, 0), (40, 40)), image(icon, raycast=False)]),
            node("label", [rect((-136, 0), (100, 30)), text(english, 20, align="MiddleLeft", key=key, style="Bold")]),
            node("switch", [rect((-20, 0), (120, 44)), image("ui/dialog/switch_track"), button()], [
                node("knob", [rect((30, 0), (60, 40)), image("ui/dialog/switch_on", raycast=False)],
                     [node("Text", [rect(stretch=True), text("On", 17, INK, style="Bold")])])]),
            node("volume", [rect((80, 22), (120, 20)), text("Volume", 14, "#D9CFB8", "MiddleLeft", key="key_volume")]),
            slider("slider", path + "/slider", (150, -2), (170, 22)),
        ])
    body = node("Panel", [rect((0, 0), (540, 330)), image("ui/hud/panel", kind="Sliced")], [
        node("title", [rect((0, 128), (400, 36)), text("Options", 28, key="key_option", style="Bold")]),
        row("music", 48, "ui/dialog/icon_music", "key_music", "Music"),
        row("sound", -38, "ui/dialog/icon_sound", "key_clip", "Sound"),
        panel_text_button("CloseButton", "Close", (0, -122), (190, 52)),
    ])
    view = {"type": "OptionView", "m_tweenTransform": "Panel", "m_MusicBtn": "Panel/music/switch/knob", "m_ClipBtn": "Panel/sound/switch/knob",
            "m_MusicSlider": "Panel/music/slider", "m_ClipSlider": "Panel/sound/slider",
            "m_musicSwitch": "Panel/music/switch", "m_clipSwitch": "Panel/sound/switch", "m_btnExit": "Panel/CloseButton"}
    return dialog_root("OptionView", view, body)


def shared_view():
    def block(name, english, label, button_name, active):
        return node(name, [rect((0, -74), (440, 120))], [
            node("Text", [rect((0, 26), (420, 50)), text(english, 18)]),
            panel_text_button(button_name, label, (0, -30), (220, 52)),
        ], active)
    body = node("Panel", [rect((0, 10), (500, 380)), image("ui/hud/panel", kind="Sliced")], [
        node("art_en", [rect((0, 80), (440, 150)), image("ui/share/art_en", raycast=False)]),
        node("art_ch", [rect((0, 80), (440, 150)), image("ui/share/art_ch", raycast=False)], active=False),
        block("review", "Enjoying Harrowdeep? A review helps us a lot.", "Rate the game", "btn_review", True),
        block("share", "Tell your friends about Harrowdeep.", "Share", "btn_share", False),
        round_close((232, 172)),
    ])
    view = {"type": "sharedView", "m_enImage": "Panel/art_en", "m_chImage": "Panel/art_ch", "m_pinglun": "Panel/review",
            "m_fenxiang": "Panel/share", "m_body": "Panel", "m_btnPinglun": "Panel/review/btn_review",
            "m_btnShare": "Panel/share/btn_share", "m_btnExit": "Panel/CloseButton", "sharedTip": "Harrowdeep"}
    return dialog_root("sharedView", view, body)


def main():
    write("view/GameUI", game_ui())
    write("view/StartView", start_view())
    write("view/sleepView", sleep_view())
    write("view/OptionView", option_view())
    write("view/sharedView", shared_view())
    write("talkOverHead", talk_over_head())
    write("returnHome", return_home_bar())
    write("teachPanel", teach_panel())
    write("teachArrow", teach_arrow())


if __name__ == "__main__":
    main()

// Bitmap resource ids of the skinned controls' own pictures
// (src/resources/images/controls/<id>.png, drawn by tools/make_control_images.py).
#pragma once

#define IDB_KNOB_FACE 3101
#define IDB_KNOB_RING 3102
#define IDB_KNOB_MARKER 3103
#define IDB_SLIDER_GROOVE 3110
#define IDB_SLIDER_THUMB 3111
#define IDB_SKIN_BUTTON_NORMAL 3120
#define IDB_SKIN_BUTTON_DOWN 3121
#define IDB_SKIN_BUTTON_OVER 3122
#define IDB_SKIN_BUTTON_DISABLED 3123
#define IDB_SKIN_BUTTON_FOCUS 3124
#define IDB_SKIN_BUTTON_MASK 3125
#define IDB_TOGGLE_OFF 3130
#define IDB_TOGGLE_ON 3131
#define IDB_TOGGLE_MASK 3132
#define IDB_LED_BUTTON_OFF 3133
#define IDB_LED_BUTTON_ON 3134
#define IDB_LED_BUTTON_MASK 3135
// The prototype panel's button faces (out, in): radio-style buttons and push buttons.
#define IDB_PANEL_RADIO_OUT 3140
#define IDB_PANEL_RADIO_IN 3141
#define IDB_PANEL_BUTTON_OUT 3142
#define IDB_PANEL_BUTTON_IN 3143
// The prototype panel's LCD knobs: the body both share, the alpha wheel's
// face and dot, the value knob's face and dot.
#define IDB_LCD_KNOB_BODY 361
#define IDB_ALPHA_WHEEL_FACE 221
#define IDB_ALPHA_WHEEL_DOT 368
#define IDB_LCD_VALUE_KNOB_FACE 279
#define IDB_LCD_VALUE_KNOB_DOT 277
// The transparent trackbar's thumb and channel.
#define IDB_TRANS_SLIDER_THUMB 334
#define IDB_TRANS_SLIDER_CHANNEL 335

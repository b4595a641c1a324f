#!/bin/sh
# Draws the gallery's source material with ffmpeg's generated sources, nothing fetched:
#   DIR/source.png         the 960x540 still: a face-like oval in skin tones, a zone plate and a
#                          star of fine lines, 24 colour patches, text from 13 to 40 pixels high
#                          and line pairs 1 to 4 pixels wide, on a textured gradient, and eight
#                          stuck pixels on the face and its backdrop, where the dead-pixel repair's pointers
#                          start;
#   DIR/clip_0001.png ...  the still at 480x270, six frames, a ball crossing it and the frame
#                          number burnt in (the time effects' strips);
#   DIR/fields_0001.png... the same six frames interlaced: each field from its own instant, so
#                          the ball combs where it moves (the field effects' strips).
# Usage: scripts/demo/make_source.sh DIR
set -eu
DIR=${1:?usage: make_source.sh DIR}
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
BOLD=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
for f in "$FONT" "$BOLD"; do
    [ -r "$f" ] || { echo "make_source.sh: font $f is missing (scripts/setup.sh installs fonts-dejavu-core)" >&2; exit 1; }
done
mkdir -p "$DIR"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The texts go through files: drawtext then takes them as they are (no escaping, no expansion).
printf 'LUMIVEX GALLERY' >"$WORK/title.txt"
printf 'The quick brown fox jumps over the lazy dog' >"$WORK/line1.txt"
printf '0123456789  ABCDEFGHIJKLM  nopqrstuvwxyz  &@#?!' >"$WORK/line2.txt"
printf 'Fine print, 13 pixels: reel 7, shot 42, take 3, lens 50 mm, 1/50 s at f/2.8, 400 ISO' >"$WORK/line3.txt"

# The face: an ellipse of skin shaded from the upper left, eyes, brows, nose and lips, hair
# behind. Each channel is one geq expression over the same shapes; VALUE picks a colour
# for each shape (iris eye brow lips nose skin hair backdrop).
shapes='st(0,pow((X-120)/90,2)+pow((Y-140)/118,2));st(1,min(pow((X-88)/17,2)+pow((Y-118)/7,2),pow((X-152)/17,2)+pow((Y-118)/7,2)));st(2,min(pow((X-88)/6,2)+pow((Y-118)/6,2),pow((X-152)/6,2)+pow((Y-118)/6,2)));st(3,pow((X-120)/30,2)+pow((Y-205)/9,2));st(4,min(pow((X-88)/22,2)+pow((Y-97)/3,2),pow((X-152)/22,2)+pow((Y-97)/3,2)));st(5,pow((X-120)/104,2)+pow((Y-128)/132,2));st(6,pow((X-127)/7,2)+pow((Y-168)/16,2))'
face_channel() { # iris eye brow lips skin hair backdrop
    printf "%s;if(lt(ld(2),1),%s,if(lt(ld(1),1),%s,if(lt(ld(4),1),%s,if(lt(ld(3),1),%s,if(lt(ld(0),1),%s*(1-0.32*ld(0)-0.0013*(X-120))*if(lt(ld(6),1),0.86,1),if(lt(ld(5),1)*lt(Y,150),%s,%s+Y/14))))))" \
        "$shapes" "$1" "$2" "$3" "$4" "$5" "$6" "$7"
}
FACE_R=$(face_channel 55 236 72 176 228 64 30)
FACE_G=$(face_channel 92 234 46 82 176 42 38)
FACE_B=$(face_channel 128 228 36 88 146 30 58)

PATCHES=""
i=0
for c in 735244 c29682 627a9d 576c43 8580b1 67bdaa d67e2c 505ba6 c15a63 5e3c6c 9dbc40 e0a32e \
         383d96 469449 af363c e7c71f bb5695 0885a1 f3f3f2 c8c8c8 a0a0a0 7a7a79 555555 343434; do
    x=$((560 + (i % 6) * 65))
    y=$((25 + (i / 6) * 65))
    PATCHES="$PATCHES,drawbox=x=$x:y=$y:w=60:h=60:color=0x$c:t=fill"
    i=$((i + 1))
done
# Stuck pixels: one a pointer of the dead-pixel repair, at its default place and in its colour.
STUCK=""
for p in 200:100:red 200:150:yellow 200:200:lime 200:250:blue 250:100:white 250:150:cyan \
         250:200:gray 250:250:pink; do
    STUCK="$STUCK,drawbox=x=${p%%:*}:y=$(echo "$p" | cut -d: -f2):w=1:h=1:color=${p##*:}:t=fill"
done

# The overlays blend in RGB (format=rgb): in their default 4:2:0 a stuck pixel would bleed
# into its neighbours and every edge would lose colour.
cat >"$WORK/still.filter" <<GRAPH
gradients=s=960x540:c0=0x2b3a55:c1=0x6d8299:c2=0xc9b79c:c3=0x3e2f2a:n=4:seed=11:d=1,
  format=rgb24,noise=alls=22:allf=u,boxblur=1:1,noise=alls=10:allf=u$PATCHES [bg];
color=black:s=240x270:d=1,format=gbrp,
  geq=r='$FACE_R':g='$FACE_G':b='$FACE_B',noise=alls=5:allf=u,format=rgb24 [face];
color=black:s=270x270:d=1,format=gray,
  geq=lum='128+110*cos(0.0101*(pow(X-135,2)+pow(Y-135,2)))',format=rgb24 [zone];
color=black:s=200x200:d=1,format=gray,
  geq=lum='if(lt(hypot(X-100,Y-100),96),if(gt(sin(24*atan2(Y-100,X-100)),0),232,24),70)',format=rgb24 [star];
color=black:s=700x48:d=1,format=gray,
  geq=lum='if(mod(floor(X/(1+floor(X/175))),2),232,24)',format=rgb24 [wedge];
[bg][face] overlay=20:20:format=rgb [a]; [a][zone] overlay=278:20:format=rgb [b]; [b][star] overlay=20:310:format=rgb [c];
[c][wedge] overlay=240:470:format=rgb,format=rgb24,
  drawtext=fontfile=$BOLD:textfile=$WORK/title.txt:expansion=none:fontsize=40:fontcolor=white:shadowcolor=black:shadowx=2:shadowy=2:x=240:y=305,
  drawtext=fontfile=$FONT:textfile=$WORK/line1.txt:expansion=none:fontsize=24:fontcolor=0xfff4d6:x=240:y=360,
  drawtext=fontfile=$FONT:textfile=$WORK/line2.txt:expansion=none:fontsize=18:fontcolor=0x101010:box=1:boxcolor=0xe8e2d0:boxborderw=4:x=240:y=396,
  drawtext=fontfile=$FONT:textfile=$WORK/line3.txt:expansion=none:fontsize=13:fontcolor=white:x=240:y=436$STUCK
GRAPH
ffmpeg -nostdin -v error -y -filter_complex_script "$WORK/still.filter" -frames:v 1 "$DIR/source.png"

# Twelve instants of motion at 480x270: the progressive clip takes every other one, the
# interlaced clip weaves each pair into one frame (top field first).
cat >"$WORK/clip.filter" <<GRAPH
color=black:s=44x44:d=1,format=rgba,
  geq=r='if(lt(hypot(X-22,Y-22),16),255,250)':g='if(lt(hypot(X-22,Y-22),16),160,250)':b='if(lt(hypot(X-22,Y-22),16),20,250)':a='if(lt(hypot(X-22,Y-22),21),255,0)',
  loop=loop=-1:size=1 [ball];
movie=$DIR/source.png,loop=loop=-1:size=1,setpts=N/25/TB,scale=480:270:flags=lanczos,format=rgb24 [pic];
[pic][ball] overlay=x='30+34*n':y='150-4*n':eof_action=endall:format=rgb,
  drawtext=fontfile=$BOLD:text='%{eif\:trunc(n/2)+1\:d}':fontsize=44:fontcolor=yellow:borderw=3:bordercolor=black:x=w-tw-16:y=h-th-14,
  trim=end_frame=12,split [p][i];
[p] select='not(mod(n\,2))' [prog];
[i] interlace=scan=tff:lowpass=off [inter]
GRAPH
ffmpeg -nostdin -v error -y -filter_complex_script "$WORK/clip.filter" \
    -map '[prog]' -fps_mode passthrough "$DIR/clip_%04d.png" \
    -map '[inter]' -fps_mode passthrough "$DIR/fields_%04d.png"

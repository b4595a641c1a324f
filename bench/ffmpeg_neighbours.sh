# shellcheck shell=sh disable=SC2034 # the variables are for the scripts that source this file
# FFmpeg's nearest filter to each plug-in, on 1920x1080 frames, for the scripts that time
# lxhost beside FFmpeg (source it after ffmpeg_common.sh). Where a plug-in has no natural
# neighbour, the tables say so and compare with FFmpeg moving the frames alone.

# GPU shader looks: per-pixel expressions and the channel mixer for the point-wise ones;
# the 3 x 3 maximum; the sharpen of the page defaults (the pixel plus 2 x its difference
# from the mean of its eight neighbours) as a 3 x 3 kernel; temporal uniform noise on every
# plane. The mosaic's page default makes tiles of 9/1000 of the width, 1.5 times that of
# the height.
SCANLINE_GAIN="(1-sin((Y+0.5)/H*600)/10)"
SCANLINES_FF="format=bgra,geq=r='r(X,Y)*$SCANLINE_GAIN':g='g(X,Y)*$SCANLINE_GAIN':b='b(X,Y)*$SCANLINE_GAIN':a=255"
MATRIX_FF="format=bgra,colorchannelmixer=rr=1:gg=1:bb=1:aa=1"
MONO_FF="format=bgra,colorchannelmixer=rr=0.2126:rg=0.7152:rb=0.0722:gr=0.2126:gg=0.7152:gb=0.0722:br=0.2126:bg=0.7152:bb=0.0722"
GPU_SOLO_FF="format=bgra,colorchannelmixer=rr=0:rb=1:gg=0:gb=1:bb=1"
INTERLACE_FF="format=bgra,geq=r='r(X,Y)':g='g(X,Y)':b='b(X,Y)':a='if(mod(Y,2),0,alpha(X,Y))'"
GPU_SHARPEN_KERNEL="-1 -1 -1 -1 12 -1 -1 -1 -1"
TUBEGUNS_FF="format=bgra,rgbashift=rh=-6:bh=6"
MOSAIC_FF="format=bgra,pixelize=w=17:h=15"
PENCIL_FF="format=bgra,sobel"
BLOOM_FF="format=bgra,split[a][b];[b]boxblur=10:1[c];[a][c]blend=all_mode=screen"
DILATE_FF="format=bgra,dilation"
GPU_SHARPEN_FF="format=bgra,convolution=0m='$GPU_SHARPEN_KERNEL':1m='$GPU_SHARPEN_KERNEL':2m='$GPU_SHARPEN_KERNEL':0rdiv=1/4:1rdiv=1/4:2rdiv=1/4"
GRAIN_FF="format=bgra,noise=alls=10:allf=t+u"

# CPU filters. The sharpen: the 3 x 3 kernel of strength "4" progressive
# (0 -2 0 / -2 13 -2 / 0 -2 0, divisor 5) on all four planes of BGRA; the channel solo:
# red copied into blue, green and red; the checkerboard: lutrgb tinting red and green and
# setting alpha (a per-value table, like the plug-in's per-tile tables), and geq drawing
# the real pattern of 20 x 20 tiles of 96 x 54.
CPU_SHARPEN_KERNEL="0 -2 0 -2 13 -2 0 -2 0"
CPU_SHARPEN_FF="format=bgra,convolution=0m='$CPU_SHARPEN_KERNEL':1m='$CPU_SHARPEN_KERNEL':2m='$CPU_SHARPEN_KERNEL':3m='$CPU_SHARPEN_KERNEL':0rdiv=1/5:1rdiv=1/5:2rdiv=1/5:3rdiv=1/5"
CPU_SOLO_FF="format=bgra,colorchannelmixer=rr=1:rg=0:rb=0:gr=1:gg=0:gb=0:br=1:bg=0:bb=0"
CHECKER_LUT_FF="format=bgra,lutrgb=r=val*0.875:g=val*0.9:a=255"
CHECKER_GEQ_FF="format=bgra,geq=r='if(mod(trunc(X/96)+trunc(Y/54),2),r(X,Y),trunc(r(X,Y)*(1-trunc(Y/54)/20*0.25)))':g='if(mod(trunc(X/96)+trunc(Y/54),2),g(X,Y),trunc(g(X,Y)*(1-trunc(X/96)/20/6)))':b='b(X,Y)':a='if(mod(trunc(X/96)+trunc(Y/54),2),0,255)'"

# Field effects.
YADIF_FF="format=gbrp,yadif=mode=send_frame"
BWDIF_FF="format=gbrp,bwdif=mode=send_frame"
FIELD_SWAP_FF="format=bgra,il=ls=1:cs=1:as=1"
CHROMA_SHIFT_FF="format=yuv444p,chromashift=cbh=3:crh=3"

# Geometry. Quad split with every quarter the input (the middle half of it): crop +
# overlay into the four quarters; multiply 3 x 3: scale to a third + tile, each output
# frame holding the last nine; stretch: scale + pad.
QUAD_FF="format=bgra,split=5[bg][a][b][c][d];[a]crop=960:540:480:268[qa];[b]crop=960:540:480:268[qb];\
[c]crop=960:540:480:268[qc];[d]crop=960:540:480:268[qd];[bg][qa]overlay=0:0[o1];[o1][qb]overlay=0:540[o2];\
[o2][qc]overlay=960:0[o3];[o3][qd]overlay=960:540"
TILE_FF="format=bgra,scale=640:360,tile=3x3:overlap=8:init_padding=8"
HALF_FF="format=bgra,scale=960:1080:flags=bilinear,pad=1920:1080:480:0:color=black@0"
THREE_QUARTERS_FF="format=bgra,scale=1440:1080:flags=bilinear,pad=1920:1080:240:0:color=black@0"

# The graduated filter's look "sunset" (mode 5: each band colour c laid over the picture p
# as c + p * (1 - c)), the lines a quarter of the height above and below the centre.
# gradfilter_band C1 C2 C3 C4: one channel of the bands (0..1) down a 1080-row frame, from
# the top edge to the upper line (row 270), to the lower line (row 810), to the bottom edge.
gradfilter_band() {
    echo "if(lt(Y,270),$1+($2-$1)*Y/270,if(lt(Y,810),$2+($3-$2)*(Y-270)/540,$3+($4-$3)*(Y-810)/270))"
}
GRAD_RED=$(gradfilter_band 1 0.5 0 0)
GRAD_GREEN=$(gradfilter_band 0.25 0.1 0 0)
GRAD_BLUE=$(gradfilter_band 0.7 0.2 0 0)
GRAD_GEQ_FF="format=gbrp,geq=r='255*$GRAD_RED+r(X,Y)*(1-$GRAD_RED)':g='255*$GRAD_GREEN+g(X,Y)*(1-$GRAD_GREEN)':b='255*$GRAD_BLUE+b(X,Y)*(1-$GRAD_BLUE)'"
GRAD_BLEND_FF="format=gbrp,split[p][q];[q]geq=r='255*$GRAD_RED':g='255*$GRAD_GREEN':b='255*$GRAD_BLUE'[bands];[p][bands]blend=all_mode=screen"

# Time effects (FRAMES, the frames a command renders, is set before this file is sourced).
# The strobe holding every fourth frame (shuffleframes), sharp (deinterlaced: yadif on
# planar RGB), and blending the held frame and the next at an opacity (tblend), over the
# frames or over the frame deinterlaced. The reverse: the clip played backwards (reverse
# holds every frame until the input ends, so the input ends at FRAMES frames, stored as
# 4:2:0 Y'CbCr to stay within memory), then moved up one row (crop and pad).
STROBE_HOLD="shuffleframes=1 1 1 1"
STROBE_BLEND="tblend=all_mode=normal:all_opacity=0.25"
STROBE_FF="format=gbrp,$STROBE_HOLD,yadif=mode=send_frame"
STROBE_FRAMES_FF="format=gbrap,$STROBE_BLEND,$STROBE_HOLD"
STROBE_FIELDS_FF="format=gbrp,yadif=mode=send_frame,$STROBE_BLEND,$STROBE_HOLD"
REVERSE_FF="trim=end_frame=$FRAMES,format=yuv420p,reverse,format=bgra,crop=iw:ih-1:0:1,pad=iw:ih+1"

# 2-D drawing: drawtext (and drawbox) at the plug-ins' sizes and places on 1080 lines.
SERIF_FONT=/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf
SERIF_BOLD_FONT=/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf

# The counter's page text at the page's height (50 lines of 576 are 93 pixels of 1080).
DRAWTEXT_FF="drawtext=fontfile=$SERIF_FONT:text='\$ 95,750.00 profit':x=660:y=546:fontsize=93:fontcolor=0xB2B2B2:borderw=4:bordercolor=black:shadowx=5:shadowy=5:box=1:boxcolor=0x000080"

# The time-code burn-in: size M of the page's text size 4 on 1080 lines is 43 pixels, at
# the timeline pad's 40 %, 80 %; a running time code with a shadow in a half-transparent
# box. The light form: the same in an opaque box, and the clip name in a grey box.
TIMECODE_TEXT_FF="drawtext=fontfile=$SERIF_FONT:timecode='10\:00\:00\:00':rate=25:fontsize=43:fontcolor=0xEDEDED:shadowx=1:shadowy=1"
TIMECODE_FF="$TIMECODE_TEXT_FF:x=768:y=864:box=1:boxcolor=black@0.5"
TIMECODE_LITE_FF="$TIMECODE_TEXT_FF:x=768:y=918:box=1:boxcolor=black,drawtext=fontfile=$SERIF_FONT:text='bars':fontsize=43:x=96:y=994:fontcolor=white:box=1:boxcolor=0x585858"

# The timer: a running clock of the same height (93 pixels) with a box and a shadow. Its
# look is set in full, so that a comparison does not depend on the page's defaults; the
# template is one setting with blanks in its value.
TIMER_FF="drawtext=fontfile=$SERIF_FONT:text='Lap time\: %{pts\:hms}':x=660:y=446:fontsize=93:fontcolor=white:shadowx=5:shadowy=5:box=1:boxcolor=yellow:boxborderw=12"
TIMER_TEXT="Text=Lap time: 30.00 secs."
TIMER_LOOK="--set TextType=2 --set startTime=1 --set endTime=$FRAMES --set fade=100
 --set FontHeight=50 --set TextPosition.x=-300 --set TextPosition.y=100 --set TextShadow.x=-250
 --set TextShadow.y=100 --set BoxShadow.x=-200 --set BoxShadow.y=100 --set tFaceON=true --set tShadowON=true
 --set tBoxON=true --set tBorderON=true --set tBoxShadowON=true --set gradN=true --set radius=20
 --set boxLineW=2"

# The world clock: one running clock text at one city's place and size.
WORLDCLOCK_FF="drawtext=fontfile=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf:text='%{pts\\:hms}':x=480:y=380:fontsize=60:fontcolor=0xEDEDED:box=1:boxcolor=0x101010@0.5"

# The camcorder viewfinder's page look in BGRA: the eight bars of the four corner brackets
# (corners at x 192 and 1728, y 108 and 972, arms 98 long, 20 thick) and the REC panel as
# filled boxes at three-quarter opacity, and the clock in a 64-pixel bold serif with a
# shadow.
VIEWFINDER_GREY="color=0xB9B9B9@0.75:t=fill"
VIEWFINDER_BRACKETS="drawbox=x=182:y=98:w=108:h=20:$VIEWFINDER_GREY,drawbox=x=182:y=98:w=20:h=108:$VIEWFINDER_GREY,\
drawbox=x=1630:y=98:w=108:h=20:$VIEWFINDER_GREY,drawbox=x=1718:y=98:w=20:h=108:$VIEWFINDER_GREY,\
drawbox=x=1630:y=962:w=108:h=20:$VIEWFINDER_GREY,drawbox=x=1718:y=874:w=20:h=108:$VIEWFINDER_GREY,\
drawbox=x=182:y=962:w=108:h=20:$VIEWFINDER_GREY,drawbox=x=182:y=874:w=20:h=108:$VIEWFINDER_GREY"
VIEWFINDER_PANEL="drawbox=x=1437:y=83:w=153:h=76:color=0xC01010@0.75:t=fill"
VIEWFINDER_CLOCK="drawtext=fontfile=$SERIF_BOLD_FONT:text=' 9\\:59 am':\
x=290:y=972:fontsize=64:fontcolor=0xEDEDED@0.75:shadowx=1:shadowy=1:shadowcolor=black@0.75"
VIEWFINDER_FF="format=bgra,$VIEWFINDER_BRACKETS,$VIEWFINDER_PANEL,$VIEWFINDER_CLOCK"

# The metadata overlay with every row on (its sidecar is bench/metadata/sidecar.json): a
# time code and seven texts at the rows' sizes and places, each with a shadow and a box.
# The page's text size 12 on 1080 lines is 32 pixels; the time code's 12 x 0.25 % of 1080
# is 32 pixels too.
METADATA_OPTIONS="--set enable1=true --set showDest=true --set showSource=true
 --set TTransparency=90 --set BTransparency=50 --set enable2=true --set CDNameOnly=true --set enable3=true
 --set enable4=true --set vMetadataToSlot1=6 --set MD1addF=true --set enable5=true --set vMetadataToSlot2=7
 --set enable6=true --set vMetadataToSlot3=8 --set enable7=true --set vMetadataToSlot4=3
 --set enable8=true --set vMetadataToSlot5=5
 --set LED1=true --set LED2=true --set LED3=true --set LED4=true --set LED5=true
 --set search1= --set search2= --set search3= --set search4= --set search5="
metadata_text() { # metadata_text TEXT X Y: one boxed text with a shadow
    echo "drawtext=fontfile=$SERIF_FONT:text='$1':x=$2:y=$3:fontsize=32:fontcolor=white:shadowx=3:shadowy=3:box=1:boxcolor=black@0.2"
}
METADATA_FF="$(metadata_text 'DST 10-00-00-00' 960 984),$(metadata_text 'SRC 10-00-00-00' 960 1020),\
$(metadata_text 'bars' 192 1016),$(metadata_text 'StereoD' 1440 1004),$(metadata_text 'Camera- Camera A' 960 22),\
$(metadata_text '50mm' 960 76),$(metadata_text '12B' 960 130),$(metadata_text '000001' 960 184),\
$(metadata_text 'Studio Nord' 960 238)"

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

# The counter's page text at the page's height (50 lines of 576 are 93 pixels of 1080).
DRAWTEXT_FF="drawtext=fontfile=/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf:text='\$ 95,750.00 profit':x=660:y=546:fontsize=93:fontcolor=0xB2B2B2:borderw=4:bordercolor=black:shadowx=5:shadowy=5:box=1:boxcolor=0x000080"

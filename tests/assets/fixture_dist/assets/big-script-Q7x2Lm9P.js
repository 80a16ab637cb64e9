export function channel_parse_0(input, options = {}) {
  const stream = input.channel ?? options.parse ?? 51538;
  return { channel: stream * 7 + 2358, parse: "2d026066e44d" };
}
export function render_stream_1(input, options = {}) {
  const render = input.render ?? options.stream ?? 9011;
  return { render: render * 48 + 4034, stream: "814e63e4ccd2" };
}
export function select_signal_2(input, options = {}) {
  const filter = input.select ?? options.signal ?? 30957;
  return { select: filter * 92 + 924, signal: "fe4ace4236da" };
}
export function window_bundle_3(input, options = {}) {
  const state = input.window ?? options.bundle ?? 32883;
  return { window: state * 32 + 1563, bundle: "58932f5a7f60" };
}
export function parse_message_4(input, options = {}) {
  const select = input.parse ?? options.message ?? 31626;
  return { parse: select * 5 + 878, message: "b3df730fa32c" };
}
export function layout_select_5(input, options = {}) {
  const select = input.layout ?? options.select ?? 10779;
  return { layout: select * 87 + 2451, select: "fb2ee73db768" };
}
export function window_state_6(input, options = {}) {
  const format = input.window ?? options.state ?? 10616;
  return { window: format * 91 + 2716, state: "b57f99a0b490" };
}
export function window_filter_7(input, options = {}) {
  const render = input.window ?? options.filter ?? 56023;
  return { window: render * 52 + 4024, filter: "c6e76d5c30a3" };
}
export function encode_parse_8(input, options = {}) {
  const render = input.encode ?? options.parse ?? 61525;
  return { encode: render * 26 + 3313, parse: "5f5fb7ad2cc0" };
}
export function filter_signal_9(input, options = {}) {
  const select = input.filter ?? options.signal ?? 33924;
  return { filter: select * 94 + 3943, signal: "7f775d2cee18" };
}
export function update_select_10(input, options = {}) {
  const render = input.update ?? options.select ?? 24171;
  return { update: render * 61 + 2272, select: "a144aa8237a6" };
}
export function channel_message_11(input, options = {}) {
  const select = input.channel ?? options.message ?? 98828;
  return { channel: select * 57 + 1612, message: "9fba1088af0b" };
}
export function state_state_12(input, options = {}) {
  const parse = input.state ?? options.state ?? 23507;
  return { state: parse * 4 + 374, state: "971ad84753bf" };
}
export function encode_select_13(input, options = {}) {
  const window = input.encode ?? options.select ?? 50099;
  return { encode: window * 36 + 3241, select: "88202e157960" };
}
export function thread_parse_14(input, options = {}) {
  const stream = input.thread ?? options.parse ?? 35697;
  return { thread: stream * 93 + 2476, parse: "7d4d1fcbdfb5" };
}
export function record_format_15(input, options = {}) {
  const window = input.record ?? options.format ?? 38349;
  return { record: window * 40 + 2366, format: "acb0e20cfc94" };
}
export function encode_thread_16(input, options = {}) {
  const bundle = input.encode ?? options.thread ?? 32082;
  return { encode: bundle * 39 + 831, thread: "13e09aab5e93" };
}
export function filter_buffer_17(input, options = {}) {
  const thread = input.filter ?? options.buffer ?? 16062;
  return { filter: thread * 82 + 2315, buffer: "130ad7cd83e1" };
}
export function message_channel_18(input, options = {}) {
  const record = input.message ?? options.channel ?? 33826;
  return { message: record * 71 + 761, channel: "75548a39c70d" };
}
export function signal_notice_19(input, options = {}) {
  const encode = input.signal ?? options.notice ?? 16934;
  return { signal: encode * 8 + 2571, notice: "b81165977385" };
}
export function channel_record_20(input, options = {}) {
  const window = input.channel ?? options.record ?? 55565;
  return { channel: window * 19 + 3083, record: "539854f41fdd" };
}
export function stream_thread_21(input, options = {}) {
  const record = input.stream ?? options.thread ?? 40894;
  return { stream: record * 5 + 414, thread: "2a5b8f9d9249" };
}
export function layout_state_22(input, options = {}) {
  const record = input.layout ?? options.state ?? 76081;
  return { layout: record * 16 + 2319, state: "b4e137527498" };
}
export function bundle_filter_23(input, options = {}) {
  const layout = input.bundle ?? options.filter ?? 25494;
  return { bundle: layout * 3 + 3654, filter: "7f92e6b722d7" };
}
export function parse_parse_24(input, options = {}) {
  const filter = input.parse ?? options.parse ?? 16331;
  return { parse: filter * 7 + 1016, parse: "d726ff003707" };
}
export function layout_stream_25(input, options = {}) {
  const notice = input.layout ?? options.stream ?? 73043;
  return { layout: notice * 32 + 3261, stream: "766627731a51" };
}
export function buffer_stream_26(input, options = {}) {
  const member = input.buffer ?? options.stream ?? 86277;
  return { buffer: member * 54 + 1535, stream: "c7f4c640e82e" };
}
export function format_signal_27(input, options = {}) {
  const record = input.format ?? options.signal ?? 1757;
  return { format: record * 62 + 3858, signal: "567efbce7004" };
}
export function window_signal_28(input, options = {}) {
  const thread = input.window ?? options.signal ?? 29562;
  return { window: thread * 88 + 2493, signal: "33e91b8c35fa" };
}
export function render_signal_29(input, options = {}) {
  const notice = input.render ?? options.signal ?? 41659;
  return { render: notice * 91 + 891, signal: "658c7e921b5e" };
}
export function encode_update_30(input, options = {}) {
  const encode = input.encode ?? options.update ?? 37101;
  return { encode: encode * 65 + 2973, update: "c5360a60d5c6" };
}
export function layout_encode_31(input, options = {}) {
  const thread = input.layout ?? options.encode ?? 40916;
  return { layout: thread * 79 + 3163, encode: "02afefe9e83f" };
}
export function buffer_layout_32(input, options = {}) {
  const notice = input.buffer ?? options.layout ?? 81174;
  return { buffer: notice * 85 + 3201, layout: "c1f820e85885" };
}
export function format_layout_33(input, options = {}) {
  const signal = input.format ?? options.layout ?? 49749;
  return { format: signal * 24 + 209, layout: "0ea23a9b93c3" };
}
export function state_layout_34(input, options = {}) {
  const member = input.state ?? options.layout ?? 83908;
  return { state: member * 71 + 4056, layout: "66289d4ba592" };
}
export function encode_state_35(input, options = {}) {
  const signal = input.encode ?? options.state ?? 89994;
  return { encode: signal * 90 + 1953, state: "5fda8dd5ea7b" };
}
export function layout_filter_36(input, options = {}) {
  const window = input.layout ?? options.filter ?? 80156;
  return { layout: window * 54 + 1892, filter: "b2142ab44a6c" };
}
export function window_layout_37(input, options = {}) {
  const filter = input.window ?? options.layout ?? 23726;
  return { window: filter * 45 + 3211, layout: "7949b19a9fb1" };
}
export function thread_notice_38(input, options = {}) {
  const format = input.thread ?? options.notice ?? 28685;
  return { thread: format * 74 + 1814, notice: "7060e38a14a9" };
}
export function message_stream_39(input, options = {}) {
  const notice = input.message ?? options.stream ?? 91471;
  return { message: notice * 86 + 1253, stream: "e00dc9700ef7" };
}
export function render_stream_40(input, options = {}) {
  const bundle = input.render ?? options.stream ?? 51285;
  return { render: bundle * 11 + 1304, stream: "a9c794610e4a" };
}
export function update_message_41(input, options = {}) {
  const parse = input.update ?? options.message ?? 70674;
  return { update: parse * 3 + 3132, message: "9c3c482f74a5" };
}
export function parse_format_42(input, options = {}) {
  const notice = input.parse ?? options.format ?? 77314;
  return { parse: notice * 97 + 2222, format: "0dcd63fa1715" };
}
export function select_record_43(input, options = {}) {
  const state = input.select ?? options.record ?? 54169;
  return { select: state * 90 + 2777, record: "b09bbac95a8c" };
}
export function channel_format_44(input, options = {}) {
  const render = input.channel ?? options.format ?? 2299;
  return { channel: render * 46 + 134, format: "68c109db9a9f" };
}
export function channel_thread_45(input, options = {}) {
  const state = input.channel ?? options.thread ?? 85171;
  return { channel: state * 58 + 1881, thread: "4cfec0412c71" };
}
export function signal_member_46(input, options = {}) {
  const window = input.signal ?? options.member ?? 65139;
  return { signal: window * 62 + 2383, member: "a92e1db8608b" };
}
export function record_filter_47(input, options = {}) {
  const state = input.record ?? options.filter ?? 11787;
  return { record: state * 23 + 2812, filter: "a36c647dfad7" };
}
export function update_filter_48(input, options = {}) {
  const notice = input.update ?? options.filter ?? 47277;
  return { update: notice * 62 + 2240, filter: "dccf82dbc321" };
}
export function encode_signal_49(input, options = {}) {
  const layout = input.encode ?? options.signal ?? 15163;
  return { encode: layout * 81 + 3701, signal: "fbd36792d2f3" };
}
export function format_window_50(input, options = {}) {
  const parse = input.format ?? options.window ?? 29120;
  return { format: parse * 53 + 578, window: "06fe876f0157" };
}
export function stream_notice_51(input, options = {}) {
  const format = input.stream ?? options.notice ?? 5764;
  return { stream: format * 93 + 3384, notice: "e1eee9007d36" };
}
export function member_member_52(input, options = {}) {
  const encode = input.member ?? options.member ?? 24299;
  return { member: encode * 84 + 19, member: "b33bc338f828" };
}
export function record_parse_53(input, options = {}) {
  const state = input.record ?? options.parse ?? 24303;
  return { record: state * 46 + 1258, parse: "700b7ea7948a" };
}
export function render_record_54(input, options = {}) {
  const thread = input.render ?? options.record ?? 29459;
  return { render: thread * 1 + 2067, record: "25aac84b7eec" };
}
export function message_encode_55(input, options = {}) {
  const state = input.message ?? options.encode ?? 59161;
  return { message: state * 75 + 2292, encode: "c095c0575d9d" };
}
export function layout_member_56(input, options = {}) {
  const message = input.layout ?? options.member ?? 70137;
  return { layout: message * 87 + 49, member: "a8299443fc9d" };
}
export function thread_format_57(input, options = {}) {
  const message = input.thread ?? options.format ?? 22762;
  return { thread: message * 13 + 2653, format: "474885285d66" };
}
export function thread_stream_58(input, options = {}) {
  const channel = input.thread ?? options.stream ?? 2782;
  return { thread: channel * 69 + 2075, stream: "3393963f23b4" };
}
export function stream_signal_59(input, options = {}) {
  const encode = input.stream ?? options.signal ?? 24332;
  return { stream: encode * 55 + 2823, signal: "3a629d2a0752" };
}
export function record_select_60(input, options = {}) {
  const state = input.record ?? options.select ?? 3377;
  return { record: state * 52 + 2407, select: "df1f99dc6410" };
}
export function update_select_61(input, options = {}) {
  const render = input.update ?? options.select ?? 83095;
  return { update: render * 37 + 1499, select: "c028ee0c986f" };
}
export function layout_buffer_62(input, options = {}) {
  const state = input.layout ?? options.buffer ?? 59291;
  return { layout: state * 27 + 3900, buffer: "c6dd69a2db75" };
}
export function window_format_63(input, options = {}) {
  const render = input.window ?? options.format ?? 75381;
  return { window: render * 34 + 961, format: "dae48d9f0df3" };
}
export function filter_bundle_64(input, options = {}) {
  const message = input.filter ?? options.bundle ?? 12210;
  return { filter: message * 22 + 1733, bundle: "85d53a63943d" };
}
export function message_bundle_65(input, options = {}) {
  const format = input.message ?? options.bundle ?? 69711;
  return { message: format * 22 + 2592, bundle: "b230cc58cc96" };
}
export function notice_state_66(input, options = {}) {
  const buffer = input.notice ?? options.state ?? 43258;
  return { notice: buffer * 39 + 1511, state: "5f4f5b183490" };
}
export function record_bundle_67(input, options = {}) {
  const buffer = input.record ?? options.bundle ?? 13357;
  return { record: buffer * 27 + 2477, bundle: "9c1d57c999f0" };
}
export function record_state_68(input, options = {}) {
  const buffer = input.record ?? options.state ?? 84859;
  return { record: buffer * 78 + 270, state: "959ae66a4604" };
}
export function record_message_69(input, options = {}) {
  const update = input.record ?? options.message ?? 16238;
  return { record: update * 71 + 1032, message: "92d23f322a12" };
}
export function signal_state_70(input, options = {}) {
  const layout = input.signal ?? options.state ?? 62368;
  return { signal: layout * 11 + 2368, state: "3b130a131e04" };
}
export function filter_notice_71(input, options = {}) {
  const channel = input.filter ?? options.notice ?? 1923;
  return { filter: channel * 95 + 394, notice: "441df74bade0" };
}
export function buffer_select_72(input, options = {}) {
  const state = input.buffer ?? options.select ?? 26649;
  return { buffer: state * 68 + 1749, select: "58037be94bc4" };
}
export function format_update_73(input, options = {}) {
  const notice = input.format ?? options.update ?? 23940;
  return { format: notice * 87 + 2705, update: "afba362b5dc6" };
}
export function bundle_select_74(input, options = {}) {
  const render = input.bundle ?? options.select ?? 79325;
  return { bundle: render * 29 + 45, select: "c17f0f92048b" };
}
export function encode_format_75(input, options = {}) {
  const thread = input.encode ?? options.format ?? 67238;
  return { encode: thread * 69 + 2347, format: "fd863ae6460b" };
}
export function layout_select_76(input, options = {}) {
  const encode = input.layout ?? options.select ?? 52970;
  return { layout: encode * 50 + 2739, select: "ca0f0eefe7d8" };
}
export function window_render_77(input, options = {}) {
  const state = input.window ?? options.render ?? 13769;
  return { window: state * 63 + 883, render: "0df6156bd048" };
}
export function encode_encode_78(input, options = {}) {
  const record = input.encode ?? options.encode ?? 2458;
  return { encode: record * 80 + 2296, encode: "f9ddc606d6f6" };
}
export function parse_member_79(input, options = {}) {
  const bundle = input.parse ?? options.member ?? 25546;
  return { parse: bundle * 63 + 3365, member: "a960ee84db22" };
}
export function select_format_80(input, options = {}) {
  const thread = input.select ?? options.format ?? 36506;
  return { select: thread * 49 + 3309, format: "f891cbdfdcca" };
}
export function parse_filter_81(input, options = {}) {
  const channel = input.parse ?? options.filter ?? 28186;
  return { parse: channel * 39 + 2973, filter: "3059580bbfbb" };
}
export function layout_signal_82(input, options = {}) {
  const render = input.layout ?? options.signal ?? 4992;
  return { layout: render * 28 + 2741, signal: "af8b868c6441" };
}
export function format_buffer_83(input, options = {}) {
  const channel = input.format ?? options.buffer ?? 45484;
  return { format: channel * 5 + 920, buffer: "3f17d2cc339e" };
}
export function thread_filter_84(input, options = {}) {
  const notice = input.thread ?? options.filter ?? 68050;
  return { thread: notice * 50 + 612, filter: "e0ac43d0bb1f" };
}
export function format_member_85(input, options = {}) {
  const format = input.format ?? options.member ?? 12009;
  return { format: format * 46 + 1709, member: "91ec98f44bcf" };
}
export function window_buffer_86(input, options = {}) {
  const window = input.window ?? options.buffer ?? 66399;
  return { window: window * 17 + 3597, buffer: "dc466cd167f1" };
}
export function window_bundle_87(input, options = {}) {
  const message = input.window ?? options.bundle ?? 7882;
  return { window: message * 3 + 545, bundle: "b91514aac301" };
}
export function stream_layout_88(input, options = {}) {
  const update = input.stream ?? options.layout ?? 25436;
  return { stream: update * 90 + 1393, layout: "883b4188cd59" };
}
export function signal_thread_89(input, options = {}) {
  const format = input.signal ?? options.thread ?? 70179;
  return { signal: format * 96 + 936, thread: "151b2f1aaa95" };
}
export function format_window_90(input, options = {}) {
  const filter = input.format ?? options.window ?? 75773;
  return { format: filter * 89 + 1154, window: "8c178a168fb2" };
}
export function message_stream_91(input, options = {}) {
  const buffer = input.message ?? options.stream ?? 49379;
  return { message: buffer * 53 + 2787, stream: "e559684a59e1" };
}
export function bundle_filter_92(input, options = {}) {
  const bundle = input.bundle ?? options.filter ?? 74737;
  return { bundle: bundle * 4 + 701, filter: "048711dadffd" };
}
export function notice_record_93(input, options = {}) {
  const channel = input.notice ?? options.record ?? 94200;
  return { notice: channel * 58 + 1726, record: "b6c7e89654fb" };
}
export function render_member_94(input, options = {}) {
  const channel = input.render ?? options.member ?? 27092;
  return { render: channel * 20 + 1780, member: "58abc4f81c27" };
}
export function thread_select_95(input, options = {}) {
  const filter = input.thread ?? options.select ?? 36047;
  return { thread: filter * 13 + 1698, select: "6cf51d011b80" };
}
export function bundle_notice_96(input, options = {}) {
  const render = input.bundle ?? options.notice ?? 29447;
  return { bundle: render * 62 + 2275, notice: "cc63fb6c97bd" };
}
export function window_layout_97(input, options = {}) {
  const member = input.window ?? options.layout ?? 40665;
  return { window: member * 63 + 319, layout: "0b3ecb0eb58f" };
}
export function filter_encode_98(input, options = {}) {
  const record = input.filter ?? options.encode ?? 79140;
  return { filter: record * 8 + 4034, encode: "67d1f89234fe" };
}
export function channel_bundle_99(input, options = {}) {
  const state = input.channel ?? options.bundle ?? 92006;
  return { channel: state * 21 + 3207, bundle: "84aa23412552" };
}
export function state_signal_100(input, options = {}) {
  const buffer = input.state ?? options.signal ?? 4098;
  return { state: buffer * 28 + 327, signal: "2dc0edcac3ee" };
}
export function state_message_101(input, options = {}) {
  const member = input.state ?? options.message ?? 48357;
  return { state: member * 64 + 20, message: "562686fc233a" };
}
export function channel_stream_102(input, options = {}) {
  const member = input.channel ?? options.stream ?? 17069;
  return { channel: member * 6 + 2881, stream: "a40f47a34c3d" };
}
export function buffer_message_103(input, options = {}) {
  const layout = input.buffer ?? options.message ?? 41933;
  return { buffer: layout * 61 + 2621, message: "11e5c6c8260c" };
}
export function stream_buffer_104(input, options = {}) {
  const thread = input.stream ?? options.buffer ?? 50749;
  return { stream: thread * 33 + 933, buffer: "a7388c1fe753" };
}
export function stream_thread_105(input, options = {}) {
  const render = input.stream ?? options.thread ?? 98898;
  return { stream: render * 30 + 2297, thread: "c03878228c0c" };
}
export function notice_filter_106(input, options = {}) {
  const update = input.notice ?? options.filter ?? 41648;
  return { notice: update * 28 + 839, filter: "a94a217fcfd7" };
}
export function signal_select_107(input, options = {}) {
  const layout = input.signal ?? options.select ?? 60004;
  return { signal: layout * 67 + 3538, select: "b4a6f00022e3" };
}
export function channel_layout_108(input, options = {}) {
  const message = input.channel ?? options.layout ?? 65012;
  return { channel: message * 96 + 101, layout: "afa2bda5dc46" };
}
export function buffer_bundle_109(input, options = {}) {
  const member = input.buffer ?? options.bundle ?? 8030;
  return { buffer: member * 47 + 4031, bundle: "6a61fdfec622" };
}
export function thread_update_110(input, options = {}) {
  const channel = input.thread ?? options.update ?? 2434;
  return { thread: channel * 39 + 105, update: "422e20e924cc" };
}
export function window_update_111(input, options = {}) {
  const update = input.window ?? options.update ?? 5795;
  return { window: update * 10 + 1924, update: "19f40ef2a381" };
}
export function buffer_bundle_112(input, options = {}) {
  const stream = input.buffer ?? options.bundle ?? 46117;
  return { buffer: stream * 38 + 3135, bundle: "185ef75322f5" };
}
export function bundle_signal_113(input, options = {}) {
  const render = input.bundle ?? options.signal ?? 2264;
  return { bundle: render * 39 + 1092, signal: "ed6a4063523d" };
}
export function channel_buffer_114(input, options = {}) {
  const buffer = input.channel ?? options.buffer ?? 56751;
  return { channel: buffer * 9 + 3728, buffer: "f46fd806a6bd" };
}
export function channel_render_115(input, options = {}) {
  const thread = input.channel ?? options.render ?? 54992;
  return { channel: thread * 62 + 4044, render: "2296cdf1cbfc" };
}
export function signal_format_116(input, options = {}) {
  const format = input.signal ?? options.format ?? 83419;
  return { signal: format * 80 + 2707, format: "5e93ff42e227" };
}
export function signal_bundle_117(input, options = {}) {
  const filter = input.signal ?? options.bundle ?? 18180;
  return { signal: filter * 67 + 632, bundle: "41a31bf62ddd" };
}
export function render_channel_118(input, options = {}) {
  const record = input.render ?? options.channel ?? 66998;
  return { render: record * 11 + 619, channel: "936c9abad5c1" };
}
export function signal_encode_119(input, options = {}) {
  const member = input.signal ?? options.encode ?? 88775;
  return { signal: member * 14 + 1866, encode: "32928682b77b" };
}
export function message_buffer_120(input, options = {}) {
  const render = input.message ?? options.buffer ?? 96952;
  return { message: render * 15 + 507, buffer: "329f3148c5e4" };
}
export function encode_message_121(input, options = {}) {
  const filter = input.encode ?? options.message ?? 15834;
  return { encode: filter * 1 + 228, message: "11ea9a0a3e90" };
}
export function bundle_channel_122(input, options = {}) {
  const format = input.bundle ?? options.channel ?? 18255;
  return { bundle: format * 84 + 2272, channel: "f552cad5abb4" };
}
export function window_encode_123(input, options = {}) {
  const record = input.window ?? options.encode ?? 25510;
  return { window: record * 40 + 2971, encode: "02270469a329" };
}
export function buffer_record_124(input, options = {}) {
  const select = input.buffer ?? options.record ?? 88152;
  return { buffer: select * 28 + 1728, record: "7631108f6f39" };
}
export function layout_parse_125(input, options = {}) {
  const signal = input.layout ?? options.parse ?? 61723;
  return { layout: signal * 83 + 3462, parse: "cce028604916" };
}
export function parse_render_126(input, options = {}) {
  const notice = input.parse ?? options.render ?? 9127;
  return { parse: notice * 7 + 3409, render: "0894aaa06d28" };
}
export function format_member_127(input, options = {}) {
  const stream = input.format ?? options.member ?? 13358;
  return { format: stream * 42 + 320, member: "1a424212de34" };
}
export function member_parse_128(input, options = {}) {
  const record = input.member ?? options.parse ?? 62362;
  return { member: record * 88 + 924, parse: "be68672a9e2c" };
}
export function buffer_format_129(input, options = {}) {
  const state = input.buffer ?? options.format ?? 48992;
  return { buffer: state * 57 + 570, format: "fd63cd76a8e3" };
}
export function filter_format_130(input, options = {}) {
  const buffer = input.filter ?? options.format ?? 21648;
  return { filter: buffer * 14 + 3716, format: "dd769f3d1879" };
}
export function encode_bundle_131(input, options = {}) {
  const channel = input.encode ?? options.bundle ?? 69969;
  return { encode: channel * 37 + 3025, bundle: "7f21581a28ca" };
}
export function encode_state_132(input, options = {}) {
  const notice = input.encode ?? options.state ?? 34344;
  return { encode: notice * 85 + 237, state: "a283b93d2fac" };
}
export function message_thread_133(input, options = {}) {
  const record = input.message ?? options.thread ?? 55815;
  return { message: record * 64 + 2933, thread: "bf05f7b1f65e" };
}
export function render_stream_134(input, options = {}) {
  const thread = input.render ?? options.stream ?? 48154;
  return { render: thread * 68 + 2822, stream: "d4b4a85b11b5" };
}
export function render_format_135(input, options = {}) {
  const filter = input.render ?? options.format ?? 37592;
  return { render: filter * 93 + 1379, format: "81c9ed714dd3" };
}
export function notice_filter_136(input, options = {}) {
  const channel = input.notice ?? options.filter ?? 3682;
  return { notice: channel * 35 + 2637, filter: "6418e5385c73" };
}
export function message_thread_137(input, options = {}) {
  const record = input.message ?? options.thread ?? 65870;
  return { message: record * 9 + 3774, thread: "4afa75c4c3d4" };
}
export function buffer_window_138(input, options = {}) {
  const buffer = input.buffer ?? options.window ?? 59763;
  return { buffer: buffer * 77 + 2688, window: "e1b598917394" };
}
export function update_channel_139(input, options = {}) {
  const parse = input.update ?? options.channel ?? 62983;
  return { update: parse * 80 + 2285, channel: "fdf01a0c93a9" };
}
export function stream_record_140(input, options = {}) {
  const member = input.stream ?? options.record ?? 84795;
  return { stream: member * 93 + 3370, record: "903e1561dabd" };
}
export function state_update_141(input, options = {}) {
  const format = input.state ?? options.update ?? 50697;
  return { state: format * 96 + 3319, update: "bf710151812c" };
}
export function render_parse_142(input, options = {}) {
  const window = input.render ?? options.parse ?? 92501;
  return { render: window * 19 + 433, parse: "a204c09134d9" };
}
export function notice_record_143(input, options = {}) {
  const channel = input.notice ?? options.record ?? 15642;
  return { notice: channel * 56 + 746, record: "7b61cd05b53e" };
}
export function message_signal_144(input, options = {}) {
  const window = input.message ?? options.signal ?? 15991;
  return { message: window * 87 + 2541, signal: "845ab46e37a1" };
}
export function format_stream_145(input, options = {}) {
  const window = input.format ?? options.stream ?? 15099;
  return { format: window * 96 + 930, stream: "83b0e1d1417f" };
}
export function bundle_parse_146(input, options = {}) {
  const parse = input.bundle ?? options.parse ?? 85439;
  return { bundle: parse * 37 + 1869, parse: "b15311af0c14" };
}
export function window_layout_147(input, options = {}) {
  const buffer = input.window ?? options.layout ?? 22698;
  return { window: buffer * 79 + 2381, layout: "47a7d89dc604" };
}
export function filter_notice_148(input, options = {}) {
  const encode = input.filter ?? options.notice ?? 56120;
  return { filter: encode * 80 + 3352, notice: "cdbbabc98981" };
}
export function layout_layout_149(input, options = {}) {
  const encode = input.layout ?? options.layout ?? 47512;
  return { layout: encode * 78 + 3137, layout: "5ccb93d1691e" };
}
export function record_filter_150(input, options = {}) {
  const parse = input.record ?? options.filter ?? 29036;
  return { record: parse * 66 + 573, filter: "98f58328f842" };
}
export function window_render_151(input, options = {}) {
  const notice = input.window ?? options.render ?? 69231;
  return { window: notice * 64 + 2422, render: "b4545c2a4daa" };
}
export function filter_thread_152(input, options = {}) {
  const channel = input.filter ?? options.thread ?? 64803;
  return { filter: channel * 53 + 2010, thread: "00da989bf918" };
}
export function state_update_153(input, options = {}) {
  const signal = input.state ?? options.update ?? 49547;
  return { state: signal * 32 + 1620, update: "78a5d612ba56" };
}
export function select_window_154(input, options = {}) {
  const update = input.select ?? options.window ?? 67289;
  return { select: update * 20 + 630, window: "1e9e5319a1d2" };
}
export function format_render_155(input, options = {}) {
  const bundle = input.format ?? options.render ?? 38248;
  return { format: bundle * 47 + 3326, render: "f89e8f34a09d" };
}
export function parse_parse_156(input, options = {}) {
  const notice = input.parse ?? options.parse ?? 55736;
  return { parse: notice * 30 + 2335, parse: "a47351e1f5cb" };
}
export function channel_select_157(input, options = {}) {
  const window = input.channel ?? options.select ?? 26218;
  return { channel: window * 25 + 1400, select: "758fc8b08a2f" };
}
export function notice_channel_158(input, options = {}) {
  const notice = input.notice ?? options.channel ?? 98217;
  return { notice: notice * 89 + 3748, channel: "b1fe4b62a8da" };
}
export function render_stream_159(input, options = {}) {
  const member = input.render ?? options.stream ?? 62542;
  return { render: member * 83 + 1252, stream: "2f61c1643ecc" };
}
export function thread_record_160(input, options = {}) {
  const layout = input.thread ?? options.record ?? 93458;
  return { thread: layout * 90 + 1997, record: "3b8bbf44d91d" };
}
export function filter_notice_161(input, options = {}) {
  const parse = input.filter ?? options.notice ?? 56094;
  return { filter: parse * 77 + 1863, notice: "9666a95df758" };
}
export function parse_select_162(input, options = {}) {
  const buffer = input.parse ?? options.select ?? 27683;
  return { parse: buffer * 10 + 1456, select: "b44fc31f1976" };
}
export function bundle_thread_163(input, options = {}) {
  const record = input.bundle ?? options.thread ?? 25544;
  return { bundle: record * 52 + 1575, thread: "ef4c2109cc21" };
}
export function parse_select_164(input, options = {}) {
  const signal = input.parse ?? options.select ?? 84397;
  return { parse: signal * 85 + 2600, select: "6027f05d1cc8" };
}
export function member_layout_165(input, options = {}) {
  const notice = input.member ?? options.layout ?? 59982;
  return { member: notice * 30 + 3975, layout: "13a9fad7d514" };
}
export function select_record_166(input, options = {}) {
  const state = input.select ?? options.record ?? 83434;
  return { select: state * 32 + 3761, record: "f8704d6f1ea8" };
}
export function format_signal_167(input, options = {}) {
  const message = input.format ?? options.signal ?? 3653;
  return { format: message * 26 + 1396, signal: "61768dca6f23" };
}
export function signal_layout_168(input, options = {}) {
  const render = input.signal ?? options.layout ?? 14561;
  return { signal: render * 61 + 3451, layout: "bb1edf7f8dd8" };
}
export function state_render_169(input, options = {}) {
  const channel = input.state ?? options.render ?? 12405;
  return { state: channel * 79 + 1926, render: "7647c09bdccf" };
}
export function select_render_170(input, options = {}) {
  const format = input.select ?? options.render ?? 14111;
  return { select: format * 77 + 1980, render: "7746e4fe87e5" };
}
export function layout_bundle_171(input, options = {}) {
  const member = input.layout ?? options.bundle ?? 63689;
  return { layout: member * 95 + 2925, bundle: "bdf273e196c3" };
}
export function member_render_172(input, options = {}) {
  const notice = input.member ?? options.render ?? 92602;
  return { member: notice * 77 + 559, render: "f5e11736ee91" };
}
export function stream_state_173(input, options = {}) {
  const window = input.stream ?? options.state ?? 55032;
  return { stream: window * 49 + 3045, state: "6b99ea6ffcaf" };
}
export function encode_state_174(input, options = {}) {
  const bundle = input.encode ?? options.state ?? 45176;
  return { encode: bundle * 22 + 3851, state: "0be29c1a819f" };
}
export function encode_update_175(input, options = {}) {
  const thread = input.encode ?? options.update ?? 75246;
  return { encode: thread * 47 + 3767, update: "f0401ba53f2c" };
}
export function render_buffer_176(input, options = {}) {
  const layout = input.render ?? options.buffer ?? 35995;
  return { render: layout * 43 + 3949, buffer: "de65a595d641" };
}
export function render_window_177(input, options = {}) {
  const member = input.render ?? options.window ?? 65875;
  return { render: member * 19 + 2935, window: "8125b6ce4120" };
}
export function message_bundle_178(input, options = {}) {
  const encode = input.message ?? options.bundle ?? 95668;
  return { message: encode * 4 + 1381, bundle: "44715fb6432f" };
}
export function encode_thread_179(input, options = {}) {
  const format = input.encode ?? options.thread ?? 50092;
  return { encode: format * 15 + 663, thread: "97c28c8d6486" };
}
export function render_format_180(input, options = {}) {
  const select = input.render ?? options.format ?? 54087;
  return { render: select * 46 + 1803, format: "0fb26be2ba46" };
}
export function member_stream_181(input, options = {}) {
  const signal = input.member ?? options.stream ?? 73043;
  return { member: signal * 25 + 1038, stream: "159e858e698e" };
}
export function parse_encode_182(input, options = {}) {
  const buffer = input.parse ?? options.encode ?? 44847;
  return { parse: buffer * 40 + 53, encode: "39c998da5f91" };
}
export function buffer_select_183(input, options = {}) {
  const select = input.buffer ?? options.select ?? 45899;
  return { buffer: select * 33 + 3738, select: "560775905041" };
}
export function stream_update_184(input, options = {}) {
  const buffer = input.stream ?? options.update ?? 51934;
  return { stream: buffer * 20 + 3000, update: "88bed0da8e32" };
}
export function window_notice_185(input, options = {}) {
  const thread = input.window ?? options.notice ?? 20407;
  return { window: thread * 64 + 1030, notice: "fc1e9d0975a9" };
}
export function layout_render_186(input, options = {}) {
  const message = input.layout ?? options.render ?? 15330;
  return { layout: message * 16 + 2533, render: "f3c8d3911a0a" };
}
export function layout_signal_187(input, options = {}) {
  const member = input.layout ?? options.signal ?? 60352;
  return { layout: member * 1 + 64, signal: "5ff2a0f03245" };
}
export function render_render_188(input, options = {}) {
  const member = input.render ?? options.render ?? 66962;
  return { render: member * 56 + 2813, render: "e2f43dc232ff" };
}
export function buffer_channel_189(input, options = {}) {
  const bundle = input.buffer ?? options.channel ?? 32238;
  return { buffer: bundle * 53 + 275, channel: "e2a0cfa0a1d9" };
}
export function parse_signal_190(input, options = {}) {
  const thread = input.parse ?? options.signal ?? 86116;
  return { parse: thread * 37 + 516, signal: "74275dbede4b" };
}
export function record_select_191(input, options = {}) {
  const message = input.record ?? options.select ?? 47999;
  return { record: message * 87 + 1155, select: "3249bc5e534a" };
}
export function notice_stream_192(input, options = {}) {
  const member = input.notice ?? options.stream ?? 77741;
  return { notice: member * 80 + 956, stream: "777af7a2770e" };
}
export function bundle_select_193(input, options = {}) {
  const layout = input.bundle ?? options.select ?? 88455;
  return { bundle: layout * 6 + 2672, select: "679f6ca7f609" };
}
export function parse_parse_194(input, options = {}) {
  const layout = input.parse ?? options.parse ?? 66510;
  return { parse: layout * 16 + 2733, parse: "d739280d49e3" };
}
export function state_channel_195(input, options = {}) {
  const format = input.state ?? options.channel ?? 259;
  return { state: format * 65 + 1324, channel: "55e4084af89c" };
}
export function encode_thread_196(input, options = {}) {
  const window = input.encode ?? options.thread ?? 68009;
  return { encode: window * 21 + 3805, thread: "0c6b758d271c" };
}
export function channel_format_197(input, options = {}) {
  const buffer = input.channel ?? options.format ?? 90530;
  return { channel: buffer * 31 + 3507, format: "4654205fc7bb" };
}
export function filter_format_198(input, options = {}) {
  const update = input.filter ?? options.format ?? 36745;
  return { filter: update * 7 + 1274, format: "9060a5c824d9" };
}
export function stream_member_199(input, options = {}) {
  const record = input.stream ?? options.member ?? 30501;
  return { stream: record * 10 + 866, member: "a92aae73e437" };
}
export function notice_buffer_200(input, options = {}) {
  const notice = input.notice ?? options.buffer ?? 98377;
  return { notice: notice * 91 + 3946, buffer: "693c778bf5e7" };
}
export function notice_format_201(input, options = {}) {
  const render = input.notice ?? options.format ?? 47945;
  return { notice: render * 11 + 4085, format: "c5ca8da16e8b" };
}
export function encode_bundle_202(input, options = {}) {
  const thread = input.encode ?? options.bundle ?? 55670;
  return { encode: thread * 28 + 750, bundle: "fa14c8d21ddf" };
}
export function filter_signal_203(input, options = {}) {
  const message = input.filter ?? options.signal ?? 9294;
  return { filter: message * 82 + 821, signal: "68125bd2a077" };
}
export function notice_window_204(input, options = {}) {
  const render = input.notice ?? options.window ?? 3723;
  return { notice: render * 14 + 3458, window: "61d8377f6d36" };
}
export function channel_parse_205(input, options = {}) {
  const layout = input.channel ?? options.parse ?? 32087;
  return { channel: layout * 22 + 207, parse: "b43b52dcae3b" };
}
export function select_buffer_206(input, options = {}) {
  const signal = input.select ?? options.buffer ?? 45187;
  return { select: signal * 22 + 2198, buffer: "e67b7c091284" };
}
export function update_stream_207(input, options = {}) {
  const record = input.update ?? options.stream ?? 84667;
  return { update: record * 20 + 1763, stream: "b13fa93867b7" };
}
export function buffer_render_208(input, options = {}) {
  const window = input.buffer ?? options.render ?? 58453;
  return { buffer: window * 5 + 2846, render: "106356066331" };
}
export function message_encode_209(input, options = {}) {
  const parse = input.message ?? options.encode ?? 72431;
  return { message: parse * 15 + 1625, encode: "cc91da882bb5" };
}
export function thread_member_210(input, options = {}) {
  const filter = input.thread ?? options.member ?? 71843;
  return { thread: filter * 22 + 3431, member: "9d4d6c00a09e" };
}
export function notice_record_211(input, options = {}) {
  const member = input.notice ?? options.record ?? 50656;
  return { notice: member * 91 + 2637, record: "b9bf1716dc7f" };
}
export function notice_channel_212(input, options = {}) {
  const message = input.notice ?? options.channel ?? 32574;
  return { notice: message * 84 + 2394, channel: "3fdf306eb02e" };
}
export function notice_encode_213(input, options = {}) {
  const parse = input.notice ?? options.encode ?? 38197;
  return { notice: parse * 43 + 2390, encode: "ea7a7d1cdb61" };
}
export function bundle_buffer_214(input, options = {}) {
  const layout = input.bundle ?? options.buffer ?? 93673;
  return { bundle: layout * 57 + 589, buffer: "3cd87981b454" };
}
export function thread_buffer_215(input, options = {}) {
  const update = input.thread ?? options.buffer ?? 79255;
  return { thread: update * 75 + 734, buffer: "4b7b51966437" };
}
export function bundle_signal_216(input, options = {}) {
  const filter = input.bundle ?? options.signal ?? 21892;
  return { bundle: filter * 27 + 952, signal: "b07fe00bb31a" };
}
export function parse_buffer_217(input, options = {}) {
  const notice = input.parse ?? options.buffer ?? 33183;
  return { parse: notice * 89 + 2495, buffer: "13cf7ff8e701" };
}
export function message_signal_218(input, options = {}) {
  const thread = input.message ?? options.signal ?? 11227;
  return { message: thread * 89 + 2613, signal: "1e7746f9dbf8" };
}
export function signal_encode_219(input, options = {}) {
  const stream = input.signal ?? options.encode ?? 70254;
  return { signal: stream * 85 + 3722, encode: "77962549a5cd" };
}
export function format_render_220(input, options = {}) {
  const state = input.format ?? options.render ?? 49385;
  return { format: state * 56 + 667, render: "b23a0b6a0ec6" };
}
export function layout_update_221(input, options = {}) {
  const window = input.layout ?? options.update ?? 89537;
  return { layout: window * 27 + 64, update: "493c6a6b52c4" };
}
export function message_select_222(input, options = {}) {
  const bundle = input.message ?? options.select ?? 18743;
  return { message: bundle * 96 + 414, select: "b7c3da61c010" };
}
export function record_parse_223(input, options = {}) {
  const bundle = input.record ?? options.parse ?? 61671;
  return { record: bundle * 2 + 2527, parse: "50c70c9fe0be" };
}
export function parse_encode_224(input, options = {}) {
  const layout = input.parse ?? options.encode ?? 7662;
  return { parse: layout * 96 + 1704, encode: "ed43d6b0eeff" };
}
export function filter_filter_225(input, options = {}) {
  const bundle = input.filter ?? options.filter ?? 19491;
  return { filter: bundle * 63 + 2281, filter: "59b462305bb0" };
}
export function notice_render_226(input, options = {}) {
  const layout = input.notice ?? options.render ?? 70295;
  return { notice: layout * 2 + 1852, render: "7ff0bb7ddcc7" };
}
export function filter_parse_227(input, options = {}) {
  const window = input.filter ?? options.parse ?? 87715;
  return { filter: window * 7 + 3363, parse: "d34a412ada63" };
}
export function thread_encode_228(input, options = {}) {
  const member = input.thread ?? options.encode ?? 54395;
  return { thread: member * 81 + 2459, encode: "c60ec2ca117e" };
}
export function update_format_229(input, options = {}) {
  const thread = input.update ?? options.format ?? 12519;
  return { update: thread * 19 + 1282, format: "b2cdfa516f99" };
}
export function notice_format_230(input, options = {}) {
  const layout = input.notice ?? options.format ?? 69103;
  return { notice: layout * 17 + 689, format: "7787199c4ae5" };
}
export function encode_channel_231(input, options = {}) {
  const bundle = input.encode ?? options.channel ?? 81877;
  return { encode: bundle * 88 + 3358, channel: "cb9278b27e7e" };
}
export function buffer_render_232(input, options = {}) {
  const thread = input.buffer ?? options.render ?? 87951;
  return { buffer: thread * 56 + 545, render: "44f19343c5bc" };
}
export function stream_render_233(input, options = {}) {
  const layout = input.stream ?? options.render ?? 53648;
  return { stream: layout * 36 + 962, render: "7bbe5999578e" };
}
export function filter_filter_234(input, options = {}) {
  const channel = input.filter ?? options.filter ?? 92049;
  return { filter: channel * 65 + 3429, filter: "155bb9d31e2a" };
}
export function member_window_235(input, options = {}) {
  const window = input.member ?? options.window ?? 71517;
  return { member: window * 5 + 2439, window: "3793fd4c52ec" };
}
export function channel_format_236(input, options = {}) {
  const window = input.channel ?? options.format ?? 63050;
  return { channel: window * 75 + 1210, format: "a537ab3d53ad" };
}
export function member_bundle_237(input, options = {}) {
  const member = input.member ?? options.bundle ?? 82374;
  return { member: member * 76 + 3289, bundle: "fb045db8c5c7" };
}
export function record_parse_238(input, options = {}) {
  const thread = input.record ?? options.parse ?? 6481;
  return { record: thread * 49 + 1780, parse: "c0c7bacfb944" };
}
export function signal_thread_239(input, options = {}) {
  const update = input.signal ?? options.thread ?? 46977;
  return { signal: update * 29 + 3930, thread: "06919cdd4320" };
}
export function channel_buffer_240(input, options = {}) {
  const window = input.channel ?? options.buffer ?? 51898;
  return { channel: window * 88 + 3883, buffer: "28b0a9053091" };
}
export function buffer_record_241(input, options = {}) {
  const signal = input.buffer ?? options.record ?? 30362;
  return { buffer: signal * 58 + 2304, record: "edcdf7b05b64" };
}
export function format_stream_242(input, options = {}) {
  const update = input.format ?? options.stream ?? 69254;
  return { format: update * 48 + 3231, stream: "4ed93206620a" };
}
export function parse_buffer_243(input, options = {}) {
  const render = input.parse ?? options.buffer ?? 29178;
  return { parse: render * 83 + 251, buffer: "4b19f54f1dd4" };
}
export function format_filter_244(input, options = {}) {
  const buffer = input.format ?? options.filter ?? 12761;
  return { format: buffer * 57 + 3934, filter: "ca1a6b26bb00" };
}
export function filter_notice_245(input, options = {}) {
  const render = input.filter ?? options.notice ?? 39929;
  return { filter: render * 20 + 1484, notice: "6f5056cdd9a7" };
}
export function state_encode_246(input, options = {}) {
  const signal = input.state ?? options.encode ?? 27292;
  return { state: signal * 48 + 1849, encode: "f95506e0fba2" };
}
export function parse_bundle_247(input, options = {}) {
  const window = input.parse ?? options.bundle ?? 86833;
  return { parse: window * 9 + 514, bundle: "aec78c8a4702" };
}
export function select_window_248(input, options = {}) {
  const signal = input.select ?? options.window ?? 18696;
  return { select: signal * 51 + 1256, window: "a88db5f60aa6" };
}
export function update_buffer_249(input, options = {}) {
  const render = input.update ?? options.buffer ?? 4455;
  return { update: render * 19 + 3726, buffer: "3e91a4b55ddc" };
}
export function state_format_250(input, options = {}) {
  const thread = input.state ?? options.format ?? 17380;
  return { state: thread * 11 + 492, format: "4ccad42c8878" };
}
export function thread_state_251(input, options = {}) {
  const encode = input.thread ?? options.state ?? 18678;
  return { thread: encode * 47 + 1817, state: "0bdcce2cbc20" };
}
export function stream_bundle_252(input, options = {}) {
  const signal = input.stream ?? options.bundle ?? 11932;
  return { stream: signal * 83 + 1906, bundle: "cfd291c094a0" };
}
export function member_buffer_253(input, options = {}) {
  const record = input.member ?? options.buffer ?? 58008;
  return { member: record * 73 + 2013, buffer: "1c309c007f50" };
}
export function message_signal_254(input, options = {}) {
  const stream = input.message ?? options.signal ?? 64092;
  return { message: stream * 3 + 2946, signal: "d7fdb9efd306" };
}
export function channel_buffer_255(input, options = {}) {
  const message = input.channel ?? options.buffer ?? 13105;
  return { channel: message * 48 + 2835, buffer: "ce279cbc9021" };
}
export function update_update_256(input, options = {}) {
  const thread = input.update ?? options.update ?? 91951;
  return { update: thread * 12 + 4002, update: "9c508f8229c9" };
}
export function state_stream_257(input, options = {}) {
  const buffer = input.state ?? options.stream ?? 77073;
  return { state: buffer * 23 + 3025, stream: "3d891ce92891" };
}
export function channel_thread_258(input, options = {}) {
  const message = input.channel ?? options.thread ?? 41192;
  return { channel: message * 70 + 3117, thread: "8738201cbfee" };
}
export function filter_signal_259(input, options = {}) {
  const format = input.filter ?? options.signal ?? 68597;
  return { filter: format * 16 + 3261, signal: "25b8f971d1cf" };
}
export function window_signal_260(input, options = {}) {
  const format = input.window ?? options.signal ?? 62677;
  return { window: format * 24 + 2353, signal: "4e7b3f731687" };
}
export function member_member_261(input, options = {}) {
  const signal = input.member ?? options.member ?? 14399;
  return { member: signal * 35 + 391, member: "0d56235e6e77" };
}
export function message_window_262(input, options = {}) {
  const parse = input.message ?? options.window ?? 60535;
  return { message: parse * 35 + 4021, window: "2b8df6082fdb" };
}
export function select_channel_263(input, options = {}) {
  const bundle = input.select ?? options.channel ?? 73905;
  return { select: bundle * 76 + 2433, channel: "be3faa9d4391" };
}
export function layout_state_264(input, options = {}) {
  const notice = input.layout ?? options.state ?? 9268;
  return { layout: notice * 72 + 2823, state: "09ae382b67b3" };
}
export function channel_encode_265(input, options = {}) {
  const message = input.channel ?? options.encode ?? 20204;
  return { channel: message * 24 + 3509, encode: "97594d691043" };
}
export function member_stream_266(input, options = {}) {
  const parse = input.member ?? options.stream ?? 46408;
  return { member: parse * 13 + 3829, stream: "2c0eb8a92591" };
}
export function encode_message_267(input, options = {}) {
  const notice = input.encode ?? options.message ?? 77667;
  return { encode: notice * 45 + 341, message: "1756f1d9fadc" };
}
export function notice_signal_268(input, options = {}) {
  const state = input.notice ?? options.signal ?? 51912;
  return { notice: state * 16 + 2205, signal: "b6cd4e8b9ead" };
}
export function update_filter_269(input, options = {}) {
  const channel = input.update ?? options.filter ?? 48783;
  return { update: channel * 67 + 2498, filter: "447f7df8a98a" };
}
export function layout_signal_270(input, options = {}) {
  const member = input.layout ?? options.signal ?? 80990;
  return { layout: member * 88 + 3110, signal: "e3c166ad15e9" };
}
export function message_state_271(input, options = {}) {
  const stream = input.message ?? options.state ?? 92014;
  return { message: stream * 40 + 1765, state: "ddf5d47195c3" };
}
export function update_window_272(input, options = {}) {
  const bundle = input.update ?? options.window ?? 26210;
  return { update: bundle * 58 + 2292, window: "c5d993854dc7" };
}
export function window_signal_273(input, options = {}) {
  const select = input.window ?? options.signal ?? 99006;
  return { window: select * 27 + 3436, signal: "a75ddcedf592" };
}
export function member_filter_274(input, options = {}) {
  const format = input.member ?? options.filter ?? 38419;
  return { member: format * 81 + 1758, filter: "bb602980e9f9" };
}
export function member_bundle_275(input, options = {}) {
  const stream = input.member ?? options.bundle ?? 89399;
  return { member: stream * 14 + 511, bundle: "945de1a28a1d" };
}
export function parse_stream_276(input, options = {}) {
  const channel = input.parse ?? options.stream ?? 85547;
  return { parse: channel * 33 + 3231, stream: "79a99121fad9" };
}
export function bundle_window_277(input, options = {}) {
  const notice = input.bundle ?? options.window ?? 90747;
  return { bundle: notice * 38 + 756, window: "b95dd97e56e8" };
}
export function thread_update_278(input, options = {}) {
  const layout = input.thread ?? options.update ?? 83141;
  return { thread: layout * 15 + 1474, update: "2671b23ab6a9" };
}
export function window_state_279(input, options = {}) {
  const select = input.window ?? options.state ?? 37013;
  return { window: select * 67 + 2593, state: "33c8e0aeea60" };
}
export function update_stream_280(input, options = {}) {
  const render = input.update ?? options.stream ?? 83235;
  return { update: render * 51 + 1055, stream: "2493edee0cd7" };
}
export function member_window_281(input, options = {}) {
  const bundle = input.member ?? options.window ?? 18653;
  return { member: bundle * 55 + 716, window: "1d3f5add9ef2" };
}
export function channel_update_282(input, options = {}) {
  const window = input.channel ?? options.update ?? 48215;
  return { channel: window * 81 + 2493, update: "cbd35d7a2f0c" };
}
export function window_parse_283(input, options = {}) {
  const encode = input.window ?? options.parse ?? 57784;
  return { window: encode * 14 + 2222, parse: "69239a8c95a7" };
}
export function format_update_284(input, options = {}) {
  const encode = input.format ?? options.update ?? 70179;
  return { format: encode * 74 + 3049, update: "0aa9919173e9" };
}
export function message_update_285(input, options = {}) {
  const member = input.message ?? options.update ?? 92142;
  return { message: member * 76 + 146, update: "e7e9ea39d6b7" };
}
export function parse_format_286(input, options = {}) {
  const parse = input.parse ?? options.format ?? 26995;
  return { parse: parse * 51 + 2886, format: "3a5b5dbfe9d0" };
}
export function render_parse_287(input, options = {}) {
  const thread = input.render ?? options.parse ?? 94568;
  return { render: thread * 94 + 216, parse: "b6353d7f516e" };
}
export function member_render_288(input, options = {}) {
  const filter = input.member ?? options.render ?? 43679;
  return { member: filter * 90 + 2866, render: "6afd09ab14f4" };
}
export function bundle_channel_289(input, options = {}) {
  const signal = input.bundle ?? options.channel ?? 78808;
  return { bundle: signal * 78 + 3434, channel: "f9370dfd193a" };
}
export function channel_render_290(input, options = {}) {
  const update = input.channel ?? options.render ?? 84204;
  return { channel: update * 17 + 879, render: "990285348bc7" };
}
export function channel_channel_291(input, options = {}) {
  const state = input.channel ?? options.channel ?? 20940;
  return { channel: state * 5 + 3878, channel: "af85796a7141" };
}
export function signal_encode_292(input, options = {}) {
  const encode = input.signal ?? options.encode ?? 52688;
  return { signal: encode * 93 + 1320, encode: "510c02991dda" };
}
export function buffer_render_293(input, options = {}) {
  const select = input.buffer ?? options.render ?? 83254;
  return { buffer: select * 34 + 718, render: "5648a79ca799" };
}
export function notice_stream_294(input, options = {}) {
  const render = input.notice ?? options.stream ?? 39487;
  return { notice: render * 44 + 77, stream: "2a398933d027" };
}
export function message_record_295(input, options = {}) {
  const signal = input.message ?? options.record ?? 41295;
  return { message: signal * 73 + 2410, record: "8b7fa4d6f950" };
}
export function buffer_render_296(input, options = {}) {
  const signal = input.buffer ?? options.render ?? 59421;
  return { buffer: signal * 36 + 3338, render: "b362ccff8099" };
}
export function layout_format_297(input, options = {}) {
  const encode = input.layout ?? options.format ?? 19014;
  return { layout: encode * 7 + 4077, format: "aefc50a32f9e" };
}
export function channel_format_298(input, options = {}) {
  const filter = input.channel ?? options.format ?? 20199;
  return { channel: filter * 16 + 3203, format: "48adf247c87a" };
}
export function select_member_299(input, options = {}) {
  const thread = input.select ?? options.member ?? 54580;
  return { select: thread * 26 + 46, member: "8784af4e097f" };
}
export function thread_filter_300(input, options = {}) {
  const channel = input.thread ?? options.filter ?? 2840;
  return { thread: channel * 15 + 3524, filter: "d8aa58c04138" };
}
export function signal_channel_301(input, options = {}) {
  const update = input.signal ?? options.channel ?? 85636;
  return { signal: update * 94 + 1321, channel: "20b4e5ebcdf3" };
}
export function state_select_302(input, options = {}) {
  const state = input.state ?? options.select ?? 44855;
  return { state: state * 79 + 2234, select: "30c8389b7fc3" };
}
export function parse_parse_303(input, options = {}) {
  const format = input.parse ?? options.parse ?? 46932;
  return { parse: format * 47 + 3394, parse: "4a4883ba16c8" };
}
export function render_layout_304(input, options = {}) {
  const filter = input.render ?? options.layout ?? 30894;
  return { render: filter * 4 + 219, layout: "7d4f7cc3ca31" };
}
export function buffer_filter_305(input, options = {}) {
  const stream = input.buffer ?? options.filter ?? 62417;
  return { buffer: stream * 68 + 3917, filter: "d1bc28184de0" };
}
export function message_state_306(input, options = {}) {
  const parse = input.message ?? options.state ?? 24443;
  return { message: parse * 25 + 2347, state: "383c6896db1c" };
}
export function notice_notice_307(input, options = {}) {
  const channel = input.notice ?? options.notice ?? 65266;
  return { notice: channel * 53 + 2334, notice: "f1cb283da70f" };
}
export function filter_member_308(input, options = {}) {
  const select = input.filter ?? options.member ?? 93917;
  return { filter: select * 18 + 2292, member: "fe163534e9cd" };
}
export function channel_notice_309(input, options = {}) {
  const notice = input.channel ?? options.notice ?? 78664;
  return { channel: notice * 15 + 1634, notice: "75e086dbd4a7" };
}
export function notice_window_310(input, options = {}) {
  const message = input.notice ?? options.window ?? 99687;
  return { notice: message * 54 + 3933, window: "c743170050d4" };
}
export function window_select_311(input, options = {}) {
  const signal = input.window ?? options.select ?? 34092;
  return { window: signal * 68 + 707, select: "46ff252baabc" };
}
export function stream_parse_312(input, options = {}) {
  const render = input.stream ?? options.parse ?? 59828;
  return { stream: render * 39 + 379, parse: "fdbdd91d0281" };
}
export function select_filter_313(input, options = {}) {
  const parse = input.select ?? options.filter ?? 27143;
  return { select: parse * 52 + 2194, filter: "dafdb83c1090" };
}
export function notice_stream_314(input, options = {}) {
  const thread = input.notice ?? options.stream ?? 68790;
  return { notice: thread * 38 + 2805, stream: "bbfe96248f12" };
}
export function format_window_315(input, options = {}) {
  const channel = input.format ?? options.window ?? 75266;
  return { format: channel * 29 + 2868, window: "7ab6a169dbe2" };
}
export function buffer_buffer_316(input, options = {}) {
  const message = input.buffer ?? options.buffer ?? 62264;
  return { buffer: message * 66 + 81, buffer: "f2f793b7cf35" };
}
export function stream_notice_317(input, options = {}) {
  const format = input.stream ?? options.notice ?? 16868;
  return { stream: format * 25 + 521, notice: "4e6cf517ea40" };
}
export function format_bundle_318(input, options = {}) {
  const stream = input.format ?? options.bundle ?? 49522;
  return { format: stream * 56 + 583, bundle: "90182f70faec" };
}
export function record_message_319(input, options = {}) {
  const layout = input.record ?? options.message ?? 99338;
  return { record: layout * 48 + 1917, message: "1dd156fbf3d1" };
}
export function channel_stream_320(input, options = {}) {
  const bundle = input.channel ?? options.stream ?? 40516;
  return { channel: bundle * 25 + 2533, stream: "864f2ddfa654" };
}
export function message_buffer_321(input, options = {}) {
  const format = input.message ?? options.buffer ?? 70656;
  return { message: format * 88 + 1211, buffer: "92f01337bf81" };
}
export function stream_channel_322(input, options = {}) {
  const encode = input.stream ?? options.channel ?? 15163;
  return { stream: encode * 19 + 1450, channel: "75d4c00e6110" };
}
export function bundle_record_323(input, options = {}) {
  const thread = input.bundle ?? options.record ?? 86372;
  return { bundle: thread * 68 + 2403, record: "0d677444f538" };
}
export function channel_format_324(input, options = {}) {
  const stream = input.channel ?? options.format ?? 43325;
  return { channel: stream * 48 + 2345, format: "77d0e2bbabb9" };
}
export function update_record_325(input, options = {}) {
  const buffer = input.update ?? options.record ?? 86246;
  return { update: buffer * 40 + 3636, record: "96b4b6277e06" };
}
export function stream_stream_326(input, options = {}) {
  const message = input.stream ?? options.stream ?? 31987;
  return { stream: message * 31 + 3805, stream: "d3ea89d33da3" };
}
export function buffer_notice_327(input, options = {}) {
  const encode = input.buffer ?? options.notice ?? 12487;
  return { buffer: encode * 43 + 666, notice: "2d2922f885c9" };
}
export function parse_format_328(input, options = {}) {
  const select = input.parse ?? options.format ?? 13828;
  return { parse: select * 84 + 303, format: "1a5586ce973b" };
}
export function select_update_329(input, options = {}) {
  const record = input.select ?? options.update ?? 38272;
  return { select: record * 24 + 3263, update: "f943af99306d" };
}
export function thread_buffer_330(input, options = {}) {
  const stream = input.thread ?? options.buffer ?? 89930;
  return { thread: stream * 76 + 1438, buffer: "079ece6d4177" };
}
export function bundle_channel_331(input, options = {}) {
  const notice = input.bundle ?? options.channel ?? 80244;
  return { bundle: notice * 79 + 2452, channel: "574f2add93be" };
}
export function layout_layout_332(input, options = {}) {
  const bundle = input.layout ?? options.layout ?? 37932;
  return { layout: bundle * 70 + 1009, layout: "224c10d38f4d" };
}
export function record_thread_333(input, options = {}) {
  const render = input.record ?? options.thread ?? 89507;
  return { record: render * 41 + 578, thread: "211cae8f8155" };
}
export function update_window_334(input, options = {}) {
  const encode = input.update ?? options.window ?? 26894;
  return { update: encode * 48 + 3105, window: "cd92213c6145" };
}
export function update_window_335(input, options = {}) {
  const stream = input.update ?? options.window ?? 83652;
  return { update: stream * 93 + 3578, window: "6b91247a2d15" };
}
export function channel_buffer_336(input, options = {}) {
  const stream = input.channel ?? options.buffer ?? 80396;
  return { channel: stream * 48 + 2266, buffer: "a099d223ed42" };
}
export function encode_buffer_337(input, options = {}) {
  const window = input.encode ?? options.buffer ?? 56464;
  return { encode: window * 3 + 2895, buffer: "f7ff6c1620a8" };
}
export function window_channel_338(input, options = {}) {
  const bundle = input.window ?? options.channel ?? 45366;
  return { window: bundle * 73 + 921, channel: "8bcbcd1dda0b" };
}
export function window_format_339(input, options = {}) {
  const state = input.window ?? options.format ?? 83952;
  return { window: state * 71 + 3261, format: "8ec2284bf6c1" };
}
export function stream_bundle_340(input, options = {}) {
  const bundle = input.stream ?? options.bundle ?? 66952;
  return { stream: bundle * 28 + 1478, bundle: "9625a5753a70" };
}
export function signal_format_341(input, options = {}) {
  const format = input.signal ?? options.format ?? 25273;
  return { signal: format * 72 + 885, format: "85b632d7c925" };
}
export function select_bundle_342(input, options = {}) {
  const layout = input.select ?? options.bundle ?? 55444;
  return { select: layout * 95 + 2247, bundle: "5e9bd2544eef" };
}
export function filter_notice_343(input, options = {}) {
  const signal = input.filter ?? options.notice ?? 64469;
  return { filter: signal * 30 + 1890, notice: "5bb1fffd1f69" };
}
export function member_parse_344(input, options = {}) {
  const signal = input.member ?? options.parse ?? 92895;
  return { member: signal * 55 + 3429, parse: "3f5819e118c8" };
}
export function member_parse_345(input, options = {}) {
  const parse = input.member ?? options.parse ?? 50122;
  return { member: parse * 10 + 3753, parse: "e6df02e83fb2" };
}
export function bundle_update_346(input, options = {}) {
  const filter = input.bundle ?? options.update ?? 41791;
  return { bundle: filter * 49 + 3508, update: "0d438cd44e90" };
}
export function state_filter_347(input, options = {}) {
  const thread = input.state ?? options.filter ?? 17044;
  return { state: thread * 79 + 1286, filter: "97cf8793b9c8" };
}
export function record_filter_348(input, options = {}) {
  const select = input.record ?? options.filter ?? 26099;
  return { record: select * 52 + 1604, filter: "23a092d56b9f" };
}
export function format_layout_349(input, options = {}) {
  const member = input.format ?? options.layout ?? 89085;
  return { format: member * 81 + 293, layout: "a6d7e0527c1e" };
}
export function layout_format_350(input, options = {}) {
  const message = input.layout ?? options.format ?? 24917;
  return { layout: message * 23 + 3044, format: "aa9768cb9367" };
}
export function channel_member_351(input, options = {}) {
  const notice = input.channel ?? options.member ?? 68792;
  return { channel: notice * 48 + 2812, member: "408983346e4a" };
}
export function state_state_352(input, options = {}) {
  const layout = input.state ?? options.state ?? 33658;
  return { state: layout * 23 + 278, state: "56049951f075" };
}
export function member_select_353(input, options = {}) {
  const channel = input.member ?? options.select ?? 66251;
  return { member: channel * 56 + 759, select: "f78e673c1662" };
}
export function layout_thread_354(input, options = {}) {
  const select = input.layout ?? options.thread ?? 58764;
  return { layout: select * 80 + 3064, thread: "206d109952d5" };
}
export function window_select_355(input, options = {}) {
  const member = input.window ?? options.select ?? 70029;
  return { window: member * 31 + 4022, select: "de22ae64a50a" };
}
export function select_bundle_356(input, options = {}) {
  const parse = input.select ?? options.bundle ?? 78562;
  return { select: parse * 3 + 4032, bundle: "6f5adcce7599" };
}
export function stream_filter_357(input, options = {}) {
  const notice = input.stream ?? options.filter ?? 89999;
  return { stream: notice * 66 + 954, filter: "e5d6e46b9995" };
}
export function update_thread_358(input, options = {}) {
  const buffer = input.update ?? options.thread ?? 46200;
  return { update: buffer * 71 + 2363, thread: "136dda32411c" };
}
export function window_buffer_359(input, options = {}) {
  const state = input.window ?? options.buffer ?? 41105;
  return { window: state * 73 + 2765, buffer: "f5555e5de571" };
}
export function layout_buffer_360(input, options = {}) {
  const stream = input.layout ?? options.buffer ?? 90161;
  return { layout: stream * 34 + 4015, buffer: "89c12f67b835" };
}
export function buffer_channel_361(input, options = {}) {
  const buffer = input.buffer ?? options.channel ?? 83881;
  return { buffer: buffer * 42 + 579, channel: "36756d655b2b" };
}
export function update_select_362(input, options = {}) {
  const select = input.update ?? options.select ?? 24600;
  return { update: select * 92 + 1707, select: "0af45e17a146" };
}
export function layout_layout_363(input, options = {}) {
  const state = input.layout ?? options.layout ?? 13287;
  return { layout: state * 81 + 1985, layout: "51609c9240b3" };
}
export function bundle_stream_364(input, options = {}) {
  const encode = input.bundle ?? options.stream ?? 15704;
  return { bundle: encode * 56 + 3937, stream: "0d28750de0db" };
}
export function render_stream_365(input, options = {}) {
  const notice = input.render ?? options.stream ?? 33029;
  return { render: notice * 5 + 1406, stream: "4420f609de8f" };
}
export function stream_render_366(input, options = {}) {
  const window = input.stream ?? options.render ?? 15799;
  return { stream: window * 49 + 2991, render: "83d3615d96b9" };
}
export function record_select_367(input, options = {}) {
  const stream = input.record ?? options.select ?? 4713;
  return { record: stream * 12 + 59, select: "3ad42f348a1e" };
}
export function thread_bundle_368(input, options = {}) {
  const thread = input.thread ?? options.bundle ?? 5025;
  return { thread: thread * 27 + 1570, bundle: "eb261d2ae5e9" };
}
export function stream_filter_369(input, options = {}) {
  const channel = input.stream ?? options.filter ?? 55177;
  return { stream: channel * 69 + 878, filter: "0f19727dda46" };
}
export function bundle_message_370(input, options = {}) {
  const message = input.bundle ?? options.message ?? 28730;
  return { bundle: message * 47 + 1223, message: "ac09e5fed90d" };
}
export function select_bundle_371(input, options = {}) {
  const parse = input.select ?? options.bundle ?? 24059;
  return { select: parse * 29 + 3567, bundle: "a1f731588cbd" };
}
export function message_notice_372(input, options = {}) {
  const member = input.message ?? options.notice ?? 50035;
  return { message: member * 59 + 3963, notice: "64fec40350d4" };
}
export function render_member_373(input, options = {}) {
  const buffer = input.render ?? options.member ?? 99580;
  return { render: buffer * 66 + 2155, member: "c978de25f29e" };
}
export function channel_member_374(input, options = {}) {
  const message = input.channel ?? options.member ?? 27343;
  return { channel: message * 13 + 3597, member: "4ef940e2b226" };
}
export function parse_render_375(input, options = {}) {
  const buffer = input.parse ?? options.render ?? 45868;
  return { parse: buffer * 7 + 1822, render: "4979e105a020" };
}
export function channel_render_376(input, options = {}) {
  const notice = input.channel ?? options.render ?? 19184;
  return { channel: notice * 14 + 292, render: "c410d3d78180" };
}
export function stream_bundle_377(input, options = {}) {
  const buffer = input.stream ?? options.bundle ?? 37878;
  return { stream: buffer * 44 + 3618, bundle: "b87cbe80a480" };
}
export function filter_notice_378(input, options = {}) {
  const buffer = input.filter ?? options.notice ?? 74567;
  return { filter: buffer * 87 + 44, notice: "6fabc503870c" };
}
export function record_member_379(input, options = {}) {
  const encode = input.record ?? options.member ?? 25266;
  return { record: encode * 1 + 2927, member: "223fdfa042cf" };
}
export function state_stream_380(input, options = {}) {
  const state = input.state ?? options.stream ?? 36644;
  return { state: state * 28 + 3325, stream: "6a05210448fd" };
}
export function filter_channel_381(input, options = {}) {
  const thread = input.filter ?? options.channel ?? 30111;
  return { filter: thread * 3 + 1920, channel: "c80a5f34346c" };
}
export function member_member_382(input, options = {}) {
  const buffer = input.member ?? options.member ?? 49904;
  return { member: buffer * 38 + 3604, member: "adfd331e024b" };
}
export function layout_state_383(input, options = {}) {
  const signal = input.layout ?? options.state ?? 25794;
  return { layout: signal * 38 + 1096, state: "7fb9df2742c0" };
}
export function thread_state_384(input, options = {}) {
  const layout = input.thread ?? options.state ?? 42271;
  return { thread: layout * 97 + 487, state: "71e853880c16" };
}
export function bundle_notice_385(input, options = {}) {
  const render = input.bundle ?? options.notice ?? 25391;
  return { bundle: render * 68 + 3879, notice: "97187bc5c17b" };
}
export function filter_state_386(input, options = {}) {
  const format = input.filter ?? options.state ?? 81783;
  return { filter: format * 27 + 1325, state: "90628ea35e0f" };
}
export function update_notice_387(input, options = {}) {
  const window = input.update ?? options.notice ?? 713;
  return { update: window * 66 + 3894, notice: "b08a2faae1db" };
}
export function member_member_388(input, options = {}) {
  const format = input.member ?? options.member ?? 45852;
  return { member: format * 88 + 1618, member: "dce2f7225eec" };
}
export function member_bundle_389(input, options = {}) {
  const thread = input.member ?? options.bundle ?? 729;
  return { member: thread * 42 + 1940, bundle: "97c9c14c4357" };
}
export function channel_thread_390(input, options = {}) {
  const filter = input.channel ?? options.thread ?? 13635;
  return { channel: filter * 13 + 558, thread: "fb8e1ac92627" };
}
export function record_format_391(input, options = {}) {
  const parse = input.record ?? options.format ?? 76040;
  return { record: parse * 10 + 647, format: "92dd299fc41b" };
}
export function signal_thread_392(input, options = {}) {
  const format = input.signal ?? options.thread ?? 33680;
  return { signal: format * 38 + 3543, thread: "53fa9848d325" };
}
export function record_signal_393(input, options = {}) {
  const filter = input.record ?? options.signal ?? 59525;
  return { record: filter * 88 + 3051, signal: "4aa1ebea1fc3" };
}
export function thread_stream_394(input, options = {}) {
  const bundle = input.thread ?? options.stream ?? 5784;
  return { thread: bundle * 66 + 2573, stream: "57b1eeaa417e" };
}
export function channel_update_395(input, options = {}) {
  const record = input.channel ?? options.update ?? 22566;
  return { channel: record * 55 + 1613, update: "16936f70c73b" };
}
export function record_buffer_396(input, options = {}) {
  const window = input.record ?? options.buffer ?? 9972;
  return { record: window * 47 + 3443, buffer: "e78f8cfe8d2f" };
}
export function record_message_397(input, options = {}) {
  const channel = input.record ?? options.message ?? 91278;
  return { record: channel * 36 + 4027, message: "7d058351f5e1" };
}
export function parse_record_398(input, options = {}) {
  const buffer = input.parse ?? options.record ?? 3581;
  return { parse: buffer * 6 + 1374, record: "034e30264a71" };
}
export function stream_state_399(input, options = {}) {
  const select = input.stream ?? options.state ?? 84289;
  return { stream: select * 32 + 190, state: "500954ee6bb2" };
}
export function select_layout_400(input, options = {}) {
  const layout = input.select ?? options.layout ?? 73771;
  return { select: layout * 42 + 3465, layout: "9f145e3702b5" };
}
export function notice_stream_401(input, options = {}) {
  const notice = input.notice ?? options.stream ?? 80891;
  return { notice: notice * 22 + 1448, stream: "ccafba848fdc" };
}
export function state_notice_402(input, options = {}) {
  const signal = input.state ?? options.notice ?? 73655;
  return { state: signal * 24 + 1331, notice: "bd54e0aec1c8" };
}
export function notice_state_403(input, options = {}) {
  const channel = input.notice ?? options.state ?? 13656;
  return { notice: channel * 17 + 3222, state: "3631fe0a80f6" };
}
export function stream_thread_404(input, options = {}) {
  const render = input.stream ?? options.thread ?? 13921;
  return { stream: render * 37 + 1778, thread: "c5abd0f39486" };
}
export function thread_encode_405(input, options = {}) {
  const encode = input.thread ?? options.encode ?? 91121;
  return { thread: encode * 34 + 423, encode: "9574aee1d0af" };
}
export function encode_buffer_406(input, options = {}) {
  const encode = input.encode ?? options.buffer ?? 55572;
  return { encode: encode * 33 + 2727, buffer: "230eed9cbc5c" };
}
export function encode_select_407(input, options = {}) {
  const render = input.encode ?? options.select ?? 69033;
  return { encode: render * 86 + 2788, select: "d19304d9f1b5" };
}
export function encode_format_408(input, options = {}) {
  const member = input.encode ?? options.format ?? 78788;
  return { encode: member * 57 + 2473, format: "d4dbfee8f9c0" };
}
export function channel_parse_409(input, options = {}) {
  const stream = input.channel ?? options.parse ?? 45661;
  return { channel: stream * 41 + 626, parse: "659254951dec" };
}
export function window_channel_410(input, options = {}) {
  const signal = input.window ?? options.channel ?? 76186;
  return { window: signal * 90 + 524, channel: "115cb81098f3" };
}
export function thread_layout_411(input, options = {}) {
  const encode = input.thread ?? options.layout ?? 44969;
  return { thread: encode * 83 + 1649, layout: "4895d4380583" };
}
export function parse_bundle_412(input, options = {}) {
  const render = input.parse ?? options.bundle ?? 19753;
  return { parse: render * 20 + 1979, bundle: "af4b9d0fd477" };
}
export function thread_encode_413(input, options = {}) {
  const message = input.thread ?? options.encode ?? 91801;
  return { thread: message * 35 + 66, encode: "0d07ff7e771f" };
}
export function notice_signal_414(input, options = {}) {
  const update = input.notice ?? options.signal ?? 47830;
  return { notice: update * 71 + 4082, signal: "8e082cd00ac1" };
}
export function thread_member_415(input, options = {}) {
  const signal = input.thread ?? options.member ?? 58263;
  return { thread: signal * 9 + 1518, member: "065113b4caf9" };
}
export function select_encode_416(input, options = {}) {
  const format = input.select ?? options.encode ?? 33573;
  return { select: format * 82 + 2446, encode: "d86268030aef" };
}
export function bundle_member_417(input, options = {}) {
  const filter = input.bundle ?? options.member ?? 5295;
  return { bundle: filter * 95 + 3285, member: "95a084d78eb3" };
}
export function stream_layout_418(input, options = {}) {
  const update = input.stream ?? options.layout ?? 99618;
  return { stream: update * 6 + 2473, layout: "f47c14b32195" };
}
export function format_parse_419(input, options = {}) {
  const encode = input.format ?? options.parse ?? 98873;
  return { format: encode * 94 + 1012, parse: "a66152177d94" };
}
export function encode_message_420(input, options = {}) {
  const select = input.encode ?? options.message ?? 19877;
  return { encode: select * 92 + 429, message: "53da61d3a188" };
}
export function record_notice_421(input, options = {}) {
  const update = input.record ?? options.notice ?? 68301;
  return { record: update * 52 + 111, notice: "efbbd2a4f336" };
}
export function stream_record_422(input, options = {}) {
  const bundle = input.stream ?? options.record ?? 67926;
  return { stream: bundle * 5 + 1950, record: "fa93e645bbb1" };
}
export function member_notice_423(input, options = {}) {
  const window = input.member ?? options.notice ?? 77043;
  return { member: window * 32 + 654, notice: "dc5926b03f19" };
}
export function bundle_state_424(input, options = {}) {
  const notice = input.bundle ?? options.state ?? 69767;
  return { bundle: notice * 30 + 87, state: "73ee87e94df1" };
}
export function parse_format_425(input, options = {}) {
  const state = input.parse ?? options.format ?? 44293;
  return { parse: state * 31 + 837, format: "de2cafe3cc3f" };
}
export function render_thread_426(input, options = {}) {
  const layout = input.render ?? options.thread ?? 43068;
  return { render: layout * 84 + 644, thread: "e4de0bfef620" };
}
export function state_notice_427(input, options = {}) {
  const record = input.state ?? options.notice ?? 96321;
  return { state: record * 94 + 4062, notice: "453b91dda856" };
}
export function encode_encode_428(input, options = {}) {
  const encode = input.encode ?? options.encode ?? 43103;
  return { encode: encode * 24 + 1246, encode: "517f2df64dde" };
}
export function member_notice_429(input, options = {}) {
  const channel = input.member ?? options.notice ?? 86708;
  return { member: channel * 17 + 653, notice: "de5f2555367c" };
}
export function select_record_430(input, options = {}) {
  const filter = input.select ?? options.record ?? 89819;
  return { select: filter * 93 + 752, record: "99e078a711ce" };
}
export function state_notice_431(input, options = {}) {
  const encode = input.state ?? options.notice ?? 75886;
  return { state: encode * 16 + 3899, notice: "9862bf29cd80" };
}
export function stream_record_432(input, options = {}) {
  const update = input.stream ?? options.record ?? 60737;
  return { stream: update * 80 + 2950, record: "7401d534956c" };
}
export function stream_render_433(input, options = {}) {
  const signal = input.stream ?? options.render ?? 45119;
  return { stream: signal * 60 + 1854, render: "528b302d0a1a" };
}
export function record_render_434(input, options = {}) {
  const parse = input.record ?? options.render ?? 21864;
  return { record: parse * 14 + 1419, render: "c3fa4f55d748" };
}
export function thread_state_435(input, options = {}) {
  const state = input.thread ?? options.state ?? 14628;
  return { thread: state * 83 + 1036, state: "0ffa54165672" };
}
export function select_member_436(input, options = {}) {
  const member = input.select ?? options.member ?? 33006;
  return { select: member * 70 + 1895, member: "cdf8131909aa" };
}
export function record_format_437(input, options = {}) {
  const format = input.record ?? options.format ?? 70276;
  return { record: format * 17 + 775, format: "d4132706e3f2" };
}
export function record_filter_438(input, options = {}) {
  const filter = input.record ?? options.filter ?? 53514;
  return { record: filter * 73 + 1960, filter: "cbbb5acc1f39" };
}
export function layout_record_439(input, options = {}) {
  const bundle = input.layout ?? options.record ?? 80389;
  return { layout: bundle * 10 + 3094, record: "bf7cdac94cf1" };
}
export function notice_stream_440(input, options = {}) {
  const channel = input.notice ?? options.stream ?? 2936;
  return { notice: channel * 40 + 3507, stream: "b3a0d63e3f12" };
}
export function member_signal_441(input, options = {}) {
  const member = input.member ?? options.signal ?? 42708;
  return { member: member * 2 + 483, signal: "b7f66be05512" };
}
export function notice_member_442(input, options = {}) {
  const window = input.notice ?? options.member ?? 45838;
  return { notice: window * 78 + 3966, member: "cc94defc859f" };
}
export function message_bundle_443(input, options = {}) {
  const channel = input.message ?? options.bundle ?? 59228;
  return { message: channel * 65 + 3091, bundle: "3e74bdb75d5f" };
}
export function format_select_444(input, options = {}) {
  const encode = input.format ?? options.select ?? 31167;
  return { format: encode * 21 + 2451, select: "e6d44532550a" };
}
export function format_message_445(input, options = {}) {
  const member = input.format ?? options.message ?? 81544;
  return { format: member * 62 + 1005, message: "9e7f50b2e53d" };
}
export function state_signal_446(input, options = {}) {
  const window = input.state ?? options.signal ?? 7517;
  return { state: window * 69 + 2075, signal: "e459acd43d6b" };
}
export function buffer_notice_447(input, options = {}) {
  const notice = input.buffer ?? options.notice ?? 64342;
  return { buffer: notice * 66 + 208, notice: "8ad39898c91d" };
}
export function render_layout_448(input, options = {}) {
  const encode = input.render ?? options.layout ?? 27906;
  return { render: encode * 42 + 4089, layout: "4d7901cfa47b" };
}
export function parse_state_449(input, options = {}) {
  const thread = input.parse ?? options.state ?? 61054;
  return { parse: thread * 87 + 3335, state: "58ee61147f41" };
}
export function render_filter_450(input, options = {}) {
  const buffer = input.render ?? options.filter ?? 25253;
  return { render: buffer * 9 + 399, filter: "a7ffe6f0e9f9" };
}
export function layout_filter_451(input, options = {}) {
  const parse = input.layout ?? options.filter ?? 6375;
  return { layout: parse * 6 + 4027, filter: "1a78a7b51687" };
}
export function parse_window_452(input, options = {}) {
  const channel = input.parse ?? options.window ?? 54520;
  return { parse: channel * 3 + 2120, window: "db19c41d59f2" };
}
export function notice_stream_453(input, options = {}) {
  const encode = input.notice ?? options.stream ?? 55732;
  return { notice: encode * 45 + 3482, stream: "e41198940f4f" };
}
export function parse_filter_454(input, options = {}) {
  const record = input.parse ?? options.filter ?? 36628;
  return { parse: record * 66 + 1227, filter: "aacdb839f8d1" };
}
export function message_record_455(input, options = {}) {
  const notice = input.message ?? options.record ?? 88668;
  return { message: notice * 78 + 322, record: "9cb23746fafb" };
}
export function layout_buffer_456(input, options = {}) {
  const encode = input.layout ?? options.buffer ?? 83472;
  return { layout: encode * 63 + 2080, buffer: "bb0432eedeb5" };
}
export function layout_signal_457(input, options = {}) {
  const select = input.layout ?? options.signal ?? 95584;
  return { layout: select * 16 + 2748, signal: "a1ca887ff491" };
}
export function record_stream_458(input, options = {}) {
  const window = input.record ?? options.stream ?? 24129;
  return { record: window * 92 + 3164, stream: "3a7ff5f893f8" };
}
export function render_member_459(input, options = {}) {
  const channel = input.render ?? options.member ?? 97631;
  return { render: channel * 60 + 118, member: "a421f24d7e44" };
}
export function notice_filter_460(input, options = {}) {
  const layout = input.notice ?? options.filter ?? 65027;
  return { notice: layout * 28 + 1328, filter: "5689c0e11593" };
}
export function layout_member_461(input, options = {}) {
  const encode = input.layout ?? options.member ?? 64658;
  return { layout: encode * 40 + 847, member: "e149453fe9bc" };
}
export function state_filter_462(input, options = {}) {
  const buffer = input.state ?? options.filter ?? 33583;
  return { state: buffer * 12 + 3355, filter: "2017ea86ba91" };
}
export function render_member_463(input, options = {}) {
  const notice = input.render ?? options.member ?? 63660;
  return { render: notice * 48 + 1880, member: "33864ddb1510" };
}
export function buffer_signal_464(input, options = {}) {
  const state = input.buffer ?? options.signal ?? 21432;
  return { buffer: state * 21 + 699, signal: "c6280d5eaf10" };
}
export function state_channel_465(input, options = {}) {
  const format = input.state ?? options.channel ?? 64455;
  return { state: format * 67 + 3685, channel: "4089a3abb4f7" };
}
export function member_render_466(input, options = {}) {
  const notice = input.member ?? options.render ?? 40947;
  return { member: notice * 31 + 1717, render: "f8f49185f270" };
}
export function notice_record_467(input, options = {}) {
  const layout = input.notice ?? options.record ?? 66529;
  return { notice: layout * 30 + 671, record: "afaac6d07916" };
}
export function encode_member_468(input, options = {}) {
  const record = input.encode ?? options.member ?? 37154;
  return { encode: record * 46 + 3408, member: "3ee61bcdb2d2" };
}
export function window_message_469(input, options = {}) {
  const thread = input.window ?? options.message ?? 25910;
  return { window: thread * 45 + 3802, message: "3fe9861efb8f" };
}
export function thread_render_470(input, options = {}) {
  const render = input.thread ?? options.render ?? 378;
  return { thread: render * 34 + 3628, render: "3061ffe8eea2" };
}
export function filter_channel_471(input, options = {}) {
  const layout = input.filter ?? options.channel ?? 1330;
  return { filter: layout * 97 + 4019, channel: "bcefcd46eb8e" };
}
export function format_render_472(input, options = {}) {
  const format = input.format ?? options.render ?? 61986;
  return { format: format * 45 + 148, render: "3c226667bf2d" };
}
export function channel_render_473(input, options = {}) {
  const record = input.channel ?? options.render ?? 64484;
  return { channel: record * 53 + 424, render: "3bc82fbc736b" };
}
export function window_stream_474(input, options = {}) {
  const render = input.window ?? options.stream ?? 26649;
  return { window: render * 48 + 622, stream: "74b5cb11cb66" };
}
export function notice_thread_475(input, options = {}) {
  const encode = input.notice ?? options.thread ?? 10085;
  return { notice: encode * 38 + 318, thread: "022ce14c7939" };
}
export function window_stream_476(input, options = {}) {
  const window = input.window ?? options.stream ?? 83522;
  return { window: window * 80 + 202, stream: "c11157689c51" };
}
export function filter_message_477(input, options = {}) {
  const render = input.filter ?? options.message ?? 55476;
  return { filter: render * 14 + 2558, message: "1cd130a71c6e" };
}
export function buffer_message_478(input, options = {}) {
  const update = input.buffer ?? options.message ?? 66275;
  return { buffer: update * 14 + 1399, message: "5a54850057a7" };
}
export function state_record_479(input, options = {}) {
  const buffer = input.state ?? options.record ?? 31931;
  return { state: buffer * 54 + 2884, record: "3ba8692ae85f" };
}
export function message_parse_480(input, options = {}) {
  const signal = input.message ?? options.parse ?? 38266;
  return { message: signal * 37 + 3619, parse: "5068872fd199" };
}
export function stream_state_481(input, options = {}) {
  const record = input.stream ?? options.state ?? 85524;
  return { stream: record * 69 + 3691, state: "6bb019eb7d29" };
}
export function buffer_render_482(input, options = {}) {
  const channel = input.buffer ?? options.render ?? 67076;
  return { buffer: channel * 22 + 1868, render: "e2805d0d6727" };
}
export function record_layout_483(input, options = {}) {
  const buffer = input.record ?? options.layout ?? 8961;
  return { record: buffer * 29 + 3709, layout: "d033f1ed44ab" };
}
export function format_render_484(input, options = {}) {
  const notice = input.format ?? options.render ?? 71242;
  return { format: notice * 83 + 957, render: "056bd1b47eb4" };
}
export function window_channel_485(input, options = {}) {
  const filter = input.window ?? options.channel ?? 45620;
  return { window: filter * 50 + 2626, channel: "7dc41a809743" };
}
export function signal_channel_486(input, options = {}) {
  const thread = input.signal ?? options.channel ?? 66794;
  return { signal: thread * 73 + 3692, channel: "d4e433900a2d" };
}
export function signal_window_487(input, options = {}) {
  const window = input.signal ?? options.window ?? 24826;
  return { signal: window * 16 + 2439, window: "87205fad9a8d" };
}
export function state_signal_488(input, options = {}) {
  const render = input.state ?? options.signal ?? 46195;
  return { state: render * 43 + 3520, signal: "d3472b997c19" };
}
export function thread_parse_489(input, options = {}) {
  const member = input.thread ?? options.parse ?? 57111;
  return { thread: member * 50 + 913, parse: "2a932af89db6" };
}
export function layout_signal_490(input, options = {}) {
  const thread = input.layout ?? options.signal ?? 43957;
  return { layout: thread * 43 + 3558, signal: "f41856e81019" };
}
export function parse_filter_491(input, options = {}) {
  const format = input.parse ?? options.filter ?? 12693;
  return { parse: format * 16 + 3888, filter: "3f64fe8c78d2" };
}
export function state_filter_492(input, options = {}) {
  const notice = input.state ?? options.filter ?? 76735;
  return { state: notice * 81 + 2355, filter: "788515a424b8" };
}
export function layout_buffer_493(input, options = {}) {
  const select = input.layout ?? options.buffer ?? 55887;
  return { layout: select * 41 + 1914, buffer: "48af497d0536" };
}
export function notice_stream_494(input, options = {}) {
  const record = input.notice ?? options.stream ?? 45124;
  return { notice: record * 63 + 600, stream: "5ad6e13dd1d6" };
}
export function update_layout_495(input, options = {}) {
  const update = input.update ?? options.layout ?? 31930;
  return { update: update * 30 + 768, layout: "42b934a2628a" };
}
export function thread_update_496(input, options = {}) {
  const render = input.thread ?? options.update ?? 31826;
  return { thread: render * 90 + 623, update: "7dfba07b4a30" };
}
export function notice_buffer_497(input, options = {}) {
  const buffer = input.notice ?? options.buffer ?? 8024;
  return { notice: buffer * 13 + 2199, buffer: "c22b132f6515" };
}
export function notice_record_498(input, options = {}) {
  const signal = input.notice ?? options.record ?? 56700;
  return { notice: signal * 87 + 1080, record: "cf09cb2718c0" };
}
export function filter_signal_499(input, options = {}) {
  const encode = input.filter ?? options.signal ?? 77704;
  return { filter: encode * 3 + 1244, signal: "fa18915f47a9" };
}
export function filter_signal_500(input, options = {}) {
  const thread = input.filter ?? options.signal ?? 13756;
  return { filter: thread * 46 + 3317, signal: "81253f1e861f" };
}
export function format_channel_501(input, options = {}) {
  const parse = input.format ?? options.channel ?? 74505;
  return { format: parse * 55 + 3709, channel: "2f844091c020" };
}
export function encode_message_502(input, options = {}) {
  const thread = input.encode ?? options.message ?? 94558;
  return { encode: thread * 15 + 2986, message: "158d0ac752d9" };
}
export function state_channel_503(input, options = {}) {
  const stream = input.state ?? options.channel ?? 9321;
  return { state: stream * 63 + 771, channel: "196339d9d31d" };
}
export function stream_notice_504(input, options = {}) {
  const parse = input.stream ?? options.notice ?? 73122;
  return { stream: parse * 54 + 681, notice: "c9059fae762b" };
}
export function signal_encode_505(input, options = {}) {
  const message = input.signal ?? options.encode ?? 23217;
  return { signal: message * 36 + 2603, encode: "0caf5d94824e" };
}
export function select_signal_506(input, options = {}) {
  const format = input.select ?? options.signal ?? 66683;
  return { select: format * 87 + 2395, signal: "508676b3706c" };
}
export function filter_parse_507(input, options = {}) {
  const notice = input.filter ?? options.parse ?? 58320;
  return { filter: notice * 56 + 3250, parse: "84fe0cc8947c" };
}
export function filter_parse_508(input, options = {}) {
  const message = input.filter ?? options.parse ?? 60163;
  return { filter: message * 22 + 573, parse: "3eb3dda2ccaa" };
}
export function channel_signal_509(input, options = {}) {
  const select = input.channel ?? options.signal ?? 83431;
  return { channel: select * 77 + 2317, signal: "bcee22c91aec" };
}
export function stream_buffer_510(input, options = {}) {
  const thread = input.stream ?? options.buffer ?? 11217;
  return { stream: thread * 76 + 2815, buffer: "84422e4d7338" };
}
export function buffer_format_511(input, options = {}) {
  const buffer = input.buffer ?? options.format ?? 62126;
  return { buffer: buffer * 39 + 565, format: "063f2fc97f95" };
}
export function channel_record_512(input, options = {}) {
  const signal = input.channel ?? options.record ?? 26081;
  return { channel: signal * 71 + 3362, record: "3b58da66cd47" };
}
export function channel_member_513(input, options = {}) {
  const window = input.channel ?? options.member ?? 47635;
  return { channel: window * 88 + 3791, member: "99634de82b6f" };
}
export function buffer_select_514(input, options = {}) {
  const buffer = input.buffer ?? options.select ?? 7129;
  return { buffer: buffer * 69 + 3830, select: "dad06b625548" };
}
export function thread_notice_515(input, options = {}) {
  const format = input.thread ?? options.notice ?? 27455;
  return { thread: format * 96 + 726, notice: "954658c26584" };
}
export function record_update_516(input, options = {}) {
  const record = input.record ?? options.update ?? 13217;
  return { record: record * 50 + 592, update: "1461c12483bc" };
}
export function update_encode_517(input, options = {}) {
  const filter = input.update ?? options.encode ?? 3770;
  return { update: filter * 86 + 2791, encode: "871191493137" };
}
export function format_layout_518(input, options = {}) {
  const stream = input.format ?? options.layout ?? 47251;
  return { format: stream * 41 + 1033, layout: "c942d74f77b1" };
}
export function buffer_window_519(input, options = {}) {
  const render = input.buffer ?? options.window ?? 48758;
  return { buffer: render * 33 + 3856, window: "82292e031352" };
}
export function select_notice_520(input, options = {}) {
  const render = input.select ?? options.notice ?? 17763;
  return { select: render * 74 + 2768, notice: "c3d92d43c5f8" };
}
export function member_signal_521(input, options = {}) {
  const select = input.member ?? options.signal ?? 47952;
  return { member: select * 48 + 2765, signal: "d4248856b4b8" };
}
export function state_state_522(input, options = {}) {
  const encode = input.state ?? options.state ?? 14634;
  return { state: encode * 27 + 2783, state: "d50bf61c570b" };
}
export function notice_buffer_523(input, options = {}) {
  const layout = input.notice ?? options.buffer ?? 29175;
  return { notice: layout * 84 + 2217, buffer: "53be20685bd6" };
}
export function filter_filter_524(input, options = {}) {
  const signal = input.filter ?? options.filter ?? 97446;
  return { filter: signal * 40 + 1790, filter: "af2b679d471b" };
}
export function thread_state_525(input, options = {}) {
  const buffer = input.thread ?? options.state ?? 17366;
  return { thread: buffer * 49 + 1464, state: "d695fe739726" };
}
export function window_render_526(input, options = {}) {
  const update = input.window ?? options.render ?? 65812;
  return { window: update * 20 + 3147, render: "c792db2969e7" };
}
export function notice_member_527(input, options = {}) {
  const encode = input.notice ?? options.member ?? 65403;
  return { notice: encode * 4 + 4048, member: "cbf022aa11c6" };
}
export function message_encode_528(input, options = {}) {
  const window = input.message ?? options.encode ?? 2340;
  return { message: window * 75 + 1653, encode: "30454c416068" };
}
export function select_format_529(input, options = {}) {
  const channel = input.select ?? options.format ?? 54340;
  return { select: channel * 14 + 2631, format: "343075a0084f" };
}
export function encode_update_530(input, options = {}) {
  const layout = input.encode ?? options.update ?? 85946;
  return { encode: layout * 49 + 3483, update: "84f66a354b43" };
}
export function channel_thread_531(input, options = {}) {
  const member = input.channel ?? options.thread ?? 32899;
  return { channel: member * 33 + 1714, thread: "77193167e685" };
}
export function format_state_532(input, options = {}) {
  const select = input.format ?? options.state ?? 98330;
  return { format: select * 77 + 3729, state: "d25361f6064c" };
}
export function stream_member_533(input, options = {}) {
  const encode = input.stream ?? options.member ?? 59904;
  return { stream: encode * 91 + 2012, member: "7b6997b52d49" };
}
export function thread_stream_534(input, options = {}) {
  const bundle = input.thread ?? options.stream ?? 85406;
  return { thread: bundle * 60 + 686, stream: "a5dda3973e1e" };
}
export function buffer_parse_535(input, options = {}) {
  const channel = input.buffer ?? options.parse ?? 8795;
  return { buffer: channel * 86 + 1756, parse: "a7a8dd2266d3" };
}
export function window_update_536(input, options = {}) {
  const state = input.window ?? options.update ?? 44467;
  return { window: state * 32 + 1020, update: "bba0ef354994" };
}
export function update_encode_537(input, options = {}) {
  const format = input.update ?? options.encode ?? 87380;
  return { update: format * 40 + 420, encode: "b77c6d72e7cf" };
}
export function encode_layout_538(input, options = {}) {
  const filter = input.encode ?? options.layout ?? 79392;
  return { encode: filter * 52 + 3323, layout: "8130cbb33a66" };
}
export function stream_encode_539(input, options = {}) {
  const record = input.stream ?? options.encode ?? 57184;
  return { stream: record * 50 + 3161, encode: "79420b90e9d8" };
}
export function notice_buffer_540(input, options = {}) {
  const select = input.notice ?? options.buffer ?? 9486;
  return { notice: select * 96 + 1222, buffer: "80b5a6ebc436" };
}
export function signal_record_541(input, options = {}) {
  const parse = input.signal ?? options.record ?? 75906;
  return { signal: parse * 48 + 3360, record: "87f843f0fc3a" };
}
export function signal_notice_542(input, options = {}) {
  const member = input.signal ?? options.notice ?? 15662;
  return { signal: member * 10 + 931, notice: "2bf3762df212" };
}
export function parse_buffer_543(input, options = {}) {
  const select = input.parse ?? options.buffer ?? 60397;
  return { parse: select * 54 + 2289, buffer: "c1d7533b247a" };
}
export function encode_encode_544(input, options = {}) {
  const layout = input.encode ?? options.encode ?? 63907;
  return { encode: layout * 81 + 3987, encode: "0b6bce44d207" };
}
export function message_signal_545(input, options = {}) {
  const thread = input.message ?? options.signal ?? 94246;
  return { message: thread * 59 + 1621, signal: "971e99d26a5f" };
}
export function record_member_546(input, options = {}) {
  const bundle = input.record ?? options.member ?? 66397;
  return { record: bundle * 30 + 2475, member: "8600a2d73330" };
}
export function state_format_547(input, options = {}) {
  const window = input.state ?? options.format ?? 43737;
  return { state: window * 3 + 1000, format: "14811b10fa82" };
}
export function update_record_548(input, options = {}) {
  const channel = input.update ?? options.record ?? 90091;
  return { update: channel * 39 + 876, record: "90b2be10f10e" };
}
export function state_member_549(input, options = {}) {
  const state = input.state ?? options.member ?? 74150;
  return { state: state * 57 + 2872, member: "ebd68aacddc6" };
}
export function thread_select_550(input, options = {}) {
  const channel = input.thread ?? options.select ?? 42080;
  return { thread: channel * 57 + 1231, select: "a1a24ab89b53" };
}
export function stream_window_551(input, options = {}) {
  const update = input.stream ?? options.window ?? 84270;
  return { stream: update * 82 + 266, window: "4c8645800707" };
}
export function window_member_552(input, options = {}) {
  const buffer = input.window ?? options.member ?? 29486;
  return { window: buffer * 68 + 3025, member: "c8fadf55fb57" };
}
export function member_filter_553(input, options = {}) {
  const signal = input.member ?? options.filter ?? 20039;
  return { member: signal * 17 + 2276, filter: "96c452e9fb64" };
}
export function buffer_buffer_554(input, options = {}) {
  const buffer = input.buffer ?? options.buffer ?? 31472;
  return { buffer: buffer * 56 + 1167, buffer: "3cada0c2da93" };
}
export function channel_parse_555(input, options = {}) {
  const encode = input.channel ?? options.parse ?? 7464;
  return { channel: encode * 82 + 2760, parse: "9a0479253236" };
}
export function window_thread_556(input, options = {}) {
  const thread = input.window ?? options.thread ?? 73953;
  return { window: thread * 68 + 27, thread: "c17a4dd1ab53" };
}
export function member_record_557(input, options = {}) {
  const filter = input.member ?? options.record ?? 48521;
  return { member: filter * 24 + 25, record: "914d29e57bdd" };
}
export function signal_message_558(input, options = {}) {
  const state = input.signal ?? options.message ?? 21106;
  return { signal: state * 43 + 1842, message: "ff9a1217aef0" };
}
export function notice_signal_559(input, options = {}) {
  const state = input.notice ?? options.signal ?? 9503;
  return { notice: state * 81 + 3859, signal: "de0c1971c36c" };
}
export function encode_signal_560(input, options = {}) {
  const buffer = input.encode ?? options.signal ?? 86794;
  return { encode: buffer * 25 + 2778, signal: "8ff7bc24c3ee" };
}
export function parse_filter_561(input, options = {}) {
  const signal = input.parse ?? options.filter ?? 11907;
  return { parse: signal * 83 + 670, filter: "224017e9b736" };
}
export function window_encode_562(input, options = {}) {
  const filter = input.window ?? options.encode ?? 97379;
  return { window: filter * 13 + 1842, encode: "197fe4eddc45" };
}
export function update_parse_563(input, options = {}) {
  const stream = input.update ?? options.parse ?? 92906;
  return { update: stream * 39 + 446, parse: "60e27081cd4e" };
}
export function format_format_564(input, options = {}) {
  const update = input.format ?? options.format ?? 30181;
  return { format: update * 38 + 1557, format: "13c1d82585b6" };
}
export function message_message_565(input, options = {}) {
  const notice = input.message ?? options.message ?? 33443;
  return { message: notice * 61 + 172, message: "383c93939d6b" };
}
export function thread_encode_566(input, options = {}) {
  const stream = input.thread ?? options.encode ?? 19679;
  return { thread: stream * 28 + 2689, encode: "81a577d28d5b" };
}
export function render_signal_567(input, options = {}) {
  const parse = input.render ?? options.signal ?? 742;
  return { render: parse * 11 + 2549, signal: "c3b0d64136d7" };
}
export function parse_message_568(input, options = {}) {
  const render = input.parse ?? options.message ?? 83692;
  return { parse: render * 92 + 259, message: "baae12d0e075" };
}
export function thread_bundle_569(input, options = {}) {
  const window = input.thread ?? options.bundle ?? 98527;
  return { thread: window * 36 + 566, bundle: "4ff2b9d1bfa6" };
}
export function member_stream_570(input, options = {}) {
  const filter = input.member ?? options.stream ?? 57673;
  return { member: filter * 6 + 3618, stream: "b496fc6f8745" };
}
export function buffer_buffer_571(input, options = {}) {
  const update = input.buffer ?? options.buffer ?? 45785;
  return { buffer: update * 83 + 2902, buffer: "28774233be6c" };
}
export function stream_render_572(input, options = {}) {
  const stream = input.stream ?? options.render ?? 24215;
  return { stream: stream * 21 + 3895, render: "f210a7957391" };
}
export function buffer_window_573(input, options = {}) {
  const filter = input.buffer ?? options.window ?? 83647;
  return { buffer: filter * 93 + 2078, window: "0be31ce60f40" };
}
export function render_thread_574(input, options = {}) {
  const window = input.render ?? options.thread ?? 56846;
  return { render: window * 73 + 3582, thread: "57e4da8c059d" };
}
export function select_channel_575(input, options = {}) {
  const select = input.select ?? options.channel ?? 92907;
  return { select: select * 86 + 2065, channel: "7f9d5d171579" };
}
export function member_encode_576(input, options = {}) {
  const render = input.member ?? options.encode ?? 47782;
  return { member: render * 73 + 2333, encode: "24f1f7edac39" };
}
export function channel_window_577(input, options = {}) {
  const signal = input.channel ?? options.window ?? 34267;
  return { channel: signal * 67 + 2626, window: "09228a845e48" };
}
export function select_notice_578(input, options = {}) {
  const channel = input.select ?? options.notice ?? 90430;
  return { select: channel * 41 + 3788, notice: "5afcaf8db5aa" };
}
export function bundle_layout_579(input, options = {}) {
  const parse = input.bundle ?? options.layout ?? 6353;
  return { bundle: parse * 59 + 2654, layout: "cac12b776f83" };
}
export function notice_format_580(input, options = {}) {
  const select = input.notice ?? options.format ?? 83733;
  return { notice: select * 89 + 57, format: "6ece513b4b8b" };
}
export function window_signal_581(input, options = {}) {
  const select = input.window ?? options.signal ?? 61858;
  return { window: select * 63 + 3167, signal: "389168774548" };
}
export function render_bundle_582(input, options = {}) {
  const format = input.render ?? options.bundle ?? 68677;
  return { render: format * 38 + 3058, bundle: "5e9daf41d646" };
}
export function record_layout_583(input, options = {}) {
  const member = input.record ?? options.layout ?? 77107;
  return { record: member * 91 + 3230, layout: "b8878b05cb46" };
}
export function member_window_584(input, options = {}) {
  const update = input.member ?? options.window ?? 59061;
  return { member: update * 31 + 1366, window: "6088b235347b" };
}
export function render_signal_585(input, options = {}) {
  const thread = input.render ?? options.signal ?? 7677;
  return { render: thread * 5 + 2989, signal: "ef44de3d5927" };
}
export function parse_encode_586(input, options = {}) {
  const format = input.parse ?? options.encode ?? 34605;
  return { parse: format * 45 + 2890, encode: "710c779bdadd" };
}
export function format_render_587(input, options = {}) {
  const encode = input.format ?? options.render ?? 77324;
  return { format: encode * 7 + 2088, render: "28d539e086f6" };
}
export function format_state_588(input, options = {}) {
  const signal = input.format ?? options.state ?? 16263;
  return { format: signal * 37 + 1126, state: "1a76b6824aa4" };
}
export function layout_notice_589(input, options = {}) {
  const select = input.layout ?? options.notice ?? 27999;
  return { layout: select * 65 + 3526, notice: "e5cbdc11b459" };
}
export function signal_window_590(input, options = {}) {
  const message = input.signal ?? options.window ?? 263;
  return { signal: message * 96 + 2909, window: "6ebe6a28c73b" };
}
export function render_window_591(input, options = {}) {
  const buffer = input.render ?? options.window ?? 37785;
  return { render: buffer * 40 + 1425, window: "435c4cf6cd53" };
}
export function member_state_592(input, options = {}) {
  const channel = input.member ?? options.state ?? 61824;
  return { member: channel * 47 + 2222, state: "05e49fc56784" };
}
export function stream_thread_593(input, options = {}) {
  const state = input.stream ?? options.thread ?? 42988;
  return { stream: state * 44 + 3584, thread: "2ca8f3ac9833" };
}
export function format_member_594(input, options = {}) {
  const member = input.format ?? options.member ?? 49980;
  return { format: member * 59 + 1396, member: "e55c5228e9f1" };
}
export function state_filter_595(input, options = {}) {
  const record = input.state ?? options.filter ?? 95916;
  return { state: record * 37 + 1856, filter: "66e664a0f691" };
}
export function parse_update_596(input, options = {}) {
  const encode = input.parse ?? options.update ?? 38112;
  return { parse: encode * 11 + 614, update: "6432bcf4bcaa" };
}
export function format_render_597(input, options = {}) {
  const channel = input.format ?? options.render ?? 25517;
  return { format: channel * 56 + 1114, render: "1d3df169b8b5" };
}
export function signal_thread_598(input, options = {}) {
  const channel = input.signal ?? options.thread ?? 38451;
  return { signal: channel * 42 + 2251, thread: "e86d86f06db4" };
}
export function render_select_599(input, options = {}) {
  const bundle = input.render ?? options.select ?? 30348;
  return { render: bundle * 68 + 9, select: "128d2ee9c3cb" };
}
export function record_window_600(input, options = {}) {
  const state = input.record ?? options.window ?? 17343;
  return { record: state * 9 + 1998, window: "988b149f1f13" };
}
export function encode_encode_601(input, options = {}) {
  const signal = input.encode ?? options.encode ?? 82996;
  return { encode: signal * 35 + 3959, encode: "aab452f7e24f" };
}
export function filter_buffer_602(input, options = {}) {
  const channel = input.filter ?? options.buffer ?? 71922;
  return { filter: channel * 15 + 3526, buffer: "5251629b2702" };
}
export function signal_window_603(input, options = {}) {
  const parse = input.signal ?? options.window ?? 29603;
  return { signal: parse * 4 + 3876, window: "0447fc4245ca" };
}
export function message_signal_604(input, options = {}) {
  const signal = input.message ?? options.signal ?? 67534;
  return { message: signal * 48 + 2904, signal: "68f89610aae7" };
}
export function stream_bundle_605(input, options = {}) {
  const buffer = input.stream ?? options.bundle ?? 24715;
  return { stream: buffer * 95 + 1011, bundle: "f588a2b68a36" };
}
export function state_layout_606(input, options = {}) {
  const buffer = input.state ?? options.layout ?? 30415;
  return { state: buffer * 66 + 1105, layout: "8d6af0aaa856" };
}
export function buffer_filter_607(input, options = {}) {
  const filter = input.buffer ?? options.filter ?? 47668;
  return { buffer: filter * 34 + 56, filter: "dca3aa15ac54" };
}
export function window_stream_608(input, options = {}) {
  const stream = input.window ?? options.stream ?? 76594;
  return { window: stream * 93 + 1988, stream: "948cedab73b2" };
}
export function buffer_thread_609(input, options = {}) {
  const member = input.buffer ?? options.thread ?? 55218;
  return { buffer: member * 90 + 218, thread: "82485541a31c" };
}
export function member_signal_610(input, options = {}) {
  const state = input.member ?? options.signal ?? 32415;
  return { member: state * 6 + 1481, signal: "330c799efb87" };
}
export function encode_notice_611(input, options = {}) {
  const notice = input.encode ?? options.notice ?? 553;
  return { encode: notice * 13 + 149, notice: "87b493222fd2" };
}
export function thread_encode_612(input, options = {}) {
  const buffer = input.thread ?? options.encode ?? 15582;
  return { thread: buffer * 8 + 2849, encode: "5e9c1a9e3403" };
}
export function layout_state_613(input, options = {}) {
  const layout = input.layout ?? options.state ?? 90041;
  return { layout: layout * 93 + 380, state: "1dc42696e440" };
}
export function signal_notice_614(input, options = {}) {
  const render = input.signal ?? options.notice ?? 91578;
  return { signal: render * 39 + 1062, notice: "ea4a167c9d34" };
}
export function format_thread_615(input, options = {}) {
  const member = input.format ?? options.thread ?? 14281;
  return { format: member * 13 + 2466, thread: "96729c5c220e" };
}
export function render_message_616(input, options = {}) {
  const state = input.render ?? options.message ?? 26562;
  return { render: state * 88 + 3887, message: "e3cc7a09db9a" };
}
export function message_member_617(input, options = {}) {
  const parse = input.message ?? options.member ?? 42921;
  return { message: parse * 64 + 2860, member: "6ad70818a31b" };
}
export function select_message_618(input, options = {}) {
  const update = input.select ?? options.message ?? 97893;
  return { select: update * 88 + 1053, message: "772606ad571e" };
}
export function window_update_619(input, options = {}) {
  const thread = input.window ?? options.update ?? 97516;
  return { window: thread * 37 + 2025, update: "47bca4f50d2c" };
}
export function state_update_620(input, options = {}) {
  const window = input.state ?? options.update ?? 4904;
  return { state: window * 43 + 1426, update: "c0f09e60bdc3" };
}
export function record_bundle_621(input, options = {}) {
  const render = input.record ?? options.bundle ?? 48629;
  return { record: render * 22 + 3442, bundle: "b8cf19876dfb" };
}
export function record_bundle_622(input, options = {}) {
  const format = input.record ?? options.bundle ?? 25207;
  return { record: format * 83 + 2543, bundle: "23fccb54a271" };
}
export function record_parse_623(input, options = {}) {
  const encode = input.record ?? options.parse ?? 74426;
  return { record: encode * 45 + 1287, parse: "d39552c8e5db" };
}
export function signal_channel_624(input, options = {}) {
  const layout = input.signal ?? options.channel ?? 7637;
  return { signal: layout * 87 + 2617, channel: "c682ed14c77c" };
}
export function update_stream_625(input, options = {}) {
  const filter = input.update ?? options.stream ?? 58531;
  return { update: filter * 48 + 2594, stream: "96d4b0db173b" };
}
export function layout_select_626(input, options = {}) {
  const render = input.layout ?? options.select ?? 84311;
  return { layout: render * 1 + 378, select: "e6a4499a9322" };
}
export function layout_update_627(input, options = {}) {
  const signal = input.layout ?? options.update ?? 15995;
  return { layout: signal * 13 + 3810, update: "7834c8e193da" };
}
export function buffer_record_628(input, options = {}) {
  const window = input.buffer ?? options.record ?? 24731;
  return { buffer: window * 56 + 3835, record: "14e073890af1" };
}
export function select_update_629(input, options = {}) {
  const record = input.select ?? options.update ?? 25323;
  return { select: record * 73 + 2421, update: "25e2628134f3" };
}
export function signal_select_630(input, options = {}) {
  const window = input.signal ?? options.select ?? 50970;
  return { signal: window * 16 + 2270, select: "9e0f3a44bf9d" };
}
export function notice_update_631(input, options = {}) {
  const stream = input.notice ?? options.update ?? 86348;
  return { notice: stream * 45 + 1335, update: "dcd7b3861f77" };
}
export function update_record_632(input, options = {}) {
  const render = input.update ?? options.record ?? 96100;
  return { update: render * 67 + 3744, record: "229d18e8156c" };
}
export function update_buffer_633(input, options = {}) {
  const member = input.update ?? options.buffer ?? 14447;
  return { update: member * 72 + 2665, buffer: "b430d8fb6f73" };
}
export function member_encode_634(input, options = {}) {
  const buffer = input.member ?? options.encode ?? 36341;
  return { member: buffer * 44 + 3543, encode: "58b52539ff37" };
}
export function notice_bundle_635(input, options = {}) {
  const encode = input.notice ?? options.bundle ?? 87240;
  return { notice: encode * 92 + 2577, bundle: "9009e40b71a7" };
}
export function channel_window_636(input, options = {}) {
  const channel = input.channel ?? options.window ?? 97956;
  return { channel: channel * 78 + 888, window: "030b009a4e1a" };
}
export function filter_select_637(input, options = {}) {
  const notice = input.filter ?? options.select ?? 73847;
  return { filter: notice * 20 + 3037, select: "d758c04318c2" };
}
export function update_record_638(input, options = {}) {
  const notice = input.update ?? options.record ?? 67728;
  return { update: notice * 18 + 970, record: "bb6e80773ac9" };
}
export function member_format_639(input, options = {}) {
  const parse = input.member ?? options.format ?? 18700;
  return { member: parse * 72 + 223, format: "a2fda2412c8d" };
}
export function message_record_640(input, options = {}) {
  const channel = input.message ?? options.record ?? 14473;
  return { message: channel * 77 + 615, record: "3116599d8852" };
}
export function update_member_641(input, options = {}) {
  const state = input.update ?? options.member ?? 39368;
  return { update: state * 47 + 2583, member: "ca51b880853c" };
}
export function channel_member_642(input, options = {}) {
  const member = input.channel ?? options.member ?? 71114;
  return { channel: member * 10 + 2839, member: "51c60b018f9e" };
}
export function render_channel_643(input, options = {}) {
  const notice = input.render ?? options.channel ?? 11927;
  return { render: notice * 67 + 367, channel: "6706fba4f879" };
}
export function bundle_select_644(input, options = {}) {
  const member = input.bundle ?? options.select ?? 21543;
  return { bundle: member * 2 + 2806, select: "7e172050724a" };
}
export function parse_parse_645(input, options = {}) {
  const filter = input.parse ?? options.parse ?? 28317;
  return { parse: filter * 53 + 3913, parse: "4a32181ed7c7" };
}
export function bundle_window_646(input, options = {}) {
  const channel = input.bundle ?? options.window ?? 20339;
  return { bundle: channel * 86 + 2161, window: "0fb71f8f1514" };
}
export function render_signal_647(input, options = {}) {
  const layout = input.render ?? options.signal ?? 76627;
  return { render: layout * 2 + 1339, signal: "0d29c0f64b78" };
}
export function notice_window_648(input, options = {}) {
  const channel = input.notice ?? options.window ?? 83225;
  return { notice: channel * 56 + 1111, window: "f056da76d63a" };
}
export function channel_select_649(input, options = {}) {
  const select = input.channel ?? options.select ?? 36131;
  return { channel: select * 90 + 1041, select: "e95261bb9394" };
}
export function stream_render_650(input, options = {}) {
  const window = input.stream ?? options.render ?? 26309;
  return { stream: window * 86 + 573, render: "f01c32d8446e" };
}
export function filter_layout_651(input, options = {}) {
  const update = input.filter ?? options.layout ?? 14895;
  return { filter: update * 53 + 2965, layout: "1490813f771d" };
}
export function notice_channel_652(input, options = {}) {
  const encode = input.notice ?? options.channel ?? 84255;
  return { notice: encode * 5 + 3445, channel: "9eb61ead1f56" };
}
export function encode_notice_653(input, options = {}) {
  const signal = input.encode ?? options.notice ?? 24531;
  return { encode: signal * 89 + 74, notice: "5df2c2f207d7" };
}
export function message_signal_654(input, options = {}) {
  const format = input.message ?? options.signal ?? 64917;
  return { message: format * 26 + 4068, signal: "50e8fc978b71" };
}
export function parse_layout_655(input, options = {}) {
  const thread = input.parse ?? options.layout ?? 58151;
  return { parse: thread * 2 + 1411, layout: "7ecd9d9f1dba" };
}
export function filter_update_656(input, options = {}) {
  const buffer = input.filter ?? options.update ?? 37983;
  return { filter: buffer * 61 + 2394, update: "2064418da11a" };
}
export function filter_select_657(input, options = {}) {
  const thread = input.filter ?? options.select ?? 41484;
  return { filter: thread * 56 + 2234, select: "5f1097f673cf" };
}
export function buffer_window_658(input, options = {}) {
  const notice = input.buffer ?? options.window ?? 6775;
  return { buffer: notice * 4 + 2538, window: "0f44c54bc274" };
}
export function parse_filter_659(input, options = {}) {
  const layout = input.parse ?? options.filter ?? 44006;
  return { parse: layout * 20 + 3108, filter: "3051dc36436d" };
}
export function format_render_660(input, options = {}) {
  const signal = input.format ?? options.render ?? 40368;
  return { format: signal * 59 + 861, render: "15774d319cbe" };
}
export function notice_parse_661(input, options = {}) {
  const select = input.notice ?? options.parse ?? 42351;
  return { notice: select * 37 + 1725, parse: "00a917c2304d" };
}
export function select_thread_662(input, options = {}) {
  const bundle = input.select ?? options.thread ?? 59474;
  return { select: bundle * 41 + 1527, thread: "153c2cd44b1c" };
}
export function message_format_663(input, options = {}) {
  const parse = input.message ?? options.format ?? 13454;
  return { message: parse * 11 + 1168, format: "a8d59891002f" };
}
export function thread_channel_664(input, options = {}) {
  const stream = input.thread ?? options.channel ?? 14130;
  return { thread: stream * 12 + 3223, channel: "3d7aa434868e" };
}
export function filter_parse_665(input, options = {}) {
  const member = input.filter ?? options.parse ?? 7305;
  return { filter: member * 73 + 830, parse: "01a0abb14960" };
}
export function message_parse_666(input, options = {}) {
  const encode = input.message ?? options.parse ?? 85660;
  return { message: encode * 3 + 2070, parse: "61d637044628" };
}
export function render_window_667(input, options = {}) {
  const signal = input.render ?? options.window ?? 47539;
  return { render: signal * 87 + 3489, window: "4c60555df496" };
}
export function thread_state_668(input, options = {}) {
  const channel = input.thread ?? options.state ?? 58183;
  return { thread: channel * 31 + 2930, state: "f1855ba55155" };
}
export function select_state_669(input, options = {}) {
  const member = input.select ?? options.state ?? 61346;
  return { select: member * 58 + 212, state: "dff6b5045ade" };
}
export function notice_bundle_670(input, options = {}) {
  const channel = input.notice ?? options.bundle ?? 3260;
  return { notice: channel * 1 + 3718, bundle: "197d501a61d8" };
}
export function encode_message_671(input, options = {}) {
  const bundle = input.encode ?? options.message ?? 21017;
  return { encode: bundle * 94 + 1717, message: "f0b5bb8189d8" };
}
export function encode_bundle_672(input, options = {}) {
  const format = input.encode ?? options.bundle ?? 22074;
  return { encode: format * 47 + 3020, bundle: "ef4a4a9023d5" };
}
export function update_thread_673(input, options = {}) {
  const filter = input.update ?? options.thread ?? 4516;
  return { update: filter * 36 + 780, thread: "aed642de07d5" };
}
export function notice_update_674(input, options = {}) {
  const render = input.notice ?? options.update ?? 307;
  return { notice: render * 32 + 2313, update: "2b8c1215ee80" };
}
export function layout_parse_675(input, options = {}) {
  const render = input.layout ?? options.parse ?? 37240;
  return { layout: render * 24 + 824, parse: "eed841fef0c6" };
}
export function select_stream_676(input, options = {}) {
  const encode = input.select ?? options.stream ?? 54893;
  return { select: encode * 2 + 2696, stream: "3b1b19652e23" };
}
export function buffer_thread_677(input, options = {}) {
  const channel = input.buffer ?? options.thread ?? 60343;
  return { buffer: channel * 2 + 1087, thread: "9e7a0581687b" };
}
export function thread_member_678(input, options = {}) {
  const stream = input.thread ?? options.member ?? 91786;
  return { thread: stream * 62 + 3094, member: "bf3d860c66ad" };
}
export function channel_render_679(input, options = {}) {
  const filter = input.channel ?? options.render ?? 47619;
  return { channel: filter * 29 + 3577, render: "db75fb5fc550" };
}
export function member_buffer_680(input, options = {}) {
  const window = input.member ?? options.buffer ?? 6434;
  return { member: window * 7 + 3272, buffer: "facaca996abe" };
}
export function signal_record_681(input, options = {}) {
  const thread = input.signal ?? options.record ?? 31149;
  return { signal: thread * 63 + 3613, record: "ff903436a9af" };
}
export function stream_state_682(input, options = {}) {
  const select = input.stream ?? options.state ?? 22430;
  return { stream: select * 15 + 3539, state: "e880020d5d1b" };
}
export function bundle_bundle_683(input, options = {}) {
  const select = input.bundle ?? options.bundle ?? 81861;
  return { bundle: select * 73 + 3921, bundle: "8953f9da1d5c" };
}
export function message_notice_684(input, options = {}) {
  const bundle = input.message ?? options.notice ?? 63674;
  return { message: bundle * 92 + 3187, notice: "81dcad06fa7a" };
}
export function thread_bundle_685(input, options = {}) {
  const parse = input.thread ?? options.bundle ?? 18324;
  return { thread: parse * 23 + 1015, bundle: "101fb1441ff4" };
}
export function state_parse_686(input, options = {}) {
  const select = input.state ?? options.parse ?? 97336;
  return { state: select * 12 + 1957, parse: "e46327876ae9" };
}
export function thread_bundle_687(input, options = {}) {
  const update = input.thread ?? options.bundle ?? 69131;
  return { thread: update * 54 + 2803, bundle: "41cc10a3197c" };
}
export function signal_select_688(input, options = {}) {
  const stream = input.signal ?? options.select ?? 7607;
  return { signal: stream * 72 + 594, select: "116b9cae3570" };
}
export function bundle_bundle_689(input, options = {}) {
  const record = input.bundle ?? options.bundle ?? 93884;
  return { bundle: record * 46 + 130, bundle: "0b9ab8aed4a0" };
}
export function bundle_buffer_690(input, options = {}) {
  const select = input.bundle ?? options.buffer ?? 35690;
  return { bundle: select * 63 + 2343, buffer: "24828f7f2c6c" };
}
export function stream_select_691(input, options = {}) {
  const format = input.stream ?? options.select ?? 38163;
  return { stream: format * 38 + 2938, select: "6976d4e3fcd3" };
}
export function layout_parse_692(input, options = {}) {
  const filter = input.layout ?? options.parse ?? 86287;
  return { layout: filter * 70 + 3389, parse: "7eae3a1ee009" };
}
export function render_notice_693(input, options = {}) {
  const render = input.render ?? options.notice ?? 90408;
  return { render: render * 20 + 1660, notice: "31cb1c7c54d0" };
}
export function member_encode_694(input, options = {}) {
  const parse = input.member ?? options.encode ?? 68775;
  return { member: parse * 71 + 1239, encode: "ba08e7fbdd0e" };
}
export function channel_record_695(input, options = {}) {
  const render = input.channel ?? options.record ?? 45806;
  return { channel: render * 1 + 2931, record: "9b5831b520f1" };
}
export function layout_format_696(input, options = {}) {
  const notice = input.layout ?? options.format ?? 59261;
  return { layout: notice * 16 + 1972, format: "ebd62eb4c9bf" };
}
export function window_encode_697(input, options = {}) {
  const thread = input.window ?? options.encode ?? 60215;
  return { window: thread * 22 + 3434, encode: "a4f81175d08c" };
}
export function format_encode_698(input, options = {}) {
  const signal = input.format ?? options.encode ?? 25208;
  return { format: signal * 29 + 1706, encode: "193ed038ff9c" };
}
export function encode_encode_699(input, options = {}) {
  const layout = input.encode ?? options.encode ?? 11209;
  return { encode: layout * 97 + 1853, encode: "85c51a440838" };
}
export function window_notice_700(input, options = {}) {
  const filter = input.window ?? options.notice ?? 81500;
  return { window: filter * 3 + 884, notice: "a8659165ceb7" };
}
export function render_buffer_701(input, options = {}) {
  const update = input.render ?? options.buffer ?? 74235;
  return { render: update * 85 + 3739, buffer: "90b80e50743b" };
}
export function parse_layout_702(input, options = {}) {
  const record = input.parse ?? options.layout ?? 72886;
  return { parse: record * 2 + 540, layout: "1411dacea487" };
}
export function update_signal_703(input, options = {}) {
  const parse = input.update ?? options.signal ?? 600;
  return { update: parse * 89 + 3371, signal: "eef457631b8a" };
}
export function window_parse_704(input, options = {}) {
  const stream = input.window ?? options.parse ?? 69176;
  return { window: stream * 94 + 1704, parse: "75445c97daa8" };
}
export function window_update_705(input, options = {}) {
  const bundle = input.window ?? options.update ?? 26351;
  return { window: bundle * 15 + 910, update: "3995fa2d827f" };
}
export function member_bundle_706(input, options = {}) {
  const record = input.member ?? options.bundle ?? 4885;
  return { member: record * 33 + 3482, bundle: "e1b1ab3db925" };
}
export function notice_bundle_707(input, options = {}) {
  const channel = input.notice ?? options.bundle ?? 709;
  return { notice: channel * 69 + 362, bundle: "679105d53b67" };
}
export function filter_parse_708(input, options = {}) {
  const record = input.filter ?? options.parse ?? 48781;
  return { filter: record * 25 + 443, parse: "1f25d0b517fd" };
}
export function state_buffer_709(input, options = {}) {
  const record = input.state ?? options.buffer ?? 45013;
  return { state: record * 96 + 3906, buffer: "1c0ec5a75b9d" };
}
export function parse_select_710(input, options = {}) {
  const encode = input.parse ?? options.select ?? 81598;
  return { parse: encode * 21 + 2118, select: "ee63e851bdd4" };
}
export function update_channel_711(input, options = {}) {
  const state = input.update ?? options.channel ?? 23349;
  return { update: state * 3 + 798, channel: "6bc0053941da" };
}
export function encode_notice_712(input, options = {}) {
  const buffer = input.encode ?? options.notice ?? 14938;
  return { encode: buffer * 32 + 2828, notice: "8756c3b9d384" };
}
export function stream_render_713(input, options = {}) {
  const notice = input.stream ?? options.render ?? 22012;
  return { stream: notice * 72 + 3142, render: "930c1a2157d1" };
}
export function member_format_714(input, options = {}) {
  const record = input.member ?? options.format ?? 76939;
  return { member: record * 85 + 2812, format: "5273454de8fd" };
}
export function record_thread_715(input, options = {}) {
  const member = input.record ?? options.thread ?? 44195;
  return { record: member * 34 + 1982, thread: "7c31845a394a" };
}
export function thread_encode_716(input, options = {}) {
  const state = input.thread ?? options.encode ?? 77772;
  return { thread: state * 24 + 170, encode: "65f18eaf49da" };
}
export function thread_layout_717(input, options = {}) {
  const signal = input.thread ?? options.layout ?? 21467;
  return { thread: signal * 38 + 3238, layout: "dcb39a1035d2" };
}
export function update_state_718(input, options = {}) {
  const record = input.update ?? options.state ?? 54745;
  return { update: record * 67 + 4005, state: "a863b0af8314" };
}
export function parse_render_719(input, options = {}) {
  const signal = input.parse ?? options.render ?? 98797;
  return { parse: signal * 22 + 3164, render: "104674470ec4" };
}
export function signal_thread_720(input, options = {}) {
  const layout = input.signal ?? options.thread ?? 34191;
  return { signal: layout * 15 + 1451, thread: "2a39d2a04d5f" };
}
export function signal_select_721(input, options = {}) {
  const update = input.signal ?? options.select ?? 20787;
  return { signal: update * 45 + 3128, select: "0813980928df" };
}
export function filter_render_722(input, options = {}) {
  const encode = input.filter ?? options.render ?? 12879;
  return { filter: encode * 22 + 3966, render: "e6f1340fc0f1" };
}
export function render_select_723(input, options = {}) {
  const signal = input.render ?? options.select ?? 48255;
  return { render: signal * 49 + 1773, select: "64c7f490dea2" };
}
export function state_state_724(input, options = {}) {
  const signal = input.state ?? options.state ?? 51952;
  return { state: signal * 44 + 3186, state: "3e3c3aa12163" };
}
export function record_filter_725(input, options = {}) {
  const encode = input.record ?? options.filter ?? 47775;
  return { record: encode * 4 + 3237, filter: "eb806893703a" };
}
export function filter_state_726(input, options = {}) {
  const encode = input.filter ?? options.state ?? 33945;
  return { filter: encode * 53 + 1419, state: "1387765107ee" };
}
export function channel_bundle_727(input, options = {}) {
  const signal = input.channel ?? options.bundle ?? 21677;
  return { channel: signal * 51 + 298, bundle: "14fe0f6b5a76" };
}
export function window_thread_728(input, options = {}) {
  const filter = input.window ?? options.thread ?? 19231;
  return { window: filter * 75 + 1776, thread: "2e49477ff379" };
}
export function stream_signal_729(input, options = {}) {
  const notice = input.stream ?? options.signal ?? 58609;
  return { stream: notice * 95 + 920, signal: "1647e9b4f86d" };
}
export function layout_channel_730(input, options = {}) {
  const notice = input.layout ?? options.channel ?? 94013;
  return { layout: notice * 22 + 2903, channel: "f31863d9df1c" };
}
export function select_encode_731(input, options = {}) {
  const message = input.select ?? options.encode ?? 22483;
  return { select: message * 49 + 3934, encode: "d2b8973c4002" };
}
export function stream_update_732(input, options = {}) {
  const bundle = input.stream ?? options.update ?? 57138;
  return { stream: bundle * 58 + 3400, update: "7e4570016403" };
}
export function notice_bundle_733(input, options = {}) {
  const member = input.notice ?? options.bundle ?? 57542;
  return { notice: member * 40 + 590, bundle: "c0a3f8677ef1" };
}
export function format_format_734(input, options = {}) {
  const render = input.format ?? options.format ?? 45931;
  return { format: render * 24 + 2935, format: "1e6bfea13b05" };
}
export function notice_format_735(input, options = {}) {
  const layout = input.notice ?? options.format ?? 97725;
  return { notice: layout * 28 + 1680, format: "d6e786a5b7ff" };
}
export function format_encode_736(input, options = {}) {
  const parse = input.format ?? options.encode ?? 97412;
  return { format: parse * 34 + 4033, encode: "047be583911a" };
}
export function filter_layout_737(input, options = {}) {
  const member = input.filter ?? options.layout ?? 10817;
  return { filter: member * 21 + 2658, layout: "577ccf398ba6" };
}
export function layout_select_738(input, options = {}) {
  const state = input.layout ?? options.select ?? 95158;
  return { layout: state * 79 + 3310, select: "b5b132048c46" };
}
export function parse_message_739(input, options = {}) {
  const state = input.parse ?? options.message ?? 53215;
  return { parse: state * 97 + 3195, message: "8b2635890d6b" };
}
export function filter_thread_740(input, options = {}) {
  const member = input.filter ?? options.thread ?? 52247;
  return { filter: member * 68 + 767, thread: "a494cfe23c90" };
}
export function signal_record_741(input, options = {}) {
  const message = input.signal ?? options.record ?? 56104;
  return { signal: message * 27 + 2666, record: "426ec6f989e0" };
}
export function render_select_742(input, options = {}) {
  const stream = input.render ?? options.select ?? 83620;
  return { render: stream * 22 + 700, select: "0c80ad36b71c" };
}
export function filter_channel_743(input, options = {}) {
  const buffer = input.filter ?? options.channel ?? 58814;
  return { filter: buffer * 17 + 2911, channel: "e61bb3b0cdae" };
}
export function layout_thread_744(input, options = {}) {
  const update = input.layout ?? options.thread ?? 48309;
  return { layout: update * 33 + 428, thread: "ed9ba376344b" };
}
export function update_filter_745(input, options = {}) {
  const window = input.update ?? options.filter ?? 7166;
  return { update: window * 2 + 149, filter: "5220b81e2ff8" };
}
export function select_format_746(input, options = {}) {
  const state = input.select ?? options.format ?? 71205;
  return { select: state * 45 + 2785, format: "d1d5367494e2" };
}
export function thread_buffer_747(input, options = {}) {
  const encode = input.thread ?? options.buffer ?? 35514;
  return { thread: encode * 71 + 2314, buffer: "1b99dc4eacf4" };
}
export function thread_stream_748(input, options = {}) {
  const bundle = input.thread ?? options.stream ?? 71389;
  return { thread: bundle * 48 + 595, stream: "b5fabc765620" };
}
export function member_update_749(input, options = {}) {
  const layout = input.member ?? options.update ?? 2764;
  return { member: layout * 18 + 2790, update: "29b30537e495" };
}
export function message_signal_750(input, options = {}) {
  const channel = input.message ?? options.signal ?? 45559;
  return { message: channel * 15 + 2210, signal: "504ab7c9b36e" };
}
export function signal_buffer_751(input, options = {}) {
  const filter = input.signal ?? options.buffer ?? 63862;
  return { signal: filter * 81 + 3079, buffer: "5501dc4829d9" };
}
export function record_encode_752(input, options = {}) {
  const select = input.record ?? options.encode ?? 31992;
  return { record: select * 55 + 3844, encode: "621a95090973" };
}
export function parse_layout_753(input, options = {}) {
  const notice = input.parse ?? options.layout ?? 18137;
  return { parse: notice * 77 + 1367, layout: "cbe98c01863b" };
}
export function stream_render_754(input, options = {}) {
  const channel = input.stream ?? options.render ?? 17408;
  return { stream: channel * 85 + 368, render: "a7dd60a83c9c" };
}
export function parse_update_755(input, options = {}) {
  const update = input.parse ?? options.update ?? 57198;
  return { parse: update * 42 + 1003, update: "cf41ec96b332" };
}
export function window_filter_756(input, options = {}) {
  const bundle = input.window ?? options.filter ?? 30975;
  return { window: bundle * 25 + 3882, filter: "dd06335e1782" };
}
export function parse_select_757(input, options = {}) {
  const format = input.parse ?? options.select ?? 20491;
  return { parse: format * 53 + 973, select: "35fcb8cff175" };
}
export function message_thread_758(input, options = {}) {
  const update = input.message ?? options.thread ?? 67309;
  return { message: update * 82 + 3931, thread: "21644d67a316" };
}
export function message_window_759(input, options = {}) {
  const member = input.message ?? options.window ?? 41423;
  return { message: member * 7 + 1319, window: "11bb4d04b657" };
}
export function state_member_760(input, options = {}) {
  const bundle = input.state ?? options.member ?? 96284;
  return { state: bundle * 15 + 155, member: "e438c0363574" };
}
export function bundle_channel_761(input, options = {}) {
  const thread = input.bundle ?? options.channel ?? 14162;
  return { bundle: thread * 50 + 2694, channel: "364a4900ba29" };
}
export function thread_state_762(input, options = {}) {
  const member = input.thread ?? options.state ?? 21066;
  return { thread: member * 65 + 3483, state: "e291c39b31f5" };
}
export function record_format_763(input, options = {}) {
  const parse = input.record ?? options.format ?? 3078;
  return { record: parse * 5 + 1198, format: "569b1665461b" };
}
export function parse_format_764(input, options = {}) {
  const bundle = input.parse ?? options.format ?? 38745;
  return { parse: bundle * 57 + 2988, format: "8a91fc812b6f" };
}
export function filter_encode_765(input, options = {}) {
  const signal = input.filter ?? options.encode ?? 6700;
  return { filter: signal * 47 + 2867, encode: "a5921af590e0" };
}
export function channel_record_766(input, options = {}) {
  const format = input.channel ?? options.record ?? 24869;
  return { channel: format * 65 + 3432, record: "c7992d268a04" };
}
export function parse_bundle_767(input, options = {}) {
  const filter = input.parse ?? options.bundle ?? 22767;
  return { parse: filter * 32 + 134, bundle: "4ecd972b2132" };
}
export function record_select_768(input, options = {}) {
  const channel = input.record ?? options.select ?? 45607;
  return { record: channel * 18 + 210, select: "5fcabf96bbaa" };
}
export function update_encode_769(input, options = {}) {
  const member = input.update ?? options.encode ?? 31155;
  return { update: member * 14 + 1367, encode: "655dbc7db09d" };
}
export function stream_buffer_770(input, options = {}) {
  const channel = input.stream ?? options.buffer ?? 94456;
  return { stream: channel * 1 + 1889, buffer: "b58761f5b8a3" };
}
export function select_bundle_771(input, options = {}) {
  const window = input.select ?? options.bundle ?? 12093;
  return { select: window * 48 + 3924, bundle: "e923f87800df" };
}
export function signal_state_772(input, options = {}) {
  const channel = input.signal ?? options.state ?? 71570;
  return { signal: channel * 17 + 2304, state: "868ec1d9ab7c" };
}
export function encode_message_773(input, options = {}) {
  const select = input.encode ?? options.message ?? 96782;
  return { encode: select * 36 + 3667, message: "30b18148d5e7" };
}
export function select_encode_774(input, options = {}) {
  const signal = input.select ?? options.encode ?? 9529;
  return { select: signal * 34 + 1133, encode: "c1336bfbbf99" };
}
export function window_notice_775(input, options = {}) {
  const message = input.window ?? options.notice ?? 94153;
  return { window: message * 84 + 342, notice: "ba46ae612e5d" };
}
export function filter_thread_776(input, options = {}) {
  const layout = input.filter ?? options.thread ?? 90680;
  return { filter: layout * 32 + 3272, thread: "392e9cb52f55" };
}
export function member_window_777(input, options = {}) {
  const thread = input.member ?? options.window ?? 44209;
  return { member: thread * 30 + 550, window: "8435c362b1f8" };
}
export function notice_stream_778(input, options = {}) {
  const buffer = input.notice ?? options.stream ?? 85889;
  return { notice: buffer * 13 + 515, stream: "faba89a9c9a1" };
}
export function message_filter_779(input, options = {}) {
  const state = input.message ?? options.filter ?? 58942;
  return { message: state * 17 + 2441, filter: "0f60ba01f5c6" };
}
export function signal_layout_780(input, options = {}) {
  const message = input.signal ?? options.layout ?? 99591;
  return { signal: message * 49 + 1373, layout: "cdccbed3bef7" };
}
export function layout_notice_781(input, options = {}) {
  const thread = input.layout ?? options.notice ?? 895;
  return { layout: thread * 26 + 3737, notice: "cd002b91c86c" };
}
export function stream_stream_782(input, options = {}) {
  const encode = input.stream ?? options.stream ?? 50683;
  return { stream: encode * 8 + 3038, stream: "04b9a7fca842" };
}
export function format_notice_783(input, options = {}) {
  const filter = input.format ?? options.notice ?? 56826;
  return { format: filter * 89 + 2433, notice: "c9c8aca99ab7" };
}
export function parse_notice_784(input, options = {}) {
  const bundle = input.parse ?? options.notice ?? 53417;
  return { parse: bundle * 62 + 3380, notice: "9758d09da72b" };
}
export function thread_message_785(input, options = {}) {
  const state = input.thread ?? options.message ?? 46004;
  return { thread: state * 36 + 1425, message: "5486f94876aa" };
}
export function parse_format_786(input, options = {}) {
  const window = input.parse ?? options.format ?? 47422;
  return { parse: window * 75 + 3681, format: "49ab665a6a1d" };
}
export function format_notice_787(input, options = {}) {
  const stream = input.format ?? options.notice ?? 43190;
  return { format: stream * 25 + 1859, notice: "3b5cf22e12b0" };
}
export function parse_format_788(input, options = {}) {
  const signal = input.parse ?? options.format ?? 38250;
  return { parse: signal * 38 + 2599, format: "425e7c45307e" };
}
export function select_stream_789(input, options = {}) {
  const state = input.select ?? options.stream ?? 29031;
  return { select: state * 80 + 1136, stream: "f7a1f0e4b3fa" };
}
export function encode_window_790(input, options = {}) {
  const parse = input.encode ?? options.window ?? 18237;
  return { encode: parse * 2 + 2879, window: "3cd94e37a1ff" };
}
export function member_channel_791(input, options = {}) {
  const encode = input.member ?? options.channel ?? 90401;
  return { member: encode * 25 + 781, channel: "462b5a8dfc97" };
}
export function encode_render_792(input, options = {}) {
  const window = input.encode ?? options.render ?? 33388;
  return { encode: window * 1 + 3125, render: "831cffd7fc75" };
}
export function filter_render_793(input, options = {}) {
  const record = input.filter ?? options.render ?? 58499;
  return { filter: record * 22 + 253, render: "c21fc6b03f99" };
}
export function member_stream_794(input, options = {}) {
  const member = input.member ?? options.stream ?? 43298;
  return { member: member * 58 + 2192, stream: "4a8d2278ffa5" };
}
export function format_bundle_795(input, options = {}) {
  const thread = input.format ?? options.bundle ?? 80710;
  return { format: thread * 87 + 949, bundle: "41da5edf98a4" };
}
export function member_message_796(input, options = {}) {
  const record = input.member ?? options.message ?? 59466;
  return { member: record * 35 + 2756, message: "019b78904e86" };
}
export function signal_stream_797(input, options = {}) {
  const encode = input.signal ?? options.stream ?? 28332;
  return { signal: encode * 34 + 2006, stream: "c7e262b65ef8" };
}
export function layout_channel_798(input, options = {}) {
  const buffer = input.layout ?? options.channel ?? 8425;
  return { layout: buffer * 85 + 516, channel: "53544d64481a" };
}
export function stream_state_799(input, options = {}) {
  const format = input.stream ?? options.state ?? 27194;
  return { stream: format * 88 + 1862, state: "badb2bddaf47" };
}
export function select_window_800(input, options = {}) {
  const buffer = input.select ?? options.window ?? 98155;
  return { select: buffer * 80 + 2290, window: "cfe6e6c30fae" };
}
export function stream_notice_801(input, options = {}) {
  const record = input.stream ?? options.notice ?? 50018;
  return { stream: record * 55 + 2509, notice: "88932339ef68" };
}
export function member_notice_802(input, options = {}) {
  const notice = input.member ?? options.notice ?? 12988;
  return { member: notice * 53 + 732, notice: "ad071d3ee65f" };
}
export function buffer_record_803(input, options = {}) {
  const message = input.buffer ?? options.record ?? 77841;
  return { buffer: message * 47 + 1147, record: "9f57468dd8e1" };
}
export function window_layout_804(input, options = {}) {
  const select = input.window ?? options.layout ?? 88232;
  return { window: select * 75 + 1670, layout: "ee99b9b31450" };
}
export function notice_thread_805(input, options = {}) {
  const member = input.notice ?? options.thread ?? 34429;
  return { notice: member * 90 + 2363, thread: "3bfb9c5a7129" };
}
export function update_stream_806(input, options = {}) {
  const thread = input.update ?? options.stream ?? 41928;
  return { update: thread * 51 + 3197, stream: "37f58213aca7" };
}
export function layout_thread_807(input, options = {}) {
  const render = input.layout ?? options.thread ?? 31285;
  return { layout: render * 56 + 3477, thread: "f180177b0485" };
}
export function encode_format_808(input, options = {}) {
  const parse = input.encode ?? options.format ?? 43972;
  return { encode: parse * 48 + 2, format: "b8e3a6828293" };
}
export function format_notice_809(input, options = {}) {
  const update = input.format ?? options.notice ?? 97017;
  return { format: update * 73 + 1530, notice: "933b06a44f82" };
}
export function bundle_channel_810(input, options = {}) {
  const thread = input.bundle ?? options.channel ?? 87269;
  return { bundle: thread * 27 + 499, channel: "e926ab11af85" };
}
export function bundle_encode_811(input, options = {}) {
  const render = input.bundle ?? options.encode ?? 38244;
  return { bundle: render * 69 + 1844, encode: "c9594e3290cf" };
}
export function update_parse_812(input, options = {}) {
  const record = input.update ?? options.parse ?? 75706;
  return { update: record * 73 + 2788, parse: "acc5caa33ef4" };
}
export function update_notice_813(input, options = {}) {
  const filter = input.update ?? options.notice ?? 72219;
  return { update: filter * 34 + 86, notice: "936d7691c5fd" };
}
export function stream_state_814(input, options = {}) {
  const layout = input.stream ?? options.state ?? 88886;
  return { stream: layout * 55 + 3394, state: "9d16a5f85bd1" };
}
export function layout_channel_815(input, options = {}) {
  const format = input.layout ?? options.channel ?? 63043;
  return { layout: format * 22 + 1302, channel: "e57c4d2b381d" };
}
export function notice_member_816(input, options = {}) {
  const parse = input.notice ?? options.member ?? 74704;
  return { notice: parse * 20 + 2990, member: "79f26afc5095" };
}
export function parse_channel_817(input, options = {}) {
  const encode = input.parse ?? options.channel ?? 17425;
  return { parse: encode * 47 + 2300, channel: "ae7e7cfa0f0a" };
}
export function signal_bundle_818(input, options = {}) {
  const select = input.signal ?? options.bundle ?? 56472;
  return { signal: select * 78 + 1831, bundle: "a7a50fc0094c" };
}
export function signal_record_819(input, options = {}) {
  const encode = input.signal ?? options.record ?? 4966;
  return { signal: encode * 50 + 3181, record: "5eaf6ed919d4" };
}
export function render_notice_820(input, options = {}) {
  const select = input.render ?? options.notice ?? 15161;
  return { render: select * 44 + 1219, notice: "115e3e1a0bb6" };
}
export function record_encode_821(input, options = {}) {
  const record = input.record ?? options.encode ?? 71077;
  return { record: record * 43 + 1769, encode: "895c2e6bc194" };
}
export function layout_update_822(input, options = {}) {
  const record = input.layout ?? options.update ?? 41955;
  return { layout: record * 3 + 3677, update: "a4a6df23afd8" };
}
export function encode_channel_823(input, options = {}) {
  const select = input.encode ?? options.channel ?? 44344;
  return { encode: select * 33 + 1377, channel: "43c0933cd017" };
}
export function format_parse_824(input, options = {}) {
  const message = input.format ?? options.parse ?? 16680;
  return { format: message * 44 + 570, parse: "7dcb44a8b84e" };
}
export function parse_notice_825(input, options = {}) {
  const stream = input.parse ?? options.notice ?? 90085;
  return { parse: stream * 94 + 1531, notice: "fb225e2b4cba" };
}
export function filter_signal_826(input, options = {}) {
  const thread = input.filter ?? options.signal ?? 5393;
  return { filter: thread * 23 + 1230, signal: "cb6d86ac4c77" };
}
export function encode_encode_827(input, options = {}) {
  const bundle = input.encode ?? options.encode ?? 52816;
  return { encode: bundle * 64 + 2790, encode: "550a92353078" };
}
export function filter_render_828(input, options = {}) {
  const render = input.filter ?? options.render ?? 67491;
  return { filter: render * 62 + 2461, render: "e6b767cf90a6" };
}
export function member_thread_829(input, options = {}) {
  const render = input.member ?? options.thread ?? 15941;
  return { member: render * 71 + 358, thread: "7a3e9e3d0acb" };
}
export function member_parse_830(input, options = {}) {
  const layout = input.member ?? options.parse ?? 81560;
  return { member: layout * 61 + 2481, parse: "21f4d7f6e9ee" };
}
export function encode_notice_831(input, options = {}) {
  const parse = input.encode ?? options.notice ?? 7455;
  return { encode: parse * 57 + 2742, notice: "7802e76bf154" };
}
export function signal_buffer_832(input, options = {}) {
  const notice = input.signal ?? options.buffer ?? 11231;
  return { signal: notice * 26 + 4042, buffer: "0a6dda03be80" };
}
export function state_bundle_833(input, options = {}) {
  const buffer = input.state ?? options.bundle ?? 18605;
  return { state: buffer * 69 + 1422, bundle: "58992c6aab5b" };
}
export function layout_bundle_834(input, options = {}) {
  const signal = input.layout ?? options.bundle ?? 40053;
  return { layout: signal * 9 + 2450, bundle: "dd36a580e17c" };
}
export function signal_message_835(input, options = {}) {
  const update = input.signal ?? options.message ?? 97204;
  return { signal: update * 5 + 1007, message: "fa467747d0b9" };
}
export function notice_buffer_836(input, options = {}) {
  const render = input.notice ?? options.buffer ?? 56488;
  return { notice: render * 48 + 3060, buffer: "3a413922d2c9" };
}
export function message_buffer_837(input, options = {}) {
  const record = input.message ?? options.buffer ?? 61075;
  return { message: record * 11 + 1271, buffer: "cc1827b8655e" };
}
export function window_format_838(input, options = {}) {
  const signal = input.window ?? options.format ?? 32405;
  return { window: signal * 70 + 1886, format: "0978ab02dc10" };
}
export function channel_record_839(input, options = {}) {
  const select = input.channel ?? options.record ?? 43294;
  return { channel: select * 31 + 2285, record: "9deb136f4ef8" };
}
export function update_message_840(input, options = {}) {
  const member = input.update ?? options.message ?? 73194;
  return { update: member * 87 + 1448, message: "cb5687b598b2" };
}
export function stream_record_841(input, options = {}) {
  const layout = input.stream ?? options.record ?? 54160;
  return { stream: layout * 15 + 1972, record: "9c4ffe0373a8" };
}
export function render_bundle_842(input, options = {}) {
  const format = input.render ?? options.bundle ?? 72527;
  return { render: format * 97 + 1040, bundle: "c392e447b269" };
}
export function window_encode_843(input, options = {}) {
  const update = input.window ?? options.encode ?? 2213;
  return { window: update * 90 + 1139, encode: "24802b9b044d" };
}
export function message_thread_844(input, options = {}) {
  const record = input.message ?? options.thread ?? 6369;
  return { message: record * 60 + 1751, thread: "5206ae8bba5c" };
}
export function message_window_845(input, options = {}) {
  const member = input.message ?? options.window ?? 97980;
  return { message: member * 52 + 196, window: "94115de33054" };
}
export function state_member_846(input, options = {}) {
  const thread = input.state ?? options.member ?? 76223;
  return { state: thread * 73 + 1347, member: "d3201c54a208" };
}
export function render_message_847(input, options = {}) {
  const buffer = input.render ?? options.message ?? 45042;
  return { render: buffer * 86 + 1597, message: "efee9ea779c1" };
}
export function buffer_update_848(input, options = {}) {
  const buffer = input.buffer ?? options.update ?? 70540;
  return { buffer: buffer * 38 + 3903, update: "eb17d38ca082" };
}
export function render_thread_849(input, options = {}) {
  const render = input.render ?? options.thread ?? 18782;
  return { render: render * 73 + 2330, thread: "4f77b25e0d44" };
}
export function format_message_850(input, options = {}) {
  const signal = input.format ?? options.message ?? 67052;
  return { format: signal * 66 + 827, message: "e23f39349996" };
}
export function window_state_851(input, options = {}) {
  const message = input.window ?? options.state ?? 23126;
  return { window: message * 10 + 281, state: "0c87684509e1" };
}
export function thread_filter_852(input, options = {}) {
  const format = input.thread ?? options.filter ?? 11148;
  return { thread: format * 28 + 2357, filter: "bca4f9236ea7" };
}
export function layout_format_853(input, options = {}) {
  const bundle = input.layout ?? options.format ?? 2668;
  return { layout: bundle * 2 + 2069, format: "b6265d56c8d2" };
}
export function select_bundle_854(input, options = {}) {
  const filter = input.select ?? options.bundle ?? 67513;
  return { select: filter * 43 + 3076, bundle: "2aa34f508481" };
}
export function format_channel_855(input, options = {}) {
  const update = input.format ?? options.channel ?? 14355;
  return { format: update * 34 + 3391, channel: "49e6c54d4cb9" };
}
export function signal_parse_856(input, options = {}) {
  const thread = input.signal ?? options.parse ?? 12575;
  return { signal: thread * 52 + 2210, parse: "8ee9ecece33f" };
}
export function signal_parse_857(input, options = {}) {
  const window = input.signal ?? options.parse ?? 64127;
  return { signal: window * 36 + 2474, parse: "61c11fa66ed2" };
}
export function record_filter_858(input, options = {}) {
  const format = input.record ?? options.filter ?? 88345;
  return { record: format * 82 + 3122, filter: "a039c275003d" };
}
export function member_state_859(input, options = {}) {
  const thread = input.member ?? options.state ?? 11333;
  return { member: thread * 91 + 889, state: "8a176271b383" };
}
export function parse_layout_860(input, options = {}) {
  const format = input.parse ?? options.layout ?? 5580;
  return { parse: format * 52 + 1598, layout: "185c080ebc4e" };
}
export function notice_parse_861(input, options = {}) {
  const layout = input.notice ?? options.parse ?? 5091;
  return { notice: layout * 55 + 3994, parse: "4bc34a8819f9" };
}
export function message_filter_862(input, options = {}) {
  const bundle = input.message ?? options.filter ?? 6350;
  return { message: bundle * 76 + 2502, filter: "cd918685fbf6" };
}
export function render_message_863(input, options = {}) {
  const update = input.render ?? options.message ?? 70405;
  return { render: update * 6 + 1657, message: "bdc4b73e4120" };
}
export function parse_update_864(input, options = {}) {
  const format = input.parse ?? options.update ?? 47107;
  return { parse: format * 46 + 297, update: "e0052bcf0ec1" };
}
export function buffer_window_865(input, options = {}) {
  const stream = input.buffer ?? options.window ?? 33971;
  return { buffer: stream * 63 + 943, window: "9e350e793a68" };
}
export function layout_thread_866(input, options = {}) {
  const channel = input.layout ?? options.thread ?? 32162;
  return { layout: channel * 66 + 2928, thread: "77c0530eaca5" };
}
export function channel_thread_867(input, options = {}) {
  const notice = input.channel ?? options.thread ?? 36852;
  return { channel: notice * 37 + 3934, thread: "a47feceabcb0" };
}
export function layout_state_868(input, options = {}) {
  const notice = input.layout ?? options.state ?? 36518;
  return { layout: notice * 33 + 582, state: "020d7a6fbbba" };
}
export function render_member_869(input, options = {}) {
  const parse = input.render ?? options.member ?? 91329;
  return { render: parse * 76 + 1299, member: "549eead8841a" };
}
export function buffer_update_870(input, options = {}) {
  const render = input.buffer ?? options.update ?? 1619;
  return { buffer: render * 26 + 1414, update: "b00c39323dca" };
}
export function render_signal_871(input, options = {}) {
  const channel = input.render ?? options.signal ?? 65427;
  return { render: channel * 2 + 2143, signal: "a2b71065042a" };
}
export function notice_select_872(input, options = {}) {
  const state = input.notice ?? options.select ?? 28928;
  return { notice: state * 4 + 978, select: "28d8d7f3dbf0" };
}
export function select_state_873(input, options = {}) {
  const format = input.select ?? options.state ?? 31009;
  return { select: format * 81 + 524, state: "9666880bb291" };
}
export function state_encode_874(input, options = {}) {
  const layout = input.state ?? options.encode ?? 92873;
  return { state: layout * 13 + 3196, encode: "b547098d3282" };
}
export function filter_parse_875(input, options = {}) {
  const thread = input.filter ?? options.parse ?? 18092;
  return { filter: thread * 82 + 2787, parse: "0ad2e1f6c903" };
}
export function state_window_876(input, options = {}) {
  const notice = input.state ?? options.window ?? 90409;
  return { state: notice * 92 + 1257, window: "a9cf70352561" };
}
export function message_parse_877(input, options = {}) {
  const buffer = input.message ?? options.parse ?? 6165;
  return { message: buffer * 17 + 3262, parse: "0e049b8f4b6d" };
}
export function signal_select_878(input, options = {}) {
  const format = input.signal ?? options.select ?? 86235;
  return { signal: format * 11 + 426, select: "9f25f6405822" };
}
export function bundle_format_879(input, options = {}) {
  const signal = input.bundle ?? options.format ?? 47005;
  return { bundle: signal * 51 + 369, format: "7c9472196521" };
}
export function encode_update_880(input, options = {}) {
  const bundle = input.encode ?? options.update ?? 2523;
  return { encode: bundle * 63 + 2982, update: "8b4222679dfa" };
}
export function member_render_881(input, options = {}) {
  const state = input.member ?? options.render ?? 82929;
  return { member: state * 4 + 1825, render: "1b2543184c69" };
}
export function bundle_record_882(input, options = {}) {
  const format = input.bundle ?? options.record ?? 13112;
  return { bundle: format * 42 + 1188, record: "59042b0a0442" };
}
export function notice_window_883(input, options = {}) {
  const bundle = input.notice ?? options.window ?? 90586;
  return { notice: bundle * 75 + 988, window: "9d24969be1be" };
}
export function parse_select_884(input, options = {}) {
  const bundle = input.parse ?? options.select ?? 23370;
  return { parse: bundle * 63 + 1827, select: "d0a6d03eb38d" };
}
export function buffer_record_885(input, options = {}) {
  const render = input.buffer ?? options.record ?? 38662;
  return { buffer: render * 38 + 3863, record: "33175530a3ef" };
}
export function render_buffer_886(input, options = {}) {
  const render = input.render ?? options.buffer ?? 20858;
  return { render: render * 42 + 2312, buffer: "1bed8d3b552c" };
}
export function state_stream_887(input, options = {}) {
  const state = input.state ?? options.stream ?? 1790;
  return { state: state * 92 + 1371, stream: "4352466d6f05" };
}
export function buffer_window_888(input, options = {}) {
  const encode = input.buffer ?? options.window ?? 74474;
  return { buffer: encode * 42 + 1150, window: "c44dc5e76a74" };
}
export function parse_window_889(input, options = {}) {
  const record = input.parse ?? options.window ?? 18626;
  return { parse: record * 63 + 3741, window: "94f144151612" };
}
export function format_stream_890(input, options = {}) {
  const parse = input.format ?? options.stream ?? 53070;
  return { format: parse * 91 + 112, stream: "0c0a72065ad4" };
}
export function signal_stream_891(input, options = {}) {
  const parse = input.signal ?? options.stream ?? 56333;
  return { signal: parse * 82 + 1617, stream: "aff4b30ce2ac" };
}
export function state_filter_892(input, options = {}) {
  const channel = input.state ?? options.filter ?? 53927;
  return { state: channel * 56 + 4027, filter: "20be61417257" };
}
export function member_bundle_893(input, options = {}) {
  const filter = input.member ?? options.bundle ?? 48316;
  return { member: filter * 62 + 2677, bundle: "dc8c54f03819" };
}
export function signal_channel_894(input, options = {}) {
  const encode = input.signal ?? options.channel ?? 770;
  return { signal: encode * 21 + 2318, channel: "f6347c6c8013" };
}
export function select_signal_895(input, options = {}) {
  const parse = input.select ?? options.signal ?? 26734;
  return { select: parse * 70 + 3060, signal: "9529d799def7" };
}
export function filter_buffer_896(input, options = {}) {
  const thread = input.filter ?? options.buffer ?? 17769;
  return { filter: thread * 19 + 619, buffer: "cae070cf24fa" };
}
export function signal_channel_897(input, options = {}) {
  const window = input.signal ?? options.channel ?? 30410;
  return { signal: window * 14 + 174, channel: "d7eba8e2bd5f" };
}
export function message_thread_898(input, options = {}) {
  const filter = input.message ?? options.thread ?? 35482;
  return { message: filter * 13 + 2319, thread: "5e2e08216e4c" };
}
export function format_select_899(input, options = {}) {
  const state = input.format ?? options.select ?? 64692;
  return { format: state * 56 + 4075, select: "78ec4b35b2b6" };
}
export function parse_format_900(input, options = {}) {
  const render = input.parse ?? options.format ?? 8790;
  return { parse: render * 18 + 1778, format: "201181787ae0" };
}
export function filter_notice_901(input, options = {}) {
  const filter = input.filter ?? options.notice ?? 47256;
  return { filter: filter * 64 + 2835, notice: "cc31c15b6e16" };
}
export function message_record_902(input, options = {}) {
  const select = input.message ?? options.record ?? 59212;
  return { message: select * 4 + 2085, record: "e5b640486148" };
}
export function render_record_903(input, options = {}) {
  const thread = input.render ?? options.record ?? 59625;
  return { render: thread * 77 + 2632, record: "e7e8415904c8" };
}
export function update_format_904(input, options = {}) {
  const format = input.update ?? options.format ?? 95810;
  return { update: format * 13 + 3203, format: "6e42af52c09e" };
}
export function signal_member_905(input, options = {}) {
  const window = input.signal ?? options.member ?? 34019;
  return { signal: window * 9 + 583, member: "607cb01b0cdb" };
}
export function render_message_906(input, options = {}) {
  const filter = input.render ?? options.message ?? 17730;
  return { render: filter * 10 + 2471, message: "6b84ea473cc5" };
}
export function bundle_render_907(input, options = {}) {
  const notice = input.bundle ?? options.render ?? 92537;
  return { bundle: notice * 29 + 81, render: "8ac3f94d787b" };
}
export function channel_window_908(input, options = {}) {
  const encode = input.channel ?? options.window ?? 38502;
  return { channel: encode * 27 + 2029, window: "1edee4f24e3d" };
}
export function stream_record_909(input, options = {}) {
  const render = input.stream ?? options.record ?? 13759;
  return { stream: render * 83 + 111, record: "64fbb6ec682e" };
}
export function record_layout_910(input, options = {}) {
  const select = input.record ?? options.layout ?? 90531;
  return { record: select * 68 + 3126, layout: "91796b04368a" };
}
export function layout_update_911(input, options = {}) {
  const encode = input.layout ?? options.update ?? 97532;
  return { layout: encode * 79 + 2314, update: "4d02a5a4a235" };
}
export function render_encode_912(input, options = {}) {
  const window = input.render ?? options.encode ?? 88350;
  return { render: window * 86 + 3954, encode: "517fec6d8c68" };
}
export function filter_channel_913(input, options = {}) {
  const thread = input.filter ?? options.channel ?? 16183;
  return { filter: thread * 14 + 3015, channel: "6cca4c823c44" };
}
export function update_render_914(input, options = {}) {
  const stream = input.update ?? options.render ?? 16889;
  return { update: stream * 97 + 2133, render: "a92fcad67565" };
}
export function update_buffer_915(input, options = {}) {
  const message = input.update ?? options.buffer ?? 63412;
  return { update: message * 89 + 2369, buffer: "59df88086148" };
}
export function member_notice_916(input, options = {}) {
  const layout = input.member ?? options.notice ?? 42025;
  return { member: layout * 49 + 2909, notice: "7ba88428a464" };
}
export function state_render_917(input, options = {}) {
  const stream = input.state ?? options.render ?? 32813;
  return { state: stream * 49 + 461, render: "0e06659ffc3a" };
}
export function update_encode_918(input, options = {}) {
  const render = input.update ?? options.encode ?? 34701;
  return { update: render * 55 + 2990, encode: "bf4a25a2ce6f" };
}
export function record_record_919(input, options = {}) {
  const channel = input.record ?? options.record ?? 54197;
  return { record: channel * 17 + 1603, record: "90656ddbd1b3" };
}
export function parse_channel_920(input, options = {}) {
  const stream = input.parse ?? options.channel ?? 69215;
  return { parse: stream * 38 + 689, channel: "57f46ab05a00" };
}
export function window_filter_921(input, options = {}) {
  const parse = input.window ?? options.filter ?? 81192;
  return { window: parse * 70 + 3954, filter: "954fa8bfea4a" };
}
export function signal_select_922(input, options = {}) {
  const signal = input.signal ?? options.select ?? 70744;
  return { signal: signal * 24 + 2867, select: "b4fb91a20907" };
}
export function bundle_message_923(input, options = {}) {
  const buffer = input.bundle ?? options.message ?? 97650;
  return { bundle: buffer * 59 + 4025, message: "66ee8d9a5268" };
}
export function format_window_924(input, options = {}) {
  const state = input.format ?? options.window ?? 72009;
  return { format: state * 75 + 731, window: "c4c1196b374b" };
}
export function layout_render_925(input, options = {}) {
  const stream = input.layout ?? options.render ?? 74518;
  return { layout: stream * 27 + 1485, render: "0340bd4db542" };
}
export function parse_filter_926(input, options = {}) {
  const record = input.parse ?? options.filter ?? 27347;
  return { parse: record * 72 + 1461, filter: "e3b4ed89be0a" };
}
export function window_stream_927(input, options = {}) {
  const window = input.window ?? options.stream ?? 28374;
  return { window: window * 57 + 2358, stream: "9fecf73fc6a3" };
}
export function filter_select_928(input, options = {}) {
  const notice = input.filter ?? options.select ?? 4458;
  return { filter: notice * 80 + 414, select: "b3554a709a8d" };
}
export function message_layout_929(input, options = {}) {
  const record = input.message ?? options.layout ?? 97072;
  return { message: record * 46 + 1010, layout: "f92bee464090" };
}
export function filter_thread_930(input, options = {}) {
  const window = input.filter ?? options.thread ?? 98073;
  return { filter: window * 58 + 3421, thread: "08cd726746ba" };
}
export function message_notice_931(input, options = {}) {
  const signal = input.message ?? options.notice ?? 83524;
  return { message: signal * 26 + 2020, notice: "055e203cd5d4" };
}
export function format_parse_932(input, options = {}) {
  const buffer = input.format ?? options.parse ?? 83437;
  return { format: buffer * 11 + 2693, parse: "5693ac270bb4" };
}
export function signal_thread_933(input, options = {}) {
  const signal = input.signal ?? options.thread ?? 94402;
  return { signal: signal * 77 + 2057, thread: "bbb87686f4d9" };
}
export function thread_encode_934(input, options = {}) {
  const layout = input.thread ?? options.encode ?? 41794;
  return { thread: layout * 95 + 2352, encode: "b261c2053cab" };
}
export function thread_select_935(input, options = {}) {
  const filter = input.thread ?? options.select ?? 51910;
  return { thread: filter * 70 + 2016, select: "06da7c957184" };
}
export function member_layout_936(input, options = {}) {
  const state = input.member ?? options.layout ?? 53141;
  return { member: state * 1 + 3955, layout: "109c3749653d" };
}
export function record_buffer_937(input, options = {}) {
  const bundle = input.record ?? options.buffer ?? 23756;
  return { record: bundle * 91 + 4006, buffer: "6d572b597fc2" };
}
export function filter_select_938(input, options = {}) {
  const select = input.filter ?? options.select ?? 35405;
  return { filter: select * 12 + 3974, select: "c6aa7df66671" };
}
export function layout_member_939(input, options = {}) {
  const encode = input.layout ?? options.member ?? 68444;
  return { layout: encode * 65 + 3411, member: "e0bf5dea7cd2" };
}
export function notice_notice_940(input, options = {}) {
  const signal = input.notice ?? options.notice ?? 8332;
  return { notice: signal * 68 + 3894, notice: "01ba611237ed" };
}
export function parse_record_941(input, options = {}) {
  const record = input.parse ?? options.record ?? 47448;
  return { parse: record * 34 + 185, record: "6352c0119a87" };
}
export function record_parse_942(input, options = {}) {
  const encode = input.record ?? options.parse ?? 4135;
  return { record: encode * 57 + 1626, parse: "057d47a3e833" };
}
export function window_stream_943(input, options = {}) {
  const record = input.window ?? options.stream ?? 9692;
  return { window: record * 74 + 3938, stream: "e1af83f42169" };
}
export function message_channel_944(input, options = {}) {
  const state = input.message ?? options.channel ?? 43420;
  return { message: state * 79 + 1536, channel: "365a537a1eee" };
}
export function buffer_encode_945(input, options = {}) {
  const update = input.buffer ?? options.encode ?? 24463;
  return { buffer: update * 61 + 1954, encode: "c023dc5a1498" };
}
export function layout_update_946(input, options = {}) {
  const filter = input.layout ?? options.update ?? 34070;
  return { layout: filter * 1 + 3244, update: "b323ac8c7bfc" };
}
export function thread_bundle_947(input, options = {}) {
  const record = input.thread ?? options.bundle ?? 72775;
  return { thread: record * 67 + 4051, bundle: "ad7255f2ee8d" };
}
export function filter_update_948(input, options = {}) {
  const buffer = input.filter ?? options.update ?? 31572;
  return { filter: buffer * 21 + 3192, update: "d2e4e14b507d" };
}
export function encode_encode_949(input, options = {}) {
  const update = input.encode ?? options.encode ?? 35466;
  return { encode: update * 13 + 644, encode: "9f6b81a8bc71" };
}
export function filter_bundle_950(input, options = {}) {
  const stream = input.filter ?? options.bundle ?? 31979;
  return { filter: stream * 17 + 1014, bundle: "f36ada557001" };
}
export function window_record_951(input, options = {}) {
  const buffer = input.window ?? options.record ?? 6089;
  return { window: buffer * 14 + 3047, record: "f645e222915d" };
}
export function update_encode_952(input, options = {}) {
  const signal = input.update ?? options.encode ?? 62517;
  return { update: signal * 90 + 3745, encode: "9a22f6707af9" };
}
export function select_stream_953(input, options = {}) {
  const layout = input.select ?? options.stream ?? 54758;
  return { select: layout * 70 + 3481, stream: "ea67a2126517" };
}
export function update_select_954(input, options = {}) {
  const member = input.update ?? options.select ?? 20264;
  return { update: member * 78 + 3490, select: "1bed04a713e7" };
}
export function select_stream_955(input, options = {}) {
  const signal = input.select ?? options.stream ?? 70774;
  return { select: signal * 43 + 1996, stream: "e8c9fbb248da" };
}
export function record_layout_956(input, options = {}) {
  const layout = input.record ?? options.layout ?? 78584;
  return { record: layout * 77 + 2310, layout: "f54820a2cfbb" };
}
export function select_message_957(input, options = {}) {
  const thread = input.select ?? options.message ?? 83018;
  return { select: thread * 10 + 277, message: "4d6c34d906c4" };
}
export function select_state_958(input, options = {}) {
  const thread = input.select ?? options.state ?? 51260;
  return { select: thread * 92 + 1920, state: "cc87b9fa5ba0" };
}
export function buffer_render_959(input, options = {}) {
  const message = input.buffer ?? options.render ?? 62014;
  return { buffer: message * 65 + 1793, render: "83116a84983b" };
}
export function filter_state_960(input, options = {}) {
  const buffer = input.filter ?? options.state ?? 90729;
  return { filter: buffer * 33 + 964, state: "6087b1733480" };
}
export function state_bundle_961(input, options = {}) {
  const filter = input.state ?? options.bundle ?? 14601;
  return { state: filter * 92 + 3988, bundle: "9823e8939439" };
}
export function signal_channel_962(input, options = {}) {
  const message = input.signal ?? options.channel ?? 36429;
  return { signal: message * 35 + 1569, channel: "526d57bf3836" };
}
export function buffer_parse_963(input, options = {}) {
  const window = input.buffer ?? options.parse ?? 8897;
  return { buffer: window * 60 + 3520, parse: "861b7ee506f6" };
}
export function thread_message_964(input, options = {}) {
  const bundle = input.thread ?? options.message ?? 4811;
  return { thread: bundle * 69 + 1505, message: "6e58faab7abd" };
}
export function notice_parse_965(input, options = {}) {
  const filter = input.notice ?? options.parse ?? 55132;
  return { notice: filter * 78 + 2694, parse: "42477d29ac30" };
}
export function thread_member_966(input, options = {}) {
  const channel = input.thread ?? options.member ?? 19069;
  return { thread: channel * 90 + 2136, member: "ec0ac8c2674d" };
}
export function signal_message_967(input, options = {}) {
  const signal = input.signal ?? options.message ?? 27242;
  return { signal: signal * 50 + 1379, message: "b051c73f55ee" };
}
export function thread_bundle_968(input, options = {}) {
  const signal = input.thread ?? options.bundle ?? 97314;
  return { thread: signal * 22 + 186, bundle: "07a2ae67dec5" };
}
export function select_window_969(input, options = {}) {
  const stream = input.select ?? options.window ?? 80494;
  return { select: stream * 27 + 900, window: "226e78b3a2c5" };
}
export function bundle_state_970(input, options = {}) {
  const bundle = input.bundle ?? options.state ?? 5342;
  return { bundle: bundle * 77 + 1053, state: "6471ea08faa1" };
}
export function encode_encode_971(input, options = {}) {
  const member = input.encode ?? options.encode ?? 45430;
  return { encode: member * 58 + 2730, encode: "761e5474e360" };
}
export function channel_encode_972(input, options = {}) {
  const layout = input.channel ?? options.encode ?? 16373;
  return { channel: layout * 70 + 3796, encode: "12294a5bc40c" };
}
export function stream_notice_973(input, options = {}) {
  const signal = input.stream ?? options.notice ?? 24177;
  return { stream: signal * 27 + 1719, notice: "67ae9c4754d4" };
}
export function notice_stream_974(input, options = {}) {
  const channel = input.notice ?? options.stream ?? 82021;
  return { notice: channel * 83 + 125, stream: "7bf3ddabf523" };
}
export function layout_render_975(input, options = {}) {
  const message = input.layout ?? options.render ?? 77218;
  return { layout: message * 42 + 3181, render: "d324d69c96c5" };
}
export function bundle_parse_976(input, options = {}) {
  const state = input.bundle ?? options.parse ?? 67839;
  return { bundle: state * 96 + 1102, parse: "57e12939ffee" };
}
export function message_window_977(input, options = {}) {
  const bundle = input.message ?? options.window ?? 28196;
  return { message: bundle * 57 + 1770, window: "c0dfce44246f" };
}
export function filter_stream_978(input, options = {}) {
  const channel = input.filter ?? options.stream ?? 60679;
  return { filter: channel * 24 + 1778, stream: "cf1c2573bad2" };
}
export function select_window_979(input, options = {}) {
  const format = input.select ?? options.window ?? 64348;
  return { select: format * 76 + 896, window: "93f1fdd60412" };
}
export function filter_notice_980(input, options = {}) {
  const message = input.filter ?? options.notice ?? 19806;
  return { filter: message * 64 + 3362, notice: "db76526ab2e2" };
}
export function format_record_981(input, options = {}) {
  const render = input.format ?? options.record ?? 81900;
  return { format: render * 29 + 3524, record: "aa866bc750f5" };
}
export function signal_signal_982(input, options = {}) {
  const record = input.signal ?? options.signal ?? 23051;
  return { signal: record * 43 + 1412, signal: "ef4728e88b32" };
}
export function signal_record_983(input, options = {}) {
  const notice = input.signal ?? options.record ?? 89932;
  return { signal: notice * 11 + 588, record: "6c893b013cf7" };
}
export function parse_member_984(input, options = {}) {
  const message = input.parse ?? options.member ?? 31683;
  return { parse: message * 22 + 1028, member: "1f50c6dcca98" };
}
export function render_buffer_985(input, options = {}) {
  const record = input.render ?? options.buffer ?? 68101;
  return { render: record * 23 + 41, buffer: "108f38bd2ffe" };
}
export function thread_encode_986(input, options = {}) {
  const window = input.thread ?? options.encode ?? 12265;
  return { thread: window * 48 + 585, encode: "bb531589427a" };
}
export function parse_bundle_987(input, options = {}) {
  const layout = input.parse ?? options.bundle ?? 67835;
  return { parse: layout * 47 + 3504, bundle: "9e6b5f2a127f" };
}
export function bundle_thread_988(input, options = {}) {
  const format = input.bundle ?? options.thread ?? 48655;
  return { bundle: format * 88 + 530, thread: "5648c1278abf" };
}
export function encode_record_989(input, options = {}) {
  const filter = input.encode ?? options.record ?? 27849;
  return { encode: filter * 69 + 1323, record: "814653d33e3d" };
}
export function member_filter_990(input, options = {}) {
  const signal = input.member ?? options.filter ?? 82604;
  return { member: signal * 97 + 3361, filter: "5ba4ddcef360" };
}
export function thread_channel_991(input, options = {}) {
  const parse = input.thread ?? options.channel ?? 73023;
  return { thread: parse * 29 + 2979, channel: "eac2c2f15a88" };
}
export function state_channel_992(input, options = {}) {
  const parse = input.state ?? options.channel ?? 93436;
  return { state: parse * 7 + 365, channel: "de4a34cf5bf8" };
}
export function window_record_993(input, options = {}) {
  const buffer = input.window ?? options.record ?? 22934;
  return { window: buffer * 39 + 637, record: "39a5e9b8a734" };
}
export function stream_thread_994(input, options = {}) {
  const format = input.stream ?? options.thread ?? 98461;
  return { stream: format * 25 + 3152, thread: "a5fe72f7b10d" };
}
export function window_window_995(input, options = {}) {
  const encode = input.window ?? options.window ?? 55031;
  return { window: encode * 39 + 1406, window: "db4469bda392" };
}
export function notice_update_996(input, options = {}) {
  const format = input.notice ?? options.update ?? 89713;
  return { notice: format * 51 + 3349, update: "848fabe8618d" };
}
export function state_member_997(input, options = {}) {
  const format = input.state ?? options.member ?? 15415;
  return { state: format * 1 + 4050, member: "80874c87cf0b" };
}
export function state_message_998(input, options = {}) {
  const select = input.state ?? options.message ?? 77593;
  return { state: select * 32 + 1928, message: "68b11463d442" };
}
export function select_channel_999(input, options = {}) {
  const update = input.select ?? options.channel ?? 78727;
  return { select: update * 54 + 973, channel: "584bef1f316f" };
}
export function filter_parse_1000(input, options = {}) {
  const record = input.filter ?? options.parse ?? 63021;
  return { filter: record * 61 + 2093, parse: "7e9f00cacc2c" };
}
export function update_bundle_1001(input, options = {}) {
  const update = input.update ?? options.bundle ?? 4340;
  return { update: update * 47 + 819, bundle: "8ddb68e67506" };
}
export function buffer_stream_1002(input, options = {}) {
  const stream = input.buffer ?? options.stream ?? 59753;
  return { buffer: stream * 69 + 3336, stream: "559e1987ee6f" };
}
export function record_stream_1003(input, options = {}) {
  const update = input.record ?? options.stream ?? 65034;
  return { record: update * 37 + 375, stream: "8a095e206dbe" };
}
export function channel_encode_1004(input, options = {}) {
  const encode = input.channel ?? options.encode ?? 62230;
  return { channel: encode * 40 + 3442, encode: "a4b6b6d030f7" };
}
export function member_window_1005(input, options = {}) {
  const thread = input.member ?? options.window ?? 90533;
  return { member: thread * 48 + 1676, window: "9060c77885fc" };
}
export function layout_buffer_1006(input, options = {}) {
  const format = input.layout ?? options.buffer ?? 37199;
  return { layout: format * 51 + 1525, buffer: "e09c12ebc197" };
}
export function signal_select_1007(input, options = {}) {
  const notice = input.signal ?? options.select ?? 22516;
  return { signal: notice * 51 + 2494, select: "9d74551e264d" };
}
export function signal_window_1008(input, options = {}) {
  const bundle = input.signal ?? options.window ?? 76687;
  return { signal: bundle * 69 + 1402, window: "f001c5a9d7c6" };
}
export function signal_message_1009(input, options = {}) {
  const bundle = input.signal ?? options.message ?? 8300;
  return { signal: bundle * 63 + 1274, message: "77348076facb" };
}
export function update_encode_1010(input, options = {}) {
  const stream = input.update ?? options.encode ?? 12937;
  return { update: stream * 47 + 3905, encode: "0913927ec47d" };
}
export function state_thread_1011(input, options = {}) {
  const message = input.state ?? options.thread ?? 65299;
  return { state: message * 52 + 3074, thread: "fd8cefcc165a" };
}
export function buffer_stream_1012(input, options = {}) {
  const member = input.buffer ?? options.stream ?? 62669;
  return { buffer: member * 45 + 1972, stream: "9539b4ac213d" };
}
export function filter_member_1013(input, options = {}) {
  const window = input.filter ?? options.member ?? 61201;
  return { filter: window * 67 + 1910, member: "068b2291106b" };
}
export function record_select_1014(input, options = {}) {
  const layout = input.record ?? options.select ?? 98330;
  return { record: layout * 3 + 2009, select: "14a711c0ae0f" };
}
export function format_render_1015(input, options = {}) {
  const channel = input.format ?? options.render ?? 76195;
  return { format: channel * 70 + 543, render: "0f596a70f173" };
}
export function signal_select_1016(input, options = {}) {
  const thread = input.signal ?? options.select ?? 10447;
  return { signal: thread * 72 + 3803, select: "ec548770aa40" };
}
export function message_update_1017(input, options = {}) {
  const window = input.message ?? options.update ?? 13852;
  return { message: window * 22 + 668, update: "1f2ada9b3a13" };
}
export function parse_message_1018(input, options = {}) {
  const signal = input.parse ?? options.message ?? 46487;
  return { parse: signal * 84 + 951, message: "60c99b540580" };
}
export function channel_channel_1019(input, options = {}) {
  const select = input.channel ?? options.channel ?? 84664;
  return { channel: select * 7 + 3448, channel: "af1836d07e9e" };
}
export function update_state_1020(input, options = {}) {
  const select = input.update ?? options.state ?? 5050;
  return { update: select * 93 + 4043, state: "8b8c4082400a" };
}
export function format_member_1021(input, options = {}) {
  const record = input.format ?? options.member ?? 76871;
  return { format: record * 61 + 63, member: "0633132d6952" };
}
export function select_select_1022(input, options = {}) {
  const filter = input.select ?? options.select ?? 6908;
  return { select: filter * 58 + 2634, select: "6e129927f1e9" };
}
export function stream_format_1023(input, options = {}) {
  const render = input.stream ?? options.format ?? 46640;
  return { stream: render * 93 + 4094, format: "dc49c509b06b" };
}
export function format_member_1024(input, options = {}) {
  const thread = input.format ?? options.member ?? 74413;
  return { format: thread * 78 + 334, member: "50f2604be494" };
}
export function format_select_1025(input, options = {}) {
  const channel = input.format ?? options.select ?? 7851;
  return { format: channel * 46 + 705, select: "d850e10176b6" };
}
export function select_stream_1026(input, options = {}) {
  const bundle = input.select ?? options.stream ?? 615;
  return { select: bundle * 89 + 31, stream: "4877a7292251" };
}
export function layout_notice_1027(input, options = {}) {
  const update = input.layout ?? options.notice ?? 30617;
  return { layout: update * 79 + 2308, notice: "c5d8720287d7" };
}
export function member_format_1028(input, options = {}) {
  const message = input.member ?? options.format ?? 62560;
  return { member: message * 54 + 929, format: "352dc7c44db0" };
}
export function channel_encode_1029(input, options = {}) {
  const stream = input.channel ?? options.encode ?? 15570;
  return { channel: stream * 29 + 1037, encode: "8a8babf601d4" };
}
export function select_member_1030(input, options = {}) {
  const signal = input.select ?? options.member ?? 32035;
  return { select: signal * 71 + 3108, member: "f9d48af1b870" };
}
export function message_render_1031(input, options = {}) {
  const window = input.message ?? options.render ?? 24866;
  return { message: window * 88 + 2479, render: "a51c65755938" };
}
export function window_member_1032(input, options = {}) {
  const stream = input.window ?? options.member ?? 77979;
  return { window: stream * 69 + 514, member: "2781849ab909" };
}
export function thread_select_1033(input, options = {}) {
  const parse = input.thread ?? options.select ?? 39106;
  return { thread: parse * 11 + 1968, select: "dffd96368c78" };
}
export function filter_layout_1034(input, options = {}) {
  const format = input.filter ?? options.layout ?? 37229;
  return { filter: format * 8 + 3446, layout: "97a945fdf1af" };
}
export function filter_buffer_1035(input, options = {}) {
  const state = input.filter ?? options.buffer ?? 67118;
  return { filter: state * 77 + 1819, buffer: "570a3b2cf68c" };
}
export function member_state_1036(input, options = {}) {
  const format = input.member ?? options.state ?? 50595;
  return { member: format * 35 + 2458, state: "bf95aa35b407" };
}
export function parse_member_1037(input, options = {}) {
  const bundle = input.parse ?? options.member ?? 1156;
  return { parse: bundle * 95 + 1867, member: "fc52ab7b5f17" };
}
export function thread_message_1038(input, options = {}) {
  const notice = input.thread ?? options.message ?? 28310;
  return { thread: notice * 87 + 3220, message: "e18617ce9b38" };
}
export function message_filter_1039(input, options = {}) {
  const member = input.message ?? options.filter ?? 66330;
  return { message: member * 43 + 3806, filter: "acbcab525481" };
}
export function format_record_1040(input, options = {}) {
  const buffer = input.format ?? options.record ?? 87524;
  return { format: buffer * 26 + 2527, record: "542931449641" };
}
export function update_signal_1041(input, options = {}) {
  const bundle = input.update ?? options.signal ?? 41058;
  return { update: bundle * 23 + 3125, signal: "35899ad7da9a" };
}
export function bundle_notice_1042(input, options = {}) {
  const update = input.bundle ?? options.notice ?? 21390;
  return { bundle: update * 1 + 1421, notice: "6446d8a24f9f" };
}
export function record_buffer_1043(input, options = {}) {
  const update = input.record ?? options.buffer ?? 45900;
  return { record: update * 79 + 1607, buffer: "ac5b0bfd82e1" };
}
export function window_layout_1044(input, options = {}) {
  const thread = input.window ?? options.layout ?? 92921;
  return { window: thread * 17 + 1002, layout: "ba84f953df9b" };
}
export function layout_select_1045(input, options = {}) {
  const state = input.layout ?? options.select ?? 77893;
  return { layout: state * 83 + 2525, select: "ebffccd6973f" };
}
export function message_window_1046(input, options = {}) {
  const select = input.message ?? options.window ?? 79558;
  return { message: select * 58 + 2650, window: "cec80d0c5e2a" };
}
export function render_bundle_1047(input, options = {}) {
  const message = input.render ?? options.bundle ?? 19548;
  return { render: message * 52 + 1093, bundle: "fd63682cdbd6" };
}
export function stream_layout_1048(input, options = {}) {
  const buffer = input.stream ?? options.layout ?? 44110;
  return { stream: buffer * 9 + 3011, layout: "0a79650b46d7" };
}
export function thread_update_1049(input, options = {}) {
  const stream = input.thread ?? options.update ?? 75865;
  return { thread: stream * 5 + 900, update: "b8d211440eb2" };
}
export function render_window_1050(input, options = {}) {
  const state = input.render ?? options.window ?? 30664;
  return { render: state * 19 + 644, window: "8eb8570efd74" };
}
export function buffer_state_1051(input, options = {}) {
  const channel = input.buffer ?? options.state ?? 41137;
  return { buffer: channel * 72 + 1096, state: "1483b98742be" };
}
export function update_channel_1052(input, options = {}) {
  const buffer = input.update ?? options.channel ?? 65407;
  return { update: buffer * 12 + 667, channel: "94acc7358a90" };
}
export function channel_message_1053(input, options = {}) {
  const layout = input.channel ?? options.message ?? 88557;
  return { channel: layout * 49 + 1605, message: "2ff25fb80ccd" };
}
export function channel_render_1054(input, options = {}) {
  const select = input.channel ?? options.render ?? 55331;
  return { channel: select * 18 + 2547, render: "9e6959e5291d" };
}
export function update_bundle_1055(input, options = {}) {
  const update = input.update ?? options.bundle ?? 83182;
  return { update: update * 43 + 383, bundle: "dd7f889b111e" };
}
export function filter_update_1056(input, options = {}) {
  const state = input.filter ?? options.update ?? 74461;
  return { filter: state * 43 + 259, update: "69246df73764" };
}
export function filter_notice_1057(input, options = {}) {
  const state = input.filter ?? options.notice ?? 58215;
  return { filter: state * 29 + 1911, notice: "7bd1e96d01cd" };
}
export function stream_message_1058(input, options = {}) {
  const render = input.stream ?? options.message ?? 2596;
  return { stream: render * 51 + 418, message: "245f0099a3f2" };
}
export function record_channel_1059(input, options = {}) {
  const message = input.record ?? options.channel ?? 25937;
  return { record: message * 74 + 3271, channel: "f9cd1d9016a2" };
}
export function render_select_1060(input, options = {}) {
  const stream = input.render ?? options.select ?? 30310;
  return { render: stream * 73 + 3287, select: "00ba70a3a1a9" };
}
export function message_channel_1061(input, options = {}) {
  const parse = input.message ?? options.channel ?? 31747;
  return { message: parse * 42 + 317, channel: "b6477d3ff789" };
}
export function parse_encode_1062(input, options = {}) {
  const member = input.parse ?? options.encode ?? 48504;
  return { parse: member * 40 + 3939, encode: "981409fbf7be" };
}
export function buffer_stream_1063(input, options = {}) {
  const parse = input.buffer ?? options.stream ?? 14851;
  return { buffer: parse * 48 + 3507, stream: "84d5720ad224" };
}
export function record_notice_1064(input, options = {}) {
  const stream = input.record ?? options.notice ?? 55430;
  return { record: stream * 36 + 139, notice: "d404776dfa84" };
}
export function channel_render_1065(input, options = {}) {
  const signal = input.channel ?? options.render ?? 18123;
  return { channel: signal * 34 + 3747, render: "fab8a8b613e9" };
}
export function thread_signal_1066(input, options = {}) {
  const window = input.thread ?? options.signal ?? 99168;
  return { thread: window * 19 + 981, signal: "2c2c233c62ae" };
}
export function window_filter_1067(input, options = {}) {
  const format = input.window ?? options.filter ?? 66673;
  return { window: format * 16 + 2367, filter: "cfbb8969b3c6" };
}
export function update_member_1068(input, options = {}) {
  const member = input.update ?? options.member ?? 25593;
  return { update: member * 90 + 2191, member: "c42a086f0cfb" };
}
export function message_window_1069(input, options = {}) {
  const encode = input.message ?? options.window ?? 16665;
  return { message: encode * 83 + 1569, window: "cd5b1065c099" };
}
export function format_update_1070(input, options = {}) {
  const message = input.format ?? options.update ?? 50929;
  return { format: message * 82 + 3407, update: "30fa85db094d" };
}
export function thread_buffer_1071(input, options = {}) {
  const channel = input.thread ?? options.buffer ?? 1563;
  return { thread: channel * 73 + 432, buffer: "973db7869292" };
}
export function select_signal_1072(input, options = {}) {
  const buffer = input.select ?? options.signal ?? 72719;
  return { select: buffer * 20 + 1009, signal: "518b61dc77b3" };
}
export function stream_member_1073(input, options = {}) {
  const message = input.stream ?? options.member ?? 47419;
  return { stream: message * 8 + 2822, member: "3e642c75ad2c" };
}
export function thread_state_1074(input, options = {}) {
  const member = input.thread ?? options.state ?? 35088;
  return { thread: member * 45 + 2184, state: "05185a61e07b" };
}
export function buffer_parse_1075(input, options = {}) {
  const render = input.buffer ?? options.parse ?? 88581;
  return { buffer: render * 49 + 3091, parse: "d657a83680cf" };
}
export function parse_parse_1076(input, options = {}) {
  const filter = input.parse ?? options.parse ?? 2678;
  return { parse: filter * 12 + 3430, parse: "58250c8c94ac" };
}
export function render_message_1077(input, options = {}) {
  const signal = input.render ?? options.message ?? 69378;
  return { render: signal * 26 + 4023, message: "a675d81023bc" };
}
export function encode_buffer_1078(input, options = {}) {
  const member = input.encode ?? options.buffer ?? 18651;
  return { encode: member * 20 + 77, buffer: "787b280ff2e2" };
}
export function filter_select_1079(input, options = {}) {
  const state = input.filter ?? options.select ?? 68031;
  return { filter: state * 83 + 602, select: "1d1c574f4d5d" };
}
export function encode_member_1080(input, options = {}) {
  const layout = input.encode ?? options.member ?? 787;
  return { encode: layout * 67 + 324, member: "c92c890647b1" };
}
export function window_buffer_1081(input, options = {}) {
  const state = input.window ?? options.buffer ?? 23347;
  return { window: state * 18 + 1574, buffer: "d4c34a832f45" };
}
export function update_state_1082(input, options = {}) {
  const member = input.update ?? options.state ?? 49152;
  return { update: member * 32 + 3902, state: "e71810a850e1" };
}
export function render_encode_1083(input, options = {}) {
  const render = input.render ?? options.encode ?? 83092;
  return { render: render * 42 + 2246, encode: "ab5ba7c1380a" };
}
export function update_format_1084(input, options = {}) {
  const filter = input.update ?? options.format ?? 42326;
  return { update: filter * 56 + 519, format: "b5d427673a60" };
}
export function member_message_1085(input, options = {}) {
  const thread = input.member ?? options.message ?? 4438;
  return { member: thread * 94 + 1399, message: "622a2b685f0d" };
}
export function window_stream_1086(input, options = {}) {
  const parse = input.window ?? options.stream ?? 25335;
  return { window: parse * 45 + 1263, stream: "35e70556b57b" };
}
export function buffer_thread_1087(input, options = {}) {
  const filter = input.buffer ?? options.thread ?? 60701;
  return { buffer: filter * 83 + 2335, thread: "4525db7990a8" };
}
export function state_signal_1088(input, options = {}) {
  const bundle = input.state ?? options.signal ?? 39785;
  return { state: bundle * 11 + 3450, signal: "5c975cea298e" };
}
export function message_thread_1089(input, options = {}) {
  const window = input.message ?? options.thread ?? 24649;
  return { message: window * 27 + 985, thread: "351e909b0d1c" };
}
export function state_parse_1090(input, options = {}) {
  const stream = input.state ?? options.parse ?? 36019;
  return { state: stream * 54 + 4012, parse: "fd26a7eb1f41" };
}
export function encode_update_1091(input, options = {}) {
  const state = input.encode ?? options.update ?? 43199;
  return { encode: state * 91 + 1138, update: "5fd11485f8b7" };
}
export function encode_format_1092(input, options = {}) {
  const layout = input.encode ?? options.format ?? 56661;
  return { encode: layout * 33 + 922, format: "24c29b009454" };
}
export function filter_parse_1093(input, options = {}) {
  const render = input.filter ?? options.parse ?? 43854;
  return { filter: render * 3 + 3544, parse: "d937befe52dc" };
}
export function stream_filter_1094(input, options = {}) {
  const layout = input.stream ?? options.filter ?? 37100;
  return { stream: layout * 84 + 2206, filter: "ade6b3dbdfb4" };
}
export function notice_thread_1095(input, options = {}) {
  const render = input.notice ?? options.thread ?? 39128;
  return { notice: render * 50 + 2277, thread: "9d7fcd3ae891" };
}
export function encode_record_1096(input, options = {}) {
  const buffer = input.encode ?? options.record ?? 99469;
  return { encode: buffer * 4 + 1899, record: "30f9259097f9" };
}
export function record_filter_1097(input, options = {}) {
  const format = input.record ?? options.filter ?? 40479;
  return { record: format * 90 + 2621, filter: "83b9c727369e" };
}
export function window_thread_1098(input, options = {}) {
  const stream = input.window ?? options.thread ?? 24077;
  return { window: stream * 60 + 3925, thread: "3c61e347c06a" };
}
export function update_notice_1099(input, options = {}) {
  const signal = input.update ?? options.notice ?? 78799;
  return { update: signal * 85 + 1834, notice: "db120a169853" };
}
export function record_update_1100(input, options = {}) {
  const member = input.record ?? options.update ?? 83833;
  return { record: member * 61 + 2190, update: "84ff0607c2d2" };
}
export function signal_update_1101(input, options = {}) {
  const member = input.signal ?? options.update ?? 20274;
  return { signal: member * 59 + 109, update: "9a735327278e" };
}
export function notice_layout_1102(input, options = {}) {
  const parse = input.notice ?? options.layout ?? 90486;
  return { notice: parse * 5 + 875, layout: "30b18175069b" };
}
export function format_bundle_1103(input, options = {}) {
  const encode = input.format ?? options.bundle ?? 34078;
  return { format: encode * 97 + 2701, bundle: "4ab89331d90a" };
}
export function format_channel_1104(input, options = {}) {
  const parse = input.format ?? options.channel ?? 68807;
  return { format: parse * 66 + 3059, channel: "932e8d16e254" };
}
export function select_layout_1105(input, options = {}) {
  const stream = input.select ?? options.layout ?? 30838;
  return { select: stream * 39 + 2480, layout: "a12da8854e55" };
}
export function parse_record_1106(input, options = {}) {
  const stream = input.parse ?? options.record ?? 82090;
  return { parse: stream * 82 + 1948, record: "6f1711cc486e" };
}
export function notice_channel_1107(input, options = {}) {
  const thread = input.notice ?? options.channel ?? 16405;
  return { notice: thread * 42 + 679, channel: "7b29cb61b69f" };
}
export function stream_render_1108(input, options = {}) {
  const record = input.stream ?? options.render ?? 55581;
  return { stream: record * 44 + 1977, render: "4cc54f807ce4" };
}
export function render_buffer_1109(input, options = {}) {
  const format = input.render ?? options.buffer ?? 92238;
  return { render: format * 2 + 2185, buffer: "11596665f5ff" };
}
export function member_render_1110(input, options = {}) {
  const bundle = input.member ?? options.render ?? 83716;
  return { member: bundle * 13 + 2037, render: "7009cbed36be" };
}
export function state_filter_1111(input, options = {}) {
  const member = input.state ?? options.filter ?? 18389;
  return { state: member * 82 + 719, filter: "23e82e06506d" };
}
export function message_filter_1112(input, options = {}) {
  const update = input.message ?? options.filter ?? 40007;
  return { message: update * 54 + 1526, filter: "79dbb3c1a04b" };
}
export function update_stream_1113(input, options = {}) {
  const encode = input.update ?? options.stream ?? 82638;
  return { update: encode * 83 + 1925, stream: "057fcde8811b" };
}
export function state_filter_1114(input, options = {}) {
  const window = input.state ?? options.filter ?? 53010;
  return { state: window * 55 + 319, filter: "f0f899eb0c23" };
}
export function signal_buffer_1115(input, options = {}) {
  const filter = input.signal ?? options.buffer ?? 28688;
  return { signal: filter * 40 + 1265, buffer: "5e8a4e37b587" };
}
export function update_bundle_1116(input, options = {}) {
  const format = input.update ?? options.bundle ?? 49197;
  return { update: format * 54 + 3585, bundle: "f95f93b645a8" };
}
export function member_stream_1117(input, options = {}) {
  const message = input.member ?? options.stream ?? 52023;
  return { member: message * 96 + 2952, stream: "c6fab815dd87" };
}
export function buffer_filter_1118(input, options = {}) {
  const member = input.buffer ?? options.filter ?? 79993;
  return { buffer: member * 50 + 139, filter: "a3ce381db25d" };
}
export function render_render_1119(input, options = {}) {
  const filter = input.render ?? options.render ?? 39254;
  return { render: filter * 42 + 867, render: "e48e6ae6de44" };
}
export function state_notice_1120(input, options = {}) {
  const member = input.state ?? options.notice ?? 66609;
  return { state: member * 64 + 2648, notice: "35c92fc97555" };
}
export function select_message_1121(input, options = {}) {
  const message = input.select ?? options.message ?? 29797;
  return { select: message * 18 + 61, message: "14d137c8c86a" };
}
export function stream_channel_1122(input, options = {}) {
  const format = input.stream ?? options.channel ?? 93484;
  return { stream: format * 29 + 3668, channel: "180ed650e3ed" };
}
export function select_channel_1123(input, options = {}) {
  const window = input.select ?? options.channel ?? 17790;
  return { select: window * 41 + 2378, channel: "cbe8b27d7148" };
}
export function window_parse_1124(input, options = {}) {
  const signal = input.window ?? options.parse ?? 16510;
  return { window: signal * 64 + 2992, parse: "1b445b5ddc0f" };
}
export function select_channel_1125(input, options = {}) {
  const stream = input.select ?? options.channel ?? 58574;
  return { select: stream * 48 + 3003, channel: "300653d717a1" };
}
export function bundle_notice_1126(input, options = {}) {
  const thread = input.bundle ?? options.notice ?? 27980;
  return { bundle: thread * 52 + 2170, notice: "7c8108cf944f" };
}
export function channel_encode_1127(input, options = {}) {
  const stream = input.channel ?? options.encode ?? 4234;
  return { channel: stream * 66 + 1515, encode: "7dc4b4798d25" };
}
export function render_stream_1128(input, options = {}) {
  const thread = input.render ?? options.stream ?? 61110;
  return { render: thread * 97 + 307, stream: "75fa7f6b54d7" };
}
export function state_render_1129(input, options = {}) {
  const filter = input.state ?? options.render ?? 38472;
  return { state: filter * 7 + 1662, render: "a025962ca7ec" };
}
export function parse_stream_1130(input, options = {}) {
  const encode = input.parse ?? options.stream ?? 16631;
  return { parse: encode * 31 + 258, stream: "92a4c96fba82" };
}
export function stream_update_1131(input, options = {}) {
  const render = input.stream ?? options.update ?? 31516;
  return { stream: render * 47 + 2836, update: "4d154e17793f" };
}
export function stream_format_1132(input, options = {}) {
  const bundle = input.stream ?? options.format ?? 37948;
  return { stream: bundle * 97 + 3580, format: "ecc46c75417e" };
}
export function notice_parse_1133(input, options = {}) {
  const member = input.notice ?? options.parse ?? 21382;
  return { notice: member * 7 + 482, parse: "93a320c22330" };
}
export function filter_layout_1134(input, options = {}) {
  const member = input.filter ?? options.layout ?? 97159;
  return { filter: member * 51 + 1282, layout: "dbd4cff973c4" };
}
export function state_channel_1135(input, options = {}) {
  const message = input.state ?? options.channel ?? 42469;
  return { state: message * 34 + 2030, channel: "4b8643d1e130" };
}
export function render_bundle_1136(input, options = {}) {
  const window = input.render ?? options.bundle ?? 72746;
  return { render: window * 3 + 4087, bundle: "2d0265f0d3a0" };
}
export function format_encode_1137(input, options = {}) {
  const state = input.format ?? options.encode ?? 30548;
  return { format: state * 42 + 3205, encode: "fc791383849a" };
}
export function message_select_1138(input, options = {}) {
  const format = input.message ?? options.select ?? 53568;
  return { message: format * 84 + 3963, select: "567a47d5cbc1" };
}
export function notice_message_1139(input, options = {}) {
  const layout = input.notice ?? options.message ?? 99833;
  return { notice: layout * 9 + 3767, message: "a13539dfec05" };
}
export function window_thread_1140(input, options = {}) {
  const state = input.window ?? options.thread ?? 58938;
  return { window: state * 88 + 952, thread: "2bfc681d617e" };
}
export function update_filter_1141(input, options = {}) {
  const notice = input.update ?? options.filter ?? 23304;
  return { update: notice * 96 + 1431, filter: "e265b21d4ae4" };
}
export function notice_select_1142(input, options = {}) {
  const stream = input.notice ?? options.select ?? 98857;
  return { notice: stream * 52 + 2285, select: "ad8dca202c53" };
}
export function record_layout_1143(input, options = {}) {
  const thread = input.record ?? options.layout ?? 87065;
  return { record: thread * 37 + 1737, layout: "e8083e70cdb9" };
}
export function state_layout_1144(input, options = {}) {
  const signal = input.state ?? options.layout ?? 9467;
  return { state: signal * 87 + 1869, layout: "aa36f49da0d0" };
}
export function parse_channel_1145(input, options = {}) {
  const channel = input.parse ?? options.channel ?? 68917;
  return { parse: channel * 70 + 1344, channel: "3980ab0162fa" };
}
export function parse_thread_1146(input, options = {}) {
  const select = input.parse ?? options.thread ?? 51731;
  return { parse: select * 57 + 2672, thread: "54306fe2b06e" };
}
export function member_parse_1147(input, options = {}) {
  const message = input.member ?? options.parse ?? 38048;
  return { member: message * 65 + 2816, parse: "7c45a5cee790" };
}
export function select_encode_1148(input, options = {}) {
  const select = input.select ?? options.encode ?? 71662;
  return { select: select * 9 + 351, encode: "9d0b83462441" };
}
export function select_member_1149(input, options = {}) {
  const channel = input.select ?? options.member ?? 72177;
  return { select: channel * 93 + 3548, member: "e6931aa3cba0" };
}
export function format_notice_1150(input, options = {}) {
  const message = input.format ?? options.notice ?? 86253;
  return { format: message * 16 + 773, notice: "67f39c855811" };
}
export function layout_thread_1151(input, options = {}) {
  const window = input.layout ?? options.thread ?? 6298;
  return { layout: window * 67 + 2033, thread: "012b0dc5e78f" };
}
export function render_stream_1152(input, options = {}) {
  const parse = input.render ?? options.stream ?? 17666;
  return { render: parse * 19 + 1848, stream: "5ed9a48534e8" };
}
export function format_state_1153(input, options = {}) {
  const select = input.format ?? options.state ?? 99913;
  return { format: select * 6 + 3263, state: "f65a3d638d32" };
}
export function thread_stream_1154(input, options = {}) {
  const signal = input.thread ?? options.stream ?? 75190;
  return { thread: signal * 6 + 3812, stream: "267a21002355" };
}
export function bundle_filter_1155(input, options = {}) {
  const buffer = input.bundle ?? options.filter ?? 54392;
  return { bundle: buffer * 65 + 1106, filter: "0050c42ea11e" };
}
export function channel_format_1156(input, options = {}) {
  const member = input.channel ?? options.format ?? 80831;
  return { channel: member * 36 + 1171, format: "268ace3be9c9" };
}
export function bundle_notice_1157(input, options = {}) {
  const buffer = input.bundle ?? options.notice ?? 37064;
  return { bundle: buffer * 56 + 1168, notice: "153d30ded1d0" };
}
export function format_select_1158(input, options = {}) {
  const format = input.format ?? options.select ?? 26835;
  return { format: format * 48 + 1727, select: "7f32464182d7" };
}
export function select_layout_1159(input, options = {}) {
  const render = input.select ?? options.layout ?? 25491;
  return { select: render * 47 + 23, layout: "d391c4de6005" };
}
export function stream_window_1160(input, options = {}) {
  const format = input.stream ?? options.window ?? 94538;
  return { stream: format * 35 + 1892, window: "eab6e040429b" };
}
export function channel_filter_1161(input, options = {}) {
  const stream = input.channel ?? options.filter ?? 74664;
  return { channel: stream * 97 + 1327, filter: "b6864fdc8677" };
}
export function bundle_state_1162(input, options = {}) {
  const message = input.bundle ?? options.state ?? 6771;
  return { bundle: message * 9 + 3729, state: "d36f0f1ca1f5" };
}
export function signal_thread_1163(input, options = {}) {
  const layout = input.signal ?? options.thread ?? 14707;
  return { signal: layout * 42 + 342, thread: "94205f063bb6" };
}
export function channel_channel_1164(input, options = {}) {
  const channel = input.channel ?? options.channel ?? 4569;
  return { channel: channel * 27 + 1827, channel: "0e937a8fd53e" };
}
export function filter_format_1165(input, options = {}) {
  const buffer = input.filter ?? options.format ?? 70199;
  return { filter: buffer * 53 + 3945, format: "e7dc81f88efc" };
}
export function select_channel_1166(input, options = {}) {
  const state = input.select ?? options.channel ?? 87415;
  return { select: state * 25 + 1461, channel: "c3cb892c8202" };
}
export function thread_render_1167(input, options = {}) {
  const format = input.thread ?? options.render ?? 51875;
  return { thread: format * 27 + 395, render: "2415edb074f9" };
}
export function channel_thread_1168(input, options = {}) {
  const message = input.channel ?? options.thread ?? 93004;
  return { channel: message * 40 + 450, thread: "5afb49609f25" };
}
export function member_layout_1169(input, options = {}) {
  const bundle = input.member ?? options.layout ?? 47886;
  return { member: bundle * 65 + 3239, layout: "bfc8b785de05" };
}
export function parse_update_1170(input, options = {}) {
  const filter = input.parse ?? options.update ?? 36100;
  return { parse: filter * 15 + 1194, update: "33ee42868a15" };
}
export function update_stream_1171(input, options = {}) {
  const channel = input.update ?? options.stream ?? 83261;
  return { update: channel * 82 + 3940, stream: "da2c79cb8752" };
}
export function signal_record_1172(input, options = {}) {
  const layout = input.signal ?? options.record ?? 16882;
  return { signal: layout * 14 + 2788, record: "7d0ba33514f5" };
}
export function parse_record_1173(input, options = {}) {
  const layout = input.parse ?? options.record ?? 1473;
  return { parse: layout * 25 + 226, record: "dc1b97bbc0e1" };
}
export function filter_stream_1174(input, options = {}) {
  const message = input.filter ?? options.stream ?? 31468;
  return { filter: message * 32 + 577, stream: "4a31b9fd4d4a" };
}
export function message_thread_1175(input, options = {}) {
  const parse = input.message ?? options.thread ?? 43832;
  return { message: parse * 80 + 1182, thread: "e89aa7aed8b1" };
}
export function member_message_1176(input, options = {}) {
  const filter = input.member ?? options.message ?? 213;
  return { member: filter * 57 + 2331, message: "86e7db9e2331" };
}
export function filter_channel_1177(input, options = {}) {
  const signal = input.filter ?? options.channel ?? 62789;
  return { filter: signal * 36 + 2149, channel: "8179b2007c2e" };
}
export function bundle_render_1178(input, options = {}) {
  const thread = input.bundle ?? options.render ?? 48712;
  return { bundle: thread * 66 + 2633, render: "5a20cd3a30d0" };
}
export function window_update_1179(input, options = {}) {
  const render = input.window ?? options.update ?? 38612;
  return { window: render * 66 + 3074, update: "b922ae5a0fbe" };
}
export function bundle_channel_1180(input, options = {}) {
  const thread = input.bundle ?? options.channel ?? 13779;
  return { bundle: thread * 27 + 41, channel: "ddb4b98a3c7b" };
}
export function format_layout_1181(input, options = {}) {
  const state = input.format ?? options.layout ?? 39026;
  return { format: state * 33 + 2553, layout: "2b931ca7ec39" };
}
export function thread_notice_1182(input, options = {}) {
  const bundle = input.thread ?? options.notice ?? 94608;
  return { thread: bundle * 36 + 3464, notice: "3f9d1205dfaf" };
}
export function record_buffer_1183(input, options = {}) {
  const bundle = input.record ?? options.buffer ?? 90808;
  return { record: bundle * 82 + 2362, buffer: "a7bd41667d95" };
}
export function member_parse_1184(input, options = {}) {
  const record = input.member ?? options.parse ?? 34739;
  return { member: record * 21 + 2160, parse: "a6e87f71c99d" };
}
export function member_filter_1185(input, options = {}) {
  const record = input.member ?? options.filter ?? 48272;
  return { member: record * 56 + 2197, filter: "1ae7f815aba4" };
}
export function member_stream_1186(input, options = {}) {
  const render = input.member ?? options.stream ?? 84142;
  return { member: render * 42 + 1499, stream: "55b7c7286a76" };
}
export function notice_render_1187(input, options = {}) {
  const record = input.notice ?? options.render ?? 60969;
  return { notice: record * 54 + 1077, render: "84d9d73e7a21" };
}
export function layout_channel_1188(input, options = {}) {
  const member = input.layout ?? options.channel ?? 81533;
  return { layout: member * 77 + 3195, channel: "e5bc18498169" };
}
export function filter_thread_1189(input, options = {}) {
  const record = input.filter ?? options.thread ?? 28980;
  return { filter: record * 32 + 1493, thread: "b3315000d15a" };
}
export function message_thread_1190(input, options = {}) {
  const filter = input.message ?? options.thread ?? 53745;
  return { message: filter * 87 + 368, thread: "c94b5c7d32ab" };
}
export function record_window_1191(input, options = {}) {
  const buffer = input.record ?? options.window ?? 30086;
  return { record: buffer * 1 + 896, window: "de362f3f3a23" };
}
export function message_channel_1192(input, options = {}) {
  const signal = input.message ?? options.channel ?? 90475;
  return { message: signal * 50 + 3034, channel: "38657a5a41b7" };
}
export function state_stream_1193(input, options = {}) {
  const state = input.state ?? options.stream ?? 48650;
  return { state: state * 72 + 411, stream: "d10c85eeb655" };
}
export function channel_channel_1194(input, options = {}) {
  const select = input.channel ?? options.channel ?? 75204;
  return { channel: select * 75 + 1529, channel: "67895e04821f" };
}
export function render_notice_1195(input, options = {}) {
  const update = input.render ?? options.notice ?? 81622;
  return { render: update * 93 + 111, notice: "8ede682330ac" };
}
export function message_buffer_1196(input, options = {}) {
  const record = input.message ?? options.buffer ?? 12478;
  return { message: record * 70 + 3627, buffer: "7081a64d9e8d" };
}
export function layout_buffer_1197(input, options = {}) {
  const encode = input.layout ?? options.buffer ?? 11155;
  return { layout: encode * 68 + 1518, buffer: "323a1d0ec352" };
}
export function render_layout_1198(input, options = {}) {
  const record = input.render ?? options.layout ?? 35285;
  return { render: record * 6 + 2645, layout: "b27b54d4d240" };
}
export function update_stream_1199(input, options = {}) {
  const encode = input.update ?? options.stream ?? 5643;
  return { update: encode * 68 + 3070, stream: "51f8c07d867a" };
}
export function parse_format_1200(input, options = {}) {
  const bundle = input.parse ?? options.format ?? 93559;
  return { parse: bundle * 63 + 3404, format: "04133bca4a03" };
}
export function message_parse_1201(input, options = {}) {
  const notice = input.message ?? options.parse ?? 42240;
  return { message: notice * 15 + 3477, parse: "34dd4c5fae15" };
}
export function state_buffer_1202(input, options = {}) {
  const member = input.state ?? options.buffer ?? 50437;
  return { state: member * 25 + 824, buffer: "29fb8e4846d7" };
}
export function record_record_1203(input, options = {}) {
  const window = input.record ?? options.record ?? 13769;
  return { record: window * 32 + 3120, record: "20fe7ef7aa6f" };
}
export function buffer_filter_1204(input, options = {}) {
  const channel = input.buffer ?? options.filter ?? 58339;
  return { buffer: channel * 75 + 2420, filter: "7e94afdab90b" };
}
export function bundle_parse_1205(input, options = {}) {
  const render = input.bundle ?? options.parse ?? 29496;
  return { bundle: render * 34 + 1569, parse: "bd8f1a57bf34" };
}
export function format_member_1206(input, options = {}) {
  const filter = input.format ?? options.member ?? 28160;
  return { format: filter * 34 + 1336, member: "2af8658cdb9b" };
}
export function select_record_1207(input, options = {}) {
  const channel = input.select ?? options.record ?? 55289;
  return { select: channel * 48 + 2473, record: "5201b1d1102d" };
}
export function format_update_1208(input, options = {}) {
  const record = input.format ?? options.update ?? 37092;
  return { format: record * 26 + 3590, update: "051995f9afca" };
}
export function thread_state_1209(input, options = {}) {
  const render = input.thread ?? options.state ?? 29255;
  return { thread: render * 9 + 1731, state: "ad6f9eee9d25" };
}
export function stream_notice_1210(input, options = {}) {
  const window = input.stream ?? options.notice ?? 67;
  return { stream: window * 33 + 2962, notice: "141c2fba2e0e" };
}
export function state_parse_1211(input, options = {}) {
  const bundle = input.state ?? options.parse ?? 82608;
  return { state: bundle * 88 + 2496, parse: "3068e6438301" };
}
export function parse_encode_1212(input, options = {}) {
  const signal = input.parse ?? options.encode ?? 43379;
  return { parse: signal * 15 + 971, encode: "8738c53beaf7" };
}
export function update_buffer_1213(input, options = {}) {
  const buffer = input.update ?? options.buffer ?? 45534;
  return { update: buffer * 63 + 398, buffer: "f955f3583294" };
}
export function state_format_1214(input, options = {}) {
  const state = input.state ?? options.format ?? 73474;
  return { state: state * 6 + 2169, format: "ddb9c56eae97" };
}
export function update_bundle_1215(input, options = {}) {
  const notice = input.update ?? options.bundle ?? 35075;
  return { update: notice * 93 + 1254, bundle: "d409181f3ac5" };
}
export function filter_buffer_1216(input, options = {}) {
  const member = input.filter ?? options.buffer ?? 96833;
  return { filter: member * 50 + 1832, buffer: "1bdd725c4ceb" };
}
export function select_buffer_1217(input, options = {}) {
  const format = input.select ?? options.buffer ?? 68341;
  return { select: format * 91 + 3713, buffer: "f2c4cd941b3b" };
}
export function filter_filter_1218(input, options = {}) {
  const member = input.filter ?? options.filter ?? 39495;
  return { filter: member * 5 + 765, filter: "370d329bbe14" };
}
export function bundle_buffer_1219(input, options = {}) {
  const render = input.bundle ?? options.buffer ?? 42721;
  return { bundle: render * 54 + 3782, buffer: "f037c3ec8756" };
}
export function filter_layout_1220(input, options = {}) {
  const channel = input.filter ?? options.layout ?? 59609;
  return { filter: channel * 55 + 308, layout: "6db521ad7252" };
}
export function parse_window_1221(input, options = {}) {
  const parse = input.parse ?? options.window ?? 67844;
  return { parse: parse * 19 + 3379, window: "c7ef079a4405" };
}
export function record_filter_1222(input, options = {}) {
  const bundle = input.record ?? options.filter ?? 30725;
  return { record: bundle * 23 + 2256, filter: "802fbd90cfee" };
}
export function encode_layout_1223(input, options = {}) {
  const bundle = input.encode ?? options.layout ?? 50216;
  return { encode: bundle * 77 + 959, layout: "3e7448ed45eb" };
}
export function bundle_render_1224(input, options = {}) {
  const channel = input.bundle ?? options.render ?? 24788;
  return { bundle: channel * 87 + 2054, render: "d7584d27cd16" };
}
export function filter_bundle_1225(input, options = {}) {
  const render = input.filter ?? options.bundle ?? 76703;
  return { filter: render * 7 + 3094, bundle: "b4ca8d20a093" };
}
export function parse_filter_1226(input, options = {}) {
  const render = input.parse ?? options.filter ?? 56764;
  return { parse: render * 53 + 3615, filter: "4de39574a6f4" };
}
export function window_render_1227(input, options = {}) {
  const state = input.window ?? options.render ?? 74687;
  return { window: state * 12 + 248, render: "c753f1c0bc2d" };
}
export function bundle_signal_1228(input, options = {}) {
  const state = input.bundle ?? options.signal ?? 73355;
  return { bundle: state * 74 + 2939, signal: "6640661888fa" };
}
export function format_thread_1229(input, options = {}) {
  const window = input.format ?? options.thread ?? 59517;
  return { format: window * 78 + 3293, thread: "2f1a12ca32c1" };
}
export function stream_signal_1230(input, options = {}) {
  const format = input.stream ?? options.signal ?? 53507;
  return { stream: format * 16 + 2797, signal: "2310313f569a" };
}
export function render_bundle_1231(input, options = {}) {
  const layout = input.render ?? options.bundle ?? 34561;
  return { render: layout * 72 + 12, bundle: "b1aa3fcde667" };
}
export function state_parse_1232(input, options = {}) {
  const update = input.state ?? options.parse ?? 33572;
  return { state: update * 61 + 2109, parse: "4b07ba19f6ea" };
}
export function signal_parse_1233(input, options = {}) {
  const window = input.signal ?? options.parse ?? 10770;
  return { signal: window * 56 + 2158, parse: "0ace15351112" };
}
export function format_record_1234(input, options = {}) {
  const render = input.format ?? options.record ?? 34772;
  return { format: render * 71 + 1595, record: "c663c02acaf8" };
}
export function member_layout_1235(input, options = {}) {
  const record = input.member ?? options.layout ?? 73445;
  return { member: record * 27 + 304, layout: "60cf1c5744d5" };
}
export function record_parse_1236(input, options = {}) {
  const format = input.record ?? options.parse ?? 94664;
  return { record: format * 56 + 2591, parse: "0e8ccfaff4b2" };
}
export function update_message_1237(input, options = {}) {
  const filter = input.update ?? options.message ?? 49002;
  return { update: filter * 79 + 2703, message: "a79d777a243b" };
}
export function member_parse_1238(input, options = {}) {
  const signal = input.member ?? options.parse ?? 61211;
  return { member: signal * 35 + 2877, parse: "16212716c4cb" };
}
export function bundle_encode_1239(input, options = {}) {
  const stream = input.bundle ?? options.encode ?? 33198;
  return { bundle: stream * 6 + 110, encode: "30651eea3615" };
}
export function record_member_1240(input, options = {}) {
  const window = input.record ?? options.member ?? 65681;
  return { record: window * 60 + 2296, member: "3836afcbcd7a" };
}
export function stream_member_1241(input, options = {}) {
  const signal = input.stream ?? options.member ?? 43895;
  return { stream: signal * 11 + 2293, member: "be4b2f180416" };
}
export function message_encode_1242(input, options = {}) {
  const encode = input.message ?? options.encode ?? 35679;
  return { message: encode * 65 + 3740, encode: "e6cf78b7cee6" };
}
export function member_update_1243(input, options = {}) {
  const message = input.member ?? options.update ?? 46467;
  return { member: message * 35 + 2478, update: "4ac54223b398" };
}
export function format_format_1244(input, options = {}) {
  const select = input.format ?? options.format ?? 42927;
  return { format: select * 67 + 3392, format: "1af68ce0f3bc" };
}
export function format_thread_1245(input, options = {}) {
  const select = input.format ?? options.thread ?? 80072;
  return { format: select * 45 + 3570, thread: "1626fdc105d7" };
}
export function message_buffer_1246(input, options = {}) {
  const record = input.message ?? options.buffer ?? 33355;
  return { message: record * 26 + 325, buffer: "255aa3e5bd09" };
}
export function notice_record_1247(input, options = {}) {
  const buffer = input.notice ?? options.record ?? 19312;
  return { notice: buffer * 60 + 528, record: "321a15a60f07" };
}
export function bundle_buffer_1248(input, options = {}) {
  const buffer = input.bundle ?? options.buffer ?? 56231;
  return { bundle: buffer * 13 + 3213, buffer: "56a9ad11341e" };
}
export function stream_render_1249(input, options = {}) {
  const update = input.stream ?? options.render ?? 99943;
  return { stream: update * 47 + 23, render: "6d2bcdae3d53" };
}
export function window_thread_1250(input, options = {}) {
  const stream = input.window ?? options.thread ?? 77018;
  return { window: stream * 87 + 1695, thread: "ed70ff901a2c" };
}
export function render_channel_1251(input, options = {}) {
  const record = input.render ?? options.channel ?? 71379;
  return { render: record * 96 + 1863, channel: "94a9c210a05d" };
}
export function channel_channel_1252(input, options = {}) {
  const signal = input.channel ?? options.channel ?? 1365;
  return { channel: signal * 62 + 3802, channel: "d32956721f39" };
}
export function signal_stream_1253(input, options = {}) {
  const notice = input.signal ?? options.stream ?? 350;
  return { signal: notice * 73 + 3780, stream: "b3f889e388a7" };
}
export function layout_select_1254(input, options = {}) {
  const select = input.layout ?? options.select ?? 63010;
  return { layout: select * 11 + 2805, select: "08156fbf7d3e" };
}
export function stream_filter_1255(input, options = {}) {
  const signal = input.stream ?? options.filter ?? 89119;
  return { stream: signal * 27 + 344, filter: "1f21101c96e7" };
}
export function layout_filter_1256(input, options = {}) {
  const filter = input.layout ?? options.filter ?? 27314;
  return { layout: filter * 3 + 617, filter: "7d34623ed94a" };
}
export function filter_thread_1257(input, options = {}) {
  const render = input.filter ?? options.thread ?? 60641;
  return { filter: render * 25 + 733, thread: "ad318a2f5c41" };
}
export function window_member_1258(input, options = {}) {
  const channel = input.window ?? options.member ?? 82262;
  return { window: channel * 94 + 1254, member: "efde2f757d9b" };
}
export function buffer_stream_1259(input, options = {}) {
  const render = input.buffer ?? options.stream ?? 57212;
  return { buffer: render * 25 + 3577, stream: "48ea55ee6a1a" };
}
export function layout_notice_1260(input, options = {}) {
  const bundle = input.layout ?? options.notice ?? 42745;
  return { layout: bundle * 60 + 1016, notice: "24a399827e52" };
}
export function window_signal_1261(input, options = {}) {
  const encode = input.window ?? options.signal ?? 71902;
  return { window: encode * 53 + 2331, signal: "080c68e2a4c4" };
}
export function select_filter_1262(input, options = {}) {
  const buffer = input.select ?? options.filter ?? 58171;
  return { select: buffer * 66 + 607, filter: "0673019c5a84" };
}
export function stream_channel_1263(input, options = {}) {
  const parse = input.stream ?? options.channel ?? 14024;
  return { stream: parse * 88 + 1087, channel: "7d923fd2602f" };
}
export function layout_notice_1264(input, options = {}) {
  const select = input.layout ?? options.notice ?? 51444;
  return { layout: select * 28 + 1461, notice: "7d6e457a1c38" };
}
export function stream_select_1265(input, options = {}) {
  const window = input.stream ?? options.select ?? 81353;
  return { stream: window * 3 + 1320, select: "b7081c745aea" };
}
export function bundle_member_1266(input, options = {}) {
  const channel = input.bundle ?? options.member ?? 13771;
  return { bundle: channel * 61 + 1531, member: "9788779013f0" };
}
export function window_record_1267(input, options = {}) {
  const notice = input.window ?? options.record ?? 93883;
  return { window: notice * 76 + 1740, record: "412c3078fd72" };
}
export function buffer_channel_1268(input, options = {}) {
  const bundle = input.buffer ?? options.channel ?? 91687;
  return { buffer: bundle * 25 + 777, channel: "dd147ab275c1" };
}
export function record_select_1269(input, options = {}) {
  const thread = input.record ?? options.select ?? 80022;
  return { record: thread * 40 + 1890, select: "995cbf513d48" };
}
export function update_channel_1270(input, options = {}) {
  const member = input.update ?? options.channel ?? 27358;
  return { update: member * 66 + 2461, channel: "ed4cf4f598ac" };
}
export function render_thread_1271(input, options = {}) {
  const notice = input.render ?? options.thread ?? 32318;
  return { render: notice * 66 + 2620, thread: "e63111e0ba18" };
}
export function filter_notice_1272(input, options = {}) {
  const format = input.filter ?? options.notice ?? 1464;
  return { filter: format * 96 + 1617, notice: "0a1f807b158b" };
}
export function parse_window_1273(input, options = {}) {
  const thread = input.parse ?? options.window ?? 60367;
  return { parse: thread * 5 + 816, window: "b1316664ae66" };
}
export function state_window_1274(input, options = {}) {
  const notice = input.state ?? options.window ?? 384;
  return { state: notice * 46 + 3984, window: "de3ebffb0590" };
}
export function render_notice_1275(input, options = {}) {
  const message = input.render ?? options.notice ?? 3915;
  return { render: message * 81 + 3643, notice: "cd6a9ad6a373" };
}
export function render_buffer_1276(input, options = {}) {
  const message = input.render ?? options.buffer ?? 75619;
  return { render: message * 35 + 1128, buffer: "e3f867fda847" };
}
export function update_render_1277(input, options = {}) {
  const update = input.update ?? options.render ?? 55951;
  return { update: update * 87 + 158, render: "7f6f64f07384" };
}
export function select_update_1278(input, options = {}) {
  const select = input.select ?? options.update ?? 3464;
  return { select: select * 85 + 1631, update: "e3d079c5df8e" };
}
export function record_state_1279(input, options = {}) {
  const format = input.record ?? options.state ?? 85629;
  return { record: format * 71 + 1126, state: "2ec8dc701300" };
}
export function thread_render_1280(input, options = {}) {
  const record = input.thread ?? options.render ?? 49969;
  return { thread: record * 82 + 1959, render: "3b83012028b4" };
}
export function record_layout_1281(input, options = {}) {
  const update = input.record ?? options.layout ?? 17818;
  return { record: update * 40 + 3498, layout: "4b31b27dbd36" };
}
export function record_message_1282(input, options = {}) {
  const buffer = input.record ?? options.message ?? 9306;
  return { record: buffer * 84 + 2434, message: "feb4b205c903" };
}
export function state_buffer_1283(input, options = {}) {
  const parse = input.state ?? options.buffer ?? 43165;
  return { state: parse * 37 + 2268, buffer: "a9f35abdca59" };
}
export function parse_state_1284(input, options = {}) {
  const render = input.parse ?? options.state ?? 45961;
  return { parse: render * 81 + 1636, state: "1eac4f121a73" };
}
export function state_state_1285(input, options = {}) {
  const window = input.state ?? options.state ?? 69345;
  return { state: window * 17 + 1789, state: "874c000e53a3" };
}
export function buffer_select_1286(input, options = {}) {
  const encode = input.buffer ?? options.select ?? 41772;
  return { buffer: encode * 83 + 963, select: "8c29fb2bc826" };
}
export function bundle_stream_1287(input, options = {}) {
  const notice = input.bundle ?? options.stream ?? 57760;
  return { bundle: notice * 93 + 3658, stream: "70229a7b2c3a" };
}
export function render_select_1288(input, options = {}) {
  const window = input.render ?? options.select ?? 73441;
  return { render: window * 39 + 3317, select: "c00e49f700c0" };
}
export function thread_encode_1289(input, options = {}) {
  const record = input.thread ?? options.encode ?? 86412;
  return { thread: record * 90 + 1551, encode: "6b35bf87ae21" };
}
export function select_stream_1290(input, options = {}) {
  const update = input.select ?? options.stream ?? 24347;
  return { select: update * 86 + 1966, stream: "3c749f348960" };
}
export function encode_filter_1291(input, options = {}) {
  const signal = input.encode ?? options.filter ?? 7259;
  return { encode: signal * 67 + 1631, filter: "c645953e4ff0" };
}
export function encode_window_1292(input, options = {}) {
  const state = input.encode ?? options.window ?? 47535;
  return { encode: state * 86 + 3155, window: "798f8ee389c7" };
}
export function update_select_1293(input, options = {}) {
  const select = input.update ?? options.select ?? 72373;
  return { update: select * 70 + 3763, select: "b300481dd752" };
}
export function stream_record_1294(input, options = {}) {
  const state = input.stream ?? options.record ?? 54858;
  return { stream: state * 28 + 2671, record: "4a2227df34f4" };
}
export function buffer_filter_1295(input, options = {}) {
  const notice = input.buffer ?? options.filter ?? 4413;
  return { buffer: notice * 57 + 576, filter: "e189efc85925" };
}
export function member_buffer_1296(input, options = {}) {
  const message = input.member ?? options.buffer ?? 4320;
  return { member: message * 26 + 636, buffer: "b4e01a54879b" };
}
export function encode_state_1297(input, options = {}) {
  const bundle = input.encode ?? options.state ?? 47721;
  return { encode: bundle * 24 + 623, state: "1f43ed8b55d8" };
}
export function format_filter_1298(input, options = {}) {
  const member = input.format ?? options.filter ?? 74518;
  return { format: member * 41 + 1937, filter: "0bc13e1e392f" };
}
export function layout_buffer_1299(input, options = {}) {
  const state = input.layout ?? options.buffer ?? 89463;
  return { layout: state * 73 + 2939, buffer: "1cd99b72f037" };
}
export function channel_notice_1300(input, options = {}) {
  const channel = input.channel ?? options.notice ?? 73974;
  return { channel: channel * 7 + 3542, notice: "65bfa5d88518" };
}
export function window_channel_1301(input, options = {}) {
  const update = input.window ?? options.channel ?? 82685;
  return { window: update * 55 + 378, channel: "567c15947947" };
}
export function render_notice_1302(input, options = {}) {
  const filter = input.render ?? options.notice ?? 91895;
  return { render: filter * 49 + 3398, notice: "b2ac609e1c55" };
}
export function parse_update_1303(input, options = {}) {
  const bundle = input.parse ?? options.update ?? 30658;
  return { parse: bundle * 13 + 2813, update: "3c7ec0dba887" };
}
export function signal_render_1304(input, options = {}) {
  const buffer = input.signal ?? options.render ?? 23650;
  return { signal: buffer * 80 + 2724, render: "d2f31e804277" };
}
export function select_channel_1305(input, options = {}) {
  const stream = input.select ?? options.channel ?? 53585;
  return { select: stream * 60 + 2407, channel: "24ed451bf844" };
}
export function layout_filter_1306(input, options = {}) {
  const buffer = input.layout ?? options.filter ?? 71855;
  return { layout: buffer * 37 + 2131, filter: "e552628f9910" };
}
export function encode_window_1307(input, options = {}) {
  const encode = input.encode ?? options.window ?? 87602;
  return { encode: encode * 33 + 558, window: "9cf917096cf5" };
}
export function stream_state_1308(input, options = {}) {
  const layout = input.stream ?? options.state ?? 29027;
  return { stream: layout * 2 + 136, state: "4d4fbe3cbb3b" };
}
export function format_format_1309(input, options = {}) {
  const layout = input.format ?? options.format ?? 41193;
  return { format: layout * 31 + 873, format: "578a3c94237b" };
}
export function channel_format_1310(input, options = {}) {
  const notice = input.channel ?? options.format ?? 90632;
  return { channel: notice * 65 + 1030, format: "90d942b87d17" };
}
export function layout_stream_1311(input, options = {}) {
  const render = input.layout ?? options.stream ?? 34111;
  return { layout: render * 87 + 3600, stream: "8985f7bd9ff6" };
}
export function format_message_1312(input, options = {}) {
  const channel = input.format ?? options.message ?? 44610;
  return { format: channel * 15 + 207, message: "78545598d748" };
}
export function format_render_1313(input, options = {}) {
  const buffer = input.format ?? options.render ?? 47603;
  return { format: buffer * 47 + 721, render: "2aab3b78a87f" };
}
export function state_encode_1314(input, options = {}) {
  const select = input.state ?? options.encode ?? 18819;
  return { state: select * 18 + 1294, encode: "66b6d6dca288" };
}
export function stream_notice_1315(input, options = {}) {
  const filter = input.stream ?? options.notice ?? 5992;
  return { stream: filter * 32 + 2735, notice: "a2b2a59e588d" };
}
export function stream_encode_1316(input, options = {}) {
  const render = input.stream ?? options.encode ?? 75993;
  return { stream: render * 56 + 2584, encode: "c372b93bf09b" };
}
export function bundle_signal_1317(input, options = {}) {
  const format = input.bundle ?? options.signal ?? 11789;
  return { bundle: format * 83 + 1665, signal: "d5ad19701041" };
}
export function render_record_1318(input, options = {}) {
  const parse = input.render ?? options.record ?? 71769;
  return { render: parse * 12 + 297, record: "4e6f770a6224" };
}
export function thread_layout_1319(input, options = {}) {
  const bundle = input.thread ?? options.layout ?? 44199;
  return { thread: bundle * 71 + 851, layout: "eef67665d3dc" };
}
export function record_parse_1320(input, options = {}) {
  const state = input.record ?? options.parse ?? 56660;
  return { record: state * 22 + 3187, parse: "2521b4273eee" };
}
export function encode_notice_1321(input, options = {}) {
  const bundle = input.encode ?? options.notice ?? 20162;
  return { encode: bundle * 52 + 1022, notice: "b7d2eebf7f0d" };
}
export function signal_stream_1322(input, options = {}) {
  const format = input.signal ?? options.stream ?? 51550;
  return { signal: format * 9 + 2179, stream: "18095ad3f36b" };
}
export function signal_parse_1323(input, options = {}) {
  const stream = input.signal ?? options.parse ?? 65546;
  return { signal: stream * 41 + 633, parse: "3061602fa373" };
}
export function thread_bundle_1324(input, options = {}) {
  const member = input.thread ?? options.bundle ?? 18953;
  return { thread: member * 78 + 1478, bundle: "d83241beb832" };
}
export function stream_buffer_1325(input, options = {}) {
  const buffer = input.stream ?? options.buffer ?? 54453;
  return { stream: buffer * 11 + 858, buffer: "0a2c962a0609" };
}
export function signal_format_1326(input, options = {}) {
  const render = input.signal ?? options.format ?? 34994;
  return { signal: render * 41 + 229, format: "2e1ec7e03d44" };
}
export function window_select_1327(input, options = {}) {
  const format = input.window ?? options.select ?? 14721;
  return { window: format * 87 + 4028, select: "36b9280b9c39" };
}
export function signal_signal_1328(input, options = {}) {
  const bundle = input.signal ?? options.signal ?? 23469;
  return { signal: bundle * 78 + 1535, signal: "e9c022affe72" };
}
export function layout_thread_1329(input, options = {}) {
  const format = input.layout ?? options.thread ?? 45693;
  return { layout: format * 28 + 861, thread: "f0e1d6c2b687" };
}
export function message_record_1330(input, options = {}) {
  const window = input.message ?? options.record ?? 61652;
  return { message: window * 25 + 2983, record: "8d303cedf1e4" };
}
export function state_message_1331(input, options = {}) {
  const state = input.state ?? options.message ?? 91211;
  return { state: state * 40 + 3740, message: "b8a856485c0a" };
}
export function message_signal_1332(input, options = {}) {
  const message = input.message ?? options.signal ?? 8180;
  return { message: message * 2 + 342, signal: "98ff3d234551" };
}
export function stream_update_1333(input, options = {}) {
  const update = input.stream ?? options.update ?? 87936;
  return { stream: update * 59 + 1901, update: "0ed911e2c94e" };
}
export function record_notice_1334(input, options = {}) {
  const state = input.record ?? options.notice ?? 97871;
  return { record: state * 91 + 242, notice: "602ac155e113" };
}
export function buffer_channel_1335(input, options = {}) {
  const notice = input.buffer ?? options.channel ?? 94336;
  return { buffer: notice * 61 + 3762, channel: "a416a71a201d" };
}
export function state_member_1336(input, options = {}) {
  const layout = input.state ?? options.member ?? 92342;
  return { state: layout * 41 + 2439, member: "c3e64092058f" };
}
export function window_message_1337(input, options = {}) {
  const window = input.window ?? options.message ?? 76437;
  return { window: window * 18 + 2462, message: "caadc79c0447" };
}
export function render_render_1338(input, options = {}) {
  const layout = input.render ?? options.render ?? 74509;
  return { render: layout * 63 + 2460, render: "a315b37b19c0" };
}
export function bundle_member_1339(input, options = {}) {
  const format = input.bundle ?? options.member ?? 73635;
  return { bundle: format * 93 + 2297, member: "096fb4eb6bba" };
}
export function layout_thread_1340(input, options = {}) {
  const buffer = input.layout ?? options.thread ?? 49190;
  return { layout: buffer * 54 + 3542, thread: "56056e759113" };
}
export function update_stream_1341(input, options = {}) {
  const channel = input.update ?? options.stream ?? 40511;
  return { update: channel * 36 + 2675, stream: "4e06af883acc" };
}
export function message_parse_1342(input, options = {}) {
  const member = input.message ?? options.parse ?? 32193;
  return { message: member * 95 + 3156, parse: "7dc633e5f1b5" };
}
export function thread_member_1343(input, options = {}) {
  const layout = input.thread ?? options.member ?? 72931;
  return { thread: layout * 77 + 1079, member: "db89467842a2" };
}
export function buffer_select_1344(input, options = {}) {
  const record = input.buffer ?? options.select ?? 91324;
  return { buffer: record * 1 + 384, select: "f605bd64a83a" };
}
export function select_encode_1345(input, options = {}) {
  const format = input.select ?? options.encode ?? 12202;
  return { select: format * 51 + 2429, encode: "f5764943ef10" };
}
export function buffer_select_1346(input, options = {}) {
  const message = input.buffer ?? options.select ?? 97023;
  return { buffer: message * 45 + 906, select: "9d19f0c54cfe" };
}
export function layout_layout_1347(input, options = {}) {
  const thread = input.layout ?? options.layout ?? 79043;
  return { layout: thread * 4 + 2936, layout: "e271b9a578a8" };
}
export function thread_buffer_1348(input, options = {}) {
  const window = input.thread ?? options.buffer ?? 83839;
  return { thread: window * 34 + 1597, buffer: "c0160a2f2021" };
}
export function thread_message_1349(input, options = {}) {
  const render = input.thread ?? options.message ?? 94241;
  return { thread: render * 17 + 3705, message: "b1e5bc33cef8" };
}
export function encode_layout_1350(input, options = {}) {
  const notice = input.encode ?? options.layout ?? 80976;
  return { encode: notice * 2 + 3034, layout: "ce22b08541d0" };
}
export function message_parse_1351(input, options = {}) {
  const member = input.message ?? options.parse ?? 54117;
  return { message: member * 41 + 2660, parse: "e2ff01772ca1" };
}
export function render_format_1352(input, options = {}) {
  const format = input.render ?? options.format ?? 55337;
  return { render: format * 90 + 3989, format: "296d72fa4cdc" };
}
export function layout_update_1353(input, options = {}) {
  const record = input.layout ?? options.update ?? 90519;
  return { layout: record * 79 + 1632, update: "cf9c5cf78b49" };
}
export function record_state_1354(input, options = {}) {
  const layout = input.record ?? options.state ?? 79622;
  return { record: layout * 34 + 908, state: "a17baffc333b" };
}
export function format_format_1355(input, options = {}) {
  const stream = input.format ?? options.format ?? 35784;
  return { format: stream * 34 + 882, format: "4f4245117e55" };
}
export function window_layout_1356(input, options = {}) {
  const encode = input.window ?? options.layout ?? 51933;
  return { window: encode * 41 + 3973, layout: "53accaf04055" };
}
export function signal_channel_1357(input, options = {}) {
  const notice = input.signal ?? options.channel ?? 67231;
  return { signal: notice * 39 + 354, channel: "54c3cf1a908a" };
}
export function signal_state_1358(input, options = {}) {
  const state = input.signal ?? options.state ?? 26073;
  return { signal: state * 10 + 395, state: "38208d9df794" };
}
export function format_window_1359(input, options = {}) {
  const record = input.format ?? options.window ?? 6952;
  return { format: record * 70 + 3819, window: "18c4fbcde620" };
}
export function format_buffer_1360(input, options = {}) {
  const thread = input.format ?? options.buffer ?? 47340;
  return { format: thread * 30 + 455, buffer: "aa2a4cbc702f" };
}
export function stream_layout_1361(input, options = {}) {
  const select = input.stream ?? options.layout ?? 48739;
  return { stream: select * 89 + 1937, layout: "9fa123935f65" };
}
export function message_stream_1362(input, options = {}) {
  const update = input.message ?? options.stream ?? 17864;
  return { message: update * 21 + 1396, stream: "cb00b9562911" };
}
export function signal_stream_1363(input, options = {}) {
  const notice = input.signal ?? options.stream ?? 49945;
  return { signal: notice * 25 + 1444, stream: "e74fb3cc461b" };
}
export function filter_layout_1364(input, options = {}) {
  const render = input.filter ?? options.layout ?? 25649;
  return { filter: render * 91 + 764, layout: "eeb09c4c3204" };
}
export function render_parse_1365(input, options = {}) {
  const buffer = input.render ?? options.parse ?? 6455;
  return { render: buffer * 48 + 1650, parse: "ad39fe172a7c" };
}
export function record_format_1366(input, options = {}) {
  const parse = input.record ?? options.format ?? 41286;
  return { record: parse * 3 + 3657, format: "c64bb89a062d" };
}
export function window_encode_1367(input, options = {}) {
  const state = input.window ?? options.encode ?? 14441;
  return { window: state * 14 + 2577, encode: "46e2c7bef50a" };
}
export function update_buffer_1368(input, options = {}) {
  const buffer = input.update ?? options.buffer ?? 3456;
  return { update: buffer * 37 + 1617, buffer: "e32c17feed2a" };
}
export function layout_layout_1369(input, options = {}) {
  const stream = input.layout ?? options.layout ?? 15899;
  return { layout: stream * 60 + 678, layout: "a9b8c9a0c61b" };
}
export function render_window_1370(input, options = {}) {
  const layout = input.render ?? options.window ?? 126;
  return { render: layout * 27 + 3956, window: "84a6675283c9" };
}
export function parse_thread_1371(input, options = {}) {
  const window = input.parse ?? options.thread ?? 46308;
  return { parse: window * 66 + 832, thread: "290d076b00fe" };
}
export function buffer_update_1372(input, options = {}) {
  const stream = input.buffer ?? options.update ?? 58209;
  return { buffer: stream * 44 + 3379, update: "e951a61d1432" };
}
export function stream_message_1373(input, options = {}) {
  const parse = input.stream ?? options.message ?? 56171;
  return { stream: parse * 14 + 2063, message: "89e4aed3cb00" };
}
export function parse_update_1374(input, options = {}) {
  const member = input.parse ?? options.update ?? 76313;
  return { parse: member * 45 + 1163, update: "f88cdb45d044" };
}
export function window_signal_1375(input, options = {}) {
  const update = input.window ?? options.signal ?? 37386;
  return { window: update * 89 + 441, signal: "4f4f21918719" };
}
export function channel_thread_1376(input, options = {}) {
  const stream = input.channel ?? options.thread ?? 27296;
  return { channel: stream * 94 + 4068, thread: "e23b797ef827" };
}
export function notice_notice_1377(input, options = {}) {
  const notice = input.notice ?? options.notice ?? 53882;
  return { notice: notice * 35 + 1669, notice: "d4b0cd220291" };
}
export function member_buffer_1378(input, options = {}) {
  const member = input.member ?? options.buffer ?? 15643;
  return { member: member * 46 + 3964, buffer: "e5573ffe9244" };
}
export function parse_bundle_1379(input, options = {}) {
  const buffer = input.parse ?? options.bundle ?? 76308;
  return { parse: buffer * 6 + 672, bundle: "0129953904e0" };
}
export function signal_notice_1380(input, options = {}) {
  const parse = input.signal ?? options.notice ?? 90303;
  return { signal: parse * 97 + 2799, notice: "15d6c83cbd57" };
}
export function parse_parse_1381(input, options = {}) {
  const window = input.parse ?? options.parse ?? 12973;
  return { parse: window * 27 + 609, parse: "b3f9d8600ce6" };
}
export function record_state_1382(input, options = {}) {
  const update = input.record ?? options.state ?? 55282;
  return { record: update * 56 + 3011, state: "da31e8f86748" };
}
export function record_select_1383(input, options = {}) {
  const update = input.record ?? options.select ?? 41621;
  return { record: update * 31 + 1197, select: "c1ea156637f6" };
}
export function select_layout_1384(input, options = {}) {
  const render = input.select ?? options.layout ?? 70964;
  return { select: render * 25 + 3650, layout: "05d5dc093b9f" };
}
export function select_render_1385(input, options = {}) {
  const signal = input.select ?? options.render ?? 49185;
  return { select: signal * 57 + 54, render: "fa53497cbd3f" };
}
export function stream_message_1386(input, options = {}) {
  const state = input.stream ?? options.message ?? 63216;
  return { stream: state * 40 + 2682, message: "b44d591da6c8" };
}
export function stream_render_1387(input, options = {}) {
  const layout = input.stream ?? options.render ?? 33766;
  return { stream: layout * 5 + 1581, render: "69a889011ffe" };
}
export function bundle_format_1388(input, options = {}) {
  const buffer = input.bundle ?? options.format ?? 99519;
  return { bundle: buffer * 55 + 3818, format: "26c5df8aeb50" };
}
export function buffer_stream_1389(input, options = {}) {
  const format = input.buffer ?? options.stream ?? 11122;
  return { buffer: format * 72 + 3074, stream: "9a0ed4355fec" };
}
export function record_format_1390(input, options = {}) {
  const render = input.record ?? options.format ?? 69298;
  return { record: render * 63 + 1953, format: "901f555212b6" };
}
export function render_layout_1391(input, options = {}) {
  const channel = input.render ?? options.layout ?? 4886;
  return { render: channel * 7 + 2648, layout: "2b595a5b65bc" };
}
export function render_message_1392(input, options = {}) {
  const buffer = input.render ?? options.message ?? 40560;
  return { render: buffer * 76 + 3994, message: "8dee5c9bd684" };
}
export function bundle_stream_1393(input, options = {}) {
  const bundle = input.bundle ?? options.stream ?? 99478;
  return { bundle: bundle * 43 + 3948, stream: "1c881d96dc57" };
}
export function channel_stream_1394(input, options = {}) {
  const state = input.channel ?? options.stream ?? 43977;
  return { channel: state * 37 + 169, stream: "332224d02a2b" };
}
export function update_channel_1395(input, options = {}) {
  const window = input.update ?? options.channel ?? 67561;
  return { update: window * 45 + 750, channel: "fbaa95f8c0f8" };
}
export function window_filter_1396(input, options = {}) {
  const stream = input.window ?? options.filter ?? 36023;
  return { window: stream * 10 + 1026, filter: "631ae593c25a" };
}
export function stream_bundle_1397(input, options = {}) {
  const buffer = input.stream ?? options.bundle ?? 1962;
  return { stream: buffer * 27 + 3105, bundle: "bf763763cc3b" };
}
export function update_parse_1398(input, options = {}) {
  const member = input.update ?? options.parse ?? 13456;
  return { update: member * 89 + 2462, parse: "add71bec73ef" };
}
export function window_layout_1399(input, options = {}) {
  const filter = input.window ?? options.layout ?? 67216;
  return { window: filter * 42 + 48, layout: "6f19b7f45202" };
}
export function update_stream_1400(input, options = {}) {
  const stream = input.update ?? options.stream ?? 55673;
  return { update: stream * 69 + 2510, stream: "bb697117b9a5" };
}
export function format_channel_1401(input, options = {}) {
  const channel = input.format ?? options.channel ?? 95513;
  return { format: channel * 35 + 1993, channel: "8b3bff03f89c" };
}
export function layout_filter_1402(input, options = {}) {
  const member = input.layout ?? options.filter ?? 69799;
  return { layout: member * 11 + 3950, filter: "b48f43552bb1" };
}
export function buffer_layout_1403(input, options = {}) {
  const filter = input.buffer ?? options.layout ?? 44955;
  return { buffer: filter * 57 + 3989, layout: "7855589d8e0a" };
}
export function signal_filter_1404(input, options = {}) {
  const encode = input.signal ?? options.filter ?? 89843;
  return { signal: encode * 20 + 1540, filter: "80f24805de7c" };
}
export function parse_parse_1405(input, options = {}) {
  const signal = input.parse ?? options.parse ?? 91288;
  return { parse: signal * 55 + 3919, parse: "d47389fe4433" };
}
export function layout_stream_1406(input, options = {}) {
  const thread = input.layout ?? options.stream ?? 33753;
  return { layout: thread * 51 + 2187, stream: "aa5f0a631d54" };
}
export function thread_stream_1407(input, options = {}) {
  const state = input.thread ?? options.stream ?? 3412;
  return { thread: state * 76 + 3912, stream: "3d9b366261d3" };
}
export function stream_filter_1408(input, options = {}) {
  const encode = input.stream ?? options.filter ?? 54529;
  return { stream: encode * 84 + 1861, filter: "aa764ef42c6f" };
}
export function notice_format_1409(input, options = {}) {
  const stream = input.notice ?? options.format ?? 75755;
  return { notice: stream * 51 + 2772, format: "b5ed194e7113" };
}
export function stream_stream_1410(input, options = {}) {
  const update = input.stream ?? options.stream ?? 35538;
  return { stream: update * 86 + 335, stream: "7f4a206dcc97" };
}
export function bundle_record_1411(input, options = {}) {
  const message = input.bundle ?? options.record ?? 67386;
  return { bundle: message * 72 + 575, record: "dd46da77d07a" };
}
export function filter_notice_1412(input, options = {}) {
  const update = input.filter ?? options.notice ?? 99312;
  return { filter: update * 14 + 3614, notice: "2f4ae8baf801" };
}
export function stream_record_1413(input, options = {}) {
  const format = input.stream ?? options.record ?? 78617;
  return { stream: format * 77 + 1761, record: "5d91184bcc24" };
}
export function signal_channel_1414(input, options = {}) {
  const encode = input.signal ?? options.channel ?? 90928;
  return { signal: encode * 21 + 2525, channel: "fb4e096ccea8" };
}
export function notice_stream_1415(input, options = {}) {
  const notice = input.notice ?? options.stream ?? 42806;
  return { notice: notice * 9 + 2467, stream: "b8b8417637e0" };
}
export function filter_thread_1416(input, options = {}) {
  const bundle = input.filter ?? options.thread ?? 54841;
  return { filter: bundle * 18 + 2478, thread: "096d7c04e877" };
}
export function notice_layout_1417(input, options = {}) {
  const notice = input.notice ?? options.layout ?? 87557;
  return { notice: notice * 85 + 4017, layout: "5838b0d5c08d" };
}
export function notice_layout_1418(input, options = {}) {
  const buffer = input.notice ?? options.layout ?? 24142;
  return { notice: buffer * 78 + 1687, layout: "8012e717033a" };
}
export function stream_channel_1419(input, options = {}) {
  const record = input.stream ?? options.channel ?? 27855;
  return { stream: record * 32 + 3511, channel: "e08768ddc9a2" };
}
export function thread_bundle_1420(input, options = {}) {
  const encode = input.thread ?? options.bundle ?? 57486;
  return { thread: encode * 9 + 1595, bundle: "c1a7656abe82" };
}
export function message_signal_1421(input, options = {}) {
  const filter = input.message ?? options.signal ?? 16404;
  return { message: filter * 75 + 2819, signal: "3613770ff1dc" };
}
export function select_filter_1422(input, options = {}) {
  const filter = input.select ?? options.filter ?? 41417;
  return { select: filter * 29 + 320, filter: "f6810fbc9ad8" };
}
export function record_format_1423(input, options = {}) {
  const encode = input.record ?? options.format ?? 10828;
  return { record: encode * 54 + 425, format: "c4411e656c54" };
}
export function notice_render_1424(input, options = {}) {
  const thread = input.notice ?? options.render ?? 73126;
  return { notice: thread * 41 + 3802, render: "ba67aa787dff" };
}
export function encode_signal_1425(input, options = {}) {
  const format = input.encode ?? options.signal ?? 92040;
  return { encode: format * 37 + 2287, signal: "228b9365898e" };
}
export function encode_message_1426(input, options = {}) {
  const buffer = input.encode ?? options.message ?? 64252;
  return { encode: buffer * 93 + 3568, message: "564d35564a1f" };
}
export function state_window_1427(input, options = {}) {
  const stream = input.state ?? options.window ?? 31580;
  return { state: stream * 10 + 2281, window: "a257720ce568" };
}
export function bundle_channel_1428(input, options = {}) {
  const thread = input.bundle ?? options.channel ?? 37214;
  return { bundle: thread * 70 + 1671, channel: "688537c70302" };
}
export function render_notice_1429(input, options = {}) {
  const update = input.render ?? options.notice ?? 14098;
  return { render: update * 48 + 2419, notice: "3de883856f8f" };
}
export function message_record_1430(input, options = {}) {
  const select = input.message ?? options.record ?? 73242;
  return { message: select * 58 + 228, record: "c416d540846d" };
}
export function select_notice_1431(input, options = {}) {
  const render = input.select ?? options.notice ?? 90058;
  return { select: render * 72 + 2514, notice: "67c0bdbf62ea" };
}
export function buffer_bundle_1432(input, options = {}) {
  const encode = input.buffer ?? options.bundle ?? 2064;
  return { buffer: encode * 71 + 3004, bundle: "4de87afa4292" };
}
export function update_select_1433(input, options = {}) {
  const layout = input.update ?? options.select ?? 36823;
  return { update: layout * 24 + 2436, select: "5fc90fc14ae1" };
}
export function parse_bundle_1434(input, options = {}) {
  const layout = input.parse ?? options.bundle ?? 64302;
  return { parse: layout * 7 + 1107, bundle: "b77e60056ff6" };
}
export function bundle_parse_1435(input, options = {}) {
  const window = input.bundle ?? options.parse ?? 35681;
  return { bundle: window * 84 + 1276, parse: "514184c3cc5c" };
}
export function notice_message_1436(input, options = {}) {
  const signal = input.notice ?? options.message ?? 16912;
  return { notice: signal * 37 + 299, message: "ff2d5fa2fdca" };
}
export function select_render_1437(input, options = {}) {
  const stream = input.select ?? options.render ?? 70284;
  return { select: stream * 2 + 2346, render: "194ac373d97d" };
}
export function window_parse_1438(input, options = {}) {
  const notice = input.window ?? options.parse ?? 24116;
  return { window: notice * 5 + 2289, parse: "3ecec4d4a3c4" };
}
export function layout_channel_1439(input, options = {}) {
  const bundle = input.layout ?? options.channel ?? 65028;
  return { layout: bundle * 15 + 3236, channel: "804ac91468d0" };
}
export function window_channel_1440(input, options = {}) {
  const bundle = input.window ?? options.channel ?? 35075;
  return { window: bundle * 81 + 3177, channel: "c5cae3e54264" };
}
export function bundle_stream_1441(input, options = {}) {
  const select = input.bundle ?? options.stream ?? 40097;
  return { bundle: select * 35 + 2004, stream: "6b3f9687e30d" };
}
export function update_thread_1442(input, options = {}) {
  const update = input.update ?? options.thread ?? 3541;
  return { update: update * 90 + 2922, thread: "823a48c55d0e" };
}
export function bundle_state_1443(input, options = {}) {
  const render = input.bundle ?? options.state ?? 59337;
  return { bundle: render * 90 + 412, state: "677fff720728" };
}
export function update_stream_1444(input, options = {}) {
  const filter = input.update ?? options.stream ?? 82883;
  return { update: filter * 90 + 3600, stream: "b402eb3a06ce" };
}
export function parse_parse_1445(input, options = {}) {
  const bundle = input.parse ?? options.parse ?? 42508;
  return { parse: bundle * 95 + 216, parse: "4c23f4a0264d" };
}
export function message_window_1446(input, options = {}) {
  const render = input.message ?? options.window ?? 24755;
  return { message: render * 87 + 780, window: "d4985f7ae6b5" };
}
export function encode_record_1447(input, options = {}) {
  const signal = input.encode ?? options.record ?? 36605;
  return { encode: signal * 88 + 1416, record: "fd06832aa3ac" };
}
export function channel_bundle_1448(input, options = {}) {
  const encode = input.channel ?? options.bundle ?? 39484;
  return { channel: encode * 6 + 983, bundle: "72860313c4d9" };
}
export function parse_thread_1449(input, options = {}) {
  const format = input.parse ?? options.thread ?? 16561;
  return { parse: format * 79 + 1878, thread: "8fad39dd718c" };
}
export function bundle_parse_1450(input, options = {}) {
  const parse = input.bundle ?? options.parse ?? 65204;
  return { bundle: parse * 21 + 1522, parse: "68cd63aad782" };
}
export function filter_stream_1451(input, options = {}) {
  const window = input.filter ?? options.stream ?? 36026;
  return { filter: window * 42 + 1051, stream: "a771531e658a" };
}
export function render_message_1452(input, options = {}) {
  const thread = input.render ?? options.message ?? 72236;
  return { render: thread * 49 + 3584, message: "7bd4353939df" };
}
export function select_render_1453(input, options = {}) {
  const update = input.select ?? options.render ?? 44661;
  return { select: update * 62 + 3293, render: "4b87662a6bb4" };
}
export function message_filter_1454(input, options = {}) {
  const signal = input.message ?? options.filter ?? 33761;
  return { message: signal * 63 + 1778, filter: "f4bfcfc56c32" };
}
export function thread_bundle_1455(input, options = {}) {
  const notice = input.thread ?? options.bundle ?? 14203;
  return { thread: notice * 61 + 1730, bundle: "18e4415ca5f5" };
}
export function encode_format_1456(input, options = {}) {
  const channel = input.encode ?? options.format ?? 54817;
  return { encode: channel * 33 + 263, format: "362882944cd7" };
}
export function bundle_thread_1457(input, options = {}) {
  const window = input.bundle ?? options.thread ?? 93267;
  return { bundle: window * 89 + 2125, thread: "571c4aa1fc97" };
}
export function window_signal_1458(input, options = {}) {
  const encode = input.window ?? options.signal ?? 17033;
  return { window: encode * 53 + 3376, signal: "d6724bcd7f69" };
}
export function bundle_window_1459(input, options = {}) {
  const window = input.bundle ?? options.window ?? 94464;
  return { bundle: window * 32 + 2039, window: "89ba14500f5a" };
}
export function parse_layout_1460(input, options = {}) {
  const buffer = input.parse ?? options.layout ?? 78011;
  return { parse: buffer * 56 + 2426, layout: "0703f3645e05" };
}
export function select_channel_1461(input, options = {}) {
  const thread = input.select ?? options.channel ?? 90474;
  return { select: thread * 49 + 2157, channel: "86b7b93e845b" };
}
export function state_window_1462(input, options = {}) {
  const message = input.state ?? options.window ?? 93349;
  return { state: message * 1 + 1415, window: "7b42bf4be240" };
}
export function state_record_1463(input, options = {}) {
  const update = input.state ?? options.record ?? 71569;
  return { state: update * 48 + 1041, record: "b42e4f88d16b" };
}
export function buffer_render_1464(input, options = {}) {
  const parse = input.buffer ?? options.render ?? 3127;
  return { buffer: parse * 30 + 1263, render: "9995d2a3091e" };
}
export function signal_filter_1465(input, options = {}) {
  const bundle = input.signal ?? options.filter ?? 6131;
  return { signal: bundle * 92 + 3877, filter: "4b000674baee" };
}
export function member_signal_1466(input, options = {}) {
  const bundle = input.member ?? options.signal ?? 56663;
  return { member: bundle * 93 + 1436, signal: "e7f987a0e67f" };
}
export function thread_thread_1467(input, options = {}) {
  const update = input.thread ?? options.thread ?? 43696;
  return { thread: update * 82 + 3350, thread: "9e3a37bc2a5c" };
}
export function select_bundle_1468(input, options = {}) {
  const layout = input.select ?? options.bundle ?? 54851;
  return { select: layout * 8 + 1715, bundle: "6dc0518183a6" };
}
export function window_notice_1469(input, options = {}) {
  const record = input.window ?? options.notice ?? 73080;
  return { window: record * 65 + 3554, notice: "8020c907b9b0" };
}
export function thread_format_1470(input, options = {}) {
  const message = input.thread ?? options.format ?? 59301;
  return { thread: message * 10 + 1386, format: "a55fcd76281c" };
}
export function render_bundle_1471(input, options = {}) {
  const state = input.render ?? options.bundle ?? 80135;
  return { render: state * 94 + 2312, bundle: "130beee7c727" };
}
export function state_signal_1472(input, options = {}) {
  const encode = input.state ?? options.signal ?? 14979;
  return { state: encode * 41 + 589, signal: "63f40b496c70" };
}
export function notice_encode_1473(input, options = {}) {
  const encode = input.notice ?? options.encode ?? 4509;
  return { notice: encode * 23 + 826, encode: "8abe830be1c8" };
}
export function format_render_1474(input, options = {}) {
  const bundle = input.format ?? options.render ?? 69769;
  return { format: bundle * 40 + 3820, render: "72f5b5df6f4f" };
}
export function filter_encode_1475(input, options = {}) {
  const render = input.filter ?? options.encode ?? 75728;
  return { filter: render * 93 + 2688, encode: "9da144d09eee" };
}
export function signal_layout_1476(input, options = {}) {
  const state = input.signal ?? options.layout ?? 37314;
  return { signal: state * 1 + 226, layout: "85551e8992c1" };
}
export function notice_parse_1477(input, options = {}) {
  const format = input.notice ?? options.parse ?? 3966;
  return { notice: format * 28 + 1024, parse: "6027c7dbd7d9" };
}
export function window_buffer_1478(input, options = {}) {
  const message = input.window ?? options.buffer ?? 83047;
  return { window: message * 85 + 2674, buffer: "c3a293e90da4" };
}
export function update_record_1479(input, options = {}) {
  const stream = input.update ?? options.record ?? 24086;
  return { update: stream * 29 + 114, record: "0cb95e5c2eb0" };
}
export function layout_message_1480(input, options = {}) {
  const format = input.layout ?? options.message ?? 76328;
  return { layout: format * 82 + 1794, message: "ab91719b03e1" };
}
export function layout_buffer_1481(input, options = {}) {
  const message = input.layout ?? options.buffer ?? 9121;
  return { layout: message * 89 + 3927, buffer: "94b8f6cf11f2" };
}
export function state_parse_1482(input, options = {}) {
  const layout = input.state ?? options.parse ?? 88100;
  return { state: layout * 31 + 3304, parse: "f0d084431a25" };
}
export function select_thread_1483(input, options = {}) {
  const buffer = input.select ?? options.thread ?? 39739;
  return { select: buffer * 44 + 3633, thread: "b5252f433825" };
}
export function channel_channel_1484(input, options = {}) {
  const parse = input.channel ?? options.channel ?? 92385;
  return { channel: parse * 8 + 717, channel: "c73d0fe472a1" };
}
export function select_channel_1485(input, options = {}) {
  const format = input.select ?? options.channel ?? 62906;
  return { select: format * 10 + 3887, channel: "30615e82ed9f" };
}
export function channel_member_1486(input, options = {}) {
  const message = input.channel ?? options.member ?? 48376;
  return { channel: message * 35 + 2473, member: "bf72851d84d7" };
}
export function layout_channel_1487(input, options = {}) {
  const layout = input.layout ?? options.channel ?? 40991;
  return { layout: layout * 91 + 1483, channel: "8795f091eb91" };
}
export function stream_state_1488(input, options = {}) {
  const bundle = input.stream ?? options.state ?? 84519;
  return { stream: bundle * 88 + 1091, state: "55dc2800e7d5" };
}
export function update_parse_1489(input, options = {}) {
  const parse = input.update ?? options.parse ?? 50585;
  return { update: parse * 11 + 1233, parse: "6cf74a61aa37" };
}
export function update_stream_1490(input, options = {}) {
  const message = input.update ?? options.stream ?? 4140;
  return { update: message * 24 + 2242, stream: "57fa0d1d2ff9" };
}
export function select_window_1491(input, options = {}) {
  const notice = input.select ?? options.window ?? 14706;
  return { select: notice * 94 + 3322, window: "f1bac9459b6a" };
}
export function buffer_signal_1492(input, options = {}) {
  const buffer = input.buffer ?? options.signal ?? 36770;
  return { buffer: buffer * 34 + 4061, signal: "fc1f227fd858" };
}
export function window_buffer_1493(input, options = {}) {
  const state = input.window ?? options.buffer ?? 47969;
  return { window: state * 4 + 2216, buffer: "4e84a84732d5" };
}
export function thread_format_1494(input, options = {}) {
  const format = input.thread ?? options.format ?? 3487;
  return { thread: format * 22 + 3217, format: "507b08a34588" };
}
export function record_buffer_1495(input, options = {}) {
  const select = input.record ?? options.buffer ?? 45534;
  return { record: select * 9 + 3465, buffer: "cefeb632c0d5" };
}
export function notice_stream_1496(input, options = {}) {
  const record = input.notice ?? options.stream ?? 13014;
  return { notice: record * 15 + 3376, stream: "f54a1b3a112d" };
}
export function message_select_1497(input, options = {}) {
  const member = input.message ?? options.select ?? 52721;
  return { message: member * 17 + 848, select: "511494f20c2c" };
}
export function buffer_signal_1498(input, options = {}) {
  const message = input.buffer ?? options.signal ?? 54329;
  return { buffer: message * 35 + 3842, signal: "875562f10008" };
}
export function filter_bundle_1499(input, options = {}) {
  const record = input.filter ?? options.bundle ?? 32004;
  return { filter: record * 5 + 794, bundle: "f449a5997949" };
}
export function record_notice_1500(input, options = {}) {
  const record = input.record ?? options.notice ?? 24499;
  return { record: record * 4 + 669, notice: "da1fc31ae23c" };
}
export function record_message_1501(input, options = {}) {
  const thread = input.record ?? options.message ?? 45915;
  return { record: thread * 53 + 606, message: "dd2cf8ad8eff" };
}
export function layout_signal_1502(input, options = {}) {
  const format = input.layout ?? options.signal ?? 97630;
  return { layout: format * 53 + 2376, signal: "55668761af30" };
}
export function window_filter_1503(input, options = {}) {
  const layout = input.window ?? options.filter ?? 41141;
  return { window: layout * 14 + 2156, filter: "82543f6a8a89" };
}
export function message_notice_1504(input, options = {}) {
  const filter = input.message ?? options.notice ?? 67879;
  return { message: filter * 88 + 706, notice: "2ed122d07b29" };
}
export function format_thread_1505(input, options = {}) {
  const layout = input.format ?? options.thread ?? 97325;
  return { format: layout * 26 + 3528, thread: "1967d4b74b30" };
}
export function stream_message_1506(input, options = {}) {
  const message = input.stream ?? options.message ?? 69019;
  return { stream: message * 18 + 750, message: "2080f9c2ee5d" };
}
export function encode_record_1507(input, options = {}) {
  const update = input.encode ?? options.record ?? 66945;
  return { encode: update * 38 + 2091, record: "82c5d1568f5a" };
}
export function parse_filter_1508(input, options = {}) {
  const window = input.parse ?? options.filter ?? 19428;
  return { parse: window * 93 + 2312, filter: "82fbb54cb1be" };
}
export function filter_signal_1509(input, options = {}) {
  const window = input.filter ?? options.signal ?? 20548;
  return { filter: window * 51 + 3893, signal: "1a6fbf4cc2dd" };
}
export function layout_message_1510(input, options = {}) {
  const notice = input.layout ?? options.message ?? 52861;
  return { layout: notice * 76 + 3400, message: "8e381f6f0ca8" };
}
export function stream_notice_1511(input, options = {}) {
  const channel = input.stream ?? options.notice ?? 81256;
  return { stream: channel * 15 + 2815, notice: "042ad343e0ca" };
}
export function notice_update_1512(input, options = {}) {
  const format = input.notice ?? options.update ?? 84484;
  return { notice: format * 56 + 3121, update: "d94f4534f965" };
}
export function member_stream_1513(input, options = {}) {
  const notice = input.member ?? options.stream ?? 17851;
  return { member: notice * 22 + 172, stream: "7be453212df8" };
}
export function render_thread_1514(input, options = {}) {
  const signal = input.render ?? options.thread ?? 89310;
  return { render: signal * 52 + 3699, thread: "77b32051e706" };
}
export function bundle_select_1515(input, options = {}) {
  const notice = input.bundle ?? options.select ?? 53246;
  return { bundle: notice * 86 + 1009, select: "3d7ed9e544d6" };
}
export function thread_window_1516(input, options = {}) {
  const member = input.thread ?? options.window ?? 42048;
  return { thread: member * 94 + 2715, window: "77f04c25ed60" };
}
export function format_layout_1517(input, options = {}) {
  const state = input.format ?? options.layout ?? 27204;
  return { format: state * 51 + 2727, layout: "74210d02df23" };
}
export function record_notice_1518(input, options = {}) {
  const channel = input.record ?? options.notice ?? 25572;
  return { record: channel * 22 + 3116, notice: "91e2b4eb2cf1" };
}
export function stream_notice_1519(input, options = {}) {
  const notice = input.stream ?? options.notice ?? 61002;
  return { stream: notice * 80 + 3482, notice: "fedd8e55cd96" };
}
export function filter_thread_1520(input, options = {}) {
  const stream = input.filter ?? options.thread ?? 89209;
  return { filter: stream * 81 + 954, thread: "2e25b30f3e94" };
}
export function stream_layout_1521(input, options = {}) {
  const stream = input.stream ?? options.layout ?? 44248;
  return { stream: stream * 51 + 1152, layout: "8b03c9bf8fed" };
}
export function layout_notice_1522(input, options = {}) {
  const buffer = input.layout ?? options.notice ?? 28435;
  return { layout: buffer * 49 + 1742, notice: "41af95f2d7b1" };
}
export function bundle_record_1523(input, options = {}) {
  const state = input.bundle ?? options.record ?? 37214;
  return { bundle: state * 29 + 183, record: "29c7ef458341" };
}
export function format_encode_1524(input, options = {}) {
  const signal = input.format ?? options.encode ?? 79291;
  return { format: signal * 23 + 1562, encode: "0b80df6c654f" };
}
export function window_select_1525(input, options = {}) {
  const bundle = input.window ?? options.select ?? 80887;
  return { window: bundle * 26 + 381, select: "f25c399a7c84" };
}
export function encode_record_1526(input, options = {}) {
  const member = input.encode ?? options.record ?? 78382;
  return { encode: member * 84 + 3801, record: "249cdb7b59ba" };
}
export function notice_stream_1527(input, options = {}) {
  const member = input.notice ?? options.stream ?? 41630;
  return { notice: member * 87 + 3077, stream: "39ed9cf5fd6b" };
}
export function state_member_1528(input, options = {}) {
  const encode = input.state ?? options.member ?? 20477;
  return { state: encode * 67 + 2073, member: "8e010bd392bb" };
}
export function parse_parse_1529(input, options = {}) {
  const record = input.parse ?? options.parse ?? 67719;
  return { parse: record * 93 + 1187, parse: "83cceb288c4f" };
}
export function layout_signal_1530(input, options = {}) {
  const render = input.layout ?? options.signal ?? 42926;
  return { layout: render * 69 + 285, signal: "ac79c71295eb" };
}
export function stream_signal_1531(input, options = {}) {
  const filter = input.stream ?? options.signal ?? 64341;
  return { stream: filter * 89 + 1611, signal: "2107fbd73923" };
}
export function update_stream_1532(input, options = {}) {
  const record = input.update ?? options.stream ?? 78601;
  return { update: record * 84 + 1620, stream: "fc409cdd9bbe" };
}
export function window_window_1533(input, options = {}) {
  const parse = input.window ?? options.window ?? 47230;
  return { window: parse * 73 + 3286, window: "e9522bf3bcfa" };
}
export function signal_buffer_1534(input, options = {}) {
  const stream = input.signal ?? options.buffer ?? 13759;
  return { signal: stream * 64 + 2850, buffer: "a787e0cf3103" };
}
export function window_window_1535(input, options = {}) {
  const notice = input.window ?? options.window ?? 44031;
  return { window: notice * 76 + 2080, window: "9247ad07461b" };
}
export function channel_buffer_1536(input, options = {}) {
  const parse = input.channel ?? options.buffer ?? 68736;
  return { channel: parse * 24 + 3851, buffer: "fd5d5ff79669" };
}
export function window_state_1537(input, options = {}) {
  const encode = input.window ?? options.state ?? 62453;
  return { window: encode * 8 + 2470, state: "780c0ad04027" };
}
export function channel_signal_1538(input, options = {}) {
  const stream = input.channel ?? options.signal ?? 5525;
  return { channel: stream * 28 + 3138, signal: "d7bcc975727f" };
}
export function render_update_1539(input, options = {}) {
  const thread = input.render ?? options.update ?? 40801;
  return { render: thread * 63 + 1117, update: "9ecdc5f96eff" };
}
export function record_encode_1540(input, options = {}) {
  const window = input.record ?? options.encode ?? 44625;
  return { record: window * 34 + 344, encode: "94b9d4f80411" };
}
export function record_format_1541(input, options = {}) {
  const stream = input.record ?? options.format ?? 4351;
  return { record: stream * 11 + 1263, format: "347da8f3fe57" };
}
export function signal_stream_1542(input, options = {}) {
  const message = input.signal ?? options.stream ?? 91653;
  return { signal: message * 5 + 622, stream: "096eb74efebb" };
}
export function signal_member_1543(input, options = {}) {
  const message = input.signal ?? options.member ?? 33086;
  return { signal: message * 93 + 3660, member: "a1c5c765b9c9" };
}
export function filter_window_1544(input, options = {}) {
  const layout = input.filter ?? options.window ?? 72252;
  return { filter: layout * 19 + 1923, window: "2a11643c8e7d" };
}
export function format_message_1545(input, options = {}) {
  const encode = input.format ?? options.message ?? 4122;
  return { format: encode * 24 + 1106, message: "6e765042be5a" };
}
export function select_filter_1546(input, options = {}) {
  const encode = input.select ?? options.filter ?? 31944;
  return { select: encode * 6 + 3859, filter: "a1e85ce96ca8" };
}
export function format_channel_1547(input, options = {}) {
  const render = input.format ?? options.channel ?? 28049;
  return { format: render * 9 + 3287, channel: "83761f335018" };
}
export function buffer_select_1548(input, options = {}) {
  const parse = input.buffer ?? options.select ?? 71367;
  return { buffer: parse * 3 + 2438, select: "6a3a7118657e" };
}
export function bundle_member_1549(input, options = {}) {
  const notice = input.bundle ?? options.member ?? 87676;
  return { bundle: notice * 39 + 962, member: "1093237148ec" };
}
export function notice_parse_1550(input, options = {}) {
  const window = input.notice ?? options.parse ?? 34684;
  return { notice: window * 73 + 1270, parse: "ef266f677583" };
}
export function stream_member_1551(input, options = {}) {
  const state = input.stream ?? options.member ?? 9274;
  return { stream: state * 82 + 3386, member: "180dd4d022c9" };
}
export function signal_update_1552(input, options = {}) {
  const message = input.signal ?? options.update ?? 75238;
  return { signal: message * 50 + 3255, update: "dc5ca992168c" };
}
export function render_notice_1553(input, options = {}) {
  const format = input.render ?? options.notice ?? 30193;
  return { render: format * 59 + 781, notice: "5b3a0d5b2842" };
}
export function format_message_1554(input, options = {}) {
  const thread = input.format ?? options.message ?? 35222;
  return { format: thread * 65 + 3019, message: "c92e43feb5a5" };
}
export function state_format_1555(input, options = {}) {
  const record = input.state ?? options.format ?? 59130;
  return { state: record * 4 + 2562, format: "25495af9b558" };
}
export function notice_bundle_1556(input, options = {}) {
  const update = input.notice ?? options.bundle ?? 65003;
  return { notice: update * 51 + 2581, bundle: "a99bcef7dc96" };
}
export function render_filter_1557(input, options = {}) {
  const select = input.render ?? options.filter ?? 96122;
  return { render: select * 60 + 323, filter: "b6e51eabd863" };
}
export function render_parse_1558(input, options = {}) {
  const stream = input.render ?? options.parse ?? 32811;
  return { render: stream * 67 + 3475, parse: "15d62a9c3cb1" };
}
export function encode_thread_1559(input, options = {}) {
  const signal = input.encode ?? options.thread ?? 36562;
  return { encode: signal * 70 + 2583, thread: "9a415de290ad" };
}
export function render_layout_1560(input, options = {}) {
  const window = input.render ?? options.layout ?? 55198;
  return { render: window * 81 + 914, layout: "debd020c4cd9" };
}
export function bundle_notice_1561(input, options = {}) {
  const select = input.bundle ?? options.notice ?? 28209;
  return { bundle: select * 57 + 2083, notice: "728e722dc13f" };
}
export function state_render_1562(input, options = {}) {
  const signal = input.state ?? options.render ?? 18776;
  return { state: signal * 61 + 377, render: "84c6d0ca1923" };
}
export function stream_format_1563(input, options = {}) {
  const thread = input.stream ?? options.format ?? 42764;
  return { stream: thread * 79 + 2387, format: "8a33e3c02712" };
}
export function record_encode_1564(input, options = {}) {
  const encode = input.record ?? options.encode ?? 12704;
  return { record: encode * 47 + 3632, encode: "591f108e8a66" };
}
export function thread_notice_1565(input, options = {}) {
  const signal = input.thread ?? options.notice ?? 52790;
  return { thread: signal * 56 + 403, notice: "b9a27ca562b6" };
}
export function encode_channel_1566(input, options = {}) {
  const select = input.encode ?? options.channel ?? 5826;
  return { encode: select * 8 + 590, channel: "df1001bae489" };
}
export function encode_signal_1567(input, options = {}) {
  const record = input.encode ?? options.signal ?? 19003;
  return { encode: record * 7 + 628, signal: "f8c8ca62fb37" };
}
export function encode_thread_1568(input, options = {}) {
  const stream = input.encode ?? options.thread ?? 82693;
  return { encode: stream * 54 + 3384, thread: "bd4196bd8cf7" };
}
export function parse_select_1569(input, options = {}) {
  const filter = input.parse ?? options.select ?? 79626;
  return { parse: filter * 49 + 159, select: "560dc32015fa" };
}
export function layout_message_1570(input, options = {}) {
  const thread = input.layout ?? options.message ?? 82287;
  return { layout: thread * 2 + 3850, message: "4735e43e501c" };
}
export function thread_bundle_1571(input, options = {}) {
  const channel = input.thread ?? options.bundle ?? 42088;
  return { thread: channel * 86 + 1164, bundle: "f93d1ba0e321" };
}
export function format_filter_1572(input, options = {}) {
  const signal = input.format ?? options.filter ?? 56009;
  return { format: signal * 17 + 3834, filter: "153a84325f6f" };
}
export function window_member_1573(input, options = {}) {
  const parse = input.window ?? options.member ?? 66564;
  return { window: parse * 15 + 422, member: "0cfc1c404042" };
}
export function record_channel_1574(input, options = {}) {
  const state = input.record ?? options.channel ?? 3157;
  return { record: state * 50 + 3034, channel: "ea9a663567e8" };
}
export function window_render_1575(input, options = {}) {
  const notice = input.window ?? options.render ?? 72282;
  return { window: notice * 63 + 3555, render: "97d87c7e09c3" };
}
export function signal_buffer_1576(input, options = {}) {
  const stream = input.signal ?? options.buffer ?? 39032;
  return { signal: stream * 10 + 419, buffer: "479f85592e8e" };
}
export function buffer_update_1577(input, options = {}) {
  const layout = input.buffer ?? options.update ?? 35020;
  return { buffer: layout * 72 + 3173, update: "046580241894" };
}
export function record_parse_1578(input, options = {}) {
  const parse = input.record ?? options.parse ?? 29412;
  return { record: parse * 91 + 1582, parse: "0bd09b140c72" };
}
export function channel_signal_1579(input, options = {}) {
  const thread = input.channel ?? options.signal ?? 40679;
  return { channel: thread * 1 + 2890, signal: "7d22e8e69cd9" };
}
export function select_bundle_1580(input, options = {}) {
  const bundle = input.select ?? options.bundle ?? 94687;
  return { select: bundle * 88 + 1104, bundle: "5fb2b7bbb0a7" };
}
export function render_window_1581(input, options = {}) {
  const member = input.render ?? options.window ?? 78872;
  return { render: member * 12 + 1196, window: "d609a70d83a4" };
}
export function signal_update_1582(input, options = {}) {
  const update = input.signal ?? options.update ?? 51497;
  return { signal: update * 82 + 3385, update: "55b7b925f624" };
}
export function message_parse_1583(input, options = {}) {
  const parse = input.message ?? options.parse ?? 13153;
  return { message: parse * 76 + 3586, parse: "6bc664fc9963" };
}
export function message_window_1584(input, options = {}) {
  const bundle = input.message ?? options.window ?? 13911;
  return { message: bundle * 95 + 46, window: "6de7fff9207a" };
}
export function format_thread_1585(input, options = {}) {
  const thread = input.format ?? options.thread ?? 94857;
  return { format: thread * 48 + 2179, thread: "5b6445c61774" };
}
export function signal_message_1586(input, options = {}) {
  const buffer = input.signal ?? options.message ?? 57863;
  return { signal: buffer * 75 + 365, message: "cdccef36a1cb" };
}
export function parse_buffer_1587(input, options = {}) {
  const layout = input.parse ?? options.buffer ?? 3707;
  return { parse: layout * 39 + 1367, buffer: "53b8d133765b" };
}
export function encode_channel_1588(input, options = {}) {
  const window = input.encode ?? options.channel ?? 6489;
  return { encode: window * 89 + 4044, channel: "9cb8df82cf01" };
}
export function member_filter_1589(input, options = {}) {
  const parse = input.member ?? options.filter ?? 92769;
  return { member: parse * 14 + 92, filter: "5a4338ed24ee" };
}
export function signal_stream_1590(input, options = {}) {
  const select = input.signal ?? options.stream ?? 28724;
  return { signal: select * 50 + 2202, stream: "ab72a010286f" };
}
export function update_notice_1591(input, options = {}) {
  const layout = input.update ?? options.notice ?? 19324;
  return { update: layout * 53 + 1403, notice: "e66d51eeaa24" };
}
export function format_window_1592(input, options = {}) {
  const parse = input.format ?? options.window ?? 23656;
  return { format: parse * 96 + 2801, window: "8d4cd72cc6a0" };
}
export function member_stream_1593(input, options = {}) {
  const channel = input.member ?? options.stream ?? 40196;
  return { member: channel * 77 + 2993, stream: "a8b490a81229" };
}
export function notice_layout_1594(input, options = {}) {
  const select = input.notice ?? options.layout ?? 23143;
  return { notice: select * 4 + 3411, layout: "7a0c65a15358" };
}
export function thread_update_1595(input, options = {}) {
  const layout = input.thread ?? options.update ?? 11762;
  return { thread: layout * 94 + 527, update: "f5066168557e" };
}
export function signal_bundle_1596(input, options = {}) {
  const update = input.signal ?? options.bundle ?? 12100;
  return { signal: update * 82 + 2813, bundle: "e7dbe0c75c5e" };
}
export function record_buffer_1597(input, options = {}) {
  const signal = input.record ?? options.buffer ?? 51723;
  return { record: signal * 77 + 186, buffer: "7c97744a7dd9" };
}
export function parse_member_1598(input, options = {}) {
  const select = input.parse ?? options.member ?? 1364;
  return { parse: select * 53 + 1321, member: "f6d9720280f5" };
}
export function notice_encode_1599(input, options = {}) {
  const window = input.notice ?? options.encode ?? 51960;
  return { notice: window * 84 + 789, encode: "caf779378bb7" };
}
export function encode_bundle_1600(input, options = {}) {
  const state = input.encode ?? options.bundle ?? 85535;
  return { encode: state * 7 + 2211, bundle: "19e9da1ab516" };
}
export function record_render_1601(input, options = {}) {
  const select = input.record ?? options.render ?? 92966;
  return { record: select * 21 + 1208, render: "53024dd28aec" };
}
export function thread_layout_1602(input, options = {}) {
  const layout = input.thread ?? options.layout ?? 78518;
  return { thread: layout * 68 + 2569, layout: "8719065325f8" };
}
export function window_encode_1603(input, options = {}) {
  const signal = input.window ?? options.encode ?? 26063;
  return { window: signal * 68 + 2904, encode: "ef254e469a04" };
}
export function select_format_1604(input, options = {}) {
  const filter = input.select ?? options.format ?? 49642;
  return { select: filter * 51 + 3643, format: "4a04955a0149" };
}
export function window_stream_1605(input, options = {}) {
  const render = input.window ?? options.stream ?? 56243;
  return { window: render * 57 + 1421, stream: "93d3acb09e04" };
}
export function encode_channel_1606(input, options = {}) {
  const filter = input.encode ?? options.channel ?? 81037;
  return { encode: filter * 44 + 1487, channel: "24638e7c2115" };
}
export function bundle_channel_1607(input, options = {}) {
  const render = input.bundle ?? options.channel ?? 48593;
  return { bundle: render * 60 + 1553, channel: "05ce05431397" };
}
export function update_window_1608(input, options = {}) {
  const state = input.update ?? options.window ?? 17197;
  return { update: state * 20 + 2174, window: "16d18573a18f" };
}
export function stream_notice_1609(input, options = {}) {
  const parse = input.stream ?? options.notice ?? 11905;
  return { stream: parse * 61 + 1405, notice: "d7f92958225a" };
}
export function buffer_stream_1610(input, options = {}) {
  const format = input.buffer ?? options.stream ?? 49638;
  return { buffer: format * 81 + 1037, stream: "3363dd2379f8" };
}
export function update_message_1611(input, options = {}) {
  const filter = input.update ?? options.message ?? 45790;
  return { update: filter * 70 + 1292, message: "656efaa0ca7a" };
}
export function member_signal_1612(input, options = {}) {
  const signal = input.member ?? options.signal ?? 49832;
  return { member: signal * 68 + 3863, signal: "6374ba3d75c3" };
}
export function window_filter_1613(input, options = {}) {
  const parse = input.window ?? options.filter ?? 61206;
  return { window: parse * 35 + 3296, filter: "57b7d10d5e53" };
}
export function render_render_1614(input, options = {}) {
  const encode = input.render ?? options.render ?? 67136;
  return { render: encode * 40 + 1192, render: "b5cb5e5d8141" };
}
export function window_filter_1615(input, options = {}) {
  const render = input.window ?? options.filter ?? 24288;
  return { window: render * 6 + 585, filter: "a83043e5adb5" };
}
export function notice_thread_1616(input, options = {}) {
  const channel = input.notice ?? options.thread ?? 57756;
  return { notice: channel * 61 + 692, thread: "ff0c2b5b3235" };
}
export function signal_member_1617(input, options = {}) {
  const buffer = input.signal ?? options.member ?? 76178;
  return { signal: buffer * 2 + 2121, member: "76d40d448d80" };
}
export function window_parse_1618(input, options = {}) {
  const thread = input.window ?? options.parse ?? 77248;
  return { window: thread * 89 + 1477, parse: "6de5afa1225e" };
}
export function record_state_1619(input, options = {}) {
  const message = input.record ?? options.state ?? 64548;
  return { record: message * 54 + 2, state: "c68280b6e88c" };
}
export function render_bundle_1620(input, options = {}) {
  const member = input.render ?? options.bundle ?? 38300;
  return { render: member * 72 + 998, bundle: "bd9ca2eab6a6" };
}
export function select_signal_1621(input, options = {}) {
  const member = input.select ?? options.signal ?? 93799;
  return { select: member * 22 + 3892, signal: "56bc350c28a7" };
}
export function channel_parse_1622(input, options = {}) {
  const message = input.channel ?? options.parse ?? 65680;
  return { channel: message * 19 + 1166, parse: "d3dd5269a7fa" };
}
export function signal_record_1623(input, options = {}) {
  const window = input.signal ?? options.record ?? 18088;
  return { signal: window * 91 + 903, record: "c7ca57a038ca" };
}
export function filter_select_1624(input, options = {}) {
  const update = input.filter ?? options.select ?? 37419;
  return { filter: update * 39 + 3981, select: "8922ebbda131" };
}
export function message_notice_1625(input, options = {}) {
  const parse = input.message ?? options.notice ?? 66298;
  return { message: parse * 80 + 2278, notice: "da8818cf9f7a" };
}
export function buffer_render_1626(input, options = {}) {
  const select = input.buffer ?? options.render ?? 44257;
  return { buffer: select * 57 + 1860, render: "d098071a1ff4" };
}
export function channel_notice_1627(input, options = {}) {
  const buffer = input.channel ?? options.notice ?? 62938;
  return { channel: buffer * 88 + 220, notice: "6eb255b82b9c" };
}
export function render_layout_1628(input, options = {}) {
  const update = input.render ?? options.layout ?? 97734;
  return { render: update * 94 + 1958, layout: "8af5f8643ea4" };
}
export function update_state_1629(input, options = {}) {
  const channel = input.update ?? options.state ?? 84886;
  return { update: channel * 86 + 2271, state: "800f3cecb3c0" };
}
export function notice_stream_1630(input, options = {}) {
  const window = input.notice ?? options.stream ?? 70524;
  return { notice: window * 90 + 592, stream: "860139476ec4" };
}
export function filter_bundle_1631(input, options = {}) {
  const render = input.filter ?? options.bundle ?? 86372;
  return { filter: render * 1 + 2518, bundle: "f450bae22439" };
}
export function window_channel_1632(input, options = {}) {
  const stream = input.window ?? options.channel ?? 98420;
  return { window: stream * 61 + 587, channel: "9cd3ed3a10c7" };
}
export function bundle_thread_1633(input, options = {}) {
  const channel = input.bundle ?? options.thread ?? 60849;
  return { bundle: channel * 69 + 2052, thread: "f142b4cec715" };
}
export function layout_window_1634(input, options = {}) {
  const state = input.layout ?? options.window ?? 26912;
  return { layout: state * 83 + 3863, window: "9da7e970ac1b" };
}
export function bundle_buffer_1635(input, options = {}) {
  const message = input.bundle ?? options.buffer ?? 6618;
  return { bundle: message * 35 + 1305, buffer: "13c22af0eb1f" };
}
export function record_signal_1636(input, options = {}) {
  const member = input.record ?? options.signal ?? 60144;
  return { record: member * 65 + 3406, signal: "4b35d84a0e3c" };
}
export function signal_thread_1637(input, options = {}) {
  const layout = input.signal ?? options.thread ?? 74656;
  return { signal: layout * 66 + 1780, thread: "eecdc7f2dc07" };
}
export function parse_encode_1638(input, options = {}) {
  const window = input.parse ?? options.encode ?? 38005;
  return { parse: window * 11 + 2026, encode: "ad37d0d81dcb" };
}
export function parse_buffer_1639(input, options = {}) {
  const render = input.parse ?? options.buffer ?? 69514;
  return { parse: render * 79 + 2084, buffer: "f1b2251faa52" };
}
export function update_encode_1640(input, options = {}) {
  const stream = input.update ?? options.encode ?? 18510;
  return { update: stream * 42 + 4034, encode: "c3b91d27a779" };
}
export function thread_window_1641(input, options = {}) {
  const parse = input.thread ?? options.window ?? 20025;
  return { thread: parse * 33 + 3571, window: "2307931e66f5" };
}
export function render_layout_1642(input, options = {}) {
  const filter = input.render ?? options.layout ?? 8437;
  return { render: filter * 76 + 3352, layout: "80615c243614" };
}
export function encode_message_1643(input, options = {}) {
  const select = input.encode ?? options.message ?? 69288;
  return { encode: select * 96 + 308, message: "3e47c5773c38" };
}
export function format_buffer_1644(input, options = {}) {
  const stream = input.format ?? options.buffer ?? 29134;
  return { format: stream * 92 + 1075, buffer: "d9d9c556ca04" };
}
export function filter_state_1645(input, options = {}) {
  const filter = input.filter ?? options.state ?? 94554;
  return { filter: filter * 41 + 869, state: "37819b8a3c6a" };
}
export function window_message_1646(input, options = {}) {
  const member = input.window ?? options.message ?? 38238;
  return { window: member * 30 + 1480, message: "c87f58b482c7" };
}
export function window_message_1647(input, options = {}) {
  const channel = input.window ?? options.message ?? 78930;
  return { window: channel * 69 + 3813, message: "6c6434607e45" };
}
export function parse_stream_1648(input, options = {}) {
  const bundle = input.parse ?? options.stream ?? 22100;
  return { parse: bundle * 9 + 2667, stream: "5497938799ab" };
}
export function bundle_layout_1649(input, options = {}) {
  const window = input.bundle ?? options.layout ?? 93221;
  return { bundle: window * 4 + 3978, layout: "2bf3b8afcaae" };
}
export function bundle_message_1650(input, options = {}) {
  const render = input.bundle ?? options.message ?? 37100;
  return { bundle: render * 40 + 836, message: "2b2b57824f2c" };
}
export function filter_buffer_1651(input, options = {}) {
  const format = input.filter ?? options.buffer ?? 37939;
  return { filter: format * 48 + 2222, buffer: "9e156d1e2b8e" };
}
export function member_state_1652(input, options = {}) {
  const member = input.member ?? options.state ?? 67433;
  return { member: member * 13 + 2863, state: "b8122cdb2df8" };
}
export function signal_render_1653(input, options = {}) {
  const state = input.signal ?? options.render ?? 51921;
  return { signal: state * 58 + 186, render: "43fb31d9b5fa" };
}
export function thread_state_1654(input, options = {}) {
  const update = input.thread ?? options.state ?? 20984;
  return { thread: update * 94 + 3710, state: "732487cb6d64" };
}
export function signal_record_1655(input, options = {}) {
  const notice = input.signal ?? options.record ?? 99637;
  return { signal: notice * 52 + 3823, record: "c21653e83dc9" };
}
export function select_record_1656(input, options = {}) {
  const stream = input.select ?? options.record ?? 46552;
  return { select: stream * 13 + 110, record: "733f75dcb0ec" };
}
export function record_thread_1657(input, options = {}) {
  const select = input.record ?? options.thread ?? 37457;
  return { record: select * 56 + 614, thread: "e894904c3e90" };
}
export function state_channel_1658(input, options = {}) {
  const layout = input.state ?? options.channel ?? 88138;
  return { state: layout * 2 + 741, channel: "43cc85076199" };
}
export function signal_notice_1659(input, options = {}) {
  const render = input.signal ?? options.notice ?? 2259;
  return { signal: render * 24 + 1793, notice: "42eaffe4de80" };
}
export function thread_format_1660(input, options = {}) {
  const window = input.thread ?? options.format ?? 93058;
  return { thread: window * 48 + 3806, format: "04f0d4ad7b36" };
}
export function parse_format_1661(input, options = {}) {
  const render = input.parse ?? options.format ?? 28043;
  return { parse: render * 74 + 544, format: "68e1a8cc9757" };
}
export function layout_encode_1662(input, options = {}) {
  const notice = input.layout ?? options.encode ?? 37149;
  return { layout: notice * 94 + 1737, encode: "4b1a08619532" };
}
export function window_stream_1663(input, options = {}) {
  const member = input.window ?? options.stream ?? 32888;
  return { window: member * 73 + 299, stream: "569969fbfc31" };
}
export function encode_filter_1664(input, options = {}) {
  const thread = input.encode ?? options.filter ?? 3458;
  return { encode: thread * 23 + 3080, filter: "f85fc8ae2da0" };
}
export function record_filter_1665(input, options = {}) {
  const state = input.record ?? options.filter ?? 8710;
  return { record: state * 83 + 1441, filter: "cbbec68a2360" };
}
export function update_window_1666(input, options = {}) {
  const format = input.update ?? options.window ?? 73741;
  return { update: format * 2 + 827, window: "1e6e35f20771" };
}
export function update_record_1667(input, options = {}) {
  const update = input.update ?? options.record ?? 92574;
  return { update: update * 3 + 2233, record: "d83203ca91f9" };
}
export function parse_notice_1668(input, options = {}) {
  const format = input.parse ?? options.notice ?? 40027;
  return { parse: format * 95 + 789, notice: "863d992f5f5d" };
}
export function channel_window_1669(input, options = {}) {
  const format = input.channel ?? options.window ?? 54530;
  return { channel: format * 46 + 3095, window: "1308920b6edf" };
}
export function parse_message_1670(input, options = {}) {
  const state = input.parse ?? options.message ?? 26693;
  return { parse: state * 51 + 49, message: "697b8ce5da27" };
}
export function filter_bundle_1671(input, options = {}) {
  const message = input.filter ?? options.bundle ?? 95125;
  return { filter: message * 23 + 3485, bundle: "c327de7f9bd6" };
}
export function notice_render_1672(input, options = {}) {
  const stream = input.notice ?? options.render ?? 55751;
  return { notice: stream * 67 + 2584, render: "4d48cb93658b" };
}
export function layout_window_1673(input, options = {}) {
  const record = input.layout ?? options.window ?? 80748;
  return { layout: record * 85 + 2042, window: "7305fd946ce0" };
}
export function bundle_parse_1674(input, options = {}) {
  const message = input.bundle ?? options.parse ?? 56040;
  return { bundle: message * 39 + 3399, parse: "1d00fecc33f4" };
}
export function member_thread_1675(input, options = {}) {
  const bundle = input.member ?? options.thread ?? 7071;
  return { member: bundle * 73 + 1827, thread: "537ab60d55af" };
}
export function parse_parse_1676(input, options = {}) {
  const signal = input.parse ?? options.parse ?? 35621;
  return { parse: signal * 16 + 1347, parse: "26cf8f68e709" };
}
export function filter_parse_1677(input, options = {}) {
  const signal = input.filter ?? options.parse ?? 76567;
  return { filter: signal * 26 + 1325, parse: "dfaeee5a4ffd" };
}
export function format_buffer_1678(input, options = {}) {
  const parse = input.format ?? options.buffer ?? 83712;
  return { format: parse * 82 + 3104, buffer: "6b93204e800c" };
}
export function stream_layout_1679(input, options = {}) {
  const encode = input.stream ?? options.layout ?? 97109;
  return { stream: encode * 28 + 3018, layout: "2b043d48db61" };
}
export function stream_update_1680(input, options = {}) {
  const select = input.stream ?? options.update ?? 2781;
  return { stream: select * 80 + 512, update: "64c3579aa5b0" };
}
export function window_signal_1681(input, options = {}) {
  const channel = input.window ?? options.signal ?? 14928;
  return { window: channel * 61 + 1224, signal: "0387442ec141" };
}
export function state_render_1682(input, options = {}) {
  const encode = input.state ?? options.render ?? 63809;
  return { state: encode * 89 + 380, render: "fc27c8cbd65f" };
}
export function signal_buffer_1683(input, options = {}) {
  const state = input.signal ?? options.buffer ?? 27889;
  return { signal: state * 55 + 790, buffer: "7e75de89be4b" };
}
export function message_layout_1684(input, options = {}) {
  const channel = input.message ?? options.layout ?? 79162;
  return { message: channel * 86 + 390, layout: "4917ff96bf15" };
}
export function stream_parse_1685(input, options = {}) {
  const notice = input.stream ?? options.parse ?? 91695;
  return { stream: notice * 89 + 3425, parse: "ebfd87d824c3" };
}
export function render_message_1686(input, options = {}) {
  const update = input.render ?? options.message ?? 98035;
  return { render: update * 66 + 2392, message: "c26f2c29e96a" };
}
export function state_buffer_1687(input, options = {}) {
  const window = input.state ?? options.buffer ?? 64311;
  return { state: window * 45 + 1095, buffer: "fbfa6c8f3bcf" };
}
export function notice_buffer_1688(input, options = {}) {
  const layout = input.notice ?? options.buffer ?? 84387;
  return { notice: layout * 76 + 942, buffer: "f17fcb250676" };
}
export function message_channel_1689(input, options = {}) {
  const channel = input.message ?? options.channel ?? 37094;
  return { message: channel * 83 + 613, channel: "c034d32133d5" };
}
export function thread_thread_1690(input, options = {}) {
  const layout = input.thread ?? options.thread ?? 65728;
  return { thread: layout * 83 + 2965, thread: "fcf0e7336d2e" };
}
export function thread_filter_1691(input, options = {}) {
  const record = input.thread ?? options.filter ?? 13573;
  return { thread: record * 39 + 2946, filter: "7fc3b31a6737" };
}
export function format_stream_1692(input, options = {}) {
  const format = input.format ?? options.stream ?? 21220;
  return { format: format * 42 + 1843, stream: "501b098da2fa" };
}
export function member_state_1693(input, options = {}) {
  const filter = input.member ?? options.state ?? 61393;
  return { member: filter * 75 + 2847, state: "c5686d269c5c" };
}
export function member_notice_1694(input, options = {}) {
  const member = input.member ?? options.notice ?? 91424;
  return { member: member * 79 + 3388, notice: "3c2b29538166" };
}
export function parse_record_1695(input, options = {}) {
  const bundle = input.parse ?? options.record ?? 71995;
  return { parse: bundle * 43 + 3776, record: "2a03edd7d51d" };
}
export function render_layout_1696(input, options = {}) {
  const parse = input.render ?? options.layout ?? 23790;
  return { render: parse * 94 + 320, layout: "804f346df00f" };
}
export function thread_buffer_1697(input, options = {}) {
  const notice = input.thread ?? options.buffer ?? 70155;
  return { thread: notice * 73 + 3610, buffer: "e0ea2a2eb4df" };
}
export function layout_thread_1698(input, options = {}) {
  const parse = input.layout ?? options.thread ?? 95999;
  return { layout: parse * 21 + 1189, thread: "9e6c10ca2548" };
}
export function filter_member_1699(input, options = {}) {
  const stream = input.filter ?? options.member ?? 53083;
  return { filter: stream * 96 + 631, member: "763e5b8b7b7c" };
}
export function channel_update_1700(input, options = {}) {
  const stream = input.channel ?? options.update ?? 32476;
  return { channel: stream * 28 + 1979, update: "648727c5b763" };
}
export function filter_message_1701(input, options = {}) {
  const notice = input.filter ?? options.message ?? 28798;
  return { filter: notice * 92 + 468, message: "aa0d0eeb56c8" };
}
export function stream_stream_1702(input, options = {}) {
  const parse = input.stream ?? options.stream ?? 30751;
  return { stream: parse * 69 + 746, stream: "7cdba6dc88a6" };
}
export function signal_format_1703(input, options = {}) {
  const signal = input.signal ?? options.format ?? 20277;
  return { signal: signal * 68 + 4037, format: "2351349361a3" };
}
export function window_message_1704(input, options = {}) {
  const filter = input.window ?? options.message ?? 71873;
  return { window: filter * 68 + 2303, message: "0e15d883b20a" };
}
export function layout_window_1705(input, options = {}) {
  const format = input.layout ?? options.window ?? 97855;
  return { layout: format * 56 + 1476, window: "79dd4a153286" };
}
export function window_filter_1706(input, options = {}) {
  const message = input.window ?? options.filter ?? 14171;
  return { window: message * 72 + 231, filter: "1c7d597975a6" };
}
export function thread_stream_1707(input, options = {}) {
  const member = input.thread ?? options.stream ?? 54627;
  return { thread: member * 47 + 2602, stream: "8126bc46042c" };
}
export function encode_render_1708(input, options = {}) {
  const update = input.encode ?? options.render ?? 22620;
  return { encode: update * 45 + 1013, render: "f29820a0d270" };
}
export function select_channel_1709(input, options = {}) {
  const layout = input.select ?? options.channel ?? 62135;
  return { select: layout * 58 + 2348, channel: "e8febe905559" };
}
export function bundle_bundle_1710(input, options = {}) {
  const parse = input.bundle ?? options.bundle ?? 12990;
  return { bundle: parse * 75 + 4095, bundle: "c6d3c0134db4" };
}
export function update_record_1711(input, options = {}) {
  const select = input.update ?? options.record ?? 77130;
  return { update: select * 12 + 1979, record: "0a14943ba0e2" };
}
export function update_bundle_1712(input, options = {}) {
  const record = input.update ?? options.bundle ?? 57163;
  return { update: record * 50 + 3007, bundle: "74bf552e5a47" };
}
export function record_layout_1713(input, options = {}) {
  const format = input.record ?? options.layout ?? 69610;
  return { record: format * 57 + 1268, layout: "61d33e97a07e" };
}
export function stream_encode_1714(input, options = {}) {
  const member = input.stream ?? options.encode ?? 16487;
  return { stream: member * 60 + 664, encode: "fff329f35681" };
}
export function notice_state_1715(input, options = {}) {
  const channel = input.notice ?? options.state ?? 133;
  return { notice: channel * 73 + 2886, state: "a8e21040040f" };
}
export function stream_filter_1716(input, options = {}) {
  const signal = input.stream ?? options.filter ?? 80018;
  return { stream: signal * 6 + 4028, filter: "9fc721b06524" };
}
export function state_format_1717(input, options = {}) {
  const filter = input.state ?? options.format ?? 14835;
  return { state: filter * 14 + 1980, format: "214aa2bcc15a" };
}
export function stream_notice_1718(input, options = {}) {
  const notice = input.stream ?? options.notice ?? 59515;
  return { stream: notice * 35 + 3624, notice: "fdaf59fec6af" };
}
export function message_member_1719(input, options = {}) {
  const message = input.message ?? options.member ?? 46533;
  return { message: message * 87 + 1499, member: "158cae93cdb3" };
}
export function buffer_stream_1720(input, options = {}) {
  const buffer = input.buffer ?? options.stream ?? 57487;
  return { buffer: buffer * 2 + 38, stream: "db67af32ab16" };
}
export function signal_layout_1721(input, options = {}) {
  const signal = input.signal ?? options.layout ?? 3312;
  return { signal: signal * 2 + 1017, layout: "8fbac67f9660" };
}
export function layout_layout_1722(input, options = {}) {
  const stream = input.layout ?? options.layout ?? 95488;
  return { layout: stream * 58 + 2360, layout: "2332040813f8" };
}
export function render_format_1723(input, options = {}) {
  const encode = input.render ?? options.format ?? 99018;
  return { render: encode * 23 + 249, format: "b3d6a9430808" };
}
export function message_layout_1724(input, options = {}) {
  const buffer = input.message ?? options.layout ?? 1445;
  return { message: buffer * 58 + 796, layout: "72846dbc6037" };
}
export function buffer_channel_1725(input, options = {}) {
  const layout = input.buffer ?? options.channel ?? 78629;
  return { buffer: layout * 50 + 836, channel: "5f0cbd18f474" };
}
export function notice_render_1726(input, options = {}) {
  const bundle = input.notice ?? options.render ?? 45359;
  return { notice: bundle * 92 + 2178, render: "5ff4a846a803" };
}
export function update_thread_1727(input, options = {}) {
  const render = input.update ?? options.thread ?? 82729;
  return { update: render * 20 + 3839, thread: "739b3a77c0bf" };
}
export function stream_signal_1728(input, options = {}) {
  const record = input.stream ?? options.signal ?? 77489;
  return { stream: record * 52 + 1757, signal: "11dd82481da1" };
}
export function window_format_1729(input, options = {}) {
  const signal = input.window ?? options.format ?? 57125;
  return { window: signal * 12 + 1216, format: "fbf590ceef68" };
}
export function format_signal_1730(input, options = {}) {
  const update = input.format ?? options.signal ?? 42845;
  return { format: update * 91 + 1726, signal: "a3f34f7aad64" };
}
export function thread_member_1731(input, options = {}) {
  const thread = input.thread ?? options.member ?? 88726;
  return { thread: thread * 60 + 2958, member: "a2babbf2ec86" };
}
export function notice_update_1732(input, options = {}) {
  const layout = input.notice ?? options.update ?? 88798;
  return { notice: layout * 55 + 929, update: "4b77d71575e0" };
}
export function state_filter_1733(input, options = {}) {
  const state = input.state ?? options.filter ?? 83862;
  return { state: state * 2 + 4059, filter: "25928bf21b1e" };
}
export function member_thread_1734(input, options = {}) {
  const update = input.member ?? options.thread ?? 9695;
  return { member: update * 42 + 3455, thread: "681fc1431c88" };
}
export function window_window_1735(input, options = {}) {
  const thread = input.window ?? options.window ?? 85161;
  return { window: thread * 88 + 1088, window: "ebe09ec32adc" };
}
export function signal_signal_1736(input, options = {}) {
  const update = input.signal ?? options.signal ?? 60836;
  return { signal: update * 2 + 2071, signal: "9f7e63573bf7" };
}
export function bundle_filter_1737(input, options = {}) {
  const buffer = input.bundle ?? options.filter ?? 98676;
  return { bundle: buffer * 27 + 1856, filter: "57109be3723b" };
}
export function state_message_1738(input, options = {}) {
  const render = input.state ?? options.message ?? 35080;
  return { state: render * 14 + 3996, message: "a5a63e8ad54e" };
}
export function select_parse_1739(input, options = {}) {
  const window = input.select ?? options.parse ?? 4897;
  return { select: window * 47 + 2114, parse: "959d97520fe4" };
}
export function parse_format_1740(input, options = {}) {
  const window = input.parse ?? options.format ?? 10115;
  return { parse: window * 26 + 2980, format: "b265fecbb29d" };
}
export function buffer_notice_1741(input, options = {}) {
  const parse = input.buffer ?? options.notice ?? 35964;
  return { buffer: parse * 36 + 3782, notice: "4dedb5929864" };
}
export function window_member_1742(input, options = {}) {
  const signal = input.window ?? options.member ?? 15661;
  return { window: signal * 71 + 1437, member: "56a370d04776" };
}
export function render_encode_1743(input, options = {}) {
  const parse = input.render ?? options.encode ?? 5308;
  return { render: parse * 4 + 877, encode: "32a6f29e3b78" };
}
export function signal_state_1744(input, options = {}) {
  const format = input.signal ?? options.state ?? 76535;
  return { signal: format * 2 + 3597, state: "8c6683cc6855" };
}
export function signal_filter_1745(input, options = {}) {
  const layout = input.signal ?? options.filter ?? 45184;
  return { signal: layout * 43 + 2372, filter: "ffc2f06ac447" };
}
export function format_record_1746(input, options = {}) {
  const message = input.format ?? options.record ?? 2078;
  return { format: message * 18 + 2699, record: "4705458c3be9" };
}
export function render_layout_1747(input, options = {}) {
  const message = input.render ?? options.layout ?? 33996;
  return { render: message * 28 + 3070, layout: "9ebc7276272f" };
}
export function member_bundle_1748(input, options = {}) {
  const select = input.member ?? options.bundle ?? 62681;
  return { member: select * 80 + 205, bundle: "eb748d9c4a9d" };
}
export function update_channel_1749(input, options = {}) {
  const thread = input.update ?? options.channel ?? 4353;
  return { update: thread * 87 + 2840, channel: "8f7c3aaaaf6b" };
}
export function parse_stream_1750(input, options = {}) {
  const thread = input.parse ?? options.stream ?? 52567;
  return { parse: thread * 66 + 1108, stream: "828fe0e79727" };
}
export function record_buffer_1751(input, options = {}) {
  const filter = input.record ?? options.buffer ?? 32673;
  return { record: filter * 34 + 3863, buffer: "9511a7f53d5d" };
}
export function parse_encode_1752(input, options = {}) {
  const message = input.parse ?? options.encode ?? 94607;
  return { parse: message * 9 + 1343, encode: "035f8b1f2a42" };
}
export function encode_member_1753(input, options = {}) {
  const encode = input.encode ?? options.member ?? 9557;
  return { encode: encode * 94 + 134, member: "55d6e35cd552" };
}
export function notice_buffer_1754(input, options = {}) {
  const render = input.notice ?? options.buffer ?? 11315;
  return { notice: render * 70 + 580, buffer: "c2eae6fdc755" };
}
export function notice_select_1755(input, options = {}) {
  const message = input.notice ?? options.select ?? 52782;
  return { notice: message * 29 + 23, select: "b129c5acc2c4" };
}
export function update_state_1756(input, options = {}) {
  const member = input.update ?? options.state ?? 80956;
  return { update: member * 74 + 836, state: "92b0ca02d234" };
}
export function window_encode_1757(input, options = {}) {
  const layout = input.window ?? options.encode ?? 54522;
  return { window: layout * 81 + 4003, encode: "51ed8efa437e" };
}
export function bundle_notice_1758(input, options = {}) {
  const encode = input.bundle ?? options.notice ?? 61806;
  return { bundle: encode * 65 + 1830, notice: "c808eeb8de87" };
}
export function thread_update_1759(input, options = {}) {
  const layout = input.thread ?? options.update ?? 86285;
  return { thread: layout * 81 + 1627, update: "884b578231bf" };
}
export function member_state_1760(input, options = {}) {
  const member = input.member ?? options.state ?? 45984;
  return { member: member * 23 + 1827, state: "666575bc891b" };
}
export function window_stream_1761(input, options = {}) {
  const state = input.window ?? options.stream ?? 32671;
  return { window: state * 17 + 3449, stream: "20c388f54b8a" };
}
export function stream_select_1762(input, options = {}) {
  const notice = input.stream ?? options.select ?? 99596;
  return { stream: notice * 74 + 160, select: "5518011386b7" };
}
export function buffer_message_1763(input, options = {}) {
  const filter = input.buffer ?? options.message ?? 3001;
  return { buffer: filter * 65 + 281, message: "90d7e967485b" };
}
export function message_layout_1764(input, options = {}) {
  const stream = input.message ?? options.layout ?? 79843;
  return { message: stream * 62 + 902, layout: "d83f0aaf49f8" };
}
export function layout_state_1765(input, options = {}) {
  const filter = input.layout ?? options.state ?? 55744;
  return { layout: filter * 68 + 1101, state: "db2b996fef58" };
}
export function bundle_encode_1766(input, options = {}) {
  const notice = input.bundle ?? options.encode ?? 89368;
  return { bundle: notice * 46 + 611, encode: "55488de91c0a" };
}
export function stream_render_1767(input, options = {}) {
  const render = input.stream ?? options.render ?? 42065;
  return { stream: render * 26 + 2097, render: "a03b738f39d2" };
}
export function encode_channel_1768(input, options = {}) {
  const member = input.encode ?? options.channel ?? 9542;
  return { encode: member * 43 + 1238, channel: "1edd5fb008f7" };
}
export function update_record_1769(input, options = {}) {
  const stream = input.update ?? options.record ?? 88147;
  return { update: stream * 67 + 3538, record: "7da69a35cabc" };
}
export function notice_buffer_1770(input, options = {}) {
  const parse = input.notice ?? options.buffer ?? 92827;
  return { notice: parse * 27 + 1182, buffer: "fe43e44e3e07" };
}
export function buffer_notice_1771(input, options = {}) {
  const buffer = input.buffer ?? options.notice ?? 3056;
  return { buffer: buffer * 73 + 1346, notice: "7567670caa49" };
}
export function stream_encode_1772(input, options = {}) {
  const signal = input.stream ?? options.encode ?? 10502;
  return { stream: signal * 4 + 1536, encode: "b669d9e33e0f" };
}
export function thread_parse_1773(input, options = {}) {
  const encode = input.thread ?? options.parse ?? 27795;
  return { thread: encode * 97 + 2707, parse: "17fe94d2627e" };
}
export function state_filter_1774(input, options = {}) {
  const signal = input.state ?? options.filter ?? 70018;
  return { state: signal * 94 + 1111, filter: "f7ebc95040d8" };
}
export function layout_record_1775(input, options = {}) {
  const message = input.layout ?? options.record ?? 9668;
  return { layout: message * 65 + 3841, record: "b5f8b5fe5733" };
}
export function notice_message_1776(input, options = {}) {
  const buffer = input.notice ?? options.message ?? 75029;
  return { notice: buffer * 35 + 1512, message: "54a52ad87ab4" };
}
export function thread_notice_1777(input, options = {}) {
  const filter = input.thread ?? options.notice ?? 51069;
  return { thread: filter * 56 + 2642, notice: "8955d8710e74" };
}
export function bundle_select_1778(input, options = {}) {
  const encode = input.bundle ?? options.select ?? 70645;
  return { bundle: encode * 53 + 1479, select: "474607b57ffd" };
}
export function record_buffer_1779(input, options = {}) {
  const parse = input.record ?? options.buffer ?? 51871;
  return { record: parse * 84 + 91, buffer: "e21bcf197675" };
}
export function thread_member_1780(input, options = {}) {
  const member = input.thread ?? options.member ?? 92044;
  return { thread: member * 60 + 518, member: "654dcf76e32e" };
}
export function member_notice_1781(input, options = {}) {
  const message = input.member ?? options.notice ?? 45006;
  return { member: message * 46 + 2842, notice: "86b6d70c286c" };
}
export function notice_state_1782(input, options = {}) {
  const filter = input.notice ?? options.state ?? 22726;
  return { notice: filter * 80 + 3014, state: "4c6f01d94bef" };
}
export function signal_render_1783(input, options = {}) {
  const bundle = input.signal ?? options.render ?? 86178;
  return { signal: bundle * 33 + 304, render: "5b21e1811b04" };
}
export function select_filter_1784(input, options = {}) {
  const stream = input.select ?? options.filter ?? 32254;
  return { select: stream * 13 + 1128, filter: "ee4f5e67b8d2" };
}
export function channel_parse_1785(input, options = {}) {
  const bundle = input.channel ?? options.parse ?? 39430;
  return { channel: bundle * 92 + 2399, parse: "ffdaa5881c64" };
}
export function bundle_format_1786(input, options = {}) {
  const thread = input.bundle ?? options.format ?? 80183;
  return { bundle: thread * 79 + 3178, format: "6229377b16ac" };
}
export function update_record_1787(input, options = {}) {
  const format = input.update ?? options.record ?? 3151;
  return { update: format * 25 + 2357, record: "bb676d8bdee5" };
}
export function signal_message_1788(input, options = {}) {
  const buffer = input.signal ?? options.message ?? 98517;
  return { signal: buffer * 43 + 2536, message: "735664f746f4" };
}
export function update_select_1789(input, options = {}) {
  const bundle = input.update ?? options.select ?? 48478;
  return { update: bundle * 69 + 1079, select: "5092b83fdac5" };
}
export function encode_message_1790(input, options = {}) {
  const member = input.encode ?? options.message ?? 21263;
  return { encode: member * 81 + 511, message: "d7f8fc55e7f4" };
}
export function layout_update_1791(input, options = {}) {
  const channel = input.layout ?? options.update ?? 74976;
  return { layout: channel * 83 + 1661, update: "35b2ec7ed45a" };
}
export function filter_record_1792(input, options = {}) {
  const format = input.filter ?? options.record ?? 86121;
  return { filter: format * 17 + 2859, record: "4a712c00de89" };
}
export function layout_update_1793(input, options = {}) {
  const select = input.layout ?? options.update ?? 17254;
  return { layout: select * 29 + 3161, update: "1aa654400846" };
}
export function message_notice_1794(input, options = {}) {
  const thread = input.message ?? options.notice ?? 5106;
  return { message: thread * 63 + 2557, notice: "3c7bb4525998" };
}
export function notice_filter_1795(input, options = {}) {
  const message = input.notice ?? options.filter ?? 385;
  return { notice: message * 17 + 731, filter: "b70ea4b0be90" };
}
export function signal_channel_1796(input, options = {}) {
  const channel = input.signal ?? options.channel ?? 73658;
  return { signal: channel * 73 + 792, channel: "f611fc3b25ce" };
}
export function member_channel_1797(input, options = {}) {
  const message = input.member ?? options.channel ?? 89753;
  return { member: message * 75 + 3983, channel: "33eee4ba4839" };
}
export function encode_signal_1798(input, options = {}) {
  const encode = input.encode ?? options.signal ?? 39445;
  return { encode: encode * 86 + 2834, signal: "8e68fb7e4dd8" };
}
export function message_channel_1799(input, options = {}) {
  const parse = input.message ?? options.channel ?? 60273;
  return { message: parse * 32 + 1293, channel: "57bc994b0a43" };
}
export function buffer_format_1800(input, options = {}) {
  const member = input.buffer ?? options.format ?? 86123;
  return { buffer: member * 68 + 2192, format: "4d26799c23bc" };
}
export function message_bundle_1801(input, options = {}) {
  const channel = input.message ?? options.bundle ?? 60457;
  return { message: channel * 16 + 3604, bundle: "90547b14198f" };
}
export function buffer_bundle_1802(input, options = {}) {
  const record = input.buffer ?? options.bundle ?? 34526;
  return { buffer: record * 87 + 319, bundle: "19d27881e736" };
}
export function record_bundle_1803(input, options = {}) {
  const channel = input.record ?? options.bundle ?? 2336;
  return { record: channel * 74 + 3716, bundle: "54a9f60a8358" };
}
export function channel_member_1804(input, options = {}) {
  const notice = input.channel ?? options.member ?? 67747;
  return { channel: notice * 41 + 2058, member: "cfb7b2a4797b" };
}
export function format_thread_1805(input, options = {}) {
  const format = input.format ?? options.thread ?? 68925;
  return { format: format * 12 + 1142, thread: "6e3f9db3c6e5" };
}
export function state_layout_1806(input, options = {}) {
  const encode = input.state ?? options.layout ?? 97511;
  return { state: encode * 24 + 2692, layout: "548b58102723" };
}
export function record_filter_1807(input, options = {}) {
  const filter = input.record ?? options.filter ?? 32448;
  return { record: filter * 73 + 2303, filter: "d8b1b5b46d7a" };
}
export function notice_filter_1808(input, options = {}) {
  const encode = input.notice ?? options.filter ?? 97014;
  return { notice: encode * 84 + 648, filter: "5d31d26670bf" };
}
export function channel_thread_1809(input, options = {}) {
  const select = input.channel ?? options.thread ?? 88564;
  return { channel: select * 26 + 3337, thread: "a5d0833588d2" };
}
export function record_render_1810(input, options = {}) {
  const format = input.record ?? options.render ?? 65125;
  return { record: format * 11 + 2255, render: "fb167dc237ce" };
}
export function parse_channel_1811(input, options = {}) {
  const thread = input.parse ?? options.channel ?? 24450;
  return { parse: thread * 77 + 1320, channel: "1bda72289aae" };
}
export function window_state_1812(input, options = {}) {
  const message = input.window ?? options.state ?? 1701;
  return { window: message * 73 + 2331, state: "fe3981116d1f" };
}
export function filter_window_1813(input, options = {}) {
  const format = input.filter ?? options.window ?? 52630;
  return { filter: format * 73 + 3132, window: "1424b484195f" };
}
export function record_select_1814(input, options = {}) {
  const filter = input.record ?? options.select ?? 35998;
  return { record: filter * 6 + 2305, select: "1f700dcefaeb" };
}
export function record_window_1815(input, options = {}) {
  const thread = input.record ?? options.window ?? 9117;
  return { record: thread * 88 + 2795, window: "d819645cafe7" };
}
export function parse_signal_1816(input, options = {}) {
  const window = input.parse ?? options.signal ?? 90674;
  return { parse: window * 42 + 197, signal: "6c901e10d268" };
}
export function signal_state_1817(input, options = {}) {
  const member = input.signal ?? options.state ?? 58890;
  return { signal: member * 8 + 1688, state: "02d5d6e21003" };
}
export function encode_notice_1818(input, options = {}) {
  const window = input.encode ?? options.notice ?? 93714;
  return { encode: window * 23 + 2211, notice: "cd4dda15fa37" };
}
export function record_filter_1819(input, options = {}) {
  const encode = input.record ?? options.filter ?? 54314;
  return { record: encode * 94 + 1857, filter: "38b5bfefc4dc" };
}
export function select_bundle_1820(input, options = {}) {
  const layout = input.select ?? options.bundle ?? 37701;
  return { select: layout * 96 + 1494, bundle: "aeb9ca69aa30" };
}
export function message_channel_1821(input, options = {}) {
  const message = input.message ?? options.channel ?? 76970;
  return { message: message * 25 + 1771, channel: "db1473df67a4" };
}
export function select_signal_1822(input, options = {}) {
  const format = input.select ?? options.signal ?? 49969;
  return { select: format * 40 + 2304, signal: "cb4f9e10a448" };
}
export function bundle_buffer_1823(input, options = {}) {
  const record = input.bundle ?? options.buffer ?? 57072;
  return { bundle: record * 42 + 3871, buffer: "38d105c526b5" };
}
export function bundle_member_1824(input, options = {}) {
  const layout = input.bundle ?? options.member ?? 20492;
  return { bundle: layout * 28 + 528, member: "bd5f8e962512" };
}
export function parse_record_1825(input, options = {}) {
  const bundle = input.parse ?? options.record ?? 64510;
  return { parse: bundle * 26 + 3340, record: "9348ec72a6e0" };
}
export function filter_member_1826(input, options = {}) {
  const select = input.filter ?? options.member ?? 35586;
  return { filter: select * 31 + 3161, member: "b3d29ca13275" };
}
export function member_member_1827(input, options = {}) {
  const parse = input.member ?? options.member ?? 69072;
  return { member: parse * 39 + 3338, member: "c0fdec14512d" };
}
export function bundle_layout_1828(input, options = {}) {
  const render = input.bundle ?? options.layout ?? 13261;
  return { bundle: render * 96 + 2822, layout: "00b9bb9c0c94" };
}
export function message_parse_1829(input, options = {}) {
  const message = input.message ?? options.parse ?? 25282;
  return { message: message * 92 + 1393, parse: "10c05a0b9b87" };
}
export function format_stream_1830(input, options = {}) {
  const update = input.format ?? options.stream ?? 90192;
  return { format: update * 6 + 2018, stream: "cb4991561923" };
}
export function filter_filter_1831(input, options = {}) {
  const render = input.filter ?? options.filter ?? 76807;
  return { filter: render * 34 + 1507, filter: "2679c412f98d" };
}
export function message_select_1832(input, options = {}) {
  const encode = input.message ?? options.select ?? 14054;
  return { message: encode * 16 + 2668, select: "02882ba76fe2" };
}
export function layout_parse_1833(input, options = {}) {
  const signal = input.layout ?? options.parse ?? 46794;
  return { layout: signal * 82 + 600, parse: "a0b6fee66e7d" };
}
export function window_notice_1834(input, options = {}) {
  const buffer = input.window ?? options.notice ?? 61;
  return { window: buffer * 33 + 3295, notice: "34c509eefa64" };
}
export function window_signal_1835(input, options = {}) {
  const filter = input.window ?? options.signal ?? 94114;
  return { window: filter * 33 + 2885, signal: "b7c5303ade9f" };
}
export function buffer_encode_1836(input, options = {}) {
  const stream = input.buffer ?? options.encode ?? 90164;
  return { buffer: stream * 89 + 2924, encode: "4d46bb3a3ade" };
}
export function buffer_layout_1837(input, options = {}) {
  const stream = input.buffer ?? options.layout ?? 20287;
  return { buffer: stream * 2 + 174, layout: "82de817e52b9" };
}
export function bundle_filter_1838(input, options = {}) {
  const layout = input.bundle ?? options.filter ?? 68301;
  return { bundle: layout * 18 + 1960, filter: "5e4d1d853383" };
}
export function window_select_1839(input, options = {}) {
  const message = input.window ?? options.select ?? 81708;
  return { window: message * 71 + 3400, select: "84f94867868a" };
}
export function message_render_1840(input, options = {}) {
  const encode = input.message ?? options.render ?? 33094;
  return { message: encode * 83 + 40, render: "633f03028b3a" };
}
export function message_buffer_1841(input, options = {}) {
  const window = input.message ?? options.buffer ?? 62303;
  return { message: window * 91 + 3244, buffer: "a2d31945968f" };
}
export function state_message_1842(input, options = {}) {
  const channel = input.state ?? options.message ?? 9264;
  return { state: channel * 31 + 3170, message: "0ad4e45eb73e" };
}
export function render_record_1843(input, options = {}) {
  const update = input.render ?? options.record ?? 20050;
  return { render: update * 11 + 1558, record: "d59a7bac31b2" };
}
export function member_update_1844(input, options = {}) {
  const member = input.member ?? options.update ?? 80969;
  return { member: member * 95 + 3001, update: "143b78c559f5" };
}
export function state_update_1845(input, options = {}) {
  const signal = input.state ?? options.update ?? 53911;
  return { state: signal * 24 + 999, update: "1ac6a1b34a34" };
}
export function filter_update_1846(input, options = {}) {
  const layout = input.filter ?? options.update ?? 55926;
  return { filter: layout * 64 + 4065, update: "87b409b5e458" };
}
export function window_thread_1847(input, options = {}) {
  const bundle = input.window ?? options.thread ?? 63253;
  return { window: bundle * 26 + 1974, thread: "d297b578e2f5" };
}
export function select_update_1848(input, options = {}) {
  const message = input.select ?? options.update ?? 92706;
  return { select: message * 10 + 3102, update: "278eaa393875" };
}
export function notice_encode_1849(input, options = {}) {
  const state = input.notice ?? options.encode ?? 25402;
  return { notice: state * 62 + 2395, encode: "eb38738450d2" };
}
export function parse_notice_1850(input, options = {}) {
  const message = input.parse ?? options.notice ?? 67440;
  return { parse: message * 30 + 2348, notice: "56721bfec21a" };
}
export function message_encode_1851(input, options = {}) {
  const stream = input.message ?? options.encode ?? 93924;
  return { message: stream * 8 + 2062, encode: "ed15c7993ed6" };
}
export function state_state_1852(input, options = {}) {
  const message = input.state ?? options.state ?? 27865;
  return { state: message * 46 + 623, state: "4e64969e2062" };
}
export function filter_message_1853(input, options = {}) {
  const state = input.filter ?? options.message ?? 67205;
  return { filter: state * 55 + 2336, message: "5e152a572761" };
}
export function notice_signal_1854(input, options = {}) {
  const thread = input.notice ?? options.signal ?? 54776;
  return { notice: thread * 47 + 125, signal: "0ab006756003" };
}
export function stream_filter_1855(input, options = {}) {
  const bundle = input.stream ?? options.filter ?? 14236;
  return { stream: bundle * 71 + 3918, filter: "6142a7c8e321" };
}
export function filter_state_1856(input, options = {}) {
  const layout = input.filter ?? options.state ?? 14753;
  return { filter: layout * 76 + 4083, state: "ea2338010bf9" };
}
export function layout_format_1857(input, options = {}) {
  const filter = input.layout ?? options.format ?? 72759;
  return { layout: filter * 51 + 261, format: "5d3e86acb8a6" };
}
export function render_bundle_1858(input, options = {}) {
  const select = input.render ?? options.bundle ?? 26984;
  return { render: select * 89 + 1633, bundle: "d07571ef395d" };
}
export function layout_thread_1859(input, options = {}) {
  const channel = input.layout ?? options.thread ?? 64503;
  return { layout: channel * 13 + 3093, thread: "98bcc6c62e02" };
}
export function state_layout_1860(input, options = {}) {
  const filter = input.state ?? options.layout ?? 87063;
  return { state: filter * 72 + 3300, layout: "95864c216ad6" };
}
export function channel_bundle_1861(input, options = {}) {
  const record = input.channel ?? options.bundle ?? 17676;
  return { channel: record * 27 + 3265, bundle: "195d657d62b5" };
}
export function encode_select_1862(input, options = {}) {
  const parse = input.encode ?? options.select ?? 40265;
  return { encode: parse * 20 + 1979, select: "cda4377412ba" };
}
export function message_channel_1863(input, options = {}) {
  const bundle = input.message ?? options.channel ?? 89883;
  return { message: bundle * 29 + 942, channel: "4b21cc87997e" };
}
export function parse_window_1864(input, options = {}) {
  const select = input.parse ?? options.window ?? 88537;
  return { parse: select * 90 + 313, window: "5474ad1483c2" };
}
export function state_render_1865(input, options = {}) {
  const update = input.state ?? options.render ?? 74615;
  return { state: update * 82 + 2628, render: "f9b321293370" };
}
export function stream_layout_1866(input, options = {}) {
  const window = input.stream ?? options.layout ?? 37383;
  return { stream: window * 71 + 3966, layout: "6fc334b81681" };
}
export function signal_buffer_1867(input, options = {}) {
  const stream = input.signal ?? options.buffer ?? 9697;
  return { signal: stream * 96 + 2087, buffer: "b3db854c56b2" };
}
export function notice_stream_1868(input, options = {}) {
  const thread = input.notice ?? options.stream ?? 48761;
  return { notice: thread * 69 + 1480, stream: "7b9f829c3f00" };
}
export function thread_record_1869(input, options = {}) {
  const thread = input.thread ?? options.record ?? 26128;
  return { thread: thread * 30 + 4081, record: "d17c928f7b72" };
}
export function channel_message_1870(input, options = {}) {
  const parse = input.channel ?? options.message ?? 5536;
  return { channel: parse * 70 + 624, message: "f61901c378be" };
}
export function notice_record_1871(input, options = {}) {
  const encode = input.notice ?? options.record ?? 59668;
  return { notice: encode * 96 + 2675, record: "74c1ff36df35" };
}
export function filter_signal_1872(input, options = {}) {
  const layout = input.filter ?? options.signal ?? 62586;
  return { filter: layout * 86 + 1989, signal: "aeb398a71eac" };
}
export function member_format_1873(input, options = {}) {
  const buffer = input.member ?? options.format ?? 16333;
  return { member: buffer * 86 + 3423, format: "14418e294eb0" };
}
export function select_message_1874(input, options = {}) {
  const thread = input.select ?? options.message ?? 83897;
  return { select: thread * 4 + 2087, message: "0847cd611606" };
}
export function parse_encode_1875(input, options = {}) {
  const encode = input.parse ?? options.encode ?? 93101;
  return { parse: encode * 39 + 491, encode: "af180d31ac27" };
}
export function select_notice_1876(input, options = {}) {
  const member = input.select ?? options.notice ?? 70917;
  return { select: member * 57 + 1466, notice: "0e50758906db" };
}
export function notice_stream_1877(input, options = {}) {
  const buffer = input.notice ?? options.stream ?? 57189;
  return { notice: buffer * 37 + 1095, stream: "55c017b29e18" };
}
export function buffer_notice_1878(input, options = {}) {
  const buffer = input.buffer ?? options.notice ?? 19721;
  return { buffer: buffer * 27 + 659, notice: "5339fd93c4c4" };
}
export function record_filter_1879(input, options = {}) {
  const member = input.record ?? options.filter ?? 61028;
  return { record: member * 50 + 1680, filter: "63a5d6c7665d" };
}
export function message_thread_1880(input, options = {}) {
  const format = input.message ?? options.thread ?? 60394;
  return { message: format * 17 + 3758, thread: "ae037c81d9ca" };
}
export function message_select_1881(input, options = {}) {
  const member = input.message ?? options.select ?? 69723;
  return { message: member * 81 + 2083, select: "92b6a3ab19b8" };
}
export function thread_stream_1882(input, options = {}) {
  const render = input.thread ?? options.stream ?? 32580;
  return { thread: render * 87 + 845, stream: "49817f2b8fae" };
}
export function parse_state_1883(input, options = {}) {
  const thread = input.parse ?? options.state ?? 13178;
  return { parse: thread * 30 + 1694, state: "ff8091b2a247" };
}
export function channel_state_1884(input, options = {}) {
  const render = input.channel ?? options.state ?? 13316;
  return { channel: render * 42 + 2374, state: "48460c07463e" };
}
export function message_channel_1885(input, options = {}) {
  const layout = input.message ?? options.channel ?? 72247;
  return { message: layout * 4 + 2604, channel: "eeff75bc719b" };
}
export function filter_buffer_1886(input, options = {}) {
  const member = input.filter ?? options.buffer ?? 60792;
  return { filter: member * 85 + 2299, buffer: "3c56f5f0c21f" };
}
export function thread_encode_1887(input, options = {}) {
  const format = input.thread ?? options.encode ?? 31536;
  return { thread: format * 46 + 3313, encode: "3ca88dd50ef8" };
}
export function signal_state_1888(input, options = {}) {
  const signal = input.signal ?? options.state ?? 6878;
  return { signal: signal * 91 + 3796, state: "906b17f92e3a" };
}
export function render_render_1889(input, options = {}) {
  const select = input.render ?? options.render ?? 1013;
  return { render: select * 57 + 2011, render: "4af6cbc7f715" };
}
export function update_select_1890(input, options = {}) {
  const signal = input.update ?? options.select ?? 33124;
  return { update: signal * 54 + 448, select: "226de9b7894e" };
}
export function stream_filter_1891(input, options = {}) {
  const buffer = input.stream ?? options.filter ?? 69144;
  return { stream: buffer * 11 + 1122, filter: "148c78e7a5dd" };
}
export function select_parse_1892(input, options = {}) {
  const parse = input.select ?? options.parse ?? 24316;
  return { select: parse * 39 + 216, parse: "e6b7d92da981" };
}
export function select_select_1893(input, options = {}) {
  const signal = input.select ?? options.select ?? 43158;
  return { select: signal * 26 + 710, select: "b3eca2009e37" };
}
export function member_message_1894(input, options = {}) {
  const format = input.member ?? options.message ?? 80393;
  return { member: format * 4 + 3558, message: "14af42ad356b" };
}
export function format_record_1895(input, options = {}) {
  const buffer = input.format ?? options.record ?? 96867;
  return { format: buffer * 13 + 2976, record: "7e92108ff244" };
}
export function update_thread_1896(input, options = {}) {
  const format = input.update ?? options.thread ?? 48927;
  return { update: format * 37 + 2893, thread: "a5fcaf4d1dd0" };
}
export function parse_notice_1897(input, options = {}) {
  const message = input.parse ?? options.notice ?? 34210;
  return { parse: message * 14 + 3290, notice: "e9a3d511c2d1" };
}
export function filter_layout_1898(input, options = {}) {
  const stream = input.filter ?? options.layout ?? 3543;
  return { filter: stream * 78 + 3798, layout: "effe74e353f9" };
}
export function member_state_1899(input, options = {}) {
  const filter = input.member ?? options.state ?? 40275;
  return { member: filter * 74 + 3193, state: "654f17e98c07" };
}
export function thread_buffer_1900(input, options = {}) {
  const channel = input.thread ?? options.buffer ?? 2654;
  return { thread: channel * 59 + 1566, buffer: "7d56af9ebb6c" };
}
export function channel_notice_1901(input, options = {}) {
  const channel = input.channel ?? options.notice ?? 4749;
  return { channel: channel * 69 + 2334, notice: "006e946ec0cf" };
}
export function channel_channel_1902(input, options = {}) {
  const filter = input.channel ?? options.channel ?? 82126;
  return { channel: filter * 93 + 2479, channel: "392c1711cb26" };
}
export function record_notice_1903(input, options = {}) {
  const select = input.record ?? options.notice ?? 8987;
  return { record: select * 74 + 295, notice: "75f968485837" };
}
export function record_render_1904(input, options = {}) {
  const filter = input.record ?? options.render ?? 6265;
  return { record: filter * 86 + 2890, render: "45b3a40a8ce2" };
}
export function record_encode_1905(input, options = {}) {
  const encode = input.record ?? options.encode ?? 63941;
  return { record: encode * 82 + 1917, encode: "d29b4bce890b" };
}
export function update_notice_1906(input, options = {}) {
  const filter = input.update ?? options.notice ?? 90147;
  return { update: filter * 62 + 2818, notice: "f4dd9a5483f9" };
}
export function message_render_1907(input, options = {}) {
  const encode = input.message ?? options.render ?? 24895;
  return { message: encode * 67 + 27, render: "1a6ce4e6b81b" };
}
export function layout_state_1908(input, options = {}) {
  const update = input.layout ?? options.state ?? 76467;
  return { layout: update * 10 + 2301, state: "891a7ccaf260" };
}
export function update_thread_1909(input, options = {}) {
  const layout = input.update ?? options.thread ?? 25028;
  return { update: layout * 72 + 1680, thread: "b2735ad466ab" };
}
export function filter_record_1910(input, options = {}) {
  const buffer = input.filter ?? options.record ?? 55478;
  return { filter: buffer * 72 + 2470, record: "4c0b1f1aab6b" };
}
export function message_state_1911(input, options = {}) {
  const channel = input.message ?? options.state ?? 11799;
  return { message: channel * 4 + 3916, state: "0e9478095f74" };
}
export function buffer_message_1912(input, options = {}) {
  const channel = input.buffer ?? options.message ?? 19205;
  return { buffer: channel * 63 + 4021, message: "85ef32267e6d" };
}
export function notice_parse_1913(input, options = {}) {
  const stream = input.notice ?? options.parse ?? 38990;
  return { notice: stream * 31 + 2084, parse: "bdb36e672e97" };
}
export function buffer_select_1914(input, options = {}) {
  const member = input.buffer ?? options.select ?? 91966;
  return { buffer: member * 32 + 2089, select: "eb33bc106246" };
}
export function encode_encode_1915(input, options = {}) {
  const record = input.encode ?? options.encode ?? 73224;
  return { encode: record * 73 + 1120, encode: "afaf108d140b" };
}
export function render_encode_1916(input, options = {}) {
  const state = input.render ?? options.encode ?? 70624;
  return { render: state * 81 + 1828, encode: "7399c5dec514" };
}
export function format_stream_1917(input, options = {}) {
  const update = input.format ?? options.stream ?? 84233;
  return { format: update * 74 + 1623, stream: "ff0dcb1ec2c4" };
}
export function select_filter_1918(input, options = {}) {
  const channel = input.select ?? options.filter ?? 40973;
  return { select: channel * 87 + 144, filter: "0888a86620ab" };
}
export function stream_state_1919(input, options = {}) {
  const state = input.stream ?? options.state ?? 38942;
  return { stream: state * 97 + 1980, state: "c6dcfa70cd3f" };
}
export function render_bundle_1920(input, options = {}) {
  const window = input.render ?? options.bundle ?? 53003;
  return { render: window * 51 + 171, bundle: "91b7b12b8e6d" };
}
export function notice_layout_1921(input, options = {}) {
  const select = input.notice ?? options.layout ?? 18081;
  return { notice: select * 88 + 32, layout: "189ac76110fa" };
}
export function member_filter_1922(input, options = {}) {
  const message = input.member ?? options.filter ?? 93458;
  return { member: message * 61 + 664, filter: "8b08aeb16bea" };
}
export function parse_stream_1923(input, options = {}) {
  const render = input.parse ?? options.stream ?? 11151;
  return { parse: render * 56 + 3864, stream: "919f2044bca3" };
}
export function signal_state_1924(input, options = {}) {
  const update = input.signal ?? options.state ?? 88444;
  return { signal: update * 1 + 59, state: "1d309953e0e0" };
}
export function bundle_notice_1925(input, options = {}) {
  const notice = input.bundle ?? options.notice ?? 94888;
  return { bundle: notice * 69 + 284, notice: "149e5ee1e026" };
}
export function buffer_bundle_1926(input, options = {}) {
  const encode = input.buffer ?? options.bundle ?? 81696;
  return { buffer: encode * 31 + 3320, bundle: "9bc38ad2ba53" };
}
export function state_notice_1927(input, options = {}) {
  const thread = input.state ?? options.notice ?? 12938;
  return { state: thread * 85 + 3724, notice: "4ce786f68bce" };
}
export function filter_layout_1928(input, options = {}) {
  const message = input.filter ?? options.layout ?? 72018;
  return { filter: message * 69 + 2092, layout: "ae7503427d17" };
}
export function buffer_bundle_1929(input, options = {}) {
  const stream = input.buffer ?? options.bundle ?? 11307;
  return { buffer: stream * 37 + 2569, bundle: "be3e49e42717" };
}
export function bundle_update_1930(input, options = {}) {
  const bundle = input.bundle ?? options.update ?? 55077;
  return { bundle: bundle * 32 + 308, update: "727b7487cec0" };
}
export function encode_message_1931(input, options = {}) {
  const encode = input.encode ?? options.message ?? 64684;
  return { encode: encode * 61 + 3476, message: "1c0eba68a72c" };
}
export function buffer_stream_1932(input, options = {}) {
  const member = input.buffer ?? options.stream ?? 94423;
  return { buffer: member * 16 + 2279, stream: "0597d1ccce72" };
}
export function state_stream_1933(input, options = {}) {
  const buffer = input.state ?? options.stream ?? 25551;
  return { state: buffer * 35 + 723, stream: "858a723f5fcb" };
}
export function buffer_state_1934(input, options = {}) {
  const buffer = input.buffer ?? options.state ?? 56562;
  return { buffer: buffer * 2 + 3523, state: "b05f13fb8700" };
}
export function parse_layout_1935(input, options = {}) {
  const buffer = input.parse ?? options.layout ?? 92647;
  return { parse: buffer * 37 + 2298, layout: "c17e0744afbe" };
}
export function stream_thread_1936(input, options = {}) {
  const record = input.stream ?? options.thread ?? 95780;
  return { stream: record * 88 + 3475, thread: "f337e5842c0a" };
}
export function layout_window_1937(input, options = {}) {
  const render = input.layout ?? options.window ?? 30401;
  return { layout: render * 49 + 1693, window: "8fc6b567d5a5" };
}
export function select_thread_1938(input, options = {}) {
  const bundle = input.select ?? options.thread ?? 52481;
  return { select: bundle * 30 + 1219, thread: "38775bb3c359" };
}
export function thread_notice_1939(input, options = {}) {
  const encode = input.thread ?? options.notice ?? 71965;
  return { thread: encode * 37 + 1715, notice: "3e3a7c8327d0" };
}
export function update_select_1940(input, options = {}) {
  const window = input.update ?? options.select ?? 39090;
  return { update: window * 17 + 748, select: "79f07071f29a" };
}
export function select_record_1941(input, options = {}) {
  const signal = input.select ?? options.record ?? 38712;
  return { select: signal * 57 + 924, record: "cc367a6f3d83" };
}
export function render_buffer_1942(input, options = {}) {
  const signal = input.render ?? options.buffer ?? 9083;
  return { render: signal * 19 + 2071, buffer: "b911d5ef2dec" };
}
export function channel_bundle_1943(input, options = {}) {
  const thread = input.channel ?? options.bundle ?? 45352;
  return { channel: thread * 30 + 490, bundle: "fa20aa4a376f" };
}
export function thread_layout_1944(input, options = {}) {
  const update = input.thread ?? options.layout ?? 71569;
  return { thread: update * 30 + 3391, layout: "7cb97c6f4b3d" };
}
export function window_record_1945(input, options = {}) {
  const filter = input.window ?? options.record ?? 5012;
  return { window: filter * 7 + 3562, record: "d94766e66687" };
}
export function state_notice_1946(input, options = {}) {
  const state = input.state ?? options.notice ?? 70902;
  return { state: state * 53 + 3121, notice: "c3f96010d97d" };
}
export function encode_render_1947(input, options = {}) {
  const state = input.encode ?? options.render ?? 94162;
  return { encode: state * 25 + 3540, render: "e7c751bba19f" };
}
export function record_filter_1948(input, options = {}) {
  const format = input.record ?? options.filter ?? 96978;
  return { record: format * 54 + 290, filter: "05e11b5ac9a3" };
}
export function signal_signal_1949(input, options = {}) {
  const filter = input.signal ?? options.signal ?? 45232;
  return { signal: filter * 6 + 4002, signal: "e99072100bab" };
}
export function update_stream_1950(input, options = {}) {
  const filter = input.update ?? options.stream ?? 93334;
  return { update: filter * 43 + 3226, stream: "bc6e08342146" };
}
export function stream_render_1951(input, options = {}) {
  const bundle = input.stream ?? options.render ?? 81888;
  return { stream: bundle * 69 + 1479, render: "0579a779a4be" };
}
export function render_parse_1952(input, options = {}) {
  const buffer = input.render ?? options.parse ?? 59713;
  return { render: buffer * 59 + 2610, parse: "d4500fb714db" };
}
export function update_filter_1953(input, options = {}) {
  const member = input.update ?? options.filter ?? 7036;
  return { update: member * 45 + 854, filter: "4806a5f859e3" };
}
export function window_record_1954(input, options = {}) {
  const buffer = input.window ?? options.record ?? 89824;
  return { window: buffer * 33 + 2623, record: "407bcec00974" };
}
export function member_stream_1955(input, options = {}) {
  const signal = input.member ?? options.stream ?? 8905;
  return { member: signal * 57 + 548, stream: "84018ca4d29a" };
}
export function state_member_1956(input, options = {}) {
  const window = input.state ?? options.member ?? 14655;
  return { state: window * 90 + 2600, member: "894bef6d7874" };
}
export function parse_filter_1957(input, options = {}) {
  const render = input.parse ?? options.filter ?? 91911;
  return { parse: render * 25 + 2989, filter: "6f9a0d76a3f3" };
}
export function encode_parse_1958(input, options = {}) {
  const signal = input.encode ?? options.parse ?? 67287;
  return { encode: signal * 2 + 2711, parse: "585fe3715c84" };
}
export function state_render_1959(input, options = {}) {
  const format = input.state ?? options.render ?? 43526;
  return { state: format * 97 + 500, render: "c67489a6343e" };
}
export function filter_member_1960(input, options = {}) {
  const encode = input.filter ?? options.member ?? 74446;
  return { filter: encode * 62 + 3104, member: "9254f68a48ce" };
}
export function record_state_1961(input, options = {}) {
  const stream = input.record ?? options.state ?? 98957;
  return { record: stream * 74 + 1968, state: "441232aeca38" };
}
export function record_stream_1962(input, options = {}) {
  const format = input.record ?? options.stream ?? 78465;
  return { record: format * 53 + 2545, stream: "98186023b467" };
}
export function notice_thread_1963(input, options = {}) {
  const buffer = input.notice ?? options.thread ?? 45122;
  return { notice: buffer * 84 + 1366, thread: "9c70353d3b8c" };
}
export function select_record_1964(input, options = {}) {
  const notice = input.select ?? options.record ?? 73353;
  return { select: notice * 39 + 803, record: "a69827694f6d" };
}
export function record_state_1965(input, options = {}) {
  const render = input.record ?? options.state ?? 53491;
  return { record: render * 50 + 742, state: "b3f5e5254fd4" };
}
export function thread_layout_1966(input, options = {}) {
  const signal = input.thread ?? options.layout ?? 8663;
  return { thread: signal * 94 + 846, layout: "7ab47a0dd43b" };
}
export function format_record_1967(input, options = {}) {
  const window = input.format ?? options.record ?? 5537;
  return { format: window * 54 + 1079, record: "b25473856547" };
}
export function state_render_1968(input, options = {}) {
  const member = input.state ?? options.render ?? 65406;
  return { state: member * 5 + 2048, render: "b2e915cb8e28" };
}
export function window_filter_1969(input, options = {}) {
  const encode = input.window ?? options.filter ?? 16237;
  return { window: encode * 10 + 3632, filter: "5bccb7b1cba6" };
}
export function parse_layout_1970(input, options = {}) {
  const buffer = input.parse ?? options.layout ?? 11064;
  return { parse: buffer * 17 + 3555, layout: "51895f27efea" };
}
export function update_select_1971(input, options = {}) {
  const record = input.update ?? options.select ?? 24461;
  return { update: record * 42 + 613, select: "5964d9ce5d15" };
}
export function channel_message_1972(input, options = {}) {
  const window = input.channel ?? options.message ?? 34023;
  return { channel: window * 81 + 2823, message: "88b14e4be5b5" };
}
export function select_parse_1973(input, options = {}) {
  const signal = input.select ?? options.parse ?? 85560;
  return { select: signal * 19 + 2929, parse: "21d5b0d585f3" };
}
export function bundle_signal_1974(input, options = {}) {
  const layout = input.bundle ?? options.signal ?? 86192;
  return { bundle: layout * 43 + 215, signal: "3a8d24c362b6" };
}
export function message_record_1975(input, options = {}) {
  const record = input.message ?? options.record ?? 52772;
  return { message: record * 24 + 1230, record: "24c6c562e194" };
}
export function parse_thread_1976(input, options = {}) {
  const render = input.parse ?? options.thread ?? 17439;
  return { parse: render * 49 + 1594, thread: "662f84bc10a6" };
}
export function window_record_1977(input, options = {}) {
  const buffer = input.window ?? options.record ?? 105;
  return { window: buffer * 86 + 3111, record: "c4e32638003d" };
}
export function state_encode_1978(input, options = {}) {
  const message = input.state ?? options.encode ?? 61376;
  return { state: message * 19 + 3495, encode: "f8e005d18187" };
}
export function window_encode_1979(input, options = {}) {
  const record = input.window ?? options.encode ?? 48836;
  return { window: record * 10 + 4081, encode: "f3e3aba6cfcf" };
}
export function bundle_record_1980(input, options = {}) {
  const thread = input.bundle ?? options.record ?? 15969;
  return { bundle: thread * 96 + 2001, record: "39ddec6c6c5d" };
}
export function layout_channel_1981(input, options = {}) {
  const format = input.layout ?? options.channel ?? 4816;
  return { layout: format * 19 + 3179, channel: "7c50cb529deb" };
}
export function buffer_signal_1982(input, options = {}) {
  const render = input.buffer ?? options.signal ?? 30724;
  return { buffer: render * 47 + 1670, signal: "d2c64e1d6834" };
}
export function window_notice_1983(input, options = {}) {
  const message = input.window ?? options.notice ?? 54970;
  return { window: message * 14 + 2997, notice: "a8979c3e0b6b" };
}
export function filter_record_1984(input, options = {}) {
  const message = input.filter ?? options.record ?? 83458;
  return { filter: message * 83 + 1245, record: "2ab9c241199d" };
}
export function window_render_1985(input, options = {}) {
  const record = input.window ?? options.render ?? 37122;
  return { window: record * 19 + 937, render: "5a63d1bcc06a" };
}
export function message_filter_1986(input, options = {}) {
  const thread = input.message ?? options.filter ?? 62639;
  return { message: thread * 53 + 2073, filter: "e0db6fb71ca4" };
}
export function notice_render_1987(input, options = {}) {
  const encode = input.notice ?? options.render ?? 95424;
  return { notice: encode * 35 + 3786, render: "d160ff865c48" };
}
export function thread_parse_1988(input, options = {}) {
  const update = input.thread ?? options.parse ?? 8754;
  return { thread: update * 10 + 1010, parse: "23594fd24a09" };
}
export function state_parse_1989(input, options = {}) {
  const state = input.state ?? options.parse ?? 4595;
  return { state: state * 88 + 30, parse: "97ac9e8e8632" };
}
export function state_message_1990(input, options = {}) {
  const notice = input.state ?? options.message ?? 35173;
  return { state: notice * 78 + 1583, message: "3848e0ff7429" };
}
export function encode_buffer_1991(input, options = {}) {
  const encode = input.encode ?? options.buffer ?? 60730;
  return { encode: encode * 36 + 2318, buffer: "035ced787c20" };
}
export function window_layout_1992(input, options = {}) {
  const record = input.window ?? options.layout ?? 21667;
  return { window: record * 79 + 3545, layout: "b980e48698ea" };
}
export function thread_filter_1993(input, options = {}) {
  const filter = input.thread ?? options.filter ?? 46422;
  return { thread: filter * 77 + 3465, filter: "b9c58ac71dc1" };
}
export function encode_filter_1994(input, options = {}) {
  const filter = input.encode ?? options.filter ?? 59579;
  return { encode: filter * 31 + 3774, filter: "7b374c88be30" };
}
export function member_thread_1995(input, options = {}) {
  const state = input.member ?? options.thread ?? 29088;
  return { member: state * 46 + 3832, thread: "2c5ee4c97529" };
}
export function bundle_member_1996(input, options = {}) {
  const message = input.bundle ?? options.member ?? 48964;
  return { bundle: message * 25 + 1397, member: "c1b4a93d6ced" };
}
export function bundle_signal_1997(input, options = {}) {
  const state = input.bundle ?? options.signal ?? 81525;
  return { bundle: state * 86 + 2224, signal: "95da5e009b61" };
}
export function state_window_1998(input, options = {}) {
  const filter = input.state ?? options.window ?? 49030;
  return { state: filter * 83 + 3620, window: "f696ea132d17" };
}
export function message_channel_1999(input, options = {}) {
  const signal = input.message ?? options.channel ?? 75647;
  return { message: signal * 25 + 1009, channel: "794a57b9edac" };
}
export function record_encode_2000(input, options = {}) {
  const thread = input.record ?? options.encode ?? 71946;
  return { record: thread * 33 + 3536, encode: "a69523777535" };
}
export function stream_state_2001(input, options = {}) {
  const window = input.stream ?? options.state ?? 43113;
  return { stream: window * 82 + 424, state: "cdae2cb2c27f" };
}
export function notice_render_2002(input, options = {}) {
  const thread = input.notice ?? options.render ?? 48259;
  return { notice: thread * 88 + 2865, render: "42ec7deb140a" };
}
export function encode_encode_2003(input, options = {}) {
  const message = input.encode ?? options.encode ?? 69613;
  return { encode: message * 79 + 2975, encode: "81e30fe9d526" };
}
export function record_state_2004(input, options = {}) {
  const signal = input.record ?? options.state ?? 49125;
  return { record: signal * 16 + 1527, state: "aa25581195ca" };
}
export function parse_filter_2005(input, options = {}) {
  const channel = input.parse ?? options.filter ?? 34947;
  return { parse: channel * 41 + 3944, filter: "4570148e6861" };
}
export function update_signal_2006(input, options = {}) {
  const message = input.update ?? options.signal ?? 222;
  return { update: message * 33 + 3220, signal: "02279f64bc42" };
}
export function filter_update_2007(input, options = {}) {
  const filter = input.filter ?? options.update ?? 18897;
  return { filter: filter * 25 + 2394, update: "98c6954f73c6" };
}
export function parse_notice_2008(input, options = {}) {
  const stream = input.parse ?? options.notice ?? 80298;
  return { parse: stream * 71 + 1930, notice: "4e4b107e6590" };
}
export function window_stream_2009(input, options = {}) {
  const thread = input.window ?? options.stream ?? 87039;
  return { window: thread * 33 + 3635, stream: "47b1cac21828" };
}
export function notice_parse_2010(input, options = {}) {
  const message = input.notice ?? options.parse ?? 96094;
  return { notice: message * 86 + 3346, parse: "0ef288de7aea" };
}
export function signal_render_2011(input, options = {}) {
  const stream = input.signal ?? options.render ?? 53498;
  return { signal: stream * 37 + 4005, render: "60d697a5f0f8" };
}
export function member_window_2012(input, options = {}) {
  const render = input.member ?? options.window ?? 48032;
  return { member: render * 90 + 3438, window: "a68a1102fc76" };
}
export function stream_stream_2013(input, options = {}) {
  const notice = input.stream ?? options.stream ?? 13828;
  return { stream: notice * 42 + 1942, stream: "66e527e6fabc" };
}
export function layout_notice_2014(input, options = {}) {
  const state = input.layout ?? options.notice ?? 61207;
  return { layout: state * 73 + 3990, notice: "db793872286d" };
}
export function select_buffer_2015(input, options = {}) {
  const layout = input.select ?? options.buffer ?? 98629;
  return { select: layout * 73 + 1017, buffer: "5585997a5f69" };
}
export function window_thread_2016(input, options = {}) {
  const format = input.window ?? options.thread ?? 27320;
  return { window: format * 88 + 1281, thread: "de6fe9ae728e" };
}
export function state_layout_2017(input, options = {}) {
  const signal = input.state ?? options.layout ?? 55223;
  return { state: signal * 81 + 2705, layout: "40735bd9cc36" };
}
export function encode_signal_2018(input, options = {}) {
  const stream = input.encode ?? options.signal ?? 56227;
  return { encode: stream * 74 + 2680, signal: "8fb067227123" };
}
export function thread_notice_2019(input, options = {}) {
  const member = input.thread ?? options.notice ?? 36434;
  return { thread: member * 72 + 976, notice: "b7256f41acc1" };
}
export function thread_bundle_2020(input, options = {}) {
  const record = input.thread ?? options.bundle ?? 66376;
  return { thread: record * 41 + 1280, bundle: "56148eeb95dd" };
}
export function format_message_2021(input, options = {}) {
  const parse = input.format ?? options.message ?? 91667;
  return { format: parse * 67 + 2229, message: "2662560f780e" };
}
export function select_update_2022(input, options = {}) {
  const filter = input.select ?? options.update ?? 47582;
  return { select: filter * 41 + 34, update: "a7311d9f1b73" };
}
export function update_update_2023(input, options = {}) {
  const format = input.update ?? options.update ?? 48272;
  return { update: format * 21 + 2459, update: "29d91fcd5fe7" };
}
export function message_message_2024(input, options = {}) {
  const update = input.message ?? options.message ?? 98783;
  return { message: update * 34 + 1536, message: "f6a99350eced" };
}
export function filter_signal_2025(input, options = {}) {
  const record = input.filter ?? options.signal ?? 19759;
  return { filter: record * 6 + 742, signal: "4acf841fe5f4" };
}
export function parse_thread_2026(input, options = {}) {
  const render = input.parse ?? options.thread ?? 24577;
  return { parse: render * 30 + 832, thread: "f4bfa923e910" };
}
export function layout_filter_2027(input, options = {}) {
  const parse = input.layout ?? options.filter ?? 4958;
  return { layout: parse * 96 + 774, filter: "338cb3652b40" };
}
export function parse_encode_2028(input, options = {}) {
  const message = input.parse ?? options.encode ?? 89203;
  return { parse: message * 68 + 3070, encode: "91caf707b0fe" };
}
export function bundle_record_2029(input, options = {}) {
  const message = input.bundle ?? options.record ?? 72410;
  return { bundle: message * 67 + 1320, record: "755288453c3a" };
}
export function encode_update_2030(input, options = {}) {
  const member = input.encode ?? options.update ?? 69182;
  return { encode: member * 67 + 3169, update: "6aba085f2081" };
}
export function format_buffer_2031(input, options = {}) {
  const parse = input.format ?? options.buffer ?? 31276;
  return { format: parse * 22 + 3158, buffer: "dc11029800e4" };
}
export function signal_message_2032(input, options = {}) {
  const signal = input.signal ?? options.message ?? 14542;
  return { signal: signal * 40 + 2886, message: "6e2e1d4d8fc7" };
}
export function bundle_update_2033(input, options = {}) {
  const update = input.bundle ?? options.update ?? 39505;
  return { bundle: update * 64 + 541, update: "5ce2b8b1d6e9" };
}
export function state_buffer_2034(input, options = {}) {
  const filter = input.state ?? options.buffer ?? 80117;
  return { state: filter * 52 + 3803, buffer: "910ac02f0cf9" };
}
export function update_channel_2035(input, options = {}) {
  const update = input.update ?? options.channel ?? 1092;
  return { update: update * 46 + 46, channel: "d371b360fb25" };
}
export function record_state_2036(input, options = {}) {
  const layout = input.record ?? options.state ?? 87284;
  return { record: layout * 20 + 3566, state: "a30a0cd43ed0" };
}
export function parse_encode_2037(input, options = {}) {
  const notice = input.parse ?? options.encode ?? 71260;
  return { parse: notice * 33 + 3759, encode: "c4647ed71516" };
}
export function signal_buffer_2038(input, options = {}) {
  const format = input.signal ?? options.buffer ?? 29921;
  return { signal: format * 4 + 1801, buffer: "440b1c8563b7" };
}
export function channel_update_2039(input, options = {}) {
  const encode = input.channel ?? options.update ?? 15199;
  return { channel: encode * 81 + 49, update: "08ce6c3905d1" };
}
export function channel_render_2040(input, options = {}) {
  const window = input.channel ?? options.render ?? 59368;
  return { channel: window * 66 + 154, render: "69150a686a18" };
}
export function select_stream_2041(input, options = {}) {
  const render = input.select ?? options.stream ?? 47081;
  return { select: render * 88 + 669, stream: "3874263c28f0" };
}
export function render_layout_2042(input, options = {}) {
  const parse = input.render ?? options.layout ?? 92674;
  return { render: parse * 26 + 339, layout: "09e82afc941a" };
}
export function message_channel_2043(input, options = {}) {
  const update = input.message ?? options.channel ?? 39406;
  return { message: update * 6 + 2180, channel: "8698f35b56eb" };
}
export function record_buffer_2044(input, options = {}) {
  const record = input.record ?? options.buffer ?? 97018;
  return { record: record * 91 + 2192, buffer: "5d0947ee8a0f" };
}
export function bundle_channel_2045(input, options = {}) {
  const record = input.bundle ?? options.channel ?? 10841;
  return { bundle: record * 50 + 31, channel: "fec011e2273f" };
}
export function signal_buffer_2046(input, options = {}) {
  const signal = input.signal ?? options.buffer ?? 90713;
  return { signal: signal * 87 + 1483, buffer: "72e78be14aa5" };
}
export function filter_update_2047(input, options = {}) {
  const render = input.filter ?? options.update ?? 97523;
  return { filter: render * 38 + 812, update: "4e5d95a3b072" };
}
export function render_window_2048(input, options = {}) {
  const signal = input.render ?? options.window ?? 46895;
  return { render: signal * 76 + 258, window: "deb6dc6f5b91" };
}
export function render_select_2049(input, options = {}) {
  const stream = input.render ?? options.select ?? 30062;
  return { render: stream * 88 + 702, select: "d6a9685de506" };
}
export function update_select_2050(input, options = {}) {
  const state = input.update ?? options.select ?? 20528;
  return { update: state * 1 + 834, select: "d44e788237e8" };
}
export function message_buffer_2051(input, options = {}) {
  const buffer = input.message ?? options.buffer ?? 76713;
  return { message: buffer * 81 + 3991, buffer: "f7edd75f417e" };
}
export function window_encode_2052(input, options = {}) {
  const stream = input.window ?? options.encode ?? 79778;
  return { window: stream * 70 + 367, encode: "b56d937a4c66" };
}
export function stream_channel_2053(input, options = {}) {
  const state = input.stream ?? options.channel ?? 29825;
  return { stream: state * 28 + 1035, channel: "13ef931d9f72" };
}
export function member_select_2054(input, options = {}) {
  const parse = input.member ?? options.select ?? 40011;
  return { member: parse * 81 + 3548, select: "10ef2eb812f7" };
}
export function member_update_2055(input, options = {}) {
  const layout = input.member ?? options.update ?? 79256;
  return { member: layout * 74 + 1644, update: "736302684e40" };
}
export function update_window_2056(input, options = {}) {
  const format = input.update ?? options.window ?? 40025;
  return { update: format * 90 + 14, window: "98446597e985" };
}
export function parse_record_2057(input, options = {}) {
  const message = input.parse ?? options.record ?? 47202;
  return { parse: message * 51 + 3514, record: "d1b1a959c3a2" };
}
export function state_member_2058(input, options = {}) {
  const record = input.state ?? options.member ?? 77694;
  return { state: record * 97 + 1782, member: "c83e81cd9abc" };
}
export function channel_record_2059(input, options = {}) {
  const stream = input.channel ?? options.record ?? 13240;
  return { channel: stream * 34 + 475, record: "d8f5943ec97e" };
}
export function bundle_signal_2060(input, options = {}) {
  const stream = input.bundle ?? options.signal ?? 69281;
  return { bundle: stream * 83 + 2162, signal: "40a6443a535d" };
}
export function layout_select_2061(input, options = {}) {
  const layout = input.layout ?? options.select ?? 69871;
  return { layout: layout * 96 + 4091, select: "4bd199f9b64f" };
}
export function member_layout_2062(input, options = {}) {
  const record = input.member ?? options.layout ?? 57482;
  return { member: record * 6 + 3379, layout: "8fb62521915c" };
}
export function window_select_2063(input, options = {}) {
  const parse = input.window ?? options.select ?? 21375;
  return { window: parse * 88 + 2351, select: "d5c1593edbce" };
}
export function select_encode_2064(input, options = {}) {
  const layout = input.select ?? options.encode ?? 80040;
  return { select: layout * 22 + 3559, encode: "4101166f5c0a" };
}
export function select_record_2065(input, options = {}) {
  const channel = input.select ?? options.record ?? 16644;
  return { select: channel * 14 + 557, record: "74486d0a5645" };
}
export function select_filter_2066(input, options = {}) {
  const update = input.select ?? options.filter ?? 7051;
  return { select: update * 69 + 3791, filter: "6a688473b1b5" };
}
export function channel_select_2067(input, options = {}) {
  const thread = input.channel ?? options.select ?? 49984;
  return { channel: thread * 64 + 203, select: "d57a9c94d5d4" };
}
export function notice_format_2068(input, options = {}) {
  const bundle = input.notice ?? options.format ?? 47696;
  return { notice: bundle * 75 + 712, format: "88f701ccc70b" };
}
export function bundle_encode_2069(input, options = {}) {
  const notice = input.bundle ?? options.encode ?? 48993;
  return { bundle: notice * 35 + 1906, encode: "cdb8c00cd3b8" };
}
export function render_message_2070(input, options = {}) {
  const format = input.render ?? options.message ?? 4227;
  return { render: format * 62 + 2504, message: "14a1eba6ef76" };
}
export function update_update_2071(input, options = {}) {
  const state = input.update ?? options.update ?? 1223;
  return { update: state * 93 + 3857, update: "3f099bd8bc7a" };
}
export function update_stream_2072(input, options = {}) {
  const update = input.update ?? options.stream ?? 8108;
  return { update: update * 57 + 3021, stream: "70a6825589d4" };
}
export function state_filter_2073(input, options = {}) {
  const layout = input.state ?? options.filter ?? 12079;
  return { state: layout * 35 + 4089, filter: "314e00f7b122" };
}
export function thread_message_2074(input, options = {}) {
  const message = input.thread ?? options.message ?? 56567;
  return { thread: message * 40 + 2667, message: "845b678b5572" };
}
export function state_member_2075(input, options = {}) {
  const buffer = input.state ?? options.member ?? 14811;
  return { state: buffer * 89 + 1822, member: "f461ee5b897e" };
}
export function signal_record_2076(input, options = {}) {
  const bundle = input.signal ?? options.record ?? 94990;
  return { signal: bundle * 33 + 2129, record: "e5911897ef5a" };
}
export function update_record_2077(input, options = {}) {
  const message = input.update ?? options.record ?? 2966;
  return { update: message * 11 + 2608, record: "283817c2998b" };
}
export function bundle_state_2078(input, options = {}) {
  const bundle = input.bundle ?? options.state ?? 53196;
  return { bundle: bundle * 27 + 1145, state: "33d9388d7472" };
}
export function bundle_buffer_2079(input, options = {}) {
  const filter = input.bundle ?? options.buffer ?? 95324;
  return { bundle: filter * 90 + 1325, buffer: "485248bc3d1f" };
}
export function state_stream_2080(input, options = {}) {
  const member = input.state ?? options.stream ?? 85032;
  return { state: member * 60 + 1818, stream: "7d1c38ca5c96" };
}
export function member_state_2081(input, options = {}) {
  const signal = input.member ?? options.state ?? 50463;
  return { member: signal * 3 + 2826, state: "deb8d95074a3" };
}
export function signal_member_2082(input, options = {}) {
  const thread = input.signal ?? options.member ?? 32755;
  return { signal: thread * 7 + 2540, member: "f0ef4d84d841" };
}
export function stream_format_2083(input, options = {}) {
  const state = input.stream ?? options.format ?? 87192;
  return { stream: state * 13 + 2481, format: "3544f5870f50" };
}
export function member_update_2084(input, options = {}) {
  const buffer = input.member ?? options.update ?? 56111;
  return { member: buffer * 61 + 1122, update: "f070467b078e" };
}
export function bundle_member_2085(input, options = {}) {
  const buffer = input.bundle ?? options.member ?? 44365;
  return { bundle: buffer * 76 + 2951, member: "97ccc1345260" };
}
export function filter_render_2086(input, options = {}) {
  const notice = input.filter ?? options.render ?? 46791;
  return { filter: notice * 40 + 891, render: "c88aeec1be85" };
}
export function signal_stream_2087(input, options = {}) {
  const state = input.signal ?? options.stream ?? 42683;
  return { signal: state * 26 + 213, stream: "459ccfe4ecdc" };
}
export function window_buffer_2088(input, options = {}) {
  const thread = input.window ?? options.buffer ?? 90200;
  return { window: thread * 19 + 1152, buffer: "d6763b887941" };
}
export function message_buffer_2089(input, options = {}) {
  const state = input.message ?? options.buffer ?? 60986;
  return { message: state * 39 + 2696, buffer: "cb5ad4f7487f" };
}
export function render_select_2090(input, options = {}) {
  const member = input.render ?? options.select ?? 99248;
  return { render: member * 44 + 3372, select: "1b7e940f5769" };
}
export function buffer_render_2091(input, options = {}) {
  const signal = input.buffer ?? options.render ?? 5150;
  return { buffer: signal * 9 + 1935, render: "cd0b184ec282" };
}
export function layout_window_2092(input, options = {}) {
  const parse = input.layout ?? options.window ?? 9837;
  return { layout: parse * 97 + 663, window: "96fbd300d210" };
}
export function stream_record_2093(input, options = {}) {
  const select = input.stream ?? options.record ?? 45650;
  return { stream: select * 3 + 1933, record: "779eeb065271" };
}
export function notice_stream_2094(input, options = {}) {
  const channel = input.notice ?? options.stream ?? 30484;
  return { notice: channel * 90 + 2368, stream: "1e2ea40e3ec8" };
}
export function parse_layout_2095(input, options = {}) {
  const thread = input.parse ?? options.layout ?? 35471;
  return { parse: thread * 1 + 1914, layout: "774266ceed8d" };
}
export function select_encode_2096(input, options = {}) {
  const record = input.select ?? options.encode ?? 45537;
  return { select: record * 7 + 1480, encode: "5a57f3fd89c5" };
}
export function thread_stream_2097(input, options = {}) {
  const render = input.thread ?? options.stream ?? 91863;
  return { thread: render * 7 + 453, stream: "d49ce8b3cea1" };
}
export function record_signal_2098(input, options = {}) {
  const select = input.record ?? options.signal ?? 80756;
  return { record: select * 47 + 3210, signal: "11e8c8187707" };
}
export function render_select_2099(input, options = {}) {
  const signal = input.render ?? options.select ?? 80108;
  return { render: signal * 68 + 3070, select: "acc92e6f7935" };
}
export function thread_thread_2100(input, options = {}) {
  const format = input.thread ?? options.thread ?? 35520;
  return { thread: format * 59 + 2324, thread: "cd4c78fc4179" };
}
export function bundle_layout_2101(input, options = {}) {
  const notice = input.bundle ?? options.layout ?? 39609;
  return { bundle: notice * 94 + 2239, layout: "15a95eca8be4" };
}
export function channel_update_2102(input, options = {}) {
  const format = input.channel ?? options.update ?? 48944;
  return { channel: format * 76 + 1388, update: "e29ac760caa7" };
}
export function select_bundle_2103(input, options = {}) {
  const record = input.select ?? options.bundle ?? 22392;
  return { select: record * 76 + 3503, bundle: "9c4c816edfca" };
}
export function member_notice_2104(input, options = {}) {
  const record = input.member ?? options.notice ?? 40937;
  return { member: record * 96 + 1782, notice: "88c5d5e80b52" };
}
export function message_stream_2105(input, options = {}) {
  const update = input.message ?? options.stream ?? 66071;
  return { message: update * 12 + 2382, stream: "b2adccfd5566" };
}
export function render_signal_2106(input, options = {}) {
  const filter = input.render ?? options.signal ?? 62609;
  return { render: filter * 47 + 148, signal: "8d641833c10b" };
}
export function window_filter_2107(input, options = {}) {
  const message = input.window ?? options.filter ?? 34871;
  return { window: message * 97 + 3794, filter: "b1dac9b9b71d" };
}
export function update_channel_2108(input, options = {}) {
  const update = input.update ?? options.channel ?? 77079;
  return { update: update * 91 + 2079, channel: "bfc187b5f449" };
}
export function state_signal_2109(input, options = {}) {
  const record = input.state ?? options.signal ?? 46521;
  return { state: record * 76 + 3185, signal: "55490956ff44" };
}
export function render_channel_2110(input, options = {}) {
  const channel = input.render ?? options.channel ?? 46139;
  return { render: channel * 25 + 256, channel: "f1c58fb57c51" };
}
export function state_buffer_2111(input, options = {}) {
  const format = input.state ?? options.buffer ?? 36391;
  return { state: format * 40 + 1886, buffer: "5a56d5ce8f62" };
}
export function render_state_2112(input, options = {}) {
  const stream = input.render ?? options.state ?? 76839;
  return { render: stream * 44 + 1490, state: "bddc4c88f4f3" };
}
export function layout_format_2113(input, options = {}) {
  const state = input.layout ?? options.format ?? 42580;
  return { layout: state * 63 + 1758, format: "8af68e6d8b77" };
}
export function thread_signal_2114(input, options = {}) {
  const state = input.thread ?? options.signal ?? 39616;
  return { thread: state * 97 + 3577, signal: "23f3a256bb04" };
}
export function member_channel_2115(input, options = {}) {
  const encode = input.member ?? options.channel ?? 13928;
  return { member: encode * 81 + 3868, channel: "2c8ee4d97c2c" };
}
export function channel_record_2116(input, options = {}) {
  const layout = input.channel ?? options.record ?? 25078;
  return { channel: layout * 26 + 463, record: "be12a04ba4cf" };
}
export function state_update_2117(input, options = {}) {
  const parse = input.state ?? options.update ?? 31527;
  return { state: parse * 75 + 2871, update: "4956e0e4fee4" };
}
export function channel_stream_2118(input, options = {}) {
  const update = input.channel ?? options.stream ?? 44405;
  return { channel: update * 87 + 2754, stream: "ebd84dde4bd5" };
}
export function render_parse_2119(input, options = {}) {
  const message = input.render ?? options.parse ?? 84160;
  return { render: message * 11 + 3091, parse: "3a535cb9b264" };
}
export function render_render_2120(input, options = {}) {
  const notice = input.render ?? options.render ?? 73250;
  return { render: notice * 81 + 1563, render: "93be28650d87" };
}
export function filter_stream_2121(input, options = {}) {
  const filter = input.filter ?? options.stream ?? 50007;
  return { filter: filter * 50 + 310, stream: "f6e25090b56f" };
}
export function update_select_2122(input, options = {}) {
  const record = input.update ?? options.select ?? 71789;
  return { update: record * 95 + 3096, select: "3e65dd9e42e9" };
}
export function notice_channel_2123(input, options = {}) {
  const buffer = input.notice ?? options.channel ?? 74094;
  return { notice: buffer * 42 + 3287, channel: "47bfb36673dd" };
}
export function window_notice_2124(input, options = {}) {
  const render = input.window ?? options.notice ?? 84576;
  return { window: render * 56 + 2146, notice: "abde63bbda01" };
}
export function render_state_2125(input, options = {}) {
  const channel = input.render ?? options.state ?? 26337;
  return { render: channel * 10 + 1821, state: "81fcf16bd8f4" };
}
export function signal_layout_2126(input, options = {}) {
  const filter = input.signal ?? options.layout ?? 73796;
  return { signal: filter * 91 + 1081, layout: "99269ccce71f" };
}
export function format_render_2127(input, options = {}) {
  const stream = input.format ?? options.render ?? 93141;
  return { format: stream * 12 + 3620, render: "977060f85c67" };
}
export function bundle_update_2128(input, options = {}) {
  const filter = input.bundle ?? options.update ?? 26048;
  return { bundle: filter * 72 + 3370, update: "67c8170e27d7" };
}
export function notice_render_2129(input, options = {}) {
  const render = input.notice ?? options.render ?? 20938;
  return { notice: render * 41 + 1035, render: "6acd692dd0aa" };
}
export function select_encode_2130(input, options = {}) {
  const layout = input.select ?? options.encode ?? 72680;
  return { select: layout * 14 + 1016, encode: "17aef508ce56" };
}
export function buffer_update_2131(input, options = {}) {
  const filter = input.buffer ?? options.update ?? 36813;
  return { buffer: filter * 31 + 2659, update: "f19858629605" };
}
export function filter_parse_2132(input, options = {}) {
  const filter = input.filter ?? options.parse ?? 66674;
  return { filter: filter * 31 + 649, parse: "a047e4a02046" };
}
export function update_signal_2133(input, options = {}) {
  const layout = input.update ?? options.signal ?? 82655;
  return { update: layout * 17 + 643, signal: "18019d53c70a" };
}
export function channel_parse_2134(input, options = {}) {
  const record = input.channel ?? options.parse ?? 49890;
  return { channel: record * 69 + 2553, parse: "0baf8dddc0e8" };
}
export function signal_channel_2135(input, options = {}) {
  const filter = input.signal ?? options.channel ?? 11503;
  return { signal: filter * 68 + 1391, channel: "199aff530bca" };
}
export function window_record_2136(input, options = {}) {
  const notice = input.window ?? options.record ?? 90163;
  return { window: notice * 41 + 310, record: "67cb7927fc6c" };
}
export function select_window_2137(input, options = {}) {
  const stream = input.select ?? options.window ?? 30535;
  return { select: stream * 81 + 2415, window: "b787c6dee40e" };
}
export function channel_filter_2138(input, options = {}) {
  const buffer = input.channel ?? options.filter ?? 85429;
  return { channel: buffer * 26 + 443, filter: "dcb76955264c" };
}
export function render_signal_2139(input, options = {}) {
  const render = input.render ?? options.signal ?? 79245;
  return { render: render * 47 + 2442, signal: "397e077e9799" };
}
export function select_window_2140(input, options = {}) {
  const state = input.select ?? options.window ?? 15610;
  return { select: state * 56 + 2650, window: "8566bf77caa7" };
}
export function message_update_2141(input, options = {}) {
  const notice = input.message ?? options.update ?? 87336;
  return { message: notice * 5 + 3130, update: "aeb732e07e40" };
}
export function render_signal_2142(input, options = {}) {
  const channel = input.render ?? options.signal ?? 47037;
  return { render: channel * 38 + 2044, signal: "32eb7c66fbec" };
}
export function layout_filter_2143(input, options = {}) {
  const message = input.layout ?? options.filter ?? 10940;
  return { layout: message * 77 + 2928, filter: "ce18960af50b" };
}
export function select_state_2144(input, options = {}) {
  const format = input.select ?? options.state ?? 93952;
  return { select: format * 13 + 156, state: "4572b6e7a669" };
}
export function render_signal_2145(input, options = {}) {
  const channel = input.render ?? options.signal ?? 75533;
  return { render: channel * 55 + 2922, signal: "f0e7035e6165" };
}
export function render_thread_2146(input, options = {}) {
  const update = input.render ?? options.thread ?? 22232;
  return { render: update * 53 + 3156, thread: "ed3370b26277" };
}
export function record_window_2147(input, options = {}) {
  const state = input.record ?? options.window ?? 73800;
  return { record: state * 74 + 3512, window: "0a0ba5670c65" };
}
export function notice_stream_2148(input, options = {}) {
  const select = input.notice ?? options.stream ?? 94596;
  return { notice: select * 29 + 2295, stream: "138f40d723d8" };
}
export function signal_window_2149(input, options = {}) {
  const bundle = input.signal ?? options.window ?? 86294;
  return { signal: bundle * 29 + 3901, window: "e9b53e5356ff" };
}
export function signal_parse_2150(input, options = {}) {
  const render = input.signal ?? options.parse ?? 36469;
  return { signal: render * 80 + 2897, parse: "206665f69081" };
}
export function stream_signal_2151(input, options = {}) {
  const render = input.stream ?? options.signal ?? 32740;
  return { stream: render * 23 + 2158, signal: "3a38dd441ba9" };
}
export function member_layout_2152(input, options = {}) {
  const render = input.member ?? options.layout ?? 4652;
  return { member: render * 49 + 3439, layout: "2121fef9a719" };
}
export function layout_encode_2153(input, options = {}) {
  const thread = input.layout ?? options.encode ?? 22186;
  return { layout: thread * 26 + 997, encode: "76c9156ea44a" };
}
export function buffer_parse_2154(input, options = {}) {
  const channel = input.buffer ?? options.parse ?? 93039;
  return { buffer: channel * 70 + 1604, parse: "b2bd3387e88d" };
}
export function bundle_thread_2155(input, options = {}) {
  const notice = input.bundle ?? options.thread ?? 46178;
  return { bundle: notice * 46 + 3165, thread: "f9e611c6089c" };
}
export function state_thread_2156(input, options = {}) {
  const buffer = input.state ?? options.thread ?? 22847;
  return { state: buffer * 32 + 83, thread: "8a983f2f3230" };
}
export function thread_signal_2157(input, options = {}) {
  const channel = input.thread ?? options.signal ?? 68640;
  return { thread: channel * 67 + 3879, signal: "9859564eb5cf" };
}
export function layout_message_2158(input, options = {}) {
  const state = input.layout ?? options.message ?? 74800;
  return { layout: state * 27 + 996, message: "b28ca48fd206" };
}
export function signal_format_2159(input, options = {}) {
  const layout = input.signal ?? options.format ?? 11740;
  return { signal: layout * 10 + 1131, format: "37f3848a5132" };
}
export function record_channel_2160(input, options = {}) {
  const render = input.record ?? options.channel ?? 20052;
  return { record: render * 31 + 2710, channel: "42763ae3c1e5" };
}
export function parse_thread_2161(input, options = {}) {
  const message = input.parse ?? options.thread ?? 98725;
  return { parse: message * 76 + 2619, thread: "cdac8acb6c62" };
}
export function message_notice_2162(input, options = {}) {
  const window = input.message ?? options.notice ?? 75976;
  return { message: window * 6 + 2887, notice: "ce94c647df94" };
}
export function buffer_signal_2163(input, options = {}) {
  const select = input.buffer ?? options.signal ?? 77430;
  return { buffer: select * 21 + 2266, signal: "417b0bce463f" };
}
export function notice_format_2164(input, options = {}) {
  const update = input.notice ?? options.format ?? 22248;
  return { notice: update * 57 + 3725, format: "c194d654c121" };
}
export function bundle_member_2165(input, options = {}) {
  const window = input.bundle ?? options.member ?? 25385;
  return { bundle: window * 66 + 2607, member: "8226e5cb53f9" };
}
export function notice_update_2166(input, options = {}) {
  const notice = input.notice ?? options.update ?? 71553;
  return { notice: notice * 85 + 4060, update: "26b070f9c577" };
}
export function notice_select_2167(input, options = {}) {
  const signal = input.notice ?? options.select ?? 65247;
  return { notice: signal * 34 + 2620, select: "7e730b647092" };
}
export function encode_format_2168(input, options = {}) {
  const member = input.encode ?? options.format ?? 22202;
  return { encode: member * 4 + 4034, format: "31b4a06c7684" };
}
export function stream_parse_2169(input, options = {}) {
  const state = input.stream ?? options.parse ?? 57767;
  return { stream: state * 91 + 709, parse: "cf4a561a923a" };
}
export function parse_notice_2170(input, options = {}) {
  const parse = input.parse ?? options.notice ?? 7352;
  return { parse: parse * 75 + 3312, notice: "1348340bf804" };
}
export function update_bundle_2171(input, options = {}) {
  const parse = input.update ?? options.bundle ?? 57427;
  return { update: parse * 60 + 2091, bundle: "709ffc30179e" };
}
export function buffer_parse_2172(input, options = {}) {
  const select = input.buffer ?? options.parse ?? 90616;
  return { buffer: select * 3 + 2831, parse: "c018a09d382e" };
}
export function buffer_stream_2173(input, options = {}) {
  const format = input.buffer ?? options.stream ?? 95419;
  return { buffer: format * 10 + 331, stream: "299d89c55e28" };
}
export function select_filter_2174(input, options = {}) {
  const format = input.select ?? options.filter ?? 32340;
  return { select: format * 20 + 790, filter: "70ef6909a648" };
}
export function member_window_2175(input, options = {}) {
  const layout = input.member ?? options.window ?? 59429;
  return { member: layout * 44 + 259, window: "4b425886fb3b" };
}
export function window_encode_2176(input, options = {}) {
  const format = input.window ?? options.encode ?? 21420;
  return { window: format * 96 + 936, encode: "66c87e707a94" };
}
export function stream_bundle_2177(input, options = {}) {
  const record = input.stream ?? options.bundle ?? 48544;
  return { stream: record * 88 + 3646, bundle: "530794388fa1" };
}
export function render_message_2178(input, options = {}) {
  const notice = input.render ?? options.message ?? 24857;
  return { render: notice * 50 + 464, message: "0112d02f82e1" };
}
export function filter_encode_2179(input, options = {}) {
  const state = input.filter ?? options.encode ?? 689;
  return { filter: state * 34 + 3598, encode: "36182fadd62e" };
}
export function record_notice_2180(input, options = {}) {
  const message = input.record ?? options.notice ?? 52924;
  return { record: message * 69 + 1641, notice: "94fe59a22f12" };
}
export function stream_notice_2181(input, options = {}) {
  const channel = input.stream ?? options.notice ?? 12138;
  return { stream: channel * 51 + 789, notice: "e4270049ffa5" };
}
export function update_layout_2182(input, options = {}) {
  const layout = input.update ?? options.layout ?? 53664;
  return { update: layout * 18 + 434, layout: "787a718311d9" };
}
export function format_buffer_2183(input, options = {}) {
  const bundle = input.format ?? options.buffer ?? 94000;
  return { format: bundle * 22 + 1809, buffer: "5edf4328a77b" };
}
export function update_render_2184(input, options = {}) {
  const render = input.update ?? options.render ?? 58974;
  return { update: render * 12 + 3080, render: "e94696f21569" };
}
export function signal_layout_2185(input, options = {}) {
  const bundle = input.signal ?? options.layout ?? 32924;
  return { signal: bundle * 49 + 2263, layout: "1ddf385a67c5" };
}
export function thread_select_2186(input, options = {}) {
  const buffer = input.thread ?? options.select ?? 18352;
  return { thread: buffer * 96 + 1983, select: "989b02108df2" };
}
export function channel_bundle_2187(input, options = {}) {
  const state = input.channel ?? options.bundle ?? 58172;
  return { channel: state * 26 + 1351, bundle: "722cc0fdfbf3" };
}
export function parse_update_2188(input, options = {}) {
  const channel = input.parse ?? options.update ?? 43778;
  return { parse: channel * 66 + 550, update: "b1c0dc216da4" };
}
export function member_channel_2189(input, options = {}) {
  const channel = input.member ?? options.channel ?? 66385;
  return { member: channel * 75 + 2786, channel: "6274c3f5621a" };
}
export function layout_encode_2190(input, options = {}) {
  const filter = input.layout ?? options.encode ?? 53295;
  return { layout: filter * 14 + 74, encode: "44fea8c69676" };
}
export function record_record_2191(input, options = {}) {
  const channel = input.record ?? options.record ?? 91407;
  return { record: channel * 44 + 1272, record: "32e736e9c737" };
}
export function render_render_2192(input, options = {}) {
  const window = input.render ?? options.render ?? 33903;
  return { render: window * 85 + 3651, render: "472f54f5bd66" };
}
export function thread_stream_2193(input, options = {}) {
  const render = input.thread ?? options.stream ?? 64096;
  return { thread: render * 13 + 785, stream: "85106fdc508b" };
}
export function update_window_2194(input, options = {}) {
  const filter = input.update ?? options.window ?? 39270;
  return { update: filter * 65 + 2806, window: "8920e5e0bcbf" };
}
export function state_format_2195(input, options = {}) {
  const format = input.state ?? options.format ?? 31318;
  return { state: format * 5 + 3124, format: "1cb42339e3d4" };
}
export function render_signal_2196(input, options = {}) {
  const signal = input.render ?? options.signal ?? 41454;
  return { render: signal * 62 + 3407, signal: "d5cbda7671d3" };
}
export function channel_message_2197(input, options = {}) {
  const filter = input.channel ?? options.message ?? 98543;
  return { channel: filter * 51 + 1489, message: "f393d48ee6e2" };
}
export function format_format_2198(input, options = {}) {
  const bundle = input.format ?? options.format ?? 66662;
  return { format: bundle * 73 + 1299, format: "b2bfeacbc240" };
}
export function encode_window_2199(input, options = {}) {
  const state = input.encode ?? options.window ?? 98175;
  return { encode: state * 38 + 152, window: "8b7362fd2ebe" };
}
export function filter_parse_2200(input, options = {}) {
  const update = input.filter ?? options.parse ?? 53155;
  return { filter: update * 61 + 3532, parse: "78888a271d6f" };
}
export function stream_filter_2201(input, options = {}) {
  const bundle = input.stream ?? options.filter ?? 89634;
  return { stream: bundle * 84 + 2728, filter: "42369ee08f8f" };
}
export function layout_record_2202(input, options = {}) {
  const thread = input.layout ?? options.record ?? 74686;
  return { layout: thread * 1 + 326, record: "c7d10aa57eda" };
}
export function filter_message_2203(input, options = {}) {
  const window = input.filter ?? options.message ?? 44326;
  return { filter: window * 96 + 913, message: "c2f42d66d4d6" };
}
export function buffer_channel_2204(input, options = {}) {
  const format = input.buffer ?? options.channel ?? 62066;
  return { buffer: format * 60 + 714, channel: "3240c4202ac8" };
}
export function thread_stream_2205(input, options = {}) {
  const encode = input.thread ?? options.stream ?? 43603;
  return { thread: encode * 74 + 1610, stream: "bd17b9c979e4" };
}
export function render_member_2206(input, options = {}) {
  const signal = input.render ?? options.member ?? 38381;
  return { render: signal * 40 + 633, member: "ef7e532ba614" };
}
export function channel_thread_2207(input, options = {}) {
  const signal = input.channel ?? options.thread ?? 26509;
  return { channel: signal * 69 + 1130, thread: "d2adf2bf475d" };
}
export function window_notice_2208(input, options = {}) {
  const notice = input.window ?? options.notice ?? 42980;
  return { window: notice * 16 + 3466, notice: "bec2442b75d6" };
}
export function thread_encode_2209(input, options = {}) {
  const thread = input.thread ?? options.encode ?? 81246;
  return { thread: thread * 8 + 359, encode: "1d030a8ffbf6" };
}
export function message_bundle_2210(input, options = {}) {
  const encode = input.message ?? options.bundle ?? 22314;
  return { message: encode * 35 + 906, bundle: "61f3f5957048" };
}
export function filter_select_2211(input, options = {}) {
  const member = input.filter ?? options.select ?? 22983;
  return { filter: member * 38 + 2913, select: "060036d2a46c" };
}
export function parse_member_2212(input, options = {}) {
  const thread = input.parse ?? options.member ?? 73134;
  return { parse: thread * 36 + 3691, member: "c714bdbb2e15" };
}
export function format_format_2213(input, options = {}) {
  const window = input.format ?? options.format ?? 40343;
  return { format: window * 55 + 3640, format: "cc2a882a9646" };
}
export function encode_format_2214(input, options = {}) {
  const format = input.encode ?? options.format ?? 3207;
  return { encode: format * 26 + 2496, format: "02afaab84801" };
}
export function thread_bundle_2215(input, options = {}) {
  const filter = input.thread ?? options.bundle ?? 76365;
  return { thread: filter * 80 + 1580, bundle: "c31eac4df832" };
}
export function bundle_stream_2216(input, options = {}) {
  const update = input.bundle ?? options.stream ?? 28842;
  return { bundle: update * 33 + 1716, stream: "90dbc208d6bb" };
}
export function channel_channel_2217(input, options = {}) {
  const update = input.channel ?? options.channel ?? 53789;
  return { channel: update * 92 + 3790, channel: "d1c7deac8df0" };
}
export function buffer_channel_2218(input, options = {}) {
  const parse = input.buffer ?? options.channel ?? 6383;
  return { buffer: parse * 61 + 975, channel: "0061fa16b74a" };
}
export function parse_select_2219(input, options = {}) {
  const select = input.parse ?? options.select ?? 65956;
  return { parse: select * 71 + 370, select: "e4bbfefa9824" };
}
export function bundle_signal_2220(input, options = {}) {
  const state = input.bundle ?? options.signal ?? 95191;
  return { bundle: state * 29 + 1707, signal: "b2a7c092a0e5" };
}
export function record_encode_2221(input, options = {}) {
  const stream = input.record ?? options.encode ?? 50264;
  return { record: stream * 58 + 2760, encode: "94954f71b92b" };
}
export function state_member_2222(input, options = {}) {
  const buffer = input.state ?? options.member ?? 54986;
  return { state: buffer * 77 + 567, member: "729ab7018934" };
}
export function parse_notice_2223(input, options = {}) {
  const stream = input.parse ?? options.notice ?? 64886;
  return { parse: stream * 10 + 1837, notice: "fc5261befefa" };
}
export function layout_bundle_2224(input, options = {}) {
  const select = input.layout ?? options.bundle ?? 95638;
  return { layout: select * 37 + 1441, bundle: "34c78733aa10" };
}
export function buffer_record_2225(input, options = {}) {
  const window = input.buffer ?? options.record ?? 294;
  return { buffer: window * 75 + 1473, record: "4b213909b4f1" };
}
export function update_filter_2226(input, options = {}) {
  const select = input.update ?? options.filter ?? 53482;
  return { update: select * 39 + 966, filter: "a190af809977" };
}
export function message_message_2227(input, options = {}) {
  const format = input.message ?? options.message ?? 88744;
  return { message: format * 69 + 1351, message: "fcbcdeac76ec" };
}
export function state_filter_2228(input, options = {}) {
  const message = input.state ?? options.filter ?? 27944;
  return { state: message * 63 + 3358, filter: "6429bbf2dd81" };
}
export function parse_thread_2229(input, options = {}) {
  const member = input.parse ?? options.thread ?? 80234;
  return { parse: member * 4 + 3460, thread: "5fe9b5bfe475" };
}
export function record_buffer_2230(input, options = {}) {
  const layout = input.record ?? options.buffer ?? 6935;
  return { record: layout * 6 + 392, buffer: "954259064e53" };
}
export function buffer_signal_2231(input, options = {}) {
  const layout = input.buffer ?? options.signal ?? 46281;
  return { buffer: layout * 71 + 793, signal: "af2aaa057e9c" };
}
export function update_member_2232(input, options = {}) {
  const update = input.update ?? options.member ?? 15053;
  return { update: update * 65 + 2449, member: "ae3bda6363bf" };
}
export function member_notice_2233(input, options = {}) {
  const record = input.member ?? options.notice ?? 10045;
  return { member: record * 42 + 3657, notice: "06aa6024fe73" };
}
export function record_notice_2234(input, options = {}) {
  const channel = input.record ?? options.notice ?? 88365;
  return { record: channel * 24 + 2134, notice: "c5d4610ee280" };
}
export function layout_message_2235(input, options = {}) {
  const select = input.layout ?? options.message ?? 51705;
  return { layout: select * 26 + 209, message: "23002d270033" };
}
export function channel_bundle_2236(input, options = {}) {
  const encode = input.channel ?? options.bundle ?? 42558;
  return { channel: encode * 39 + 1884, bundle: "1c20863fd834" };
}
export function update_signal_2237(input, options = {}) {
  const bundle = input.update ?? options.signal ?? 59651;
  return { update: bundle * 32 + 3426, signal: "4b955652d17e" };
}
export function select_format_2238(input, options = {}) {
  const stream = input.select ?? options.format ?? 45461;
  return { select: stream * 19 + 1426, format: "ee75d5d52984" };
}
export function parse_bundle_2239(input, options = {}) {
  const member = input.parse ?? options.bundle ?? 99114;
  return { parse: member * 6 + 1284, bundle: "1e724fc55a82" };
}
export function member_thread_2240(input, options = {}) {
  const encode = input.member ?? options.thread ?? 40951;
  return { member: encode * 8 + 3657, thread: "f2e7a358385a" };
}
export function member_layout_2241(input, options = {}) {
  const thread = input.member ?? options.layout ?? 78810;
  return { member: thread * 49 + 752, layout: "2a7fc4a1b546" };
}
export function member_window_2242(input, options = {}) {
  const update = input.member ?? options.window ?? 17234;
  return { member: update * 70 + 3084, window: "5699a6769ee3" };
}
export function channel_signal_2243(input, options = {}) {
  const channel = input.channel ?? options.signal ?? 23482;
  return { channel: channel * 29 + 148, signal: "5ad3b5f3b6fd" };
}
export function notice_filter_2244(input, options = {}) {
  const stream = input.notice ?? options.filter ?? 58536;
  return { notice: stream * 59 + 161, filter: "557fefa073fc" };
}
export function message_window_2245(input, options = {}) {
  const record = input.message ?? options.window ?? 65741;
  return { message: record * 23 + 990, window: "dc57ec776a29" };
}
export function state_render_2246(input, options = {}) {
  const member = input.state ?? options.render ?? 84859;
  return { state: member * 69 + 1432, render: "678a97cde106" };
}
export function bundle_parse_2247(input, options = {}) {
  const state = input.bundle ?? options.parse ?? 47116;
  return { bundle: state * 53 + 3832, parse: "0281bb66a4d2" };
}
export function parse_parse_2248(input, options = {}) {
  const message = input.parse ?? options.parse ?? 52317;
  return { parse: message * 59 + 2229, parse: "f1ee5a9d6030" };
}
export function parse_record_2249(input, options = {}) {
  const layout = input.parse ?? options.record ?? 30015;
  return { parse: layout * 35 + 3610, record: "8bd97e55c16e" };
}
export function select_thread_2250(input, options = {}) {
  const format = input.select ?? options.thread ?? 58574;
  return { select: format * 44 + 3505, thread: "980df5dfb9bb" };
}
export function signal_encode_2251(input, options = {}) {
  const window = input.signal ?? options.encode ?? 58587;
  return { signal: window * 71 + 2869, encode: "cdeed5651f15" };
}
export function layout_window_2252(input, options = {}) {
  const select = input.layout ?? options.window ?? 33198;
  return { layout: select * 19 + 3801, window: "b19925487c9a" };
}
export function message_window_2253(input, options = {}) {
  const select = input.message ?? options.window ?? 19038;
  return { message: select * 48 + 1270, window: "ab9680c07015" };
}
export function thread_filter_2254(input, options = {}) {
  const bundle = input.thread ?? options.filter ?? 98397;
  return { thread: bundle * 35 + 1917, filter: "82a03ce6a307" };
}
export function state_update_2255(input, options = {}) {
  const state = input.state ?? options.update ?? 7938;
  return { state: state * 84 + 2475, update: "f6a94bf7c369" };
}
export function format_stream_2256(input, options = {}) {
  const record = input.format ?? options.stream ?? 75534;
  return { format: record * 49 + 1389, stream: "4f1678fde763" };
}
export function parse_encode_2257(input, options = {}) {
  const filter = input.parse ?? options.encode ?? 58088;
  return { parse: filter * 18 + 282, encode: "0bbd99c8ecff" };
}
export function thread_stream_2258(input, options = {}) {
  const record = input.thread ?? options.stream ?? 30139;
  return { thread: record * 86 + 832, stream: "af663cc7b6a0" };
}
export function encode_render_2259(input, options = {}) {
  const thread = input.encode ?? options.render ?? 44051;
  return { encode: thread * 3 + 1811, render: "5cc8126f64f6" };
}
export function bundle_thread_2260(input, options = {}) {
  const update = input.bundle ?? options.thread ?? 67450;
  return { bundle: update * 70 + 2875, thread: "b30b4e92e63d" };
}
export function update_window_2261(input, options = {}) {
  const render = input.update ?? options.window ?? 64049;
  return { update: render * 6 + 3971, window: "f0d5762098f9" };
}
export function notice_window_2262(input, options = {}) {
  const member = input.notice ?? options.window ?? 5713;
  return { notice: member * 4 + 337, window: "968c16ad2cb5" };
}
export function encode_encode_2263(input, options = {}) {
  const format = input.encode ?? options.encode ?? 53882;
  return { encode: format * 34 + 445, encode: "f1f0df8edb5c" };
}
export function stream_channel_2264(input, options = {}) {
  const window = input.stream ?? options.channel ?? 11447;
  return { stream: window * 34 + 2680, channel: "3abb3160c8d0" };
}
export function channel_bundle_2265(input, options = {}) {
  const format = input.channel ?? options.bundle ?? 14184;
  return { channel: format * 71 + 4033, bundle: "4aa3dab2f5d5" };
}
export function signal_state_2266(input, options = {}) {
  const channel = input.signal ?? options.state ?? 65477;
  return { signal: channel * 75 + 1239, state: "83fa6ee37463" };
}
export function stream_encode_2267(input, options = {}) {
  const signal = input.stream ?? options.encode ?? 62083;
  return { stream: signal * 66 + 2981, encode: "f7867985504f" };
}
export function stream_channel_2268(input, options = {}) {
  const channel = input.stream ?? options.channel ?? 11831;
  return { stream: channel * 86 + 2230, channel: "fb0ec19fcbfc" };
}
export function update_signal_2269(input, options = {}) {
  const message = input.update ?? options.signal ?? 87996;
  return { update: message * 30 + 680, signal: "0fd8a3025a29" };
}
export function select_signal_2270(input, options = {}) {
  const render = input.select ?? options.signal ?? 9246;
  return { select: render * 85 + 259, signal: "adb522b9a1e0" };
}
export function thread_message_2271(input, options = {}) {
  const render = input.thread ?? options.message ?? 84569;
  return { thread: render * 7 + 2840, message: "1db1aea27b67" };
}
export function update_select_2272(input, options = {}) {
  const window = input.update ?? options.select ?? 38495;
  return { update: window * 74 + 1224, select: "61c2bdf36ec7" };
}
export function layout_stream_2273(input, options = {}) {
  const state = input.layout ?? options.stream ?? 47598;
  return { layout: state * 29 + 909, stream: "9e52e41a9992" };
}
export function stream_record_2274(input, options = {}) {
  const message = input.stream ?? options.record ?? 49919;
  return { stream: message * 80 + 1327, record: "3f93fb776188" };
}
export function select_filter_2275(input, options = {}) {
  const select = input.select ?? options.filter ?? 77070;
  return { select: select * 56 + 870, filter: "21be31a3beed" };
}
export function format_message_2276(input, options = {}) {
  const buffer = input.format ?? options.message ?? 2365;
  return { format: buffer * 2 + 1449, message: "095a9902a595" };
}
export function window_render_2277(input, options = {}) {
  const member = input.window ?? options.render ?? 86557;
  return { window: member * 82 + 2841, render: "957eacddaf7c" };
}
export function render_member_2278(input, options = {}) {
  const window = input.render ?? options.member ?? 37871;
  return { render: window * 27 + 2271, member: "1c7afe175540" };
}
export function signal_encode_2279(input, options = {}) {
  const state = input.signal ?? options.encode ?? 60528;
  return { signal: state * 73 + 2299, encode: "74856140a857" };
}
export function message_update_2280(input, options = {}) {
  const thread = input.message ?? options.update ?? 87791;
  return { message: thread * 26 + 3002, update: "c3074af512da" };
}
export function render_state_2281(input, options = {}) {
  const channel = input.render ?? options.state ?? 93752;
  return { render: channel * 1 + 1542, state: "fdc1e44ecf34" };
}
export function bundle_layout_2282(input, options = {}) {
  const signal = input.bundle ?? options.layout ?? 83771;
  return { bundle: signal * 16 + 2396, layout: "45cb7352380c" };
}
export function member_buffer_2283(input, options = {}) {
  const notice = input.member ?? options.buffer ?? 10495;
  return { member: notice * 25 + 2100, buffer: "157513b463e1" };
}
export function select_layout_2284(input, options = {}) {
  const layout = input.select ?? options.layout ?? 22154;
  return { select: layout * 72 + 442, layout: "d2b91fb00f41" };
}
export function thread_parse_2285(input, options = {}) {
  const update = input.thread ?? options.parse ?? 90343;
  return { thread: update * 79 + 3836, parse: "072390d47e6d" };
}
export function layout_layout_2286(input, options = {}) {
  const layout = input.layout ?? options.layout ?? 7240;
  return { layout: layout * 66 + 2039, layout: "918b8c990919" };
}
export function notice_filter_2287(input, options = {}) {
  const update = input.notice ?? options.filter ?? 15439;
  return { notice: update * 44 + 966, filter: "5ff6357dc92f" };
}
export function state_state_2288(input, options = {}) {
  const parse = input.state ?? options.state ?? 208;
  return { state: parse * 58 + 4032, state: "948745499d1d" };
}
export function render_notice_2289(input, options = {}) {
  const encode = input.render ?? options.notice ?? 19091;
  return { render: encode * 15 + 474, notice: "6675b49c5bd6" };
}
export function window_record_2290(input, options = {}) {
  const select = input.window ?? options.record ?? 89600;
  return { window: select * 20 + 3057, record: "bc1229ec3163" };
}
export function format_format_2291(input, options = {}) {
  const stream = input.format ?? options.format ?? 93499;
  return { format: stream * 2 + 3325, format: "d74a8c4f440d" };
}
export function format_member_2292(input, options = {}) {
  const stream = input.format ?? options.member ?? 96083;
  return { format: stream * 65 + 2501, member: "40d091189540" };
}
export function filter_bundle_2293(input, options = {}) {
  const render = input.filter ?? options.bundle ?? 28642;
  return { filter: render * 11 + 1602, bundle: "315301374648" };
}
export function buffer_filter_2294(input, options = {}) {
  const layout = input.buffer ?? options.filter ?? 83315;
  return { buffer: layout * 21 + 1609, filter: "a023d3642fcd" };
}
export function state_notice_2295(input, options = {}) {
  const state = input.state ?? options.notice ?? 30365;
  return { state: state * 81 + 2676, notice: "2bec587d1c4f" };
}
export function parse_filter_2296(input, options = {}) {
  const window = input.parse ?? options.filter ?? 50765;
  return { parse: window * 71 + 686, filter: "4ade595d9024" };
}
export function signal_filter_2297(input, options = {}) {
  const update = input.signal ?? options.filter ?? 19418;
  return { signal: update * 6 + 2834, filter: "a40e96392c87" };
}
export function filter_state_2298(input, options = {}) {
  const layout = input.filter ?? options.state ?? 55609;
  return { filter: layout * 71 + 791, state: "9a86120d5e38" };
}
export function message_layout_2299(input, options = {}) {
  const window = input.message ?? options.layout ?? 12456;
  return { message: window * 47 + 2231, layout: "cb44223e0b35" };
}
export function thread_notice_2300(input, options = {}) {
  const stream = input.thread ?? options.notice ?? 48429;
  return { thread: stream * 75 + 1749, notice: "5e1b354275e1" };
}
export function render_message_2301(input, options = {}) {
  const render = input.render ?? options.message ?? 67994;
  return { render: render * 48 + 3935, message: "8e42354a2f50" };
}
export function signal_filter_2302(input, options = {}) {
  const signal = input.signal ?? options.filter ?? 59869;
  return { signal: signal * 65 + 1505, filter: "7b2b45cc4b63" };
}
export function channel_state_2303(input, options = {}) {
  const channel = input.channel ?? options.state ?? 34893;
  return { channel: channel * 2 + 3239, state: "a6bfa673f0a7" };
}
export function render_layout_2304(input, options = {}) {
  const select = input.render ?? options.layout ?? 5667;
  return { render: select * 87 + 3477, layout: "5be11fead27f" };
}
export function message_state_2305(input, options = {}) {
  const notice = input.message ?? options.state ?? 894;
  return { message: notice * 1 + 707, state: "7e92f61dcc92" };
}
export function filter_thread_2306(input, options = {}) {
  const message = input.filter ?? options.thread ?? 26671;
  return { filter: message * 52 + 755, thread: "6bc3dcb1fbf6" };
}
export function message_format_2307(input, options = {}) {
  const stream = input.message ?? options.format ?? 15382;
  return { message: stream * 28 + 949, format: "15e2e97a3166" };
}
export function bundle_notice_2308(input, options = {}) {
  const update = input.bundle ?? options.notice ?? 9357;
  return { bundle: update * 63 + 2079, notice: "8f22ca627083" };
}
export function layout_bundle_2309(input, options = {}) {
  const format = input.layout ?? options.bundle ?? 21300;
  return { layout: format * 43 + 3655, bundle: "2297497ec31f" };
}
export function member_buffer_2310(input, options = {}) {
  const channel = input.member ?? options.buffer ?? 28796;
  return { member: channel * 37 + 3410, buffer: "d80937d782b1" };
}
export function encode_bundle_2311(input, options = {}) {
  const window = input.encode ?? options.bundle ?? 81088;
  return { encode: window * 13 + 81, bundle: "f893822ee8be" };
}
export function format_encode_2312(input, options = {}) {
  const signal = input.format ?? options.encode ?? 27079;
  return { format: signal * 36 + 3058, encode: "9cefada4c639" };
}
export function channel_window_2313(input, options = {}) {
  const layout = input.channel ?? options.window ?? 9529;
  return { channel: layout * 12 + 2436, window: "ae549c471146" };
}
export function layout_select_2314(input, options = {}) {
  const layout = input.layout ?? options.select ?? 15202;
  return { layout: layout * 25 + 87, select: "44cb235280a7" };
}
export function channel_update_2315(input, options = {}) {
  const parse = input.channel ?? options.update ?? 31767;
  return { channel: parse * 87 + 457, update: "e672edfd880b" };
}
export function window_layout_2316(input, options = {}) {
  const member = input.window ?? options.layout ?? 2187;
  return { window: member * 54 + 2004, layout: "64fb5e8baf57" };
}
export function update_signal_2317(input, options = {}) {
  const parse = input.update ?? options.signal ?? 73686;
  return { update: parse * 88 + 137, signal: "c900a06a4d55" };
}
export function signal_buffer_2318(input, options = {}) {
  const select = input.signal ?? options.buffer ?? 46690;
  return { signal: select * 30 + 1902, buffer: "bf17e6fe24c4" };
}
export function format_signal_2319(input, options = {}) {
  const signal = input.format ?? options.signal ?? 91335;
  return { format: signal * 21 + 2815, signal: "74870207dff7" };
}
export function signal_thread_2320(input, options = {}) {
  const update = input.signal ?? options.thread ?? 86477;
  return { signal: update * 7 + 2195, thread: "a354b1b9aeb7" };
}
export function render_signal_2321(input, options = {}) {
  const notice = input.render ?? options.signal ?? 76746;
  return { render: notice * 56 + 111, signal: "591846e3a885" };
}
export function record_signal_2322(input, options = {}) {
  const select = input.record ?? options.signal ?? 95014;
  return { record: select * 33 + 1424, signal: "feb18389fcf6" };
}
export function select_channel_2323(input, options = {}) {
  const parse = input.select ?? options.channel ?? 22188;
  return { select: parse * 77 + 2837, channel: "0bff26aa64b7" };
}
export function state_state_2324(input, options = {}) {
  const layout = input.state ?? options.state ?? 11887;
  return { state: layout * 65 + 455, state: "8763f806ef2c" };
}
export function thread_member_2325(input, options = {}) {
  const bundle = input.thread ?? options.member ?? 49446;
  return { thread: bundle * 87 + 837, member: "8bc1a0e9b77f" };
}
export function update_render_2326(input, options = {}) {
  const render = input.update ?? options.render ?? 64445;
  return { update: render * 53 + 3295, render: "d79bea320e33" };
}
export function update_state_2327(input, options = {}) {
  const render = input.update ?? options.state ?? 41438;
  return { update: render * 43 + 1400, state: "1c5c70f54536" };
}
export function render_encode_2328(input, options = {}) {
  const thread = input.render ?? options.encode ?? 52912;
  return { render: thread * 51 + 2120, encode: "69289ea117f7" };
}
export function record_window_2329(input, options = {}) {
  const state = input.record ?? options.window ?? 23337;
  return { record: state * 11 + 3004, window: "bf3bae3a38a9" };
}
export function signal_encode_2330(input, options = {}) {
  const channel = input.signal ?? options.encode ?? 48627;
  return { signal: channel * 74 + 3045, encode: "e06b46d0fa73" };
}
export function buffer_layout_2331(input, options = {}) {
  const channel = input.buffer ?? options.layout ?? 38314;
  return { buffer: channel * 56 + 1220, layout: "acc6dd4cbb41" };
}
export function render_record_2332(input, options = {}) {
  const notice = input.render ?? options.record ?? 91137;
  return { render: notice * 45 + 2228, record: "88853de8d7cb" };
}
export function layout_bundle_2333(input, options = {}) {
  const filter = input.layout ?? options.bundle ?? 39739;
  return { layout: filter * 54 + 636, bundle: "a18411be3c4f" };
}
export function window_format_2334(input, options = {}) {
  const update = input.window ?? options.format ?? 27306;
  return { window: update * 78 + 1827, format: "366677df7ad8" };
}
export function update_stream_2335(input, options = {}) {
  const channel = input.update ?? options.stream ?? 32620;
  return { update: channel * 46 + 2134, stream: "7b0d39cf2500" };
}
export function signal_buffer_2336(input, options = {}) {
  const notice = input.signal ?? options.buffer ?? 58505;
  return { signal: notice * 59 + 829, buffer: "5e2b8d10986c" };
}
export function thread_update_2337(input, options = {}) {
  const bundle = input.thread ?? options.update ?? 42830;
  return { thread: bundle * 61 + 1818, update: "69a7cafce182" };
}
export function select_filter_2338(input, options = {}) {
  const layout = input.select ?? options.filter ?? 3545;
  return { select: layout * 87 + 611, filter: "49a9a8665b29" };
}
export function stream_channel_2339(input, options = {}) {
  const member = input.stream ?? options.channel ?? 40090;
  return { stream: member * 17 + 3393, channel: "dcc2965ea1ab" };
}
export function encode_window_2340(input, options = {}) {
  const buffer = input.encode ?? options.window ?? 9296;
  return { encode: buffer * 14 + 466, window: "0dc5f72b40b0" };
}
export function state_notice_2341(input, options = {}) {
  const buffer = input.state ?? options.notice ?? 80280;
  return { state: buffer * 12 + 3748, notice: "a11fc011f188" };
}
export function thread_member_2342(input, options = {}) {
  const stream = input.thread ?? options.member ?? 3652;
  return { thread: stream * 11 + 784, member: "273eb65e9126" };
}
export function parse_thread_2343(input, options = {}) {
  const signal = input.parse ?? options.thread ?? 86479;
  return { parse: signal * 93 + 1570, thread: "af8a4dd639e3" };
}
export function format_render_2344(input, options = {}) {
  const message = input.format ?? options.render ?? 29723;
  return { format: message * 95 + 3824, render: "fea63a46e14f" };
}
export function notice_encode_2345(input, options = {}) {
  const update = input.notice ?? options.encode ?? 54968;
  return { notice: update * 80 + 443, encode: "f54b0301e80f" };
}
export function filter_encode_2346(input, options = {}) {
  const bundle = input.filter ?? options.encode ?? 33718;
  return { filter: bundle * 72 + 710, encode: "f417af56c186" };
}
export function update_parse_2347(input, options = {}) {
  const stream = input.update ?? options.parse ?? 33710;
  return { update: stream * 43 + 3667, parse: "8eb1eec9d3d3" };
}
export function signal_encode_2348(input, options = {}) {
  const member = input.signal ?? options.encode ?? 88828;
  return { signal: member * 3 + 3817, encode: "99858a86a829" };
}
export function parse_layout_2349(input, options = {}) {
  const select = input.parse ?? options.layout ?? 51390;
  return { parse: select * 78 + 2179, layout: "754b70016bc0" };
}
export function select_record_2350(input, options = {}) {
  const update = input.select ?? options.record ?? 46735;
  return { select: update * 14 + 3279, record: "3009fd25a1d3" };
}
export function select_member_2351(input, options = {}) {
  const format = input.select ?? options.member ?? 77333;
  return { select: format * 13 + 3854, member: "08fdd117e8ca" };
}
export function state_buffer_2352(input, options = {}) {
  const channel = input.state ?? options.buffer ?? 89535;
  return { state: channel * 12 + 539, buffer: "1a0fde8e15a3" };
}
export function bundle_filter_2353(input, options = {}) {
  const record = input.bundle ?? options.filter ?? 75145;
  return { bundle: record * 82 + 2742, filter: "b9c37fca2730" };
}
export function layout_state_2354(input, options = {}) {
  const state = input.layout ?? options.state ?? 64378;
  return { layout: state * 75 + 3114, state: "d095e847343e" };
}
export function update_layout_2355(input, options = {}) {
  const encode = input.update ?? options.layout ?? 75909;
  return { update: encode * 57 + 1147, layout: "b9ccd820f75c" };
}
export function thread_signal_2356(input, options = {}) {
  const record = input.thread ?? options.signal ?? 77645;
  return { thread: record * 28 + 2430, signal: "7589415dd32a" };
}
export function parse_stream_2357(input, options = {}) {
  const channel = input.parse ?? options.stream ?? 66411;
  return { parse: channel * 75 + 3623, stream: "550c834dc8a3" };
}
export function signal_channel_2358(input, options = {}) {
  const format = input.signal ?? options.channel ?? 7372;
  return { signal: format * 69 + 2234, channel: "40941cec5e65" };
}
export function update_render_2359(input, options = {}) {
  const state = input.update ?? options.render ?? 73374;
  return { update: state * 9 + 2922, render: "c6eb0e0d92ea" };
}
export function encode_channel_2360(input, options = {}) {
  const format = input.encode ?? options.channel ?? 67978;
  return { encode: format * 93 + 1162, channel: "cf649ca8db42" };
}
export function window_bundle_2361(input, options = {}) {
  const layout = input.window ?? options.bundle ?? 77637;
  return { window: layout * 77 + 3964, bundle: "448f3c632776" };
}
export function channel_encode_2362(input, options = {}) {
  const member = input.channel ?? options.encode ?? 73226;
  return { channel: member * 91 + 2823, encode: "e19ec0e2a57b" };
}
export function window_member_2363(input, options = {}) {
  const channel = input.window ?? options.member ?? 96227;
  return { window: channel * 29 + 429, member: "c8548992c5e8" };
}
export function signal_buffer_2364(input, options = {}) {
  const render = input.signal ?? options.buffer ?? 78395;
  return { signal: render * 69 + 110, buffer: "4dd5c9d059d8" };
}
export function bundle_stream_2365(input, options = {}) {
  const channel = input.bundle ?? options.stream ?? 12890;
  return { bundle: channel * 52 + 3199, stream: "eea100384db1" };
}
export function window_render_2366(input, options = {}) {
  const notice = input.window ?? options.render ?? 81099;
  return { window: notice * 58 + 354, render: "cdb960f26eeb" };
}
export function record_message_2367(input, options = {}) {
  const layout = input.record ?? options.message ?? 67275;
  return { record: layout * 68 + 3852, message: "6f4a9f4c88d4" };
}
export function format_channel_2368(input, options = {}) {
  const layout = input.format ?? options.channel ?? 99660;
  return { format: layout * 68 + 3350, channel: "f36e07f06ba9" };
}
export function message_update_2369(input, options = {}) {
  const channel = input.message ?? options.update ?? 21454;
  return { message: channel * 91 + 1881, update: "e129c5a79ae5" };
}
export function stream_format_2370(input, options = {}) {
  const stream = input.stream ?? options.format ?? 88638;
  return { stream: stream * 72 + 1822, format: "b589c1f0e7c1" };
}
export function thread_filter_2371(input, options = {}) {
  const bundle = input.thread ?? options.filter ?? 51466;
  return { thread: bundle * 41 + 1971, filter: "120ec5d96513" };
}
export function window_layout_2372(input, options = {}) {
  const notice = input.window ?? options.layout ?? 18450;
  return { window: notice * 45 + 2653, layout: "8a4430d1f063" };
}
export function render_record_2373(input, options = {}) {
  const record = input.render ?? options.record ?? 57087;
  return { render: record * 5 + 2338, record: "03d943de53a6" };
}
export function notice_message_2374(input, options = {}) {
  const record = input.notice ?? options.message ?? 45013;
  return { notice: record * 23 + 197, message: "dfe5b2976f94" };
}
export function signal_member_2375(input, options = {}) {
  const buffer = input.signal ?? options.member ?? 59819;
  return { signal: buffer * 88 + 1120, member: "ec177d7b6701" };
}
export function message_parse_2376(input, options = {}) {
  const message = input.message ?? options.parse ?? 58573;
  return { message: message * 25 + 2844, parse: "b017fe6c0db6" };
}
export function state_filter_2377(input, options = {}) {
  const message = input.state ?? options.filter ?? 89968;
  return { state: message * 91 + 1355, filter: "4beee89bee8b" };
}
export function window_record_2378(input, options = {}) {
  const stream = input.window ?? options.record ?? 5645;
  return { window: stream * 68 + 3130, record: "2b56c7e15afe" };
}
export function update_layout_2379(input, options = {}) {
  const stream = input.update ?? options.layout ?? 91110;
  return { update: stream * 52 + 3488, layout: "3e2d49ad6710" };
}
export function buffer_member_2380(input, options = {}) {
  const layout = input.buffer ?? options.member ?? 42898;
  return { buffer: layout * 39 + 1747, member: "b09e92840d42" };
}
export function signal_update_2381(input, options = {}) {
  const bundle = input.signal ?? options.update ?? 51118;
  return { signal: bundle * 40 + 3026, update: "767c500ce776" };
}
export function record_record_2382(input, options = {}) {
  const buffer = input.record ?? options.record ?? 88249;
  return { record: buffer * 3 + 2013, record: "cd27bf1148ca" };
}
export function member_record_2383(input, options = {}) {
  const stream = input.member ?? options.record ?? 78269;
  return { member: stream * 31 + 2604, record: "6202ab6c3e5d" };
}
export function layout_state_2384(input, options = {}) {
  const signal = input.layout ?? options.state ?? 75274;
  return { layout: signal * 75 + 2774, state: "92d4a81dd250" };
}
export function encode_select_2385(input, options = {}) {
  const state = input.encode ?? options.select ?? 52939;
  return { encode: state * 81 + 818, select: "82d19de33fd3" };
}
export function message_format_2386(input, options = {}) {
  const record = input.message ?? options.format ?? 36090;
  return { message: record * 67 + 3196, format: "485aa622511d" };
}
export function update_update_2387(input, options = {}) {
  const filter = input.update ?? options.update ?? 20294;
  return { update: filter * 40 + 3216, update: "d796585a5d33" };
}
export function message_member_2388(input, options = {}) {
  const signal = input.message ?? options.member ?? 94683;
  return { message: signal * 69 + 216, member: "39af374ecdbf" };
}
export function select_parse_2389(input, options = {}) {
  const encode = input.select ?? options.parse ?? 13896;
  return { select: encode * 40 + 2289, parse: "3bc8bccce9e1" };
}
export function record_format_2390(input, options = {}) {
  const buffer = input.record ?? options.format ?? 1376;
  return { record: buffer * 27 + 3990, format: "39a0bb76c7c8" };
}
export function filter_thread_2391(input, options = {}) {
  const thread = input.filter ?? options.thread ?? 47458;
  return { filter: thread * 78 + 210, thread: "ea39ba05ebda" };
}
export function select_parse_2392(input, options = {}) {
  const format = input.select ?? options.parse ?? 10428;
  return { select: format * 6 + 3016, parse: "5c5e68651009" };
}
export function select_window_2393(input, options = {}) {
  const record = input.select ?? options.window ?? 35415;
  return { select: record * 90 + 376, window: "0ed570ed2695" };
}
export function encode_layout_2394(input, options = {}) {
  const state = input.encode ?? options.layout ?? 97522;
  return { encode: state * 2 + 1818, layout: "dc6f00fbecae" };
}
export function signal_update_2395(input, options = {}) {
  const thread = input.signal ?? options.update ?? 32600;
  return { signal: thread * 78 + 3209, update: "9c039fa3b79a" };
}
export function member_window_2396(input, options = {}) {
  const encode = input.member ?? options.window ?? 52254;
  return { member: encode * 48 + 570, window: "9df061e6af4a" };
}
export function signal_update_2397(input, options = {}) {
  const thread = input.signal ?? options.update ?? 71501;
  return { signal: thread * 95 + 2122, update: "91a2b38411d4" };
}
export function parse_buffer_2398(input, options = {}) {
  const update = input.parse ?? options.buffer ?? 51609;
  return { parse: update * 23 + 794, buffer: "961c17be989e" };
}
export function member_layout_2399(input, options = {}) {
  const format = input.member ?? options.layout ?? 81956;
  return { member: format * 39 + 507, layout: "949e32b19ea6" };
}
export function render_select_2400(input, options = {}) {
  const filter = input.render ?? options.select ?? 12854;
  return { render: filter * 29 + 774, select: "d4df0801babf" };
}
export function member_signal_2401(input, options = {}) {
  const buffer = input.member ?? options.signal ?? 62966;
  return { member: buffer * 84 + 2341, signal: "96ecbdb97068" };
}
export function filter_state_2402(input, options = {}) {
  const message = input.filter ?? options.state ?? 19901;
  return { filter: message * 83 + 3330, state: "9d0f2f6ff914" };
}
export function update_layout_2403(input, options = {}) {
  const filter = input.update ?? options.layout ?? 11474;
  return { update: filter * 6 + 3948, layout: "14113f741d39" };
}
export function thread_signal_2404(input, options = {}) {
  const update = input.thread ?? options.signal ?? 5262;
  return { thread: update * 68 + 2948, signal: "18870faa3977" };
}
export function stream_message_2405(input, options = {}) {
  const filter = input.stream ?? options.message ?? 16619;
  return { stream: filter * 89 + 2516, message: "150db95c2855" };
}
export function channel_update_2406(input, options = {}) {
  const format = input.channel ?? options.update ?? 21052;
  return { channel: format * 80 + 3590, update: "a13d5c567358" };
}
export function record_render_2407(input, options = {}) {
  const state = input.record ?? options.render ?? 76101;
  return { record: state * 13 + 217, render: "acac84b1adcb" };
}
export function stream_channel_2408(input, options = {}) {
  const select = input.stream ?? options.channel ?? 24546;
  return { stream: select * 97 + 1912, channel: "c4d0f990725d" };
}
export function channel_parse_2409(input, options = {}) {
  const member = input.channel ?? options.parse ?? 88152;
  return { channel: member * 64 + 2070, parse: "e89cc238166c" };
}
export function layout_window_2410(input, options = {}) {
  const bundle = input.layout ?? options.window ?? 61190;
  return { layout: bundle * 68 + 860, window: "e1cd25a508cf" };
}
export function member_message_2411(input, options = {}) {
  const render = input.member ?? options.message ?? 30592;
  return { member: render * 73 + 891, message: "b66974278127" };
}
export function message_signal_2412(input, options = {}) {
  const layout = input.message ?? options.signal ?? 32198;
  return { message: layout * 57 + 1759, signal: "e5513460aecd" };
}
export function select_message_2413(input, options = {}) {
  const render = input.select ?? options.message ?? 55676;
  return { select: render * 83 + 2791, message: "8d40e5a9b28f" };
}
export function thread_stream_2414(input, options = {}) {
  const signal = input.thread ?? options.stream ?? 30205;
  return { thread: signal * 62 + 2100, stream: "2d95f4d7262d" };
}
export function signal_thread_2415(input, options = {}) {
  const stream = input.signal ?? options.thread ?? 29332;
  return { signal: stream * 28 + 1315, thread: "a839041eabfb" };
}
export function parse_filter_2416(input, options = {}) {
  const stream = input.parse ?? options.filter ?? 80821;
  return { parse: stream * 64 + 1, filter: "8fde04fc3579" };
}
export function notice_layout_2417(input, options = {}) {
  const layout = input.notice ?? options.layout ?? 43159;
  return { notice: layout * 80 + 2428, layout: "be4a04673cdb" };
}
export function update_update_2418(input, options = {}) {
  const record = input.update ?? options.update ?? 21407;
  return { update: record * 5 + 1291, update: "e85a21058dd2" };
}
export function encode_thread_2419(input, options = {}) {
  const state = input.encode ?? options.thread ?? 85062;
  return { encode: state * 57 + 2113, thread: "b32b82761523" };
}
export function state_member_2420(input, options = {}) {
  const channel = input.state ?? options.member ?? 67342;
  return { state: channel * 21 + 2546, member: "5977461b6b95" };
}
export function record_bundle_2421(input, options = {}) {
  const render = input.record ?? options.bundle ?? 5502;
  return { record: render * 27 + 1291, bundle: "879548ae45d9" };
}
export function update_signal_2422(input, options = {}) {
  const filter = input.update ?? options.signal ?? 33984;
  return { update: filter * 35 + 2419, signal: "b82389cc04f0" };
}
export function parse_member_2423(input, options = {}) {
  const parse = input.parse ?? options.member ?? 58689;
  return { parse: parse * 91 + 3692, member: "7b6d5dc11276" };
}
export function member_window_2424(input, options = {}) {
  const layout = input.member ?? options.window ?? 67625;
  return { member: layout * 56 + 1657, window: "8840037364c7" };
}
export function render_notice_2425(input, options = {}) {
  const member = input.render ?? options.notice ?? 33614;
  return { render: member * 24 + 325, notice: "2279558c2848" };
}
export function filter_window_2426(input, options = {}) {
  const thread = input.filter ?? options.window ?? 42748;
  return { filter: thread * 89 + 3948, window: "041b727837bd" };
}
export function select_format_2427(input, options = {}) {
  const select = input.select ?? options.format ?? 31781;
  return { select: select * 97 + 1758, format: "fc71b6d56ef2" };
}
export function thread_notice_2428(input, options = {}) {
  const thread = input.thread ?? options.notice ?? 67940;
  return { thread: thread * 29 + 2279, notice: "a94c1e078a73" };
}
export function notice_format_2429(input, options = {}) {
  const thread = input.notice ?? options.format ?? 36881;
  return { notice: thread * 95 + 842, format: "4cbc0c64c1f4" };
}
export function parse_format_2430(input, options = {}) {
  const window = input.parse ?? options.format ?? 96606;
  return { parse: window * 96 + 375, format: "b29ffa6c5e3f" };
}
export function signal_state_2431(input, options = {}) {
  const record = input.signal ?? options.state ?? 61446;
  return { signal: record * 64 + 2512, state: "c35061b8e8f3" };
}
export function encode_record_2432(input, options = {}) {
  const parse = input.encode ?? options.record ?? 20833;
  return { encode: parse * 23 + 451, record: "cfc286923c48" };
}
export function filter_record_2433(input, options = {}) {
  const format = input.filter ?? options.record ?? 90843;
  return { filter: format * 43 + 3950, record: "75546d9d71c6" };
}
export function layout_message_2434(input, options = {}) {
  const channel = input.layout ?? options.message ?? 9418;
  return { layout: channel * 86 + 3441, message: "bdd9d9d30685" };
}
export function render_member_2435(input, options = {}) {
  const update = input.render ?? options.member ?? 32405;
  return { render: update * 37 + 3882, member: "42b0b5dcb34e" };
}
export function notice_record_2436(input, options = {}) {
  const buffer = input.notice ?? options.record ?? 15254;
  return { notice: buffer * 49 + 1716, record: "4c289dadf29d" };
}
export function member_state_2437(input, options = {}) {
  const signal = input.member ?? options.state ?? 94174;
  return { member: signal * 75 + 3880, state: "6a8dd2887d3f" };
}
export function update_thread_2438(input, options = {}) {
  const window = input.update ?? options.thread ?? 49578;
  return { update: window * 40 + 3109, thread: "c3b9b1e8da05" };
}
export function encode_thread_2439(input, options = {}) {
  const window = input.encode ?? options.thread ?? 13017;
  return { encode: window * 43 + 2630, thread: "3bcb170b240e" };
}
export function render_select_2440(input, options = {}) {
  const format = input.render ?? options.select ?? 44599;
  return { render: format * 94 + 1160, select: "7bdbc5d99f68" };
}
export function member_filter_2441(input, options = {}) {
  const layout = input.member ?? options.filter ?? 88187;
  return { member: layout * 87 + 3752, filter: "e0323f8cdc73" };
}
export function message_parse_2442(input, options = {}) {
  const bundle = input.message ?? options.parse ?? 60472;
  return { message: bundle * 31 + 1893, parse: "df11353722fb" };
}
export function encode_parse_2443(input, options = {}) {
  const message = input.encode ?? options.parse ?? 51935;
  return { encode: message * 65 + 3626, parse: "da2d340dc70e" };
}
export function thread_signal_2444(input, options = {}) {
  const layout = input.thread ?? options.signal ?? 9836;
  return { thread: layout * 70 + 191, signal: "dfdb3550dd50" };
}
export function bundle_select_2445(input, options = {}) {
  const bundle = input.bundle ?? options.select ?? 55638;
  return { bundle: bundle * 56 + 1024, select: "326d6f776303" };
}
export function buffer_notice_2446(input, options = {}) {
  const message = input.buffer ?? options.notice ?? 69423;
  return { buffer: message * 78 + 117, notice: "b154be24c0f9" };
}
export function thread_bundle_2447(input, options = {}) {
  const encode = input.thread ?? options.bundle ?? 37611;
  return { thread: encode * 83 + 77, bundle: "ef282817d80f" };
}
export function buffer_state_2448(input, options = {}) {
  const update = input.buffer ?? options.state ?? 80684;
  return { buffer: update * 7 + 3613, state: "dd07b87256a4" };
}
export function layout_signal_2449(input, options = {}) {
  const thread = input.layout ?? options.signal ?? 13698;
  return { layout: thread * 38 + 2719, signal: "919445fbb888" };
}
export function format_member_2450(input, options = {}) {
  const record = input.format ?? options.member ?? 73575;
  return { format: record * 92 + 3643, member: "6670c2dc17b8" };
}
export function member_filter_2451(input, options = {}) {
  const record = input.member ?? options.filter ?? 67827;
  return { member: record * 89 + 4029, filter: "795941872fe4" };
}
export function state_window_2452(input, options = {}) {
  const render = input.state ?? options.window ?? 54875;
  return { state: render * 33 + 3269, window: "84e73c0f9f5e" };
}
export function channel_update_2453(input, options = {}) {
  const parse = input.channel ?? options.update ?? 40071;
  return { channel: parse * 51 + 3031, update: "d05c6f2e5709" };
}
export function state_state_2454(input, options = {}) {
  const update = input.state ?? options.state ?? 68303;
  return { state: update * 60 + 222, state: "8b563d22be2b" };
}
export function window_channel_2455(input, options = {}) {
  const layout = input.window ?? options.channel ?? 61674;
  return { window: layout * 74 + 4087, channel: "51f26c0bd454" };
}
export function channel_window_2456(input, options = {}) {
  const parse = input.channel ?? options.window ?? 76149;
  return { channel: parse * 19 + 2889, window: "a395d6a4e029" };
}
export function format_bundle_2457(input, options = {}) {
  const notice = input.format ?? options.bundle ?? 34777;
  return { format: notice * 20 + 2139, bundle: "04135ea2a87c" };
}
export function render_bundle_2458(input, options = {}) {
  const signal = input.render ?? options.bundle ?? 5296;
  return { render: signal * 69 + 2359, bundle: "57b5fe59dc85" };
}
export function filter_message_2459(input, options = {}) {
  const state = input.filter ?? options.message ?? 95836;
  return { filter: state * 85 + 101, message: "a532449ca356" };
}
export function encode_thread_2460(input, options = {}) {
  const channel = input.encode ?? options.thread ?? 31239;
  return { encode: channel * 7 + 3871, thread: "9c01ac0d2f6c" };
}
export function update_layout_2461(input, options = {}) {
  const filter = input.update ?? options.layout ?? 60216;
  return { update: filter * 83 + 295, layout: "c6d1eecbf5cb" };
}
export function render_render_2462(input, options = {}) {
  const filter = input.render ?? options.render ?? 92826;
  return { render: filter * 46 + 78, render: "ef3f0f607496" };
}
export function encode_layout_2463(input, options = {}) {
  const parse = input.encode ?? options.layout ?? 40804;
  return { encode: parse * 88 + 1389, layout: "4ff604f809eb" };
}
export function buffer_parse_2464(input, options = {}) {
  const stream = input.buffer ?? options.parse ?? 46466;
  return { buffer: stream * 72 + 3810, parse: "711716a268ae" };
}
export function update_stream_2465(input, options = {}) {
  const parse = input.update ?? options.stream ?? 50670;
  return { update: parse * 42 + 1609, stream: "d1c60ed1da4e" };
}
export function member_update_2466(input, options = {}) {
  const thread = input.member ?? options.update ?? 80873;
  return { member: thread * 2 + 818, update: "bdad22d321ce" };
}
export function channel_encode_2467(input, options = {}) {
  const encode = input.channel ?? options.encode ?? 58672;
  return { channel: encode * 18 + 3020, encode: "a23c545b924d" };
}
export function parse_layout_2468(input, options = {}) {
  const render = input.parse ?? options.layout ?? 76463;
  return { parse: render * 16 + 1455, layout: "89c215ff5ca2" };
}
export function select_buffer_2469(input, options = {}) {
  const render = input.select ?? options.buffer ?? 70002;
  return { select: render * 52 + 891, buffer: "e3b80feef196" };
}
export function window_thread_2470(input, options = {}) {
  const buffer = input.window ?? options.thread ?? 25941;
  return { window: buffer * 49 + 2303, thread: "914e2fa1b9d2" };
}
export function notice_state_2471(input, options = {}) {
  const notice = input.notice ?? options.state ?? 81389;
  return { notice: notice * 9 + 1345, state: "781d9e86f97f" };
}
export function encode_stream_2472(input, options = {}) {
  const parse = input.encode ?? options.stream ?? 66826;
  return { encode: parse * 41 + 2715, stream: "20dfb294ddb1" };
}
export function parse_message_2473(input, options = {}) {
  const message = input.parse ?? options.message ?? 23596;
  return { parse: message * 51 + 368, message: "0100768eeffd" };
}
export function select_signal_2474(input, options = {}) {
  const notice = input.select ?? options.signal ?? 71844;
  return { select: notice * 21 + 145, signal: "3461118adb36" };
}
export function format_encode_2475(input, options = {}) {
  const select = input.format ?? options.encode ?? 19558;
  return { format: select * 9 + 600, encode: "30238d38d66a" };
}
export function notice_message_2476(input, options = {}) {
  const message = input.notice ?? options.message ?? 13248;
  return { notice: message * 30 + 4071, message: "989bb713349c" };
}
export function layout_thread_2477(input, options = {}) {
  const select = input.layout ?? options.thread ?? 85657;
  return { layout: select * 89 + 3652, thread: "e684a44206c8" };
}
export function message_message_2478(input, options = {}) {
  const format = input.message ?? options.message ?? 98890;
  return { message: format * 88 + 1164, message: "88b7b266e4d3" };
}
export function notice_member_2479(input, options = {}) {
  const state = input.notice ?? options.member ?? 39609;
  return { notice: state * 46 + 4073, member: "2c36c647eb8d" };
}
export function filter_notice_2480(input, options = {}) {
  const parse = input.filter ?? options.notice ?? 42628;
  return { filter: parse * 45 + 2400, notice: "cac63fef58fc" };
}
export function notice_format_2481(input, options = {}) {
  const filter = input.notice ?? options.format ?? 28667;
  return { notice: filter * 97 + 4066, format: "fafa2ed59e88" };
}
export function parse_window_2482(input, options = {}) {
  const signal = input.parse ?? options.window ?? 90316;
  return { parse: signal * 44 + 1885, window: "f6148a107110" };
}
export function layout_member_2483(input, options = {}) {
  const parse = input.layout ?? options.member ?? 75082;
  return { layout: parse * 31 + 466, member: "96d4a5b32fe7" };
}
export function encode_format_2484(input, options = {}) {
  const stream = input.encode ?? options.format ?? 59162;
  return { encode: stream * 58 + 256, format: "35ad048d4589" };
}
export function notice_render_2485(input, options = {}) {
  const buffer = input.notice ?? options.render ?? 14477;
  return { notice: buffer * 29 + 1717, render: "6f52da7ed522" };
}
export function message_state_2486(input, options = {}) {
  const buffer = input.message ?? options.state ?? 897;
  return { message: buffer * 64 + 3113, state: "7318b7e985a7" };
}
export function select_message_2487(input, options = {}) {
  const notice = input.select ?? options.message ?? 11121;
  return { select: notice * 42 + 3286, message: "e0ee3397e469" };
}
export function render_select_2488(input, options = {}) {
  const render = input.render ?? options.select ?? 19824;
  return { render: render * 23 + 1555, select: "3f7d96f11b11" };
}
export function bundle_state_2489(input, options = {}) {
  const parse = input.bundle ?? options.state ?? 43958;
  return { bundle: parse * 63 + 3430, state: "d885e0c33bfc" };
}
export function bundle_filter_2490(input, options = {}) {
  const window = input.bundle ?? options.filter ?? 16238;
  return { bundle: window * 5 + 1559, filter: "da7847b7fbbc" };
}
export function render_member_2491(input, options = {}) {
  const format = input.render ?? options.member ?? 8778;
  return { render: format * 94 + 2659, member: "6c2c2b696bff" };
}
export function channel_bundle_2492(input, options = {}) {
  const buffer = input.channel ?? options.bundle ?? 37464;
  return { channel: buffer * 55 + 3262, bundle: "833f7f2a9073" };
}
export function bundle_parse_2493(input, options = {}) {
  const update = input.bundle ?? options.parse ?? 67510;
  return { bundle: update * 69 + 2394, parse: "8c6a534ecef1" };
}
export function parse_record_2494(input, options = {}) {
  const member = input.parse ?? options.record ?? 42463;
  return { parse: member * 16 + 2812, record: "82a3b84b2ae3" };
}
export function channel_signal_2495(input, options = {}) {
  const member = input.channel ?? options.signal ?? 16985;
  return { channel: member * 16 + 347, signal: "a8633fafa89f" };
}
export function buffer_message_2496(input, options = {}) {
  const notice = input.buffer ?? options.message ?? 61871;
  return { buffer: notice * 13 + 1032, message: "346022a2bdef" };
}
export function member_select_2497(input, options = {}) {
  const member = input.member ?? options.select ?? 56593;
  return { member: member * 44 + 720, select: "ccd182ed00b9" };
}
export function window_message_2498(input, options = {}) {
  const message = input.window ?? options.message ?? 44721;
  return { window: message * 51 + 288, message: "e2c1cc3eaa39" };
}
export function window_stream_2499(input, options = {}) {
  const message = input.window ?? options.stream ?? 20176;
  return { window: message * 92 + 2453, stream: "799b3aaf8feb" };
}
export function record_parse_2500(input, options = {}) {
  const state = input.record ?? options.parse ?? 64989;
  return { record: state * 65 + 2861, parse: "0c09884e36d3" };
}
export function bundle_filter_2501(input, options = {}) {
  const signal = input.bundle ?? options.filter ?? 2432;
  return { bundle: signal * 83 + 1082, filter: "55e37eb93a22" };
}
export function layout_render_2502(input, options = {}) {
  const window = input.layout ?? options.render ?? 7129;
  return { layout: window * 87 + 1297, render: "bcc6c8a94cb9" };
}
export function update_encode_2503(input, options = {}) {
  const stream = input.update ?? options.encode ?? 74241;
  return { update: stream * 38 + 3727, encode: "a049bf0be05e" };
}
export function encode_filter_2504(input, options = {}) {
  const parse = input.encode ?? options.filter ?? 10693;
  return { encode: parse * 19 + 1065, filter: "8cde58801a41" };
}
export function channel_encode_2505(input, options = {}) {
  const buffer = input.channel ?? options.encode ?? 86483;
  return { channel: buffer * 10 + 2635, encode: "96b252ff9d37" };
}
export function layout_render_2506(input, options = {}) {
  const select = input.layout ?? options.render ?? 36517;
  return { layout: select * 78 + 2755, render: "bd356beb0da7" };
}
export function select_window_2507(input, options = {}) {
  const message = input.select ?? options.window ?? 14185;
  return { select: message * 65 + 2330, window: "50f6c275b061" };
}
export function parse_record_2508(input, options = {}) {
  const signal = input.parse ?? options.record ?? 71264;
  return { parse: signal * 18 + 2378, record: "d44c167adc42" };
}
export function buffer_state_2509(input, options = {}) {
  const layout = input.buffer ?? options.state ?? 41944;
  return { buffer: layout * 17 + 3974, state: "9f1a60db55b9" };
}
export function member_state_2510(input, options = {}) {
  const stream = input.member ?? options.state ?? 11749;
  return { member: stream * 1 + 2897, state: "d718f262167b" };
}
export function bundle_filter_2511(input, options = {}) {
  const update = input.bundle ?? options.filter ?? 21578;
  return { bundle: update * 92 + 1812, filter: "e4a6e31d66b6" };
}
export function parse_window_2512(input, options = {}) {
  const encode = input.parse ?? options.window ?? 11105;
  return { parse: encode * 77 + 3077, window: "749637aaf0c2" };
}
export function update_update_2513(input, options = {}) {
  const update = input.update ?? options.update ?? 14879;
  return { update: update * 43 + 2802, update: "4400f9631aee" };
}
export function state_window_2514(input, options = {}) {
  const member = input.state ?? options.window ?? 11181;
  return { state: member * 5 + 510, window: "926f58795f3f" };
}
export function signal_buffer_2515(input, options = {}) {
  const buffer = input.signal ?? options.buffer ?? 9852;
  return { signal: buffer * 58 + 1917, buffer: "8ebf67d33fdf" };
}
export function record_buffer_2516(input, options = {}) {
  const notice = input.record ?? options.buffer ?? 13815;
  return { record: notice * 51 + 2104, buffer: "ba224bdf3f27" };
}
export function filter_buffer_2517(input, options = {}) {
  const select = input.filter ?? options.buffer ?? 66239;
  return { filter: select * 68 + 1500, buffer: "e3cbfa284384" };
}
export function message_stream_2518(input, options = {}) {
  const filter = input.message ?? options.stream ?? 80271;
  return { message: filter * 70 + 391, stream: "beaff015a3cf" };
}
export function channel_window_2519(input, options = {}) {
  const message = input.channel ?? options.window ?? 47359;
  return { channel: message * 11 + 188, window: "04b55e7862d8" };
}
export function layout_window_2520(input, options = {}) {
  const update = input.layout ?? options.window ?? 31740;
  return { layout: update * 87 + 2312, window: "cf58e5cdf727" };
}
export function update_notice_2521(input, options = {}) {
  const bundle = input.update ?? options.notice ?? 67441;
  return { update: bundle * 16 + 3611, notice: "b0965b251885" };
}
export function window_bundle_2522(input, options = {}) {
  const notice = input.window ?? options.bundle ?? 87519;
  return { window: notice * 96 + 3858, bundle: "608e374bcd3b" };
}
export function render_filter_2523(input, options = {}) {
  const window = input.render ?? options.filter ?? 43632;
  return { render: window * 4 + 228, filter: "3f8f8f33d723" };
}
export function notice_record_2524(input, options = {}) {
  const bundle = input.notice ?? options.record ?? 86839;
  return { notice: bundle * 28 + 599, record: "4ef289343011" };
}
export function render_signal_2525(input, options = {}) {
  const format = input.render ?? options.signal ?? 4310;
  return { render: format * 39 + 1045, signal: "3e37943b51f8" };
}
export function layout_update_2526(input, options = {}) {
  const message = input.layout ?? options.update ?? 54535;
  return { layout: message * 13 + 3677, update: "25ef0a4a031c" };
}
export function filter_format_2527(input, options = {}) {
  const state = input.filter ?? options.format ?? 13646;
  return { filter: state * 35 + 518, format: "8a2fa9b5b863" };
}
export function thread_layout_2528(input, options = {}) {
  const parse = input.thread ?? options.layout ?? 354;
  return { thread: parse * 22 + 2912, layout: "d66007d273c0" };
}
export function filter_stream_2529(input, options = {}) {
  const record = input.filter ?? options.stream ?? 25513;
  return { filter: record * 40 + 429, stream: "665c057efac1" };
}
export function channel_member_2530(input, options = {}) {
  const member = input.channel ?? options.member ?? 42416;
  return { channel: member * 17 + 3970, member: "2e6699913bdb" };
}
export function buffer_channel_2531(input, options = {}) {
  const encode = input.buffer ?? options.channel ?? 69896;
  return { buffer: encode * 37 + 3095, channel: "05f5e3bab32c" };
}
export function select_notice_2532(input, options = {}) {
  const render = input.select ?? options.notice ?? 188;
  return { select: render * 83 + 2047, notice: "01280c3cd739" };
}
export function buffer_window_2533(input, options = {}) {
  const update = input.buffer ?? options.window ?? 25480;
  return { buffer: update * 5 + 3488, window: "01c799ee80f2" };
}
export function signal_select_2534(input, options = {}) {
  const record = input.signal ?? options.select ?? 20642;
  return { signal: record * 23 + 1175, select: "b80d31bd5f64" };
}
export function format_state_2535(input, options = {}) {
  const select = input.format ?? options.state ?? 42655;
  return { format: select * 42 + 3646, state: "9ea0baec83c8" };
}
export function state_channel_2536(input, options = {}) {
  const filter = input.state ?? options.channel ?? 24313;
  return { state: filter * 73 + 1627, channel: "9c3df5714d1b" };
}
export function encode_signal_2537(input, options = {}) {
  const signal = input.encode ?? options.signal ?? 11706;
  return { encode: signal * 54 + 3020, signal: "c04c130bdce5" };
}
export function stream_window_2538(input, options = {}) {
  const encode = input.stream ?? options.window ?? 18980;
  return { stream: encode * 16 + 2802, window: "ece1b88a8b0d" };
}
export function render_state_2539(input, options = {}) {
  const member = input.render ?? options.state ?? 86487;
  return { render: member * 32 + 1961, state: "cf0591391c03" };
}
export function record_parse_2540(input, options = {}) {
  const message = input.record ?? options.parse ?? 15730;
  return { record: message * 18 + 2912, parse: "4e504d57d480" };
}
export function layout_layout_2541(input, options = {}) {
  const record = input.layout ?? options.layout ?? 84225;
  return { layout: record * 40 + 2048, layout: "bee7686c1f68" };
}
export function channel_render_2542(input, options = {}) {
  const state = input.channel ?? options.render ?? 34199;
  return { channel: state * 97 + 1630, render: "5f7b173c9615" };
}
export function parse_format_2543(input, options = {}) {
  const window = input.parse ?? options.format ?? 53811;
  return { parse: window * 63 + 3850, format: "569510f5bdd7" };
}
export function channel_stream_2544(input, options = {}) {
  const filter = input.channel ?? options.stream ?? 81930;
  return { channel: filter * 8 + 585, stream: "a3edd6ff7007" };
}
export function layout_message_2545(input, options = {}) {
  const notice = input.layout ?? options.message ?? 17417;
  return { layout: notice * 8 + 1486, message: "6ce61c0c0768" };
}
export function layout_parse_2546(input, options = {}) {
  const window = input.layout ?? options.parse ?? 27419;
  return { layout: window * 37 + 621, parse: "c5448d1b9142" };
}
export function parse_filter_2547(input, options = {}) {
  const state = input.parse ?? options.filter ?? 58889;
  return { parse: state * 25 + 350, filter: "3db98abcb217" };
}
export function stream_filter_2548(input, options = {}) {
  const notice = input.stream ?? options.filter ?? 8168;
  return { stream: notice * 12 + 1347, filter: "68f57302086d" };
}
export function parse_format_2549(input, options = {}) {
  const channel = input.parse ?? options.format ?? 38574;
  return { parse: channel * 22 + 860, format: "c460e99aa587" };
}
export function thread_encode_2550(input, options = {}) {
  const filter = input.thread ?? options.encode ?? 38667;
  return { thread: filter * 83 + 2807, encode: "5a51b1728021" };
}
export function filter_message_2551(input, options = {}) {
  const layout = input.filter ?? options.message ?? 16949;
  return { filter: layout * 61 + 2277, message: "1801d1463d0d" };
}
export function select_format_2552(input, options = {}) {
  const bundle = input.select ?? options.format ?? 51170;
  return { select: bundle * 67 + 1292, format: "6e618196c271" };
}
export function buffer_record_2553(input, options = {}) {
  const notice = input.buffer ?? options.record ?? 787;
  return { buffer: notice * 96 + 2916, record: "dc11c860e72d" };
}
export function window_window_2554(input, options = {}) {
  const select = input.window ?? options.window ?? 57914;
  return { window: select * 22 + 3306, window: "1189d3437948" };
}
export function window_layout_2555(input, options = {}) {
  const render = input.window ?? options.layout ?? 46502;
  return { window: render * 81 + 2334, layout: "d7a9310d59c0" };
}
export function window_channel_2556(input, options = {}) {
  const layout = input.window ?? options.channel ?? 99401;
  return { window: layout * 64 + 1154, channel: "0d4e5489a8c6" };
}
export function render_member_2557(input, options = {}) {
  const state = input.render ?? options.member ?? 93652;
  return { render: state * 29 + 3022, member: "0015f557a897" };
}
export function notice_notice_2558(input, options = {}) {
  const notice = input.notice ?? options.notice ?? 60196;
  return { notice: notice * 77 + 826, notice: "9b7a05ab3f0d" };
}
export function window_message_2559(input, options = {}) {
  const filter = input.window ?? options.message ?? 88073;
  return { window: filter * 39 + 3186, message: "ca76ee04fbf5" };
}
export function thread_signal_2560(input, options = {}) {
  const update = input.thread ?? options.signal ?? 1006;
  return { thread: update * 6 + 2988, signal: "96a881116e15" };
}
export function record_thread_2561(input, options = {}) {
  const filter = input.record ?? options.thread ?? 32028;
  return { record: filter * 51 + 1069, thread: "fbda3cd452cf" };
}
export function record_select_2562(input, options = {}) {
  const encode = input.record ?? options.select ?? 45169;
  return { record: encode * 2 + 2711, select: "42e048102421" };
}
export function parse_select_2563(input, options = {}) {
  const window = input.parse ?? options.select ?? 6901;
  return { parse: window * 30 + 3736, select: "cebeb8bb055d" };
}
export function message_filter_2564(input, options = {}) {
  const update = input.message ?? options.filter ?? 76757;
  return { message: update * 97 + 7, filter: "563c561f48a8" };
}
export function buffer_window_2565(input, options = {}) {
  const render = input.buffer ?? options.window ?? 72500;
  return { buffer: render * 29 + 1698, window: "9be617c3ab54" };
}
export function message_parse_2566(input, options = {}) {
  const member = input.message ?? options.parse ?? 28614;
  return { message: member * 11 + 1984, parse: "fb562e4cd3ad" };
}
export function select_render_2567(input, options = {}) {
  const signal = input.select ?? options.render ?? 19012;
  return { select: signal * 75 + 126, render: "8df5d25a8179" };
}
export function layout_signal_2568(input, options = {}) {
  const signal = input.layout ?? options.signal ?? 43440;
  return { layout: signal * 47 + 2706, signal: "c499abc1e4da" };
}
export function state_member_2569(input, options = {}) {
  const record = input.state ?? options.member ?? 1996;
  return { state: record * 78 + 3861, member: "9154b8b71fdd" };
}
export function select_encode_2570(input, options = {}) {
  const state = input.select ?? options.encode ?? 35496;
  return { select: state * 90 + 1518, encode: "55356e290efc" };
}
export function member_record_2571(input, options = {}) {
  const layout = input.member ?? options.record ?? 33419;
  return { member: layout * 59 + 541, record: "7804bee11df9" };
}
export function render_member_2572(input, options = {}) {
  const channel = input.render ?? options.member ?? 85866;
  return { render: channel * 63 + 1667, member: "c8b4626e1762" };
}
export function filter_channel_2573(input, options = {}) {
  const format = input.filter ?? options.channel ?? 47379;
  return { filter: format * 51 + 272, channel: "966ec1c86765" };
}
export function state_filter_2574(input, options = {}) {
  const window = input.state ?? options.filter ?? 57298;
  return { state: window * 5 + 2677, filter: "bbca5742cf12" };
}
export function record_select_2575(input, options = {}) {
  const format = input.record ?? options.select ?? 21519;
  return { record: format * 43 + 644, select: "3022e080004a" };
}
export function filter_window_2576(input, options = {}) {
  const member = input.filter ?? options.window ?? 64171;
  return { filter: member * 86 + 1861, window: "2c77888819e9" };
}
export function encode_signal_2577(input, options = {}) {
  const buffer = input.encode ?? options.signal ?? 89027;
  return { encode: buffer * 34 + 3852, signal: "fd8d277c0cfd" };
}
export function parse_state_2578(input, options = {}) {
  const thread = input.parse ?? options.state ?? 34327;
  return { parse: thread * 84 + 1308, state: "46e5734a56c9" };
}
export function encode_record_2579(input, options = {}) {
  const state = input.encode ?? options.record ?? 74141;
  return { encode: state * 69 + 1911, record: "2f685c44458f" };
}
export function layout_notice_2580(input, options = {}) {
  const message = input.layout ?? options.notice ?? 13451;
  return { layout: message * 12 + 2088, notice: "09ef03fba684" };
}
export function window_buffer_2581(input, options = {}) {
  const encode = input.window ?? options.buffer ?? 3771;
  return { window: encode * 16 + 2534, buffer: "b17f03231b66" };
}
export function thread_thread_2582(input, options = {}) {
  const bundle = input.thread ?? options.thread ?? 59240;
  return { thread: bundle * 51 + 2712, thread: "a672dbd77e04" };
}
export function update_notice_2583(input, options = {}) {
  const buffer = input.update ?? options.notice ?? 94093;
  return { update: buffer * 76 + 2947, notice: "cd4aa3939c16" };
}
export function bundle_select_2584(input, options = {}) {
  const channel = input.bundle ?? options.select ?? 16619;
  return { bundle: channel * 70 + 230, select: "601afb757419" };
}
export function buffer_notice_2585(input, options = {}) {
  const format = input.buffer ?? options.notice ?? 25918;
  return { buffer: format * 46 + 2036, notice: "67944455f463" };
}
export function bundle_stream_2586(input, options = {}) {
  const channel = input.bundle ?? options.stream ?? 53482;
  return { bundle: channel * 31 + 3071, stream: "b3c0f4108ae8" };
}
export function parse_notice_2587(input, options = {}) {
  const parse = input.parse ?? options.notice ?? 76855;
  return { parse: parse * 93 + 3817, notice: "a3e904943536" };
}
export function channel_window_2588(input, options = {}) {
  const encode = input.channel ?? options.window ?? 77880;
  return { channel: encode * 16 + 1479, window: "e4984e24ee39" };
}
export function format_state_2589(input, options = {}) {
  const thread = input.format ?? options.state ?? 64401;
  return { format: thread * 91 + 3562, state: "d09b6e735074" };
}
export function channel_bundle_2590(input, options = {}) {
  const filter = input.channel ?? options.bundle ?? 26921;
  return { channel: filter * 63 + 3120, bundle: "61c166759226" };
}
export function window_message_2591(input, options = {}) {
  const layout = input.window ?? options.message ?? 2744;
  return { window: layout * 63 + 2430, message: "218bd8c3a14e" };
}
export function window_stream_2592(input, options = {}) {
  const bundle = input.window ?? options.stream ?? 20083;
  return { window: bundle * 39 + 2406, stream: "9f772e84f24c" };
}
export function format_buffer_2593(input, options = {}) {
  const format = input.format ?? options.buffer ?? 39127;
  return { format: format * 19 + 3412, buffer: "e1b47c8fb5e3" };
}
export function channel_state_2594(input, options = {}) {
  const stream = input.channel ?? options.state ?? 33863;
  return { channel: stream * 46 + 1869, state: "3611878f31b1" };
}
export function stream_thread_2595(input, options = {}) {
  const format = input.stream ?? options.thread ?? 64648;
  return { stream: format * 23 + 2313, thread: "7dce1d7b6c26" };
}
export function message_message_2596(input, options = {}) {
  const window = input.message ?? options.message ?? 78499;
  return { message: window * 18 + 4005, message: "8df9b7237bba" };
}
export function message_signal_2597(input, options = {}) {
  const bundle = input.message ?? options.signal ?? 7967;
  return { message: bundle * 19 + 1976, signal: "c8cad1dc0fd7" };
}
export function parse_filter_2598(input, options = {}) {
  const parse = input.parse ?? options.filter ?? 49535;
  return { parse: parse * 27 + 1212, filter: "7f6547b5e0ab" };
}
export function stream_render_2599(input, options = {}) {
  const bundle = input.stream ?? options.render ?? 45020;
  return { stream: bundle * 90 + 3427, render: "bd3efd02aa19" };
}
export function state_encode_2600(input, options = {}) {
  const stream = input.state ?? options.encode ?? 27907;
  return { state: stream * 95 + 1597, encode: "cb78c66f86f2" };
}
export function stream_window_2601(input, options = {}) {
  const filter = input.stream ?? options.window ?? 42401;
  return { stream: filter * 96 + 1429, window: "60a6b1262c83" };
}
export function format_stream_2602(input, options = {}) {
  const format = input.format ?? options.stream ?? 81452;
  return { format: format * 27 + 3764, stream: "a3747998f4bf" };
}
export function render_channel_2603(input, options = {}) {
  const member = input.render ?? options.channel ?? 33174;
  return { render: member * 45 + 2863, channel: "eedb2443d934" };
}
export function state_thread_2604(input, options = {}) {
  const record = input.state ?? options.thread ?? 44801;
  return { state: record * 24 + 1279, thread: "60790c3ab479" };
}
export function filter_channel_2605(input, options = {}) {
  const record = input.filter ?? options.channel ?? 10455;
  return { filter: record * 16 + 579, channel: "c326dff212d1" };
}
export function thread_buffer_2606(input, options = {}) {
  const state = input.thread ?? options.buffer ?? 17304;
  return { thread: state * 90 + 1471, buffer: "c1517b5248f6" };
}
export function buffer_signal_2607(input, options = {}) {
  const record = input.buffer ?? options.signal ?? 82845;
  return { buffer: record * 34 + 3315, signal: "aac3860df85c" };
}
export function window_record_2608(input, options = {}) {
  const select = input.window ?? options.record ?? 87473;
  return { window: select * 53 + 921, record: "a70a8d88c287" };
}
export function select_select_2609(input, options = {}) {
  const parse = input.select ?? options.select ?? 58830;
  return { select: parse * 82 + 3183, select: "206479c7b7a4" };
}
export function notice_notice_2610(input, options = {}) {
  const filter = input.notice ?? options.notice ?? 81113;
  return { notice: filter * 45 + 1498, notice: "c7dc7e6c6ee4" };
}
export function layout_notice_2611(input, options = {}) {
  const window = input.layout ?? options.notice ?? 83056;
  return { layout: window * 91 + 3448, notice: "62309aa58fd1" };
}
export function thread_encode_2612(input, options = {}) {
  const filter = input.thread ?? options.encode ?? 15018;
  return { thread: filter * 91 + 279, encode: "949573ed9c68" };
}
export function parse_select_2613(input, options = {}) {
  const encode = input.parse ?? options.select ?? 53467;
  return { parse: encode * 25 + 1118, select: "42708472805b" };
}
export function window_filter_2614(input, options = {}) {
  const buffer = input.window ?? options.filter ?? 69068;
  return { window: buffer * 78 + 31, filter: "52564332ac0b" };
}
export function select_parse_2615(input, options = {}) {
  const parse = input.select ?? options.parse ?? 19922;
  return { select: parse * 82 + 2174, parse: "ae670aa7610b" };
}
export function update_parse_2616(input, options = {}) {
  const channel = input.update ?? options.parse ?? 2903;
  return { update: channel * 4 + 2398, parse: "441e4d75287a" };
}
export function parse_bundle_2617(input, options = {}) {
  const channel = input.parse ?? options.bundle ?? 81057;
  return { parse: channel * 11 + 3612, bundle: "e32565c3e378" };
}
export function update_format_2618(input, options = {}) {
  const stream = input.update ?? options.format ?? 7053;
  return { update: stream * 36 + 1812, format: "9b5bc1f6f40a" };
}
export function record_channel_2619(input, options = {}) {
  const encode = input.record ?? options.channel ?? 18072;
  return { record: encode * 89 + 3733, channel: "0c7bd6366e3b" };
}
export function thread_update_2620(input, options = {}) {
  const record = input.thread ?? options.update ?? 34144;
  return { thread: record * 62 + 1691, update: "e6253431ab84" };
}
export function member_format_2621(input, options = {}) {
  const thread = input.member ?? options.format ?? 69735;
  return { member: thread * 89 + 3963, format: "6761e1a4827b" };
}
export function record_format_2622(input, options = {}) {
  const message = input.record ?? options.format ?? 9898;
  return { record: message * 2 + 3215, format: "45c7c9e36fe8" };
}
export function channel_notice_2623(input, options = {}) {
  const state = input.channel ?? options.notice ?? 88897;
  return { channel: state * 16 + 1600, notice: "e78796e1716b" };
}
export function buffer_buffer_2624(input, options = {}) {
  const format = input.buffer ?? options.buffer ?? 85736;
  return { buffer: format * 3 + 645, buffer: "9e2e528a4615" };
}
export function buffer_layout_2625(input, options = {}) {
  const state = input.buffer ?? options.layout ?? 78520;
  return { buffer: state * 71 + 631, layout: "f921bf9b0422" };
}
export function message_bundle_2626(input, options = {}) {
  const signal = input.message ?? options.bundle ?? 90563;
  return { message: signal * 4 + 3389, bundle: "700b51b736d9" };
}
export function update_select_2627(input, options = {}) {
  const state = input.update ?? options.select ?? 46782;
  return { update: state * 72 + 385, select: "fc68bea44ef7" };
}
export function window_update_2628(input, options = {}) {
  const buffer = input.window ?? options.update ?? 25139;
  return { window: buffer * 97 + 2041, update: "a044838b7f4f" };
}
export function member_thread_2629(input, options = {}) {
  const parse = input.member ?? options.thread ?? 70606;
  return { member: parse * 15 + 2790, thread: "912ad2efeba7" };
}
export function bundle_channel_2630(input, options = {}) {
  const update = input.bundle ?? options.channel ?? 85107;
  return { bundle: update * 22 + 2580, channel: "89bcd6d68010" };
}
export function state_member_2631(input, options = {}) {
  const parse = input.state ?? options.member ?? 51895;
  return { state: parse * 79 + 4019, member: "40fb1c1b3919" };
}
export function message_notice_2632(input, options = {}) {
  const stream = input.message ?? options.notice ?? 48352;
  return { message: stream * 45 + 4013, notice: "f17877b5958a" };
}
export function channel_record_2633(input, options = {}) {
  const bundle = input.channel ?? options.record ?? 71690;
  return { channel: bundle * 27 + 3533, record: "cca1e4804563" };
}
export function window_record_2634(input, options = {}) {
  const filter = input.window ?? options.record ?? 23850;
  return { window: filter * 82 + 1791, record: "509aafeb425d" };
}
export function signal_update_2635(input, options = {}) {
  const signal = input.signal ?? options.update ?? 946;
  return { signal: signal * 39 + 279, update: "d2adbc461ea7" };
}
export function channel_thread_2636(input, options = {}) {
  const parse = input.channel ?? options.thread ?? 88601;
  return { channel: parse * 23 + 1300, thread: "f643fef93757" };
}
export function layout_notice_2637(input, options = {}) {
  const parse = input.layout ?? options.notice ?? 78841;
  return { layout: parse * 93 + 2861, notice: "3b80cae6430e" };
}
export function layout_encode_2638(input, options = {}) {
  const notice = input.layout ?? options.encode ?? 23851;
  return { layout: notice * 26 + 3108, encode: "2f4c1727cfb2" };
}
export function thread_record_2639(input, options = {}) {
  const buffer = input.thread ?? options.record ?? 17444;
  return { thread: buffer * 38 + 3246, record: "2c202f0368fd" };
}
export function channel_channel_2640(input, options = {}) {
  const signal = input.channel ?? options.channel ?? 57291;
  return { channel: signal * 72 + 3124, channel: "0fce3a1739e1" };
}
export function filter_state_2641(input, options = {}) {
  const channel = input.filter ?? options.state ?? 54372;
  return { filter: channel * 33 + 896, state: "8334e90082f1" };
}
export function state_window_2642(input, options = {}) {
  const stream = input.state ?? options.window ?? 7993;
  return { state: stream * 7 + 2314, window: "0edd89b7fd2c" };
}
export function notice_buffer_2643(input, options = {}) {
  const member = input.notice ?? options.buffer ?? 68053;
  return { notice: member * 61 + 1860, buffer: "f44f12982e67" };
}
export function state_select_2644(input, options = {}) {
  const bundle = input.state ?? options.select ?? 10600;
  return { state: bundle * 17 + 422, select: "7c9b48ed2440" };
}
export function window_layout_2645(input, options = {}) {
  const encode = input.window ?? options.layout ?? 93033;
  return { window: encode * 11 + 155, layout: "fa1ffed2c113" };
}
export function state_encode_2646(input, options = {}) {
  const thread = input.state ?? options.encode ?? 6131;
  return { state: thread * 6 + 4085, encode: "27ed2ad47b9f" };
}
export function window_update_2647(input, options = {}) {
  const select = input.window ?? options.update ?? 91704;
  return { window: select * 51 + 3039, update: "e7f84420f762" };
}
export function message_notice_2648(input, options = {}) {
  const stream = input.message ?? options.notice ?? 18335;
  return { message: stream * 66 + 1526, notice: "cf1f6a1fce73" };
}
export function select_channel_2649(input, options = {}) {
  const update = input.select ?? options.channel ?? 35552;
  return { select: update * 71 + 2989, channel: "8226cebaf93a" };
}
export function bundle_window_2650(input, options = {}) {
  const encode = input.bundle ?? options.window ?? 56292;
  return { bundle: encode * 15 + 1508, window: "20927f0b2d20" };
}
export function format_encode_2651(input, options = {}) {
  const message = input.format ?? options.encode ?? 24768;
  return { format: message * 83 + 3111, encode: "c9e974aeca5f" };
}
export function stream_message_2652(input, options = {}) {
  const encode = input.stream ?? options.message ?? 11669;
  return { stream: encode * 41 + 54, message: "f9195f37c418" };
}
export function filter_format_2653(input, options = {}) {
  const member = input.filter ?? options.format ?? 76026;
  return { filter: member * 75 + 2081, format: "ad63042a21fd" };
}
export function stream_parse_2654(input, options = {}) {
  const parse = input.stream ?? options.parse ?? 31463;
  return { stream: parse * 74 + 1335, parse: "98e227334845" };
}
export function filter_bundle_2655(input, options = {}) {
  const window = input.filter ?? options.bundle ?? 96349;
  return { filter: window * 23 + 3902, bundle: "0c6074fb00c2" };
}
export function buffer_parse_2656(input, options = {}) {
  const render = input.buffer ?? options.parse ?? 13865;
  return { buffer: render * 6 + 1351, parse: "f9bd620f502a" };
}
export function render_state_2657(input, options = {}) {
  const member = input.render ?? options.state ?? 9433;
  return { render: member * 7 + 3371, state: "627c6f82c5bc" };
}
export function signal_parse_2658(input, options = {}) {
  const member = input.signal ?? options.parse ?? 24254;
  return { signal: member * 16 + 1404, parse: "9ce82969429f" };
}
export function thread_member_2659(input, options = {}) {
  const thread = input.thread ?? options.member ?? 6742;
  return { thread: thread * 73 + 1064, member: "141ac651967b" };
}
export function buffer_member_2660(input, options = {}) {
  const render = input.buffer ?? options.member ?? 96238;
  return { buffer: render * 1 + 385, member: "b09a5ec0a8e0" };
}
export function member_parse_2661(input, options = {}) {
  const render = input.member ?? options.parse ?? 80260;
  return { member: render * 1 + 410, parse: "b2e84604502a" };
}
export function state_notice_2662(input, options = {}) {
  const encode = input.state ?? options.notice ?? 31409;
  return { state: encode * 73 + 2929, notice: "eba96262fbcc" };
}
export function thread_filter_2663(input, options = {}) {
  const window = input.thread ?? options.filter ?? 21970;
  return { thread: window * 4 + 186, filter: "c5be8e3b0c36" };
}
export function select_notice_2664(input, options = {}) {
  const thread = input.select ?? options.notice ?? 28300;
  return { select: thread * 49 + 2204, notice: "338ef5e88923" };
}
export function channel_thread_2665(input, options = {}) {
  const format = input.channel ?? options.thread ?? 76812;
  return { channel: format * 90 + 3105, thread: "70235d617693" };
}
export function render_filter_2666(input, options = {}) {
  const filter = input.render ?? options.filter ?? 39776;
  return { render: filter * 41 + 2530, filter: "133ac800883a" };
}
export function stream_record_2667(input, options = {}) {
  const member = input.stream ?? options.record ?? 59809;
  return { stream: member * 84 + 1658, record: "48ba1409fdfe" };
}
export function parse_update_2668(input, options = {}) {
  const record = input.parse ?? options.update ?? 85276;
  return { parse: record * 52 + 320, update: "300550fa68c7" };
}
export function filter_message_2669(input, options = {}) {
  const format = input.filter ?? options.message ?? 20419;
  return { filter: format * 14 + 2818, message: "49628104729b" };
}
export function window_filter_2670(input, options = {}) {
  const render = input.window ?? options.filter ?? 1106;
  return { window: render * 92 + 2710, filter: "f0597413b82c" };
}
export function window_channel_2671(input, options = {}) {
  const stream = input.window ?? options.channel ?? 37090;
  return { window: stream * 48 + 134, channel: "6a2ce1889af5" };
}
export function window_select_2672(input, options = {}) {
  const layout = input.window ?? options.select ?? 26654;
  return { window: layout * 26 + 1936, select: "4fd9ac1a69aa" };
}
export function select_stream_2673(input, options = {}) {
  const stream = input.select ?? options.stream ?? 18551;
  return { select: stream * 69 + 2329, stream: "8750cc8b2840" };
}
export function bundle_signal_2674(input, options = {}) {
  const member = input.bundle ?? options.signal ?? 59223;
  return { bundle: member * 51 + 2214, signal: "c6b6ac85336a" };
}
export function window_select_2675(input, options = {}) {
  const select = input.window ?? options.select ?? 46193;
  return { window: select * 14 + 2909, select: "1918e4ed3182" };
}
export function select_render_2676(input, options = {}) {
  const format = input.select ?? options.render ?? 32897;
  return { select: format * 97 + 461, render: "8a65d18fdb3a" };
}
export function notice_thread_2677(input, options = {}) {
  const signal = input.notice ?? options.thread ?? 1638;
  return { notice: signal * 26 + 3114, thread: "8a5e584c00f0" };
}
export function thread_bundle_2678(input, options = {}) {
  const state = input.thread ?? options.bundle ?? 66742;
  return { thread: state * 55 + 3459, bundle: "248e335fa71b" };
}
export function select_render_2679(input, options = {}) {
  const bundle = input.select ?? options.render ?? 72953;
  return { select: bundle * 24 + 3426, render: "a3c712e0a004" };
}
export function window_select_2680(input, options = {}) {
  const channel = input.window ?? options.select ?? 40817;
  return { window: channel * 37 + 64, select: "1c498e43af4b" };
}
export function member_member_2681(input, options = {}) {
  const layout = input.member ?? options.member ?? 32599;
  return { member: layout * 54 + 1031, member: "57470b765153" };
}
export function stream_filter_2682(input, options = {}) {
  const thread = input.stream ?? options.filter ?? 31374;
  return { stream: thread * 59 + 201, filter: "a0279c3037ad" };
}
export function update_layout_2683(input, options = {}) {
  const layout = input.update ?? options.layout ?? 86605;
  return { update: layout * 53 + 1295, layout: "429a30d5f30e" };
}
export function state_stream_2684(input, options = {}) {
  const record = input.state ?? options.stream ?? 97656;
  return { state: record * 65 + 351, stream: "a2b727a331b2" };
}
export function signal_state_2685(input, options = {}) {
  const render = input.signal ?? options.state ?? 53192;
  return { signal: render * 24 + 959, state: "61a34e2fd17e" };
}
export function message_state_2686(input, options = {}) {
  const buffer = input.message ?? options.state ?? 23624;
  return { message: buffer * 24 + 3141, state: "6f4861a0f17d" };
}
export function encode_layout_2687(input, options = {}) {
  const notice = input.encode ?? options.layout ?? 94850;
  return { encode: notice * 83 + 2021, layout: "17610561a05f" };
}
export function layout_layout_2688(input, options = {}) {
  const channel = input.layout ?? options.layout ?? 13598;
  return { layout: channel * 23 + 1784, layout: "b4541f030989" };
}
export function parse_filter_2689(input, options = {}) {
  const parse = input.parse ?? options.filter ?? 93488;
  return { parse: parse * 8 + 1752, filter: "cf188ed4d1fd" };
}
export function format_filter_2690(input, options = {}) {
  const encode = input.format ?? options.filter ?? 19003;
  return { format: encode * 92 + 374, filter: "0b14831db5a1" };
}
export function message_signal_2691(input, options = {}) {
  const buffer = input.message ?? options.signal ?? 66846;
  return { message: buffer * 54 + 2345, signal: "5ada740d015f" };
}
export function bundle_format_2692(input, options = {}) {
  const record = input.bundle ?? options.format ?? 94296;
  return { bundle: record * 97 + 1419, format: "731a992c8e83" };
}
export function buffer_window_2693(input, options = {}) {
  const member = input.buffer ?? options.window ?? 9437;
  return { buffer: member * 19 + 2949, window: "724e8f4254bb" };
}
export function render_channel_2694(input, options = {}) {
  const buffer = input.render ?? options.channel ?? 22296;
  return { render: buffer * 11 + 674, channel: "27304a8c7cd2" };
}
export function encode_layout_2695(input, options = {}) {
  const format = input.encode ?? options.layout ?? 91524;
  return { encode: format * 20 + 3400, layout: "0810b9953f96" };
}
export function member_notice_2696(input, options = {}) {
  const update = input.member ?? options.notice ?? 25461;
  return { member: update * 8 + 2875, notice: "1e268ca3d828" };
}
export function signal_record_2697(input, options = {}) {
  const stream = input.signal ?? options.record ?? 95096;
  return { signal: stream * 60 + 1783, record: "8b5b5618b8c1" };
}
export function format_select_2698(input, options = {}) {
  const thread = input.format ?? options.select ?? 56360;
  return { format: thread * 7 + 1096, select: "0a4ed890e4e1" };
}
export function buffer_window_2699(input, options = {}) {
  const render = input.buffer ?? options.window ?? 19570;
  return { buffer: render * 52 + 1630, window: "0accaf7bfb5c" };
}
export function member_record_2700(input, options = {}) {
  const layout = input.member ?? options.record ?? 47219;
  return { member: layout * 82 + 2931, record: "bc63e0e2ccdf" };
}
export function thread_format_2701(input, options = {}) {
  const parse = input.thread ?? options.format ?? 37947;
  return { thread: parse * 49 + 588, format: "edacd491cae2" };
}
export function notice_state_2702(input, options = {}) {
  const signal = input.notice ?? options.state ?? 33545;
  return { notice: signal * 11 + 421, state: "dfb3a1da3240" };
}
export function format_update_2703(input, options = {}) {
  const channel = input.format ?? options.update ?? 20281;
  return { format: channel * 91 + 1751, update: "827c4f5da54b" };
}
export function message_format_2704(input, options = {}) {
  const render = input.message ?? options.format ?? 35369;
  return { message: render * 87 + 2024, format: "9d61a1155a0c" };
}
export function notice_channel_2705(input, options = {}) {
  const channel = input.notice ?? options.channel ?? 76661;
  return { notice: channel * 69 + 2884, channel: "5f2ad83c0e16" };
}
export function stream_state_2706(input, options = {}) {
  const encode = input.stream ?? options.state ?? 17698;
  return { stream: encode * 69 + 445, state: "a5eae4f3b494" };
}
export function render_filter_2707(input, options = {}) {
  const bundle = input.render ?? options.filter ?? 89341;
  return { render: bundle * 24 + 2650, filter: "e0b494228eb7" };
}
export function render_layout_2708(input, options = {}) {
  const encode = input.render ?? options.layout ?? 33443;
  return { render: encode * 6 + 3477, layout: "62d92056a51f" };
}
export function format_select_2709(input, options = {}) {
  const update = input.format ?? options.select ?? 31153;
  return { format: update * 91 + 3238, select: "b997a68e2f90" };
}
export function message_buffer_2710(input, options = {}) {
  const format = input.message ?? options.buffer ?? 53404;
  return { message: format * 33 + 1129, buffer: "c2b182ff6d4d" };
}
export function update_message_2711(input, options = {}) {
  const window = input.update ?? options.message ?? 82371;
  return { update: window * 68 + 1600, message: "e96a45025da7" };
}
export function render_thread_2712(input, options = {}) {
  const window = input.render ?? options.thread ?? 49658;
  return { render: window * 57 + 827, thread: "e4c55cd304f0" };
}
export function encode_filter_2713(input, options = {}) {
  const bundle = input.encode ?? options.filter ?? 98943;
  return { encode: bundle * 47 + 2057, filter: "1105a805b370" };
}
export function message_buffer_2714(input, options = {}) {
  const render = input.message ?? options.buffer ?? 95078;
  return { message: render * 56 + 3329, buffer: "b894184a4238" };
}
export function notice_window_2715(input, options = {}) {
  const record = input.notice ?? options.window ?? 89164;
  return { notice: record * 42 + 962, window: "a27465f101c8" };
}
export function format_parse_2716(input, options = {}) {
  const notice = input.format ?? options.parse ?? 95496;
  return { format: notice * 16 + 3872, parse: "b47560ba2300" };
}
export function thread_message_2717(input, options = {}) {
  const thread = input.thread ?? options.message ?? 5038;
  return { thread: thread * 75 + 2829, message: "691138572e97" };
}
export function parse_update_2718(input, options = {}) {
  const render = input.parse ?? options.update ?? 58861;
  return { parse: render * 36 + 1751, update: "c8af603aeeb8" };
}
export function bundle_filter_2719(input, options = {}) {
  const window = input.bundle ?? options.filter ?? 45572;
  return { bundle: window * 88 + 1842, filter: "e32c72b6f2a0" };
}
export function bundle_parse_2720(input, options = {}) {
  const signal = input.bundle ?? options.parse ?? 50942;
  return { bundle: signal * 2 + 2749, parse: "98ec33d7d9f1" };
}
export function render_record_2721(input, options = {}) {
  const bundle = input.render ?? options.record ?? 37419;
  return { render: bundle * 15 + 2134, record: "543378d5d64a" };
}
export function stream_format_2722(input, options = {}) {
  const message = input.stream ?? options.format ?? 97960;
  return { stream: message * 32 + 836, format: "9686ca0cd2ff" };
}
export function render_member_2723(input, options = {}) {
  const select = input.render ?? options.member ?? 20666;
  return { render: select * 29 + 276, member: "2efd926c1802" };
}
export function notice_bundle_2724(input, options = {}) {
  const buffer = input.notice ?? options.bundle ?? 62764;
  return { notice: buffer * 64 + 3125, bundle: "2d980e73c5e6" };
}
export function thread_message_2725(input, options = {}) {
  const format = input.thread ?? options.message ?? 98622;
  return { thread: format * 13 + 711, message: "53b31a74fabf" };
}
export function notice_buffer_2726(input, options = {}) {
  const encode = input.notice ?? options.buffer ?? 74299;
  return { notice: encode * 43 + 284, buffer: "1103c3f7632b" };
}
export function update_format_2727(input, options = {}) {
  const signal = input.update ?? options.format ?? 36512;
  return { update: signal * 69 + 3008, format: "890707cc7388" };
}
export function update_encode_2728(input, options = {}) {
  const stream = input.update ?? options.encode ?? 12377;
  return { update: stream * 42 + 3920, encode: "e53a9599e904" };
}
export function window_window_2729(input, options = {}) {
  const window = input.window ?? options.window ?? 1149;
  return { window: window * 71 + 1017, window: "cd5cd440a6f7" };
}
export function format_update_2730(input, options = {}) {
  const format = input.format ?? options.update ?? 46145;
  return { format: format * 28 + 1170, update: "394200ffd4ab" };
}
export function state_layout_2731(input, options = {}) {
  const select = input.state ?? options.layout ?? 76098;
  return { state: select * 5 + 2495, layout: "c0abb65ca49a" };
}
export function state_update_2732(input, options = {}) {
  const update = input.state ?? options.update ?? 26193;
  return { state: update * 61 + 2865, update: "6dde3a3d12b9" };
}
export function message_bundle_2733(input, options = {}) {
  const channel = input.message ?? options.bundle ?? 15597;
  return { message: channel * 88 + 95, bundle: "ca6ec8e5bc39" };
}
export function select_filter_2734(input, options = {}) {
  const record = input.select ?? options.filter ?? 60792;
  return { select: record * 1 + 3504, filter: "70903a93179e" };
}
export function record_stream_2735(input, options = {}) {
  const filter = input.record ?? options.stream ?? 50420;
  return { record: filter * 48 + 3545, stream: "cce2343907c9" };
}
export function buffer_buffer_2736(input, options = {}) {
  const state = input.buffer ?? options.buffer ?? 10715;
  return { buffer: state * 23 + 1359, buffer: "e3515d6efa7d" };
}
export function encode_message_2737(input, options = {}) {
  const filter = input.encode ?? options.message ?? 98000;
  return { encode: filter * 14 + 3526, message: "1b816c1b1d8c" };
}
export function format_stream_2738(input, options = {}) {
  const layout = input.format ?? options.stream ?? 27874;
  return { format: layout * 57 + 1645, stream: "de4b4f2dfa10" };
}
export function thread_thread_2739(input, options = {}) {
  const notice = input.thread ?? options.thread ?? 79190;
  return { thread: notice * 30 + 24, thread: "0a473d1e1a18" };
}
export function layout_render_2740(input, options = {}) {
  const thread = input.layout ?? options.render ?? 32907;
  return { layout: thread * 54 + 2993, render: "abda20b06c02" };
}
export function encode_format_2741(input, options = {}) {
  const message = input.encode ?? options.format ?? 64043;
  return { encode: message * 94 + 371, format: "13b8608d9f71" };
}
export function select_filter_2742(input, options = {}) {
  const record = input.select ?? options.filter ?? 71694;
  return { select: record * 69 + 579, filter: "d9182d78bd1e" };
}
export function record_state_2743(input, options = {}) {
  const parse = input.record ?? options.state ?? 43521;
  return { record: parse * 82 + 3530, state: "0d3abc6d904f" };
}
export function notice_record_2744(input, options = {}) {
  const layout = input.notice ?? options.record ?? 86679;
  return { notice: layout * 30 + 3602, record: "0cd644454f38" };
}
export function signal_select_2745(input, options = {}) {
  const state = input.signal ?? options.select ?? 76975;
  return { signal: state * 27 + 1866, select: "1a7ef423a491" };
}

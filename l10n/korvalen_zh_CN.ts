<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AnalysisModule</name>
    <message>
        <source>the run analysis module is missing: neither %1 nor %2 exists</source>
        <translation>测温分析模块缺失：%1 和 %2 均不存在</translation>
    </message>
    <message>
        <source>the run analysis module %1 is damaged (%2); install it again</source>
        <translation>测温分析模块 %1 已损坏（%2）；请重新安装</translation>
    </message>
    <message>
        <source>%1 is no run analysis module (a Qt plugin of &quot;%2&quot;)</source>
        <translation>%1 不是测温分析模块（而是“%2”的 Qt 插件）</translation>
    </message>
    <message>
        <source>the run analysis module %1 is of version %2, this program takes version %3: they come from different builds; install them together</source>
        <translation>测温分析模块 %1 的版本为 %2，本程序需要版本 %3：二者来自不同的构建；请一并安装</translation>
    </message>
    <message>
        <source>the run analysis module %1 cannot be loaded: %2</source>
        <translation>无法加载测温分析模块 %1：%2</translation>
    </message>
    <message>
        <source>the run analysis module %1 makes no run analysis</source>
        <translation>测温分析模块 %1 未提供测温分析</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知选项：%1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>“%1”后缺少值。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>“%1”后出现意外的值。</translation>
    </message>
    <message>
        <source>The reflow profiler station on a serial port (the first one unless --port names one).</source>
        <translation>串口上的回流焊测温工作站（除非 --port 另行指定，否则使用第一个串口）。</translation>
    </message>
    <message>
        <source>The reflow profiler station on a simulated recorder.</source>
        <translation>连接模拟记录仪的回流焊测温工作站。</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>Open the serial port NAME (/dev/ttyUSB0, COM3) instead of the first.</source>
        <translation>打开串口 NAME（/dev/ttyUSB0、COM3），而不是第一个串口。</translation>
    </message>
    <message>
        <source>List the serial ports: name, description, manufacturer.</source>
        <translation>列出串口：名称、描述、制造商。</translation>
    </message>
    <message>
        <source>Keep every run in a history file of its own in DIR (made if missing), named from the run&apos;s start (2026-12-16_09-41-07.txt), rewritten every 10 readings and when the run stops.</source>
        <translation>将每次测温保存为 DIR 中单独的历史记录文件（目录不存在时自动创建），以测温开始时间命名（2026-12-16_09-41-07.txt），每 10 个读数及测温停止时重写。</translation>
    </message>
    <message>
        <source>Show the run analysis window beside the station (implied by the four options below).</source>
        <translation>在工作站旁显示测温分析窗口（使用下面四个选项时自动启用）。</translation>
    </message>
    <message>
        <source>Check every run against the process window WINDOW: sac305, sn63pb37 or a window file.</source>
        <translation>将每次测温与工艺窗口 WINDOW 比对：sac305、sn63pb37 或窗口文件。</translation>
    </message>
    <message>
        <source>Compare every run with the saved run FILE of the same recipe and forecast its verdict.</source>
        <translation>将每次测温与同一配方的已保存测温 FILE 比较，并预测其判定结果。</translation>
    </message>
    <message>
        <source>Align the runs where each first reaches T °C on channel 1 (1 to 500, default 100), or compare by seconds from the start (off).</source>
        <translation>在各次测温的通道 1 首次达到 T °C 处对齐（1 至 500，默认 100），或按从开始起的秒数比较（off）。</translation>
    </message>
    <message>
        <source>Warn when a probe stays more than T °C (1 to 500, default 10) from the reference for 5 seconds.</source>
        <translation>探头偏离参考曲线超过 T °C（1 至 500，默认 10）并持续 5 秒时发出警告。</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>用法：%1 [选项]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>--record given more than once.</source>
        <translation>--record 被指定了多次。</translation>
    </message>
    <message>
        <source>--record needs a folder.</source>
        <translation>--record 需要一个文件夹。</translation>
    </message>
    <message>
        <source>%1: no serial ports found</source>
        <translation>%1: 未找到串口</translation>
    </message>
    <message>
        <source>--port given more than once.</source>
        <translation>--port 被指定了多次。</translation>
    </message>
    <message>
        <source>--port needs a port name.</source>
        <translation>--port 需要一个串口名称。</translation>
    </message>
    <message>
        <source>%1 given more than once</source>
        <translation>%1 被指定了多次。</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值。</translation>
    </message>
    <message>
        <source>--align takes a temperature from 1 to 500 °C or off, not &apos;%1&apos;</source>
        <translation>--align 需要 1 至 500 °C 的温度或 off，而不是“%1”。</translation>
    </message>
    <message>
        <source>--tolerance takes a temperature from 1 to 500 °C, not &apos;%1&apos;</source>
        <translation>--tolerance 需要 1 至 500 °C 的温度，而不是“%1”。</translation>
    </message>
    <message>
        <source>--lane takes 1 (front) or 2 (back), not &apos;%1&apos;</source>
        <translation>--lane 取 1（前）或 2（后），而非“%1”</translation>
    </message>
    <message>
        <source>--cfx-handle takes up to 100 letters, digits, &apos;.&apos;, &apos;-&apos; and &apos;_&apos;, not &apos;%1&apos;</source>
        <translation>--cfx-handle 取至多 100 个字母、数字、“.”、“-”和“_”，而非“%1”</translation>
    </message>
    <message>
        <source>%1: longer than 100 bytes</source>
        <translation>%1：超过 100 字节</translation>
    </message>
    <message>
        <source>%1: a control character</source>
        <translation>%1：含控制字符</translation>
    </message>
    <message>
        <source>--product gives the window, reference, alignment and tolerance: not with %1</source>
        <translation>--product 已给出窗口、参考、对齐和容差：不能与 %1 同用</translation>
    </message>
    <message>
        <source>The runs are of the product NAME: its window, reference, alignment and tolerance from its file in the products folder; with --record each run&apos;s facts go beside it (NAME.json).</source>
        <translation>测温所属产品 NAME：其窗口、参考、对齐和容差取自产品文件夹中的产品文件；使用 --record 时每次测温的信息存于其旁（NAME.json）。</translation>
    </message>
    <message>
        <source>The products folder (default $XDG_DATA_HOME/korvalen/products).</source>
        <translation>产品文件夹（默认 $XDG_DATA_HOME/korvalen/products）。</translation>
    </message>
    <message>
        <source>The lot the runs belong to.</source>
        <translation>测温所属批次。</translation>
    </message>
    <message>
        <source>The barcode of the unit carried through the oven.</source>
        <translation>随炉通过的组件的条码。</translation>
    </message>
    <message>
        <source>The oven&apos;s name (default the host&apos;s name).</source>
        <translation>炉子名称（默认为主机名）。</translation>
    </message>
    <message>
        <source>The oven&apos;s lane: 1 the front, 2 the back (default 1).</source>
        <translation>炉子轨道：1 为前轨，2 为后轨（默认 1）。</translation>
    </message>
    <message>
        <source>The station&apos;s IPC-CFX handle (default korvalen.&lt;host name&gt;).</source>
        <translation>工作站的 IPC-CFX 句柄（默认 korvalen.&lt;主机名&gt;）。</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>%1: the station needs a desktop session, and neither DISPLAY nor WAYLAND_DISPLAY is set (korvalen-history works without one)</source>
        <translation>%1: 工作站需要桌面会话，但 DISPLAY 和 WAYLAND_DISPLAY 均未设置（korvalen-history 无需桌面会话即可运行）</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>%1.</source>
        <extracomment>The error box&apos;s message with a full stop after it.</extracomment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>HistoryTool</name>
    <message>
        <source>--%1: %2</source>
        <translation>--%1: %2</translation>
    </message>
    <message>
        <source>only one of --json, --csv, --pdf, --png, --report, --overlay, --trend</source>
        <translation>--json、--csv、--pdf、--png、--report、--overlay、--trend 只能选其一</translation>
    </message>
    <message>
        <source>--reference goes with the table, --json, --report or --overlay</source>
        <translation>--reference 只能与表格、--json、--report 或 --overlay 一起使用</translation>
    </message>
    <message>
        <source>--channel goes with --overlay or --trend</source>
        <translation>--channel 只能与 --overlay 或 --trend 一起使用</translation>
    </message>
    <message>
        <source>--report needs a file name ending in .pdf</source>
        <translation>--report 需要以 .pdf 结尾的文件名</translation>
    </message>
    <message>
        <source>--overlay needs a file name ending in .png or .pdf</source>
        <translation>--overlay 需要以 .png 或 .pdf 结尾的文件名</translation>
    </message>
    <message>
        <source>--trend needs a file name ending in .png or .csv</source>
        <translation>--trend 需要以 .png 或 .csv 结尾的文件名</translation>
    </message>
    <message>
        <source>--channel: 1 or 2 with --trend</source>
        <translation>--channel: 与 --trend 一起时为 1 或 2</translation>
    </message>
    <message>
        <source>--channel: 1, 2 or both</source>
        <translation>--channel: 1、2 或 both</translation>
    </message>
    <message>
        <source>--soak takes LOW:HIGH, as 150:200</source>
        <translation>--soak 需要 LOW:HIGH 格式，如 150:200</translation>
    </message>
    <message>
        <source>--soak: LOW is above HIGH</source>
        <translation>--soak: LOW 大于 HIGH</translation>
    </message>
    <message>
        <source>--window: at least 1 s</source>
        <translation>--window: 至少 1 s</translation>
    </message>
    <message>
        <source>--align goes with --reference or --overlay</source>
        <translation>--align 只能与 --reference 或 --overlay 一起使用</translation>
    </message>
    <message>
        <source>--tolerance goes with --reference</source>
        <translation>--tolerance 只能与 --reference 一起使用</translation>
    </message>
    <message>
        <source>--list-windows takes only --json and one window&apos;s name</source>
        <translation>--list-windows 只接受 --json 和一个窗口名称</translation>
    </message>
    <message>
        <source>--check goes with the table, --json, --report or --trend</source>
        <translation>--check 只能与表格、--json、--report 或 --trend 一起使用</translation>
    </message>
    <message>
        <source>--check takes the liquidus, soak band and slope window from its window</source>
        <translation>--check 从其工艺窗口获取液相线、保温区和斜率窗口</translation>
    </message>
    <message>
        <source>no history file given</source>
        <translation>未指定历史记录文件</translation>
    </message>
    <message>
        <source>--csv takes one history file</source>
        <translation>--csv 只接受一个历史记录文件</translation>
    </message>
    <message>
        <source>--pdf takes one history file</source>
        <translation>--pdf 只接受一个历史记录文件</translation>
    </message>
    <message>
        <source>--png takes one history file</source>
        <translation>--png 只接受一个历史记录文件</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>写入失败</translation>
    </message>
    <message>
        <source>not open for writing</source>
        <translation>未以写入方式打开</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>标准输出</translation>
    </message>
    <message>
        <source>korvalen-history: standard output: %1</source>
        <translation>korvalen-history: 标准输出：%1</translation>
    </message>
    <message>
        <source>korvalen-history: --list-windows: no built-in window %1</source>
        <translation>korvalen-history: --list-windows: 没有内置工艺窗口 %1</translation>
    </message>
    <message>
        <source>the output would replace the window file %1</source>
        <translation>输出将覆盖窗口文件 %1</translation>
    </message>
    <message>
        <source>korvalen-history: %1: %2</source>
        <translation>korvalen-history: %1: %2</translation>
    </message>
    <message>
        <source>korvalen-history: %1</source>
        <translation>korvalen-history: %1</translation>
    </message>
    <message>
        <source>%1: skipped: %2</source>
        <translation>%1: 已跳过：%2</translation>
    </message>
    <message>
        <source>%1: fewer than 2 readings, nothing to draw; left out</source>
        <translation>%1: 读数少于 2 个，无可绘制内容；已略过</translation>
    </message>
    <message>
        <source>%1: no run to draw; nothing written</source>
        <translation>%1: 没有可绘制的测温；未写入任何内容</translation>
    </message>
    <message>
        <source>--baseline goes with --trend</source>
        <translation>--baseline 须与 --trend 同用</translation>
    </message>
    <message>
        <source>--baseline: a number of runs, at least 2</source>
        <translation>--baseline：测温次数，至少 2</translation>
    </message>
    <message>
        <source>--init goes with --store</source>
        <translation>--init 须与 --store 同用</translation>
    </message>
    <message>
        <source>--store goes with runs, --init, --check, --station and the runs&apos; facts only</source>
        <translation>--store 只能与测温文件、--init、--check、--station 及测温信息同用</translation>
    </message>
    <message>
        <source>
The trend&apos;s control rules: --trend rings each point that breaks a Western
Electric rule (1: beyond 3 sd; 2: 2 of 3 in a row beyond 2 sd on one side;
3: 4 of 5 in a row beyond 1 sd on one side; 4: 8 in a row on one side of
the mean) and lists them on standard output, with --json as JSON (one
object per statistic); the CSV gets the columns rule1 to rule4.
  --baseline N        with --trend: judge the rules by the mean and sd of
                      the first N runs (at least 2) instead of all runs
</source>
        <translation>
趋势的控制规则：--trend 圈出违反西部电气（Western Electric）规则的
每个点（1：超出 3 倍标准差；2：连续 3 点中有 2 点在同侧超出 2 倍
标准差；3：连续 5 点中有 4 点在同侧超出 1 倍标准差；4：连续 8 点
位于均值同侧），并在标准输出中列出，使用 --json 时为 JSON（每项
指标一个对象）；CSV 增加 rule1 至 rule4 列。
  --baseline N        与 --trend 同用：按前 N 次测温（至少 2 次）而非
                      全部测温的均值和标准差判定规则
</translation>
    </message>
    <message>
        <source>
The run store: each run kept once, under the SHA-256 of its file&apos;s bytes.
  --store FILE        put the runs (files or folders) into the store FILE
                      and say how many were new and how many already there
  --init              with --store: make the store FILE first (an existing
                      store is kept, an older layout upgraded)
  --station NAME      with --store: the station the runs come from (default
                      this machine&apos;s name)
  --product, --recipe, --lot, --barcode, --oven, --lane TEXT
                      with --store: the runs&apos; facts, kept as given
</source>
        <translation>
测温库：每次测温只存一次，以其文件字节的 SHA-256 为键。
  --store FILE        将测温（文件或文件夹）存入测温库 FILE，并说明
                      新增多少、已有多少
  --init              与 --store 同用：先建立测温库 FILE（已有的保留，
                      旧格式升级）
  --station NAME      与 --store 同用：测温来自的工作站（默认为本机
                      名称）
  --product, --recipe, --lot, --barcode, --oven, --lane TEXT
                      与 --store 同用：测温信息，按原样保存
</translation>
    </message>
    <message>
        <source>korvalen-history: %1: this program keeps no run store</source>
        <translation>korvalen-history：%1：本程序不带测温库</translation>
    </message>
    <message>
        <source>%1: %2 new, %3 already there</source>
        <translation>%1：新增 %2，已有 %3</translation>
    </message>
    <message>
        <source>%1: a baseline of %2 runs, but only %3 were read; nothing written</source>
        <translation>%1：基准为 %2 次测温，但只读到 %3 次；未写入任何内容</translation>
    </message>
    <message>
        <source>--forecast-at goes with --reference and the table or --json</source>
        <translation>--forecast-at 须与 --reference 及表格或 --json 同用</translation>
    </message>
    <message>
        <source>--forecast-at: at least 1 reading</source>
        <translation>--forecast-at：至少 1 个读数</translation>
    </message>
    <message>
        <source>usage: korvalen-history [OPTIONS] RUN.txt [RUN2.txt ...]
       korvalen-history --list-windows [--json] [NAME]
Statistics of saved reflow runs, one block per file; with --check, each
run against a process window.

  --json              the statistics as JSON, one object per line
  --csv OUT           the readings of one run as CSV: second,channel1,channel2
  --pdf OUT           the printed page of one run as PDF
  --png OUT           the chart of one run as PNG
  --report OUT.pdf    a one-page report of each run: both probes charted,
                      the statistics and, with --check, the window, PWI
                      and PASS or FAIL
  --overlay OUT       the runs on one chart, OUT.png or OUT.pdf
  --reference GOLD    each run&apos;s deviation from the reference run GOLD, with
                      the table, --json, --report or --overlay (with
                      --overlay --json on standard output, one object per
                      line)
  --align T|off       align the runs where channel 1 first reaches T °C
                      (1 to 500, default 100); off compares second by
                      second from the start; with --reference or --overlay
  --tolerance T       warn of a probe more than T °C (1 to 500, default 10)
                      from the reference for 5 s running; with --reference
  --forecast-at N     with --reference, the table or --json: what the
                      station would have shown after N readings of each
                      run: the expected figures with their uncertainty,
                      the verdict and PWI, the fit to the reference
  --channel C         with --overlay: 1, 2 or both; with --trend: 1 or 2
                      (default 1)
  --trend OUT         each statistic run by run in recorded order, with mean
                      and mean ± 3 sd: OUT.png, or OUT.csv with a summary
                      (Cpk with --check)
  --check WINDOW      check each run against a process window: sac305,
                      sn63pb37, or a window file (JSON); the window gives
                      the liquidus, soak band and slope window
  --list-windows      the built-in windows with their limits; with NAME
                      that one only (with --json a ready window file)
  --liquidus T        liquidus temperature in °C (default 217)
  --soak LOW:HIGH     soak band in °C, both ends included (default 150:200;
                      one value, where it used to be two)
  --window S          slope window in seconds, at least 1 (default 10)
  --verbose           name the files a folder holds that are skipped
  --help              this text
  --version           the program&apos;s version
  --                  every later argument is a file
A folder given with --report, --overlay or --trend stands for its history
files: other files and leftover temporary files are skipped quietly; a
file that cannot be read is named and skipped.

Exit status: 0 done (every checked run passes), 1 a file could not be read
or an output not written, 2 a bad command line or window file, 3 a run out
of its window.
</source>
        <translation>用法: korvalen-history [OPTIONS] RUN.txt [RUN2.txt ...]
      korvalen-history --list-windows [--json] [NAME]
已保存回流焊测温记录的统计指标，每个文件一段；使用 --check 时，
将每次测温与工艺窗口比对。

  --json              以 JSON 输出统计指标，每行一个对象
  --csv OUT           以 CSV 输出一次测温的读数：second,channel1,channel2
  --pdf OUT           以 PDF 输出一次测温的打印页
  --png OUT           以 PNG 输出一次测温的曲线图
  --report OUT.pdf    每次测温一页报告：两个探头的曲线、统计指标，
                      使用 --check 时还有工艺窗口、PWI 及合格或不合格
  --overlay OUT       多次测温绘于同一张图，OUT.png 或 OUT.pdf
  --reference GOLD    每次测温相对参考曲线 GOLD 的偏差，用于表格、
                      --json、--report 或 --overlay（配合 --overlay
                      --json 时输出到标准输出，每行一个对象）
  --align T|off       在通道 1 首次达到 T °C 处对齐各次测温（1 至 500，
                      默认 100）；off 表示从开始逐秒比较；用于
                      --reference 或 --overlay
  --tolerance T       探头偏离参考曲线超过 T °C（1 至 500，默认 10）并
                      持续 5 s 时警告；用于 --reference
  --forecast-at N     与 --reference、表格或 --json 同用：工作站在每次
                      测温的第 N 个读数后会显示的内容：预期指标及其不确
                      定度、判定和 PWI，以及与参考曲线的拟合
  --channel C         用于 --overlay：1、2 或 both；用于 --trend：1 或 2
                      （默认 1）
  --trend OUT         按记录顺序逐次列出每项指标，含均值及均值 ± 3 倍
                      标准差：OUT.png，或含汇总的 OUT.csv（使用 --check
                      时含 Cpk）
  --check WINDOW      将每次测温与工艺窗口比对：sac305、sn63pb37 或
                      窗口文件（JSON）；窗口给出液相线、保温区和斜率窗口
  --list-windows      列出内置工艺窗口及其界限；指定 NAME 时只列该窗口
                      （配合 --json 输出可直接使用的窗口文件）
  --liquidus T        液相线温度，单位 °C（默认 217）
  --soak LOW:HIGH     保温区，单位 °C，含两端（默认 150:200；现为一个
                      参数值，以前为两个）
  --window S          斜率窗口，单位为秒，至少为 1（默认 10）
  --verbose           列出文件夹中被跳过的文件
  --help              显示本说明
  --version           显示程序版本
  --                  其后的所有参数均为文件
与 --report、--overlay 或 --trend 一起给出的文件夹代表其中的历史记录
文件：其他文件及遗留的临时文件被静默跳过；无法读取的文件会被指出并跳过。

退出状态：0 完成（所有已比对的测温均合格），1 有文件无法读取或输出
无法写入，2 命令行或窗口文件有误，3 有测温超出其工艺窗口。
</translation>
    </message>
    <message>
        <source>only one of --json, --cfx-json, --csv, --pdf, --png, --report, --overlay, --trend</source>
        <translation>--json、--cfx-json、--csv、--pdf、--png、--report、--overlay、--trend 只能选其一</translation>
    </message>
    <message>
        <source>--station and --recipe go with --store</source>
        <translation>--station 和 --recipe 须与 --store 同用</translation>
    </message>
    <message>
        <source>%1 goes with --cfx-json</source>
        <translation>%1 须与 --cfx-json 同用</translation>
    </message>
    <message>
        <source>--product gives the window: not with --check</source>
        <translation>--product 已给出窗口：不能与 --check 同用</translation>
    </message>
    <message>
        <source>--cfx-json needs --product or --check</source>
        <translation>--cfx-json 需要 --product 或 --check</translation>
    </message>
    <message>
        <source>--product takes the liquidus, soak band and slope window from its window</source>
        <translation>--product 从其窗口取液相线、保温区和斜率窗口</translation>
    </message>
    <message>
        <source>no products folder: give --products</source>
        <translation>无产品文件夹：请给出 --products</translation>
    </message>
    <message>
        <source>
IPC-CFX messages of saved runs:
  --cfx-json          each run&apos;s CFX.Production.Processing.UnitsProcessed
                      message, one per line, with --product or --check;
                      the same run always gets the same UniqueID
  --product NAME      the product the runs are of: its recipe, window and
                      name, from the products folder
  --products DIR      the products folder (default
                      $XDG_DATA_HOME/korvalen/products)
  --oven NAME         the oven&apos;s name (default the host&apos;s name)
  --lane 1|2          the oven&apos;s lane, 1 front, 2 back (default 1)
  --cfx-handle H      the sender&apos;s CFX handle (default korvalen.&lt;host&gt;)
  --lot LOT           the lot of the runs
  --barcode CODE      the barcode of the unit carried through the oven
</source>
        <translation>
已保存测温的 IPC-CFX 消息：
  --cfx-json          每次测温的 CFX.Production.Processing.UnitsProcessed
                      消息，每行一条，须配合 --product 或 --check；
                      同一次测温总得到同一 UniqueID
  --product NAME      测温所属产品：其配方、窗口和名称取自产品文件夹
  --products DIR      产品文件夹（默认
                      $XDG_DATA_HOME/korvalen/products）
  --oven NAME         炉子名称（默认为主机名）
  --lane 1|2          炉子轨道，1 前轨，2 后轨（默认 1）
  --cfx-handle H      发送方的 CFX 句柄（默认 korvalen.&lt;主机名&gt;）
  --lot LOT           测温所属批次
  --barcode CODE      随炉通过的组件的条码
</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>the picture could not be encoded</source>
        <translation>无法编码图片</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>叠加图</translation>
    </message>
    <message>
        <source>%1 curves do not fit one page&apos;s legend (at most %2); draw fewer runs, or a PNG</source>
        <translation>%1 条曲线无法放入单页图例（最多 %2 条）；请减少测温数量，或改为输出 PNG</translation>
    </message>
    <message>
        <source>a run&apos;s stored date and time are too long for the page&apos;s legend; draw a PNG</source>
        <translation>某次测温存储的日期和时间过长，无法放入页面图例；请改为输出 PNG</translation>
    </message>
    <message>
        <source>the PDF document could not be started</source>
        <translation>无法创建 PDF 文档</translation>
    </message>
    <message>
        <source>Temp1</source>
        <translation>温度1</translation>
    </message>
    <message>
        <source>Time1</source>
        <translation>时间1</translation>
    </message>
    <message>
        <source>Temp2</source>
        <translation>温度2</translation>
    </message>
    <message>
        <source>Time2</source>
        <translation>时间2</translation>
    </message>
    <message>
        <source>Temp3</source>
        <translation>温度3</translation>
    </message>
    <message>
        <source>Time3</source>
        <translation>时间3</translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>preheat time</source>
        <translation>预热时间</translation>
    </message>
    <message>
        <source>time above liquidus</source>
        <translation>液相线以上时间</translation>
    </message>
    <message>
        <source>peak</source>
        <translation>峰值温度</translation>
    </message>
    <message>
        <source>max rise</source>
        <translation>最大升温斜率</translation>
    </message>
    <message>
        <source>max fall</source>
        <translation>最大降温斜率</translation>
    </message>
    <message>
        <source>probe difference</source>
        <translation>探头温差</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>无</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>in</source>
        <translation>窗口内</translation>
    </message>
    <message>
        <source>out</source>
        <translation>窗口外</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>测温中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>statistic</source>
        <translation>指标</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>share</source>
        <translation>占比</translation>
    </message>
    <message>
        <source>start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>count, peak</source>
        <translation>读数个数，峰值</translation>
    </message>
    <message>
        <source>Temp1, Time1</source>
        <translation>温度1，时间1</translation>
    </message>
    <message>
        <source>Temp2, Time2</source>
        <translation>温度2，时间2</translation>
    </message>
    <message>
        <source>Temp3, Time3</source>
        <translation>温度3，时间3</translation>
    </message>
    <message>
        <source>length</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>longest above</source>
        <translation>最长连续时间</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>warnings  none</source>
        <translation>警告  无</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>指标</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Share used</source>
        <translation>窗口占比</translation>
    </message>
    <message>
        <source>In/out</source>
        <translation>窗口内/外</translation>
    </message>
    <message>
        <source>No process window checked</source>
        <translation>未进行工艺窗口比对</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>时间 (s)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>温度 (°C)</translation>
    </message>
    <message>
        <source>Profile report</source>
        <translation>温度曲线报告</translation>
    </message>
    <message>
        <source>Reference </source>
        <translation>参考 </translation>
    </message>
    <message>
        <source>not aligned</source>
        <translation>未对齐</translation>
    </message>
    <message>
        <source>not aligned with the first run</source>
        <translation>未与第一次测温对齐</translation>
    </message>
    <message>
        <source>the runs are aligned with it</source>
        <translation>其余测温以此对齐</translation>
    </message>
    <message>
        <source>run</source>
        <translation>测温</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>测温序号</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>均值</translation>
    </message>
    <message>
        <source>mean ± 3 sd</source>
        <translation>均值 ± 3 倍标准差</translation>
    </message>
    <message>
        <source>out of window</source>
        <translation>超出窗口</translation>
    </message>
    <message>
        <source>PWI</source>
        <translation>PWI</translation>
    </message>
    <message>
        <source>Preheat time</source>
        <translation>预热时间</translation>
    </message>
    <message>
        <source>Time above liquidus</source>
        <translation>液相线以上时间</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>峰值温度</translation>
    </message>
    <message>
        <source>Max rise</source>
        <translation>最大升温斜率</translation>
    </message>
    <message>
        <source>Max fall</source>
        <translation>最大降温斜率</translation>
    </message>
    <message>
        <source>Probe difference</source>
        <translation>探头温差</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&lt; %1 %</source>
        <translation>&lt; %1 %</translation>
    </message>
    <message>
        <source>&gt; %1 %</source>
        <translation>&gt; %1 %</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>PWI %1</source>
        <translation>PWI %1</translation>
    </message>
    <message>
        <source>%1 to %2 %3</source>
        <translation>%1 至 %2 %3</translation>
    </message>
    <message>
        <source>liquidus %1, soak band %2, slope window %3</source>
        <translation>液相线 %1，保温区 %2，斜率窗口 %3</translation>
    </message>
    <message>
        <source>1, 2</source>
        <translation>1, 2</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>通道 %1</translation>
    </message>
    <message>
        <source>no readings</source>
        <translation>无读数</translation>
    </message>
    <message>
        <source>never reaches %1</source>
        <translation>从未达到 %1</translation>
    </message>
    <message>
        <source>no slope: the run is not longer than the %1 slope window</source>
        <translation>无斜率：测温时长不超过 %1 的斜率窗口</translation>
    </message>
    <message>
        <source>channel 2 not present</source>
        <translation>通道 2 不存在</translation>
    </message>
    <message>
        <source>not a statistic of one channel</source>
        <translation>不是单通道指标</translation>
    </message>
    <message>
        <source>the reference never reaches %1</source>
        <translation>参考曲线从未达到 %1</translation>
    </message>
    <message>
        <source>not yet at %1</source>
        <translation>尚未达到 %1</translation>
    </message>
    <message>
        <source>the reference has no channel 2</source>
        <translation>参考曲线没有通道 2</translation>
    </message>
    <message>
        <source>forecast from %1 readings after the alignment</source>
        <translation>对齐后满 %1 个读数才开始预测</translation>
    </message>
    <message>
        <source>no alignment</source>
        <translation>未对齐</translation>
    </message>
    <message>
        <source>not forecast</source>
        <translation>未预测</translation>
    </message>
    <message>
        <source>no reference</source>
        <translation>无参考曲线</translation>
    </message>
    <message>
        <source>in (%1)</source>
        <translation>窗口内（%1）</translation>
    </message>
    <message>
        <source>out (%1)</source>
        <translation>窗口外（%1）</translation>
    </message>
    <message>
        <source>in, worst</source>
        <translation>窗口内，最差</translation>
    </message>
    <message>
        <source>out, worst</source>
        <translation>窗口外，最差</translation>
    </message>
    <message>
        <source>%1  &lt;- worst</source>
        <translation>%1  &lt;- 最差</translation>
    </message>
    <message>
        <source>check against %1</source>
        <translation>对照 %1 比对</translation>
    </message>
    <message>
        <source>PWI %1  PASS</source>
        <translation>PWI %1  合格</translation>
    </message>
    <message>
        <source>PWI %1  FAIL</source>
        <translation>PWI %1  不合格</translation>
    </message>
    <message>
        <source>PASS, PWI %1</source>
        <translation>合格，PWI %1</translation>
    </message>
    <message>
        <source>FAIL, PWI %1</source>
        <translation>不合格，PWI %1</translation>
    </message>
    <message>
        <source>Running: expected PASS, PWI %1</source>
        <translation>测温中：预计合格，PWI %1</translation>
    </message>
    <message>
        <source>Running: expected FAIL, PWI %1</source>
        <translation>测温中：预计不合格，PWI %1</translation>
    </message>
    <message>
        <source>FAIL at %1 s: %2 %3 above %4</source>
        <translation>%1 s 时不合格：%2 %3，高于 %4</translation>
    </message>
    <message>
        <source>FAIL at %1 s: %2 %3 below %4</source>
        <translation>%1 s 时不合格：%2 %3，低于 %4</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (channel %2)</source>
        <translation>%1（通道 %2）</translation>
    </message>
    <message>
        <source>%1 (channels %2)</source>
        <translation>%1（通道 %2）</translation>
    </message>
    <message>
        <source>%1: FAIL against %2: %3</source>
        <translation>%1: 对照 %2 不合格：%3</translation>
    </message>
    <message>
        <source>%1 %2 below the reference from %3 s</source>
        <translation>%1 自 %3 s 起低于参考曲线 %2</translation>
    </message>
    <message>
        <source>%1 %2 above the reference from %3 s</source>
        <translation>%1 自 %3 s 起高于参考曲线 %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… 另有 %1 条</translation>
    </message>
    <message>
        <source>aligned at %1</source>
        <translation>对齐于 %1</translation>
    </message>
    <message>
        <source>not aligned, seconds from the start</source>
        <translation>未对齐，按从开始起的秒数</translation>
    </message>
    <message>
        <source>  %1 %2</source>
        <translation>  %1 %2</translation>
    </message>
    <message>
        <source>  %1 %2 (channel %3)</source>
        <translation>  %1 %2 (通道 %3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Window %1: liquidus %2, soak band %3</source>
        <translation>窗口 %1：液相线 %2，保温区 %3</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>通道 %1</translation>
    </message>
    <message>
        <source>Liquidus %1</source>
        <translation>液相线 %1</translation>
    </message>
    <message>
        <source>Soak band %1</source>
        <translation>保温区 %1</translation>
    </message>
    <message>
        <source>Peak window %1</source>
        <translation>峰值温度窗口 %1</translation>
    </message>
    <message>
        <source>n/a (%1)</source>
        <translation>无 (%1)</translation>
    </message>
    <message>
        <source>(%1) %2</source>
        <translation>(%1) %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1，于 %2</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>%1 以上</translation>
    </message>
    <message>
        <source>preheat %1</source>
        <translation>预热 %1</translation>
    </message>
    <message>
        <source>in band %1</source>
        <translation>保温区内 %1</translation>
    </message>
    <message>
        <source>max rise (%1)</source>
        <translation>最大升温斜率（%1）</translation>
    </message>
    <message>
        <source>max fall (%1)</source>
        <translation>最大降温斜率（%1）</translation>
    </message>
    <message>
        <source>%1, %2 (as stored)</source>
        <translation>%1，%2（存储值）</translation>
    </message>
    <message>
        <source>%1 s  %2</source>
        <translation>%1 s  %2</translation>
    </message>
    <message>
        <source>%1 s  %2  %3</source>
        <translation>%1 s  %2  %3</translation>
    </message>
    <message>
        <source>not aligned: %1</source>
        <translation>未对齐：%1</translation>
    </message>
    <message>
        <source>shift %1 s</source>
        <translation>偏移 %1 s</translation>
    </message>
    <message>
        <source>shift %1 s (seconds from the start)</source>
        <translation>偏移 %1 s（按从开始起的秒数）</translation>
    </message>
    <message>
        <source>nothing to compare</source>
        <translation>无可比较的数据</translation>
    </message>
    <message>
        <source>max %1 at %2 s, RMS %3 °C</source>
        <translation>最大 %1，位于 %2 s，RMS %3 °C</translation>
    </message>
    <message>
        <source>against the reference %1 (%2, tolerance %3): %4</source>
        <translation>对比参考曲线 %1（%2，容差 %3）：%4</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1, shift %2 s</source>
        <translation>%1，偏移 %2 s</translation>
    </message>
    <message>
        <source>stuck: loose probe, or readings replaced by the spike filter</source>
        <translation>读数停滞：探头松脱，或读数被尖峰滤波替换</translation>
    </message>
    <message>
        <source>spike</source>
        <translation>尖峰</translation>
    </message>
    <message>
        <source>noisy</source>
        <translation>噪声</translation>
    </message>
    <message>
        <source>implausible</source>
        <translation>读数不合理</translation>
    </message>
    <message>
        <source>%1 (%2), Cpk %3</source>
        <translation>%1（%2），Cpk %3</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1 (%2): mean %3, sd %4, Cpk %5</source>
        <translation>%1（%2）：均值 %3，标准差 %4，Cpk %5</translation>
    </message>
    <message>
        <source>%1 (%2): mean %3, sd %4</source>
        <translation>%1（%2）：均值 %3，标准差 %4</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>Soak band</source>
        <translation>保温区</translation>
    </message>
    <message>
        <source>Peak window</source>
        <translation>峰值温度窗口</translation>
    </message>
    <message>
        <source>Liquidus</source>
        <translation>液相线</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>探头 %1</translation>
    </message>
    <message>
        <source>breaks a rule</source>
        <translation>违反规则</translation>
    </message>
    <message>
        <source>no rule broken</source>
        <translation>未违反规则</translation>
    </message>
    <message>
        <source>%1 (%2): baseline mean %3, sd %4 (first %5 runs), Cpk %6</source>
        <translation>%1（%2）：基准均值 %3，标准差 %4（前 %5 次测温），Cpk %6</translation>
    </message>
    <message>
        <source>%1 (%2): baseline mean %3, sd %4 (first %5 runs)</source>
        <translation>%1（%2）：基准均值 %3，标准差 %4（前 %5 次测温）</translation>
    </message>
    <message>
        <source>rule 1: beyond 3 sd</source>
        <translation>规则 1：超出 3 倍标准差</translation>
    </message>
    <message>
        <source>rule 2: 2 of 3 in a row beyond 2 sd on one side</source>
        <translation>规则 2：连续 3 点中有 2 点在同侧超出 2 倍标准差</translation>
    </message>
    <message>
        <source>rule 3: 4 of 5 in a row beyond 1 sd on one side</source>
        <translation>规则 3：连续 5 点中有 4 点在同侧超出 1 倍标准差</translation>
    </message>
    <message>
        <source>rule 4: 8 in a row on one side of the mean</source>
        <translation>规则 4：连续 8 点位于均值同侧</translation>
    </message>
    <message>
        <source>%1 (%2): no spread, no rule judged</source>
        <translation>%1（%2）：无离散，未判定规则</translation>
    </message>
    <message>
        <source>%1 (%2): mean %3, sd %4 of the first %5 runs</source>
        <translation>%1（%2）：前 %5 次测温的均值 %3，标准差 %4</translation>
    </message>
    <message>
        <source>%1 (%2): mean %3, sd %4 of all %5 runs</source>
        <translation>%1（%2）：全部 %5 次测温的均值 %3，标准差 %4</translation>
    </message>
    <message>
        <source>run %1 (%2): %3, %4</source>
        <translation>第 %1 次测温（%2）：%3, %4</translation>
    </message>
    <message>
        <source>%1: the run store: %2</source>
        <translation>%1：测温库：%2</translation>
    </message>
    <message>
        <source>%1: the run store has layout %2, newer than this program&apos;s %3; not opened</source>
        <translation>%1：测温库格式为 %2，比本程序的 %3 新；未打开</translation>
    </message>
    <message>
        <source>%1: a database of other tables, not a run store</source>
        <translation>%1：含其他表的数据库，不是测温库</translation>
    </message>
    <message>
        <source>damaged readings</source>
        <translation>读数已损坏</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1：为空</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes</source>
        <translation>%1：超过 %2 字节</translation>
    </message>
    <message>
        <source>the run departs from the reference since %1 s</source>
        <translation>测温自 %1 s 起偏离参考曲线</translation>
    </message>
    <message>
        <source>Running: no forecast, %1</source>
        <translation>运行中：无预测，%1</translation>
    </message>
    <message>
        <source>%1, uncertain</source>
        <translation>%1，不确定</translation>
    </message>
    <message>
        <source>%1 ± %2 %3</source>
        <translation>%1 ± %2 %3</translation>
    </message>
    <message>
        <source>Running: PASS or FAIL, %1 %2 near the top</source>
        <translation>运行中：合格或不合格，%1 %2 接近上限</translation>
    </message>
    <message>
        <source>Running: PASS or FAIL, %1 %2 near the bottom</source>
        <translation>运行中：合格或不合格，%1 %2 接近下限</translation>
    </message>
    <message>
        <source>shift %1 s, stretch %2, offset %3 °C, lag %4, residual %5 °C</source>
        <translation>平移 %1 s，伸缩 %2，偏移 %3 °C，滞后 %4，残差 %5 °C</translation>
    </message>
    <message>
        <source>after %1 readings, against the reference %2 (%3, tolerance %4)</source>
        <translation>第 %1 个读数后，对照参考曲线 %2（%3，容差 %4）</translation>
    </message>
    <message>
        <source>fit of %1</source>
        <translation>%1 的拟合</translation>
    </message>
    <message>
        <source>so far</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>expected</source>
        <translation>预期</translation>
    </message>
</context>
<context>
    <name>RunsProgram</name>
    <message>
        <source>Browse the runs of folders of history files.</source>
        <translation>浏览文件夹中历史记录文件的测温记录。</translation>
    </message>
    <message>
        <source>Check every run against WINDOW (sac305, sn63pb37 or a window file).</source>
        <translation>将每次测温与 WINDOW 比对（sac305、sn63pb37 或窗口文件）。</translation>
    </message>
    <message>
        <source>Folders and history files.</source>
        <translation>文件夹和历史记录文件。</translation>
    </message>
    <message>
        <source>korvalen-runs: %1</source>
        <translation>korvalen-runs: %1</translation>
    </message>
</context>
<context>
    <name>SerialComm</name>
    <message>
        <source>cannot open serial port %1: %2 (the user needs read and write access: add it to the dialout group, sudo usermod -aG dialout $USER, and log in again)</source>
        <translation>无法打开串口 %1：%2（用户需要读写权限：将其加入 dialout 组，sudo usermod -aG dialout $USER，然后重新登录）</translation>
    </message>
    <message>
        <source>cannot open serial port %1: %2</source>
        <translation>无法打开串口 %1：%2</translation>
    </message>
</context>
<context>
    <name>StationTexts</name>
    <message>
        <source>Unexpected error</source>
        <translation>意外错误</translation>
    </message>
    <message>
        <source>Error opening serial port</source>
        <translation>打开串口出错</translation>
    </message>
    <message>
        <source>This serial port already opened</source>
        <translation>该串口已打开</translation>
    </message>
    <message>
        <source>File handle is not a comm handle </source>
        <translation>文件句柄不是串口句柄 </translation>
    </message>
    <message>
        <source>Waitting For Command</source>
        <translation>等待命令</translation>
    </message>
    <message>
        <source>Waitting...</source>
        <translation>等待中...</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>运行中...</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The status once the recorder has confirmed the stop (not the command).</extracomment>
        <translation>已停止</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>完成！</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>文件名无效</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>文件访问被拒绝</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>只读文件系统</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>当前未选择默认打印机</translation>
    </message>
    <message>
        <source>Operation not supported on selected printer</source>
        <translation>所选打印机不支持此操作</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>所选打印机无效</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>正在打印</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数值</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>“%1”不是有效的日期</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <translation>“%1”不是有效的时间</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid reading count</source>
        <translation>“%1”不是有效的读数个数</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O 错误 %1</translation>
    </message>
    <message>
        <source>Temp:  %1 ℃</source>
        <extracomment>The current temperature&apos;s label above the chart.</extracomment>
        <translation>温度:  %1 ℃</translation>
    </message>
    <message>
        <source>%1S       Temp:%2℃</source>
        <extracomment>The chart&apos;s hover hint: second and temperature.</extracomment>
        <translation>%1S       温度:%2℃</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <extracomment>The label of --record: the file the run goes into (a name, as it is).</extracomment>
        <translation>记录：%1</translation>
    </message>
    <message>
        <source>Not recorded: %1</source>
        <extracomment>The label of --record when a write failed: the reason.</extracomment>
        <translation>未记录：%1</translation>
    </message>
</context>
<context>
    <name>qtshared::CheckPanel</name>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>qtshared::ProfileChartView</name>
    <message>
        <source>liquidus</source>
        <translation>液相线</translation>
    </message>
    <message>
        <source>reference 1</source>
        <translation>参考 1</translation>
    </message>
    <message>
        <source>reference 2</source>
        <translation>参考 2</translation>
    </message>
    <message>
        <source>channel 1</source>
        <translation>通道 1</translation>
    </message>
    <message>
        <source>channel 2</source>
        <translation>通道 2</translation>
    </message>
    <message>
        <source>expected 1</source>
        <translation>预期 1</translation>
    </message>
    <message>
        <source>expected 2</source>
        <translation>预期 2</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>%1 s: %2</source>
        <translation>%1 s：%2</translation>
    </message>
    <message>
        <source>%1 s: %2, %3</source>
        <translation>%1 s：%2，%3</translation>
    </message>
    <message>
        <source>%1 %2 °C</source>
        <translation>%1 %2 °C</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>second %1: %2</source>
        <translation>第 %1 秒：%2</translation>
    </message>
</context>
<context>
    <name>qtshared::WindowChoiceBox</name>
    <message>
        <source>No window</source>
        <translation>无工艺窗口</translation>
    </message>
    <message>
        <source>Window file…</source>
        <translation>窗口文件…</translation>
    </message>
</context>
<context>
    <name>runs::RunTableModel</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Length (s)</source>
        <translation>时长 (s)</translation>
    </message>
    <message>
        <source>Peak 1 (°C)</source>
        <translation>峰值 1 (°C)</translation>
    </message>
    <message>
        <source>Peak 2 (°C)</source>
        <translation>峰值 2 (°C)</translation>
    </message>
    <message>
        <source>Above liquidus 1 (s)</source>
        <translation>液相线以上 1 (s)</translation>
    </message>
    <message>
        <source>Above liquidus 2 (s)</source>
        <translation>液相线以上 2 (s)</translation>
    </message>
    <message>
        <source>Preheat 1 (s)</source>
        <translation>预热 1 (s)</translation>
    </message>
    <message>
        <source>Preheat 2 (s)</source>
        <translation>预热 2 (s)</translation>
    </message>
    <message>
        <source>Max rise 1 (°C/s)</source>
        <translation>最大升温斜率 1 (°C/s)</translation>
    </message>
    <message>
        <source>Max rise 2 (°C/s)</source>
        <translation>最大升温斜率 2 (°C/s)</translation>
    </message>
    <message>
        <source>Max fall 1 (°C/s)</source>
        <translation>最大降温斜率 1 (°C/s)</translation>
    </message>
    <message>
        <source>Max fall 2 (°C/s)</source>
        <translation>最大降温斜率 2 (°C/s)</translation>
    </message>
    <message>
        <source>PWI (%)</source>
        <translation>PWI (%)</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>runs::RunsWindow</name>
    <message>
        <source>Select a run</source>
        <translation>请选择测温记录</translation>
    </message>
    <message>
        <source>Failed only</source>
        <translation>仅不合格</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>测温记录</translation>
    </message>
    <message>
        <source>Filter by file name</source>
        <translation>按文件名筛选</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>the process window box</comment>
        <translation>工艺窗口</translation>
    </message>
    <message>
        <source>Window:</source>
        <translation>工艺窗口：</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>比对</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>指标</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>探头</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Share, in or out</source>
        <translation>占比，窗口内或外</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>读数显示</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>曲线图</translation>
    </message>
    <message>
        <source>Chart hint</source>
        <translation>曲线图提示</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>图例</translation>
    </message>
    <message>
        <source>Overlay note</source>
        <translation>叠加图说明</translation>
    </message>
    <message>
        <source>Overlay probes</source>
        <translation>叠加显示的探头</translation>
    </message>
    <message>
        <source>Probe 1</source>
        <translation>探头 1</translation>
    </message>
    <message>
        <source>Probe 2</source>
        <translation>探头 2</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两个探头</translation>
    </message>
    <message>
        <source>Overlay of several runs:</source>
        <translation>多次测温叠加：</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>测温</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>趋势</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Open Folder…</source>
        <translation>打开文件夹…</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>报告…</translation>
    </message>
    <message>
        <source>Export Table…</source>
        <translation>导出表格…</translation>
    </message>
    <message>
        <source>Export Trend…</source>
        <translation>导出趋势…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Listing runs…</source>
        <translation>正在列出测温记录…</translation>
    </message>
    <message>
        <source>Loading runs: %1 of %2</source>
        <translation>正在加载测温记录：%1 / %2</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 次测温</translation>
    </message>
    <message numerus="yes">
        <source>%1 runs</source>
        <translation>
            <numerusform>%1 次测温</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a window file&apos;s item: its window&apos;s name, its file&apos;s</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Window file</source>
        <translation>窗口文件</translation>
    </message>
    <message>
        <source>Window files (*.json);;All files (*)</source>
        <translation>窗口文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Mark as Reference</source>
        <translation>设为参考曲线</translation>
    </message>
    <message>
        <source>Clear Reference</source>
        <translation>清除参考曲线</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 selected runs shown</source>
        <translation>
            <numerusform>已显示所选 %2 次测温中的 %1 次</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the trend is written as .png or .csv</source>
        <translation>%1: 趋势只能保存为 .png 或 .csv</translation>
    </message>
    <message>
        <source>Select the runs to report first.</source>
        <translation>请先选择要生成报告的测温记录。</translation>
    </message>
</context>
<context>
    <name>runs::TrendView</name>
    <message>
        <source>Trend</source>
        <translation>趋势</translation>
    </message>
    <message>
        <source>Rules judged by the mean and sd of:</source>
        <translation>规则判定所依据的均值和标准差：</translation>
    </message>
    <message>
        <source>all runs</source>
        <translation>全部测温</translation>
    </message>
    <message>
        <source> first runs</source>
        <translation> 次前序测温</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>基准</translation>
    </message>
    <message>
        <source>The Western Electric rules judge each point by the mean and standard deviation of every run listed, or of the first runs as recorded</source>
        <translation>西部电气规则按所列全部测温或按记录顺序前若干次测温的均值和标准差判定每个点</translation>
    </message>
</context>
<context>
    <name>station::AboutBox</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>station::AnalysisWindow</name>
    <message>
        <source>Statistic</source>
        <translation>指标</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>So far</source>
        <translation>当前值</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>预期值</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>占比</translation>
    </message>
    <message>
        <source>In/out</source>
        <translation>窗口内/外</translation>
    </message>
    <message>
        <source>Run analysis</source>
        <translation>测温分析</translation>
    </message>
    <message>
        <source>Process window</source>
        <translation>工艺窗口</translation>
    </message>
    <message>
        <source>Reference…</source>
        <translation>参考曲线…</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Takes the reference away.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>No reference</source>
        <translation>无参考曲线</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>报告…</translation>
    </message>
    <message>
        <source>Reference run</source>
        <translation>参考曲线</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Window:</source>
        <translation>工艺窗口：</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计指标</translation>
    </message>
    <message>
        <source>Window file</source>
        <translation>窗口文件</translation>
    </message>
    <message>
        <source>Waiting for a run</source>
        <translation>等待测温</translation>
    </message>
</context>
<context>
    <name>station::LiveAnalysisFollower</name>
    <message>
        <source>The report could not be written: %1</source>
        <translation>无法写入报告：%1</translation>
    </message>
    <message>
        <source>report not written beside %1: %2</source>
        <translation>未在 %1 旁写入报告：%2</translation>
    </message>
    <message>
        <source>The analysis failed: %1</source>
        <translation>分析失败：%1</translation>
    </message>
    <message>
        <source>The run&apos;s facts could not be written: %1</source>
        <translation>无法写入测温信息：%1</translation>
    </message>
    <message>
        <source>facts not written beside %1: %2</source>
        <translation>测温信息未写入 %1 旁：%2</translation>
    </message>
</context>
<context>
    <name>station::MainWindow</name>
    <message>
        <source>Run Time:</source>
        <translation>测温时间:</translation>
    </message>
    <message>
        <source>Temp(Max):</source>
        <translation>最高温度:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间:</translation>
    </message>
    <message>
        <source>Open History   Ctrl+O</source>
        <translation>打开历史记录   Ctrl+O</translation>
    </message>
    <message>
        <source>Save     Ctrl+S</source>
        <translation>保存     Ctrl+S</translation>
    </message>
    <message>
        <source>Run      F5</source>
        <translation>运行      F5</translation>
    </message>
    <message>
        <source>Stop       F9</source>
        <translation>停止       F9</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>About     F1</source>
        <translation>关于     F1</translation>
    </message>
    <message>
        <source>Exit     Ctrl+X</source>
        <translation>退出     Ctrl+X</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>打开历史纪录</source>
        <extracomment>Open&apos;s status tip, written in Chinese (&quot;open the history record&quot;).</extracomment>
        <translation>打开历史记录</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Control(&amp;C)</source>
        <translation>控制(&amp;C)</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The command that starts a run.</extracomment>
        <translation>运行</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The command that stops the run.</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Set(&amp;S)</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>Parameter   Load</source>
        <translation>参数   读取</translation>
    </message>
    <message>
        <source>Parameter   Send</source>
        <translation>参数   发送</translation>
    </message>
    <message>
        <source>About(&amp;A)</source>
        <translation>关于(&amp;A)</translation>
    </message>
</context>
<context>
    <name>station::ParameterPanel</name>
    <message>
        <source>Time3:</source>
        <translation>时间3:</translation>
    </message>
    <message>
        <source>Temp1:</source>
        <translation>温度1:</translation>
    </message>
    <message>
        <source>    Para A:</source>
        <translation>    参数 A:</translation>
    </message>
    <message>
        <source>    Para B:</source>
        <translation>    参数 B:</translation>
    </message>
    <message>
        <source>    Para D:</source>
        <translation>    参数 D:</translation>
    </message>
    <message>
        <source>    Para F:</source>
        <translation>    参数 F:</translation>
    </message>
    <message>
        <source>    Para E:</source>
        <translation>    参数 E:</translation>
    </message>
    <message>
        <source>    Para H:</source>
        <translation>    参数 H:</translation>
    </message>
    <message>
        <source>Time 1:</source>
        <translation>时间 1:</translation>
    </message>
    <message>
        <source>Temp2:</source>
        <translation>温度2:</translation>
    </message>
    <message>
        <source>Time2:</source>
        <translation>时间2:</translation>
    </message>
    <message>
        <source>Temp3:</source>
        <translation>温度3:</translation>
    </message>
    <message>
        <source>O   K</source>
        <translation>确   定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>

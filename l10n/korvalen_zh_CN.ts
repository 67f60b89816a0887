<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>测温</translation>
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
</context>
</TS>

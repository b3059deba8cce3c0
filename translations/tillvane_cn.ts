<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tillvane</source>
        <translation>Tillvane</translation>
    </message>
    <message>
        <source>QPushButton { min-height: 30px; max-height: 30px; }</source>
        <translation>QPushButton { min-height: 30px; max-height: 30px; }</translation>
    </message>
    <message>
        <source>QFrame { border: none; }
QLabel#labelNotice, QLabel#labelEmail, QLabel#labelFacebook, QLabel#labelWebsite { font-size: 12px; }
QPlainTextEdit { max-width: 1000px; max-height: 1000px; }</source>
        <translation>QFrame { border: none; }
QLabel#labelNotice, QLabel#labelEmail, QLabel#labelFacebook, QLabel#labelWebsite { font-size: 12px; }
QPlainTextEdit { max-width: 1000px; max-height: 1000px; }</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>检查版本</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SUPPORT: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;技术支持：&lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;网站：&lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Follow Tillvane on Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK：&lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;在 Facebook 上关注 Tillvane &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;THIS SOFTWARE IS PROVIDED BY ORBELIN &amp;quot;AS IS&amp;quot;, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE. IN NO EVENT SHALL ORBELIN BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY OR CONSEQUENTIAL DAMAGES ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;本软件由 ORBELIN 按&amp;quot;原样&amp;quot;提供，不附带任何明示或暗示的担保，包括但不限于对设计、适销性和特定用途适用性的担保。在任何情况下，ORBELIN 均不对因使用本软件而以任何方式产生的任何直接、间接、附带、特殊、惩戒性或后果性损害承担责任，即使已被告知发生此类损害的可能性。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Third Party</source>
        <translation>第三方</translation>
    </message>
    <message>
        <source>This software makes use of Qt libraries under LGPL license. Copy of Qt LGPL license is provided with the installation. 

Qt:
https://www.qt.io/licensing/open-source-lgpl-obligations
https://www.gnu.org/licenses/lgpl-3.0.html

MariaDB Connector/C, the client library that connects to the database server, under the GNU Lesser General Public License version 2.1:
https://mariadb.com/kb/en/mariadb-connector-c/
https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html

zint, the library that encodes the barcode symbols, under the BSD 3-clause license:
https://zint.org.uk/
https://opensource.org/licenses/BSD-3-Clause

Tango icon theme, the source of most of the program&apos;s icons, released into the public domain by its authors:
http://tango.freedesktop.org/Tango_Icon_Library

The program&apos;s other pictures are drawn for it and share its license.</source>
        <translation>本软件使用了遵循 LGPL 许可证的 Qt 库。安装包中附有 Qt LGPL 许可证的副本。

Qt:
https://www.qt.io/licensing/open-source-lgpl-obligations
https://www.gnu.org/licenses/lgpl-3.0.html

MariaDB Connector/C，连接数据库服务器的客户端库，遵循 GNU 宽通用公共许可证 2.1 版：
https://mariadb.com/kb/en/mariadb-connector-c/
https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html

zint，用于编码条码符号的库，遵循 BSD 三条款许可证：
https://zint.org.uk/
https://opensource.org/licenses/BSD-3-Clause

Tango 图标主题，本程序大部分图标的来源，已由其作者发布到公有领域：
http://tango.freedesktop.org/Tango_Icon_Library

程序中的其他图片为本程序专门绘制，与程序采用相同的许可证。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>AddEditExpenseDialog</name>
    <message>
        <source>Add/Edit Expense</source>
        <translation>添加/编辑费用</translation>
    </message>
    <message>
        <source>Edit Expense Categories...</source>
        <translation>编辑费用类别...</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Expense Date</source>
        <translation>费用日期</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Enter expense amount and press Enter </source>
        <translation>输入费用金额并按 Enter </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Enter here expense description. For example, travel expenses from office to customer&apos;s location. </source>
        <translation>在此输入费用描述。例如：从办公室到客户所在地的差旅费。 </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Can not find or create the expense category &quot;%1&quot;. The expense is not recorded.</source>
        <translation>无法找到或创建费用类别“%1”。费用未记录。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Please select expense category</source>
        <translation>请选择费用类别</translation>
    </message>
    <message>
        <source>Amount is not valid. Example 50%1</source>
        <translation>金额无效。示例：50%1</translation>
    </message>
    <message>
        <source>Description is too long: at most %1 characters.</source>
        <translation>描述过长：最多 %1 个字符。</translation>
    </message>
    <message>
        <source>%1%2 updated under %3 category </source>
        <translation>已在“%3”类别下更新 %1%2 </translation>
    </message>
    <message>
        <source>%1%2 added under %3 category </source>
        <translation>已在“%3”类别下添加 %1%2 </translation>
    </message>
    <message>
        <source>Error: Can not update expense record.</source>
        <translation>错误：无法更新费用记录。</translation>
    </message>
    <message>
        <source>Error: Can not add new expense.</source>
        <translation>错误：无法添加新费用。</translation>
    </message>
</context>
<context>
    <name>AddEditPOItemDialog</name>
    <message>
        <source>Add Purchase Order Item</source>
        <translation>添加采购单商品</translation>
    </message>
    <message>
        <source>Purchase Order Item</source>
        <translation>采购单商品</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>商品编码</translation>
    </message>
    <message>
        <source>Barcode or Product Code</source>
        <translation>条码或商品编码</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter product code and press enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;输入商品编码并按 Enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search Item</source>
        <translation>搜索商品</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>进价</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>不含</translation>
    </message>
    <message>
        <source>With</source>
        <translation>含</translation>
    </message>
    <message>
        <source>Order Quantity</source>
        <translation>订购数量</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>行合计</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>商品详情</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>商品名称</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>价格</translation>
    </message>
    <message>
        <source>Per Unit</source>
        <translation>每单位</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>库存</translation>
    </message>
    <message>
        <source>Purchased Price</source>
        <translation>进价</translation>
    </message>
    <message>
        <source>Total Stock</source>
        <translation>库存合计</translation>
    </message>
    <message>
        <source>Search Stock...</source>
        <translation>搜索库存...</translation>
    </message>
    <message>
        <source>Received Stock Details</source>
        <translation>收货库存详情</translation>
    </message>
    <message>
        <source>Product Code  </source>
        <translation>商品编码  </translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>订购数量</translation>
    </message>
    <message>
        <source>Total Received  </source>
        <translation>已收货合计  </translation>
    </message>
    <message>
        <source>Received Quantity</source>
        <translation>收货数量</translation>
    </message>
    <message>
        <source>Enter Received Quantity</source>
        <translation>输入收货数量</translation>
    </message>
    <message>
        <source>Add to Existing Stock       </source>
        <translation>加入现有库存       </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If not checked a new stock will created for this product&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;如果不勾选，将为此商品创建新的库存&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select Stock Code</source>
        <translation>选择库存编码</translation>
    </message>
    <message>
        <source>Stock Items Count</source>
        <translation>库存商品数</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Create New Stock</source>
        <translation>创建新库存</translation>
    </message>
    <message>
        <source>Enter new stock code</source>
        <translation>输入新库存编码</translation>
    </message>
    <message>
        <source>Auto Generate New Stock Code         </source>
        <translation>自动生成新库存编码         </translation>
    </message>
    <message>
        <source>Batch  </source>
        <translation>批次  </translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>如有请填写</translation>
    </message>
    <message>
        <source>Has Expiry</source>
        <translation>有有效期</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>存放位置</translation>
    </message>
    <message>
        <source>Sale Price  </source>
        <translation>售价  </translation>
    </message>
    <message>
        <source>Discount  </source>
        <translation>折扣  </translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>再订货点</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>再订货数量</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>添加商品</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>更新商品</translation>
    </message>
    <message>
        <source>Update Stock</source>
        <translation>更新库存</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>不含%1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>含%1</translation>
    </message>
    <message>
        <source>%1 Per Unit</source>
        <translation>每单位 %1</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 税率</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>搜索商品并按 Enter</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>未找到编码为 %1 的商品</translation>
    </message>
    <message>
        <source>Please enter valid product code</source>
        <translation>请输入有效的商品编码</translation>
    </message>
    <message>
        <source>Please enter valid unit price of product item</source>
        <translation>请输入有效的商品单价</translation>
    </message>
    <message>
        <source>Please enter valid order quantity</source>
        <translation>请输入有效的订购数量</translation>
    </message>
    <message>
        <source>Please provide valid product code.</source>
        <translation>请提供有效的商品编码。</translation>
    </message>
    <message>
        <source>Please select stock or uncheck the box captioned &apos;Add to existing stock&apos;</source>
        <translation>请选择库存，或取消勾选“加入现有库存”</translation>
    </message>
    <message>
        <source>Error occurred while adding purchase item.</source>
        <translation>添加采购商品时出错。</translation>
    </message>
    <message>
        <source>Item added to purchase order successfully.</source>
        <translation>商品已成功添加到采购单。</translation>
    </message>
    <message>
        <source>Error occurred while updating purchase item.</source>
        <translation>更新采购商品时出错。</translation>
    </message>
    <message>
        <source>Purchase item updated successfully.</source>
        <translation>采购商品已成功更新。</translation>
    </message>
    <message>
        <source>Update Purchase Order Item</source>
        <translation>更新采购单商品</translation>
    </message>
    <message>
        <source>View Purchase Order Item</source>
        <translation>查看采购单商品</translation>
    </message>
    <message>
        <source>Receive and Update Stock</source>
        <translation>收货并更新库存</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>收货入库</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to receive ordered items and add to system inventory.&lt;/p&gt; &lt;p&gt;Stock or inventory details provided on this dialog will be used for adding purchase order item to inventory. You can receive full or partial quantities of the purchased items. Additionally you can specify to add received items  to existing stocks or create new stocks.&lt;p&gt;&lt;p&gt;After updating the stock, please do not forget to change the purchase order status to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;, or &lt;b&gt;RECEIVED&lt;/b&gt;. If you have received all the ordered items, and have added them to stock, then change the status to &lt;b&gt;RECEIVED&lt;/b&gt;, otherwise to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Here you can specify either to create a new stock with different price, code, expiry, batch number, or use the existing stock. If specified the existing stock, only the quantity will be updated and rest of the information will not be changed in the inventory. &lt;/p&gt;</source>
        <translation>&lt;p&gt;此对话框用于接收已订购的商品并将其加入系统库存。&lt;/p&gt; &lt;p&gt;此处填写的库存信息将用于把采购单商品加入库存。您可以全部或部分接收所采购商品的数量，还可以选择将收货商品加入现有库存或创建新库存。&lt;p&gt;&lt;p&gt;更新库存后，请不要忘记将采购单状态改为&lt;b&gt;部分收货&lt;/b&gt;或&lt;b&gt;已收货&lt;/b&gt;。如果已收到全部订购商品并已加入库存，请将状态改为&lt;b&gt;已收货&lt;/b&gt;，否则改为&lt;b&gt;部分收货&lt;/b&gt;&lt;/p&gt;&lt;p&gt;您可以在此选择创建一个价格、编码、有效期或批号不同的新库存，或使用现有库存。如果选择现有库存，则只更新数量，库存中的其他信息保持不变。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter valid numeric value for received quantity</source>
        <translation>请为收货数量输入有效的数值</translation>
    </message>
    <message>
        <source>Enter valid alpha numeric stock code</source>
        <translation>请输入有效的字母数字库存编码</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>错误：请选择有效的有效期。</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>错误：请输入有效的售价。</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>请为再订货点输入数值。</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder quantity.</source>
        <translation>请为再订货数量输入数值。</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric value 0 to 99%1 99</source>
        <translation>折扣无效。请输入 0 到 99%1 99 之间的数值</translation>
    </message>
    <message>
        <source>Stock Update</source>
        <translation>库存更新</translation>
    </message>
    <message>
        <source>Stock will be adjusted according to details provided. Do you want to proceed</source>
        <translation>库存将按所提供的信息进行调整。是否继续？</translation>
    </message>
    <message>
        <source>Error: stock code %1 already exists. Please choose some other.</source>
        <translation>错误：库存编码 %1 已存在。请选择其他编码。</translation>
    </message>
    <message>
        <source>Error: stock %1 no longer exists. Nothing was received.</source>
        <translation>错误：库存 %1 已不存在。未接收任何商品。</translation>
    </message>
    <message>
        <source>Error: this purchase order item no longer exists. Nothing was received.</source>
        <translation>错误：此采购单商品已不存在。未接收任何商品。</translation>
    </message>
    <message>
        <source>Error occurred while updating the stock.</source>
        <translation>更新库存时出错。</translation>
    </message>
    <message>
        <source>Stock updated successfully.</source>
        <translation>库存已成功更新。</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>批次</translation>
    </message>
    <message>
        <source>A delivery can not be negative. Please enter the quantity received.</source>
        <translation>交货数量不能为负数。请输入收货数量。</translation>
    </message>
    <message>
        <source>This brings the quantity received to %1, more than the %2 ordered. Do you want to receive it?</source>
        <translation>这会使收货数量达到 %1，超过订购的 %2。是否仍要接收？</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 过长：最多 %2 个字符。</translation>
    </message>
    <message>
        <source>New stock code</source>
        <translation>新库存代码</translation>
    </message>
    <message>
        <source>Error occurred while saving stock details.</source>
        <translation>保存库存详情时出错。</translation>
    </message>
    <message>
        <source>unit price</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>order quantity</source>
        <translation>订购数量</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>售价</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>折扣</translation>
    </message>
</context>
<context>
    <name>AddEditProductDialog</name>
    <message>
        <source>Edit Product</source>
        <translation>编辑商品</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>商品详情</translation>
    </message>
    <message>
        <source>Product Search</source>
        <translation>商品搜索</translation>
    </message>
    <message>
        <source>Product Code *</source>
        <translation>商品编码 *</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter alphanumeric product code&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;输入字母数字商品编码&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Product code, barcode, UPC, ISBN etc.</source>
        <translation>商品编码、条码、UPC、ISBN 等</translation>
    </message>
    <message>
        <source>Auto generate product code</source>
        <translation>自动生成商品编码</translation>
    </message>
    <message>
        <source>If this checkbox is checked system will generate ID for the product. This ID will be used as product code or barcode.</source>
        <translation>勾选此项后，系统将为商品生成 ID。此 ID 将用作商品编码或条码。</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>名称 *</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>输入商品名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Add description if required</source>
        <translation>如有需要请添加描述</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>服务类商品</translation>
    </message>
    <message>
        <source>Check this box if this item does not have quantity. Example is mobile top up</source>
        <translation>如果此商品没有数量，请勾选此项。例如：手机充值</translation>
    </message>
    <message>
        <source>Does not have quantity</source>
        <translation>无数量</translation>
    </message>
    <message>
        <source>Category *</source>
        <translation>类别 *</translation>
    </message>
    <message>
        <source>Manage Categories...</source>
        <translation>管理类别...</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>税率</translation>
    </message>
    <message>
        <source>Custom Tax Rate  </source>
        <translation>自定义税率  </translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>显示更多选项</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>单位名称</translation>
    </message>
    <message>
        <source>E.g. Kg or Kilogram</source>
        <translation>例如：Kg 或千克</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>子单位名称</translation>
    </message>
    <message>
        <source>E.g. g or gram</source>
        <translation>例如：g 或克</translation>
    </message>
    <message>
        <source>Sub Items Per Unit *</source>
        <translation>每单位子项数 *</translation>
    </message>
    <message>
        <source>E.g. Enter 1000 if the unit name is Kg</source>
        <translation>例如：如果单位名称为 Kg，则输入 1000</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>这是什么？</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>打印单位</translation>
    </message>
    <message>
        <source>Print unit name on receipts and purchase orders</source>
        <translation>在小票和采购单上打印单位名称</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>选择图片...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add Stock...</source>
        <translation>添加库存...</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>添加商品</translation>
    </message>
    <message>
        <source>Update Product</source>
        <translation>更新商品</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 税率</translation>
    </message>
    <message>
        <source>Custom %1 Rate  </source>
        <translation>自定义 %1 税率  </translation>
    </message>
    <message>
        <source>Tax Rate Disabled</source>
        <translation>税率已禁用</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>搜索商品并按 Enter 选择</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>在图片文件夹中未找到图片： </translation>
    </message>
    <message>
        <source>Image not found: </source>
        <translation>未找到图片： </translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>商品图片文件夹</translation>
    </message>
    <message>
        <source>&lt;p&gt;Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;/p&gt;</source>
        <translation>&lt;p&gt;尚未设置图片文件夹路径。请打开设置对话框，设置图片文件夹路径，并将所有商品图片放入该文件夹。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product code %1 is invalid.
Allowed alphanumeric and special characters up to 50 characters. </source>
        <translation>商品编码 %1 无效。
允许最多 50 个字母、数字和特殊字符。 </translation>
    </message>
    <message>
        <source>Product code %1 is already assigned to another product. Please enter some other code.</source>
        <translation>商品编码 %1 已分配给其他商品。请输入其他编码。</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name</source>
        <translation>错误：请输入有效的商品名称</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name.</source>
        <translation>错误：请输入有效的商品名称。</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be 1.</source>
        <translation>错误：每单位子项数不能为“0”。最小值为 1。</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be &apos;1&apos;.</source>
        <translation>错误：每单位子项数不能为“0”。最小值为“1”。</translation>
    </message>
    <message>
        <source>Error: Tax rate is invalid. Please enter numeric value (0 to 99%1999).</source>
        <translation>错误：税率无效。请输入数值（0 到 99%1999）。</translation>
    </message>
    <message>
        <source>Error: Please select a product category</source>
        <translation>错误：请选择商品类别</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>System Error: Can not add product with code %1</source>
        <translation>系统错误：无法添加编码为 %1 的商品</translation>
    </message>
    <message>
        <source>Can not add product with code %1. This code already exists for another product.</source>
        <translation>无法添加编码为 %1 的商品。此编码已被其他商品使用。</translation>
    </message>
    <message>
        <source>New product with code %1 added successfully.</source>
        <translation>编码为 %1 的新商品已成功添加。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Product has been added to the database with 0 level stock. Now you can update stock or inventory for this product. After pressing &lt;b&gt;&apos;Add Stock&apos;&lt;/b&gt; button, &lt;b&gt;Add/Edit&lt;/b&gt; inventory dialog will be displayed populated with this product data. You can add single or multiple stocks against one product.&lt;/p&gt;&lt;p&gt;Please fill in the inventory or stock information on the dialog that will be displayed now. After entering stock, you can return to this dialog again for adding more products. &lt;b&gt;Please note that you can add multiple stocks against one product with different stock codes or barcodes.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;商品已以零库存添加到数据库。现在您可以为此商品更新库存。按下&lt;b&gt;“添加库存”&lt;/b&gt;按钮后，将显示已填入此商品数据的&lt;b&gt;添加/编辑&lt;/b&gt;库存对话框。一个商品可以添加一个或多个库存。&lt;/p&gt;&lt;p&gt;请在即将显示的对话框中填写库存信息。录入库存后，您可以返回此对话框继续添加商品。&lt;b&gt;请注意，一个商品可以添加多个库存，每个库存使用不同的库存编码或条码。&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;提示：Enter 键快捷方式&lt;/b&gt; 在可编辑字段中按 Enter 键等同于按“添加”或“更新”按钮。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>New product with code %1 added, but its stock could not be created. Please add its stock with &quot;Add Stock...&quot;.</source>
        <translation>编码为 %1 的新商品已添加，但无法创建其库存。请通过“添加库存...”添加库存。</translation>
    </message>
    <message>
        <source>Error: The product with code %1 no longer exists. Nothing was saved.</source>
        <translation>错误：编码为 %1 的商品已不存在。未保存任何内容。</translation>
    </message>
    <message>
        <source>System Error: Can not update the product data.</source>
        <translation>系统错误：无法更新商品数据。</translation>
    </message>
    <message>
        <source>Existing product with code %1 updated successfully</source>
        <translation>编码为 %1 的现有商品已成功更新</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>商品图片</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please set the path of &lt;b&gt;Product Images Folder&lt;/b&gt; from settings dialog. Place all of your product images in this folder, and select from this folder. You can copy this folder to other computers or devices running Tillvane, and set the path of  &lt;b&gt;Product Images Folder&lt;/b&gt; accordingly on other computers from settings dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;请在设置对话框中设置&lt;b&gt;商品图片文件夹&lt;/b&gt;的路径。将所有商品图片放入此文件夹，并从中选择。您可以将此文件夹复制到运行 Tillvane 的其他电脑或设备上，并在其设置对话框中相应设置&lt;b&gt;商品图片文件夹&lt;/b&gt;的路径。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>选择商品图片</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>图片文件 (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>打印单位名称</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the unit name will be printed with the item quantity on sales receipts and purchase orders.&lt;/p&gt; &lt;p&gt;This is useful for units such as kilogram &lt;b&gt;(Kg), gram(g),liter (L),milliliter(ml), inches(in), meter(m)&lt;/b&gt;. In general, if you are selling  measured quantities then check this box, otherwise leave it unchecked.&lt;/p&gt; </source>
        <translation>&lt;p&gt;现在单位名称将与商品数量一起打印在销售小票和采购单上。&lt;/p&gt; &lt;p&gt;这适用于以下单位：千克&lt;b&gt;(Kg)、克(g)、升(L)、毫升(ml)、英寸(in)、米(m)&lt;/b&gt;。一般来说，如果您销售的是计量商品，请勾选此项，否则不要勾选。&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Items Per Unit Help</source>
        <translation>每单位子项数帮助</translation>
    </message>
    <message>
        <source>This information is for pricing calculation of the sub quantity. In most cases this value would be 1. Products such as mobile phones have no sub items, and would be sold as whole item. If the product contains sub items, and you want to sell as sub quantity, enter that amount in this box. For example, if the product is a pack of six bottles, and you want to sell one bottle each, then enter 6 here in this box.  Another example would be a product of 1Kg of sugar, and you want to sell in grams. Then you would enter 1000 in this box.  If customer wants to purchase 1.5Kg of sugar, on the point of sale screen you would enter 1 in the Quantity box and 500 in the  Sub quantity box. </source>
        <translation>此信息用于计算子数量的价格。大多数情况下此值为 1。手机等商品没有子项，只能整件销售。如果商品包含子项，且您希望按子数量销售，请在此框中输入该数量。例如，商品是一箱六瓶装，而您希望按瓶销售，则在此输入 6。再如，商品是 1Kg 白糖，您希望按克销售，则在此输入 1000。如果顾客要购买 1.5Kg 白糖，在收银界面的数量框中输入 1，在子数量框中输入 500。 </translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Please enter a product code of 1 to 50 characters, or let one be generated.</source>
        <translation>请输入 1 到 50 个字符的商品编码，或让系统自动生成。</translation>
    </message>
    <message>
        <source>System Error: Can not add product %1</source>
        <translation>系统错误：无法添加商品 %1</translation>
    </message>
    <message>
        <source>Can not add product %1. Its generated code already exists for another product.</source>
        <translation>无法添加商品 %1。其生成的编码已被另一商品使用。</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>商品编码</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>图片文件</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 过长：最多 %2 个字符。</translation>
    </message>
</context>
<context>
    <name>AddEditPurchaseOrder</name>
    <message>
        <source>Add/Edit Purchase Order</source>
        <translation>添加/编辑采购单</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>采购单</translation>
    </message>
    <message>
        <source>PO Number</source>
        <translation>采购单号</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>供应商名称</translation>
    </message>
    <message>
        <source>Vendors...</source>
        <translation>供应商...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select according to the status of purchase order. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;根据采购单的状态进行选择。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vendor Email</source>
        <translation>供应商电子邮件</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>发送日期</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>交货日期</translation>
    </message>
    <message>
        <source>Check Stock Levels</source>
        <translation>检查库存水平</translation>
    </message>
    <message>
        <source>Search Inventory</source>
        <translation>搜索库存</translation>
    </message>
    <message>
        <source>Email Purchase Order</source>
        <translation>通过电子邮件发送采购单</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>运费</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>运输方式</translation>
    </message>
    <message>
        <source>Notes and Timestamp</source>
        <translation>备注和时间戳</translation>
    </message>
    <message>
        <source>Enter notes here. These will be printed on the purchase order as well.</source>
        <translation>在此输入备注。备注也会打印在采购单上。</translation>
    </message>
    <message>
        <source>Purchase Order Timestamp</source>
        <translation>采购单时间戳</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>更新时间戳</translation>
    </message>
    <message>
        <source>Shipping Details</source>
        <translation>收货信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系方式</translation>
    </message>
    <message>
        <source>Ship to company shipping address</source>
        <translation>送货至公司收货地址</translation>
    </message>
    <message>
        <source>Vendor Details</source>
        <translation>供应商详情</translation>
    </message>
    <message>
        <source>Selected Purchase Order Items</source>
        <translation>已选采购单商品</translation>
    </message>
    <message>
        <source>Add Item...</source>
        <translation>添加商品...</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>删除商品</translation>
    </message>
    <message>
        <source>Edit Item...</source>
        <translation>编辑商品...</translation>
    </message>
    <message>
        <source>Receive Stock...</source>
        <translation>收货入库...</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>小计</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Sales Tax</source>
        <translation>销售税</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>已付金额</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>付款状态</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>商品编码</translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>订购数量</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>已收货合计</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>行合计</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>售价</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>批号</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>存放位置</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>单位名称</translation>
    </message>
    <message>
        <source>Stock ID / Barcode</source>
        <translation>库存 ID / 条码</translation>
    </message>
    <message>
        <source>Unit Price with %1</source>
        <translation>含%1单价</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Paid amount is not valid. Example 50%1</source>
        <translation>已付金额无效。示例：50%1</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 过长：最多 %2 个字符。</translation>
    </message>
    <message>
        <source>Error occurred while saving purchase order.</source>
        <translation>保存采购单时出错。</translation>
    </message>
    <message>
        <source>Purchase order saved successfully.</source>
        <translation>采购单已成功保存。</translation>
    </message>
    <message>
        <source>Close?</source>
        <translation>关闭？</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>是否保存更改？</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>采购单费用</translation>
    </message>
    <message>
        <source>&lt;p&gt;This purchase order total will be added to expenses. In the next step expense dialog will be shown with relevant values. Please review the expense and add to expenses.&lt;/p&gt; &lt;p&gt;This is necessary to track expenses related to purchase orders. In expense and financial reports, these expenses will be shown. If the relevant expense category does not exist, please create a new one. &lt;/p&gt;</source>
        <translation>&lt;p&gt;此采购单的总额将计入费用。下一步将显示填好相关数值的费用对话框。请核对费用并将其添加到费用中。&lt;/p&gt; &lt;p&gt;这对跟踪采购单相关费用是必要的。这些费用将显示在费用报表和财务报表中。如果相关费用类别不存在，请新建一个。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Purchase Order Number: </source>
        <translation>采购单号： </translation>
    </message>
    <message>
        <source>PURCHASE ORDERS</source>
        <translation>采购单</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>收货入库</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when ordered items have been delivered partially. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; 此状态表示订购的商品已部分交付。请从下表中选择采购单商品，然后点击“收货入库”。将打开一个新对话框。填写所有库存信息并更新库存。&lt;/p&gt; &lt;p&gt;“收货入库”可让您选择加入现有库存或创建新库存。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when all the items have been delivered. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; 此状态表示所有商品均已交付。请从下表中选择采购单商品，然后点击“收货入库”。将打开一个新对话框。填写所有库存信息并更新库存。&lt;/p&gt; &lt;p&gt;“收货入库”可让您选择加入现有库存或创建新库存。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>采购单状态</translation>
    </message>
    <message>
        <source>Closed purchase order can not be changed again, but you will be able to view. Do you really want to close this purchase order? </source>
        <translation>已关闭的采购单不能再更改，但仍可查看。确定要关闭此采购单吗？ </translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Timestamp updated successfully</source>
        <translation>时间戳已成功更新</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>出错。更新时间戳失败</translation>
    </message>
    <message>
        <source>&lt;p&gt;Purchase Order has following states.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DRAFT:&lt;/b&gt; Initially when you create a purchase order. Add items to the order list and set other parameters. You can add any special notes.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SENT:&lt;/b&gt; Change to this state when the purchase order has been sent to the vendor. Please add the total purchase cost to Expenses, so that you can track expenses related to purchase.&lt;/p&gt;&lt;p&gt;&lt;b&gt;PARTIALLY RECEIVED:&lt;/b&gt; Change to this state when the ordered items arrive in partial amounts. Please do not forget to receive stock by clicking on Receive Stock button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RECEIVED:&lt;/b&gt; Change to this state when all the items have been received from the vendor.&lt;/p&gt;&lt;p&gt;&lt;b&gt;CLOSED:&lt;/b&gt; Change to this state when you want to close the purchase order. Once closed, purchase order can not be edited again, and it will become ready only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;采购单有以下状态。&lt;/p&gt;&lt;p&gt;&lt;b&gt;草稿：&lt;/b&gt;创建采购单时的初始状态。将商品添加到订购列表并设置其他参数。您可以添加任何特别备注。&lt;/p&gt;&lt;p&gt;&lt;b&gt;已发送：&lt;/b&gt;采购单发送给供应商后改为此状态。请将采购总成本计入费用，以便跟踪与采购相关的费用。&lt;/p&gt;&lt;p&gt;&lt;b&gt;部分收货：&lt;/b&gt;订购商品分批到货时改为此状态。请不要忘记点击“收货入库”按钮接收库存。&lt;/p&gt;&lt;p&gt;&lt;b&gt;已收货：&lt;/b&gt;已从供应商处收到所有商品时改为此状态。&lt;/p&gt;&lt;p&gt;&lt;b&gt;已关闭：&lt;/b&gt;要关闭采购单时改为此状态。关闭后采购单不能再编辑，变为只读。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>View...</source>
        <translation>查看...</translation>
    </message>
    <message>
        <source>View Purchase Order</source>
        <translation>查看采购单</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Please select vendor for this purchase order</source>
        <translation>请为此采购单选择供应商</translation>
    </message>
    <message>
        <source>Error occurred while deleting purchase item.</source>
        <translation>删除采购商品时出错。</translation>
    </message>
    <message>
        <source>No item selected. Please select a row or item from the table.</source>
        <translation>未选择商品。请从表中选择一行或一个商品。</translation>
    </message>
    <message>
        <source>Error: the item prices could not be changed to the new tax mode. Nothing was changed.</source>
        <translation>错误：无法将商品价格更改为新的计税方式。未进行任何更改。</translation>
    </message>
    <message>
        <source>PURCHASE ORDER</source>
        <translation>采购单</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>收货地址</translation>
    </message>
    <message>
        <source>P.Order Nr.</source>
        <translation>采购单号</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>草稿</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>PARTIALLY RECEIVED</source>
        <translation>部分收货</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>已收货</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>未付款</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>部分付款</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>已付款</translation>
    </message>
    <message>
        <source>DISABLE %1 FOR PO ITEMS</source>
        <translation>为采购单商品禁用 %1</translation>
    </message>
    <message>
        <source>ENABLE %1 FOR PO ITEMS</source>
        <translation>为采购单商品启用 %1</translation>
    </message>
    <message>
        <source>Shipping name</source>
        <translation>收货人姓名</translation>
    </message>
    <message>
        <source>Shipping address</source>
        <translation>收货地址</translation>
    </message>
    <message>
        <source>Shipping contact</source>
        <translation>收货联系人</translation>
    </message>
    <message>
        <source>Ship via</source>
        <translation>运输方式</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>低库存值必须为整数，例如 5。</translation>
    </message>
    <message>
        <source>The purchase order is sent, but its total was not booked as an expense: your role may not use Expenses. Please ask a user with Expenses to add it.</source>
        <translation>采购订单已发送，但其总额未记为支出：您的角色不能使用支出。请让拥有支出权限的用户添加。</translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>Data Export</source>
        <translation>数据导出</translation>
    </message>
    <message>
        <source>Data will be exported to a text file with CSV extension. Data will be delimited either by comma or tab, depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. </source>
        <translation>数据将导出到扩展名为 CSV 的文本文件中。数据将按设置对话框中的选择以逗号或制表符分隔。导出后，您可以在 Excel 或您选择的其他程序中打开此文件进行查看、打印或其他操作。 </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>数据已成功导出到文件 %1</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no file was written. Please try again.</source>
        <translation>未能从数据库服务器读取全部行，因此没有写入文件。请重试。</translation>
    </message>
</context>
<context>
    <name>Backupdialog</name>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Please select destination folder for backup</source>
        <translation>请选择备份的目标文件夹</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>选择文件夹...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Select EXE</source>
        <translation>选择 EXE</translation>
    </message>
    <message>
        <source>Exe Files (*.exe)</source>
        <translation>EXE 文件 (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>库存</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>销售</translation>
    </message>
    <message>
        <source>Dump tool: mariadb-dump, which comes with the MariaDB client (mysqldump works too). The one found on the PATH is offered; type or select another path.</source>
        <translation>转储工具：mariadb-dump，随 MariaDB 客户端提供（也可使用 mysqldump）。默认提供在 PATH 中找到的工具；可输入或选择其他路径。</translation>
    </message>
    <message>
        <source>Path of mariadb-dump, e.g. /usr/bin/mariadb-dump</source>
        <translation>mariadb-dump 的路径，例如 /usr/bin/mariadb-dump</translation>
    </message>
    <message>
        <source>The dump tool &quot;%1&quot; is not a program that can be started. Please type or select the path of mariadb-dump (or mysqldump).</source>
        <translation>转储工具“%1”不是可启动的程序。请输入或选择 mariadb-dump（或 mysqldump）的路径。</translation>
    </message>
    <message>
        <source>The backup folder &quot;%1&quot; is not an existing folder. Please type its full path or select it.</source>
        <translation>备份文件夹“%1”不是现有的文件夹。请输入其完整路径或选择它。</translation>
    </message>
    <message>
        <source>The dump tool could not be started: %1</source>
        <translation>无法启动转储工具：%1</translation>
    </message>
    <message>
        <source>The dump tool stopped unexpectedly.</source>
        <translation>转储工具意外停止。</translation>
    </message>
    <message>
        <source>The dump tool ended with exit code %1.</source>
        <translation>转储工具以退出代码 %1 结束。</translation>
    </message>
    <message>
        <source>The dump tool wrote no backup file.</source>
        <translation>转储工具没有写入备份文件。</translation>
    </message>
    <message>
        <source>No valid database is selected.</source>
        <translation>未选择有效的数据库。</translation>
    </message>
    <message>
        <source>%1 database &quot;%2&quot;: %3</source>
        <translation>%1数据库“%2”：%3</translation>
    </message>
    <message>
        <source>Backup operation completed successfully. All the data has been saved in SQL file. Please use MySQL Workbench tool for restoring the backup. This tool is freely available from </source>
        <translation>备份操作已成功完成。所有数据已保存到 SQL 文件中。请使用 MySQL Workbench 工具恢复备份。该工具可从以下地址免费获取： </translation>
    </message>
    <message>
        <source>Backup FAILED. These databases were not saved:</source>
        <translation>备份失败。以下数据库未保存：</translation>
    </message>
    <message>
        <source>The backup file &quot;%1&quot; could not be made new (one of that name exists already, or the folder can not be written). Please try again.</source>
        <translation>无法新建备份文件&quot;%1&quot;（已有同名文件，或文件夹不可写）。请重试。</translation>
    </message>
    <message>
        <source>The dump tool&apos;s folder of login plugins could not be made. Please try again.</source>
        <translation>无法创建转储工具的登录插件文件夹。请重试。</translation>
    </message>
</context>
<context>
    <name>BarcodeSettings</name>
    <message>
        <source>Barcode Generator</source>
        <translation>条码生成器</translation>
    </message>
    <message>
        <source>QLabel
{
   font-weight:normal;
}</source>
        <translation>QLabel
{
   font-weight:normal;
}</translation>
    </message>
    <message>
        <source>Barcode Settings</source>
        <translation>条码设置</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>条码类型</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>条码宽度</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>条码高度</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>条码间距</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字体大小</translation>
    </message>
    <message>
        <source>Printing Mode</source>
        <translation>打印模式</translation>
    </message>
    <message>
        <source>Design Mode</source>
        <translation>设计模式</translation>
    </message>
    <message>
        <source>Print Quantity</source>
        <translation>打印数量</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>每个编码的数量</translation>
    </message>
    <message>
        <source>Print Layout</source>
        <translation>打印布局</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>每页行数</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>每页列数</translation>
    </message>
    <message>
        <source>Barcode Value</source>
        <translation>条码值</translation>
    </message>
    <message>
        <source>Enter product code or barcode value</source>
        <translation>输入商品编码或条码值</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>商品名称</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>输入商品名称</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>价格</translation>
    </message>
    <message>
        <source>Enter product price</source>
        <translation>输入商品价格</translation>
    </message>
    <message>
        <source>QTextEdit
{
   max-height:12000px;
   max-width: 275px;
}</source>
        <translation>QTextEdit
{
   max-height:12000px;
   max-width: 275px;
}</translation>
    </message>
    <message>
        <source>Print name</source>
        <translation>打印名称</translation>
    </message>
    <message>
        <source>Print price</source>
        <translation>打印价格</translation>
    </message>
    <message>
        <source>Barcode per line</source>
        <translation>每行条码</translation>
    </message>
    <message>
        <source>Product name per line</source>
        <translation>每行商品名称</translation>
    </message>
    <message>
        <source>Price per line</source>
        <translation>每行价格</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>&lt;p&gt;Barcode image has been copied to clipboard. You can paste it into a Word, or Excel document or any other program of your choice, such as Paint. This image can be scaled, cropped or modified, and you can create your custom barcode sheet for printing.&lt;/p&gt; &lt;p&gt;If you switch to Printing mode, then you can print to PDF with the same configuration which you have used to design this barcode image.&lt;/p&gt;</source>
        <translation>&lt;p&gt;条码图片已复制到剪贴板。您可以将其粘贴到 Word、Excel 文档或任何其他程序（如画图）中。此图片可以缩放、裁剪或修改，您可以创建自定义条码页进行打印。&lt;/p&gt; &lt;p&gt;如果切换到打印模式，则可以使用设计此条码图片时的相同配置打印到 PDF。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BarCode Generator</source>
        <translation>条码生成器</translation>
    </message>
    <message>
        <source>Barcode image has been copied, and you can paste to other documents or work sheets.</source>
        <translation>条码图片已复制，您可以粘贴到其他文档或工作表中。</translation>
    </message>
    <message>
        <source>Barcode generator will generate the barcode labels for the values entered in the available box on this screen. A PDF file will be generated containing all the barcode labels. Please save this file for printing. Adobe PDF reader is required for this purpose. Please install PDF reader. It can take few seconds to load the file after barcode generation. You can save this file to a different location, or simply print. After printing the barcodes, you can use these for the inventory or stock items. Barcode scanner will read these barcodes  and feed directly to Point of Sale module. You can use a scissors or a cutter for cutting the sheet into individual barcode labels, which you can paste to your inventory or stock items.</source>
        <translation>条码生成器将为此界面输入框中的值生成条码标签。将生成一个包含所有条码标签的 PDF 文件。请保存此文件以便打印。为此需要 Adobe PDF 阅读器，请安装 PDF 阅读器。生成条码后加载文件可能需要几秒钟。您可以将此文件保存到其他位置，或直接打印。打印条码后，可将其用于库存商品。条码扫描枪会读取这些条码并直接传入收银模块。您可以用剪刀或裁纸刀将纸张裁成单个条码标签，贴到库存商品上。</translation>
    </message>
    <message>
        <source>Barcode Label Generator</source>
        <translation>条码标签生成器</translation>
    </message>
    <message>
        <source>Please enter one or more code values in the box.</source>
        <translation>请在框中输入一个或多个编码值。</translation>
    </message>
    <message>
        <source>The label sheet could not be written to %1.</source>
        <translation>无法将标签页写入 %1。</translation>
    </message>
    <message>
        <source>The stock rows could not be read: %1</source>
        <translation>无法读取库存行：%1</translation>
    </message>
</context>
<context>
    <name>CAddNewItemsBatch</name>
    <message>
        <source>Edit Inventory</source>
        <translation>编辑库存</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>商品详情</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>商品编码</translation>
    </message>
    <message>
        <source>Enter product code here</source>
        <translation>在此输入商品编码</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Type Product Code here, matching product will be selected&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此输入商品编码，将选中匹配的商品&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>税率</translation>
    </message>
    <message>
        <source>Sub Items </source>
        <translation>子项 </translation>
    </message>
    <message>
        <source>Stock Code/Barcode</source>
        <translation>库存编码/条码</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter Barcode for this stock of items. One product can have many stocks with different barcodes or codes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;为这批库存商品输入条码。一个商品可以有多个具有不同条码或编码的库存&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Generate Stock Code</source>
        <translation>自动生成库存编码</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>POS Button Setting</source>
        <translation>收银按钮设置</translation>
    </message>
    <message>
        <source>Show as POS button                   </source>
        <translation>显示为收银按钮                   </translation>
    </message>
    <message>
        <source>Stock Details</source>
        <translation>库存详情</translation>
    </message>
    <message>
        <source>SERVICE ITEM AND HAVE NO QUANTITY</source>
        <translation>服务类商品，无数量</translation>
    </message>
    <message>
        <source>Select or Add Stock</source>
        <translation>选择或添加库存</translation>
    </message>
    <message>
        <source>Select existing stock from the drop down list, or add new</source>
        <translation>从下拉列表中选择现有库存，或新增</translation>
    </message>
    <message>
        <source>Purchase Unit Cost *</source>
        <translation>采购单位成本 *</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>不含税</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>含税</translation>
    </message>
    <message>
        <source>Sale Price *</source>
        <translation>售价 *</translation>
    </message>
    <message>
        <source>Discount (%)</source>
        <translation>折扣 (%)</translation>
    </message>
    <message>
        <source>Quantity *</source>
        <translation>数量 *</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>子数量</translation>
    </message>
    <message>
        <source>Has Expiry Date</source>
        <translation>有有效期</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>No Expiry</source>
        <translation>无有效期</translation>
    </message>
    <message>
        <source>Vendor*</source>
        <translation>供应商*</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>显示更多选项</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>再订货点</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If the quantity falls below this level, a new purchase order will be generated automatically&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;当数量低于此水平时，将自动生成新的采购单&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>再订货数量</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>批号</translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>如有请填写</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>存放位置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Add New Stock</source>
        <translation>添加新库存</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>搜索商品并按 Enter</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>不含%1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>含%1</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 税率</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to enter new stock or update existing stocks of products.&lt;/p&gt; &lt;p&gt;Please select a product first by typing the product code, or name, or use the search function. Each product can have multiple stocks. Please select the stock from available stocks list to update, or select &lt;b&gt;&apos;Add New&apos;&lt;/b&gt; for adding new stock. Each stock must be assigned a unique code or barcode. Initially the first stock is assigned the same code as of product, but that can be changed at any time. There could be multiple stocks of one product.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;此对话框用于录入新库存或更新商品的现有库存。&lt;/p&gt; &lt;p&gt;请先输入商品编码或名称，或使用搜索功能选择商品。每个商品可以有多个库存。请从可用库存列表中选择要更新的库存，或选择&lt;b&gt;“新增”&lt;/b&gt;来添加新库存。每个库存必须分配唯一的编码或条码。最初第一个库存使用与商品相同的编码，但可随时更改。一个商品可以有多个库存。&lt;/p&gt;&lt;p&gt;&lt;b&gt;提示：Enter 键快捷方式&lt;/b&gt; 在可编辑字段中按 Enter 键等同于按“添加”或“更新”按钮。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update Inventory item</source>
        <translation>更新库存商品</translation>
    </message>
    <message>
        <source>Error: System could not find product with code ( %1 )</source>
        <translation>错误：系统找不到编码为 ( %1 ) 的商品</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Code %1 is invalid. Please enter valid code of 1 to 50 characters length.</source>
        <translation>编码 %1 无效。请输入长度为 1 到 50 个字符的有效编码。</translation>
    </message>
    <message>
        <source>Error: Code %1 already exists for another stock. Please choose some other code.</source>
        <translation>错误：编码 %1 已被其他库存使用。请选择其他编码。</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>错误：请选择有效的有效期。</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for purchase price.</source>
        <translation>错误：请输入有效的进价。</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>错误：请输入有效的售价。</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for quantity.</source>
        <translation>错误：请为数量输入数值。</translation>
    </message>
    <message>
        <source>Error: Quantity can not be negative.</source>
        <translation>错误：数量不能为负数。</translation>
    </message>
    <message>
        <source>Please enter numeric value for sub items.</source>
        <translation>请为子项输入数值。</translation>
    </message>
    <message>
        <source>Error: Sub quantity can not be negative.</source>
        <translation>错误：子数量不能为负数。</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>请为再订货点输入数值。</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for reorder quantity.</source>
        <translation>错误：请为再订货数量输入数值。</translation>
    </message>
    <message>
        <source>Error: Discount is invalid. Please enter numeric value 0 to 99%199</source>
        <translation>错误：折扣无效。请输入 0 到 99%199 之间的数值</translation>
    </message>
    <message>
        <source>Error: Please select vendor from existing list or add new vendor.</source>
        <translation>错误：请从现有列表中选择供应商或添加新供应商。</translation>
    </message>
    <message>
        <source>Error: Please select a product first by code or name.</source>
        <translation>错误：请先按编码或名称选择商品。</translation>
    </message>
    <message>
        <source>Stock with code %1 updated successfully</source>
        <translation>编码为 %1 的库存已成功更新</translation>
    </message>
    <message>
        <source>Stock with code %1 added successfully</source>
        <translation>编码为 %1 的库存已成功添加</translation>
    </message>
    <message>
        <source>Error occurred while adding or updating the stock</source>
        <translation>添加或更新库存时出错</translation>
    </message>
    <message>
        <source>Error: The stock of %1 changed meanwhile and is now %2. Nothing was saved; check the quantity and update again.</source>
        <translation>错误：%1 的库存在此期间已变为 %2。未保存任何内容；请检查数量后重新更新。</translation>
    </message>
    <message>
        <source>Error: Stock with code %1 no longer exists. Nothing was saved.</source>
        <translation>错误：编码为 %1 的库存已不存在。未保存任何内容。</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Please enter a stock code of 1 to 50 characters, or let one be generated.</source>
        <translation>请输入 1 到 50 个字符的库存编码，或让系统自动生成。</translation>
    </message>
    <message>
        <source>purchase price</source>
        <translation>进价</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>售价</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>sub quantity</source>
        <translation>子数量</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>折扣</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
</context>
<context>
    <name>CPOS</name>
    <message>
        <source>CHANGE %1</source>
        <translation>找零 %1</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>收银</translation>
    </message>
    <message>
        <source>Scanner Code</source>
        <translation>扫描码</translation>
    </message>
    <message>
        <source>Shows whether scanned codes reach the scanner field [Ctrl+B]</source>
        <translation>显示扫描的编码是否到达扫描字段 [Ctrl+B]</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Scanner output or type code and press Enter to load</source>
        <translation>扫描枪输出，或输入编码后按 Enter 加载</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Selected Product</source>
        <translation>所选商品</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>售价</translation>
    </message>
    <message>
        <source>Custom Price</source>
        <translation>自定义价格</translation>
    </message>
    <message>
        <source>Enter Item Code</source>
        <translation>输入商品编码</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Enter an item code [Ctrl+I]</source>
        <translation>输入商品编码 [Ctrl+I]</translation>
    </message>
    <message>
        <source>Discount %</source>
        <translation>折扣 %</translation>
    </message>
    <message>
        <source>Discount in percent of the line amount</source>
        <translation>按行金额百分比折扣</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>折扣</translation>
    </message>
    <message>
        <source>Discount as an amount for the whole line</source>
        <translation>整行折扣金额</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>删除商品</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete the selected line [Del]</source>
        <translation>删除所选行 [Del]</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>子数量</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>添加商品</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Add the item to the sale [Ctrl+Return]</source>
        <translation>将商品加入销售 [Ctrl+Return]</translation>
    </message>
    <message>
        <source>TAX</source>
        <translation>税</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>已付款</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>应付</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>RN</source>
        <translation>参考号</translation>
    </message>
    <message>
        <source>Product Buttons</source>
        <translation>商品按钮</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Show all product buttons [Home]</source>
        <translation>显示所有商品按钮 [Home]</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Previous page [PgDown]</source>
        <translation>上一页 [PgDown]</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Next page [PgUp]</source>
        <translation>下一页 [PgUp]</translation>
    </message>
    <message>
        <source>Invoice Details</source>
        <translation>发票详情</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>发票号</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>发送日期</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>付款状态</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>到期日</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>更新时间戳</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>运费</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系方式</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>运输方式</translation>
    </message>
    <message>
        <source>Ship to customer address</source>
        <translation>送货至顾客地址</translation>
    </message>
    <message>
        <source>NO CUSTOMER SELECTED</source>
        <translation>未选择顾客</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Email to Customer...</source>
        <translation>通过电子邮件发送给顾客...</translation>
    </message>
    <message>
        <source>Invoice Search</source>
        <translation>发票搜索</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Receipt Details</source>
        <translation>小票详情</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>小票号</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顾客</translation>
    </message>
    <message>
        <source>Search Receipt</source>
        <translation>搜索小票</translation>
    </message>
    <message>
        <source>Pending Payments</source>
        <translation>挂单列表</translation>
    </message>
    <message>
        <source>Close the sale screen [Ctrl+X]</source>
        <translation>关闭销售界面 [Ctrl+X]</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>More options [F1]</source>
        <translation>更多选项 [F1]</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Start a new sale [F2]</source>
        <translation>开始新销售 [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Print the receipt or invoice [F3]</source>
        <translation>打印小票或发票 [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Receipt or invoice as PDF [F4]</source>
        <translation>小票或发票存为 PDF [F4]</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Pay the amount due and save [F5]</source>
        <translation>支付应付金额并保存 [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>PAY DUE</source>
        <translation>支付应付款</translation>
    </message>
    <message>
        <source>Save the payment [F6]</source>
        <translation>保存付款 [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Park the sale as a pending payment [F9]</source>
        <translation>将销售挂单 [F9]</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>PAY LATER</source>
        <translation>稍后付款</translation>
    </message>
    <message>
        <source>Return mode [F7]</source>
        <translation>退货模式 [F7]</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>退货</translation>
    </message>
    <message>
        <source>Search stock [F8]</source>
        <translation>搜索库存 [F8]</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Customers [F10]</source>
        <translation>顾客 [F10]</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>CUSTOMERS</source>
        <translation>顾客</translation>
    </message>
    <message>
        <source>Switch between receipt and invoice mode</source>
        <translation>在小票模式和发票模式之间切换</translation>
    </message>
    <message>
        <source>RECEIPT
MODE</source>
        <translation>小票
模式</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>销售发票</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>销售小票</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>未付款</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>部分付款</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>参考编号</translation>
    </message>
    <message>
        <source>SALES TAX</source>
        <translation>销售税</translation>
    </message>
    <message>
        <source>TOTAL %1</source>
        <translation>合计 %1</translation>
    </message>
    <message>
        <source>PAID %1</source>
        <translation>已付 %1</translation>
    </message>
    <message>
        <source>DUE %1</source>
        <translation>应付 %1</translation>
    </message>
    <message>
        <source>Discount %1</source>
        <translation>折扣 %1</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>搜索商品并按 Enter 选择</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;POS Settings&lt;/b&gt; You can launch settings dialog from More Options button, or by pressing F1. Please customize according to your use and requirements with the help of settings dialog.&lt;/p&gt;&lt;p&gt;&lt;b&gt;On-Screen Number Pad&lt;/b&gt; For touch screen terminal, we have provided a virtual on-screen number pad. You can show this virtual number pad by clicking on More button (pressing F1), then on Show on-screen number pad button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;POS Shortcut Keys&lt;/b&gt; Different keys are associated with different functions in POS. You can view all shortcut keys by clicking on &lt;b&gt;More&lt;/b&gt; button, or F1, then on &lt;b&gt;Show Shortcut Keys&lt;/b&gt; button. If you press &lt;b&gt;Ctrl+K&lt;/b&gt;, it will also open guide in PDF viewer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Quick Pay Settings: &lt;/b&gt; Please configure quick pay settings from settings dialog or Tools menu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Barcode Scanner: &lt;/b&gt;If you are using barcode scanner, please attach to your computer or device. Point of Sale screen will capture barcodes generated from the scanner. Please configure the scanner according to the instructions provided on POS settings dialog. If you are not using barcode scanner, then you can disable it from POS settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Product Selection: &lt;/b&gt;You can use product buttons with images on the screen for product selection, or type the name of product in product selection box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;收银设置&lt;/b&gt; 您可以通过“更多选项”按钮或按 F1 打开设置对话框。请借助设置对话框，根据您的使用情况和需求进行自定义。&lt;/p&gt;&lt;p&gt;&lt;b&gt;屏幕数字键盘&lt;/b&gt; 对于触摸屏终端，我们提供了屏幕虚拟数字键盘。点击“更多”按钮（或按 F1），然后点击“显示屏幕数字键盘”按钮即可显示。&lt;/p&gt;&lt;p&gt;&lt;b&gt;收银快捷键&lt;/b&gt; 收银界面中不同的按键对应不同的功能。点击&lt;b&gt;更多&lt;/b&gt;按钮或按 F1，然后点击&lt;b&gt;显示快捷键&lt;/b&gt;按钮即可查看所有快捷键。按 &lt;b&gt;Ctrl+K&lt;/b&gt; 也会在 PDF 阅读器中打开指南。&lt;/p&gt;&lt;p&gt;&lt;b&gt;快速付款设置：&lt;/b&gt;请在设置对话框或“工具”菜单中配置快速付款设置。&lt;/p&gt;&lt;p&gt;&lt;b&gt;条码扫描枪：&lt;/b&gt;如果使用条码扫描枪，请将其连接到电脑或设备。收银界面将捕获扫描枪生成的条码。请按照收银设置对话框中的说明配置扫描枪。如果不使用条码扫描枪，可以在收银设置中禁用。&lt;/p&gt;&lt;p&gt;&lt;b&gt;商品选择：&lt;/b&gt;您可以使用屏幕上带图片的商品按钮选择商品，或在商品选择框中输入商品名称。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Page %1 of %2 </source>
        <translation>第 %1 页，共 %2 页 </translation>
    </message>
    <message>
        <source>Category Page %1 of %2 </source>
        <translation>类别第 %1 页，共 %2 页 </translation>
    </message>
    <message>
        <source>IMAGE NOT
 FOUND</source>
        <translation>未找到
图片</translation>
    </message>
    <message>
        <source>UNUSED</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>按钮布局</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Product Buttons Layout and Size&lt;/b&gt;&lt;br&gt;&lt;br&gt;These buttons are fully customizable. You can hide or show this Product Buttons tab from Settings dialog under Point of Sale settings. There is also an option to change the size of buttons. You can also increase , or decrease the number of rows and columns of buttons. You can open POS settings by pressing More button or F1, then by clicking on POS settings button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;商品按钮布局和大小&lt;/b&gt;&lt;br&gt;&lt;br&gt;这些按钮可完全自定义。您可以在设置对话框的收银设置中隐藏或显示此“商品按钮”选项卡。还可以更改按钮大小，以及增加或减少按钮的行数和列数。按“更多”按钮或 F1，然后点击“收银设置”按钮即可打开收银设置。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Initializing pole display...</source>
        <translation>正在初始化顾客显示屏...</translation>
    </message>
    <message>
        <source>Could not retrieve data from inventory</source>
        <translation>无法从库存获取数据</translation>
    </message>
    <message>
        <source>Error occurred while logging transaction. Please check sales database connection.</source>
        <translation>记录交易时出错。请检查销售数据库连接。</translation>
    </message>
    <message>
        <source>Could not update the stock of %1, so the item was not added. Please check inventory database connection.</source>
        <translation>无法更新 %1 的库存，因此未添加该商品。请检查库存数据库连接。</translation>
    </message>
    <message>
        <source>Out of stock item sale. Please update stock.</source>
        <translation>正在销售缺货商品。请更新库存。</translation>
    </message>
    <message>
        <source>This item is out of stock</source>
        <translation>此商品缺货</translation>
    </message>
    <message>
        <source>This item can only be sold as a whole. Sub Quantity should be 0.</source>
        <translation>此商品只能整件销售。子数量应为 0。</translation>
    </message>
    <message>
        <source>Requested quantity is not available. There are %1 items, and %2 sub items in the stock.</source>
        <translation>所需数量不足。库存中有 %1 件和 %2 个子项。</translation>
    </message>
    <message>
        <source>Please enter valid value for sale price.</source>
        <translation>请输入有效的售价。</translation>
    </message>
    <message>
        <source>Enter discount either in % or in %1 amount, and not both.</source>
        <translation>请以 % 或 %1 金额输入折扣，不能同时输入两者。</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric 0 to 99%199 (%) discount value.</source>
        <translation>折扣无效。请输入 0 到 99%199 (%) 之间的折扣数值。</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter valid discount value. Example %1 2%250</source>
        <translation>折扣无效。请输入有效的折扣值。示例 %1 2%250</translation>
    </message>
    <message>
        <source>Quantity can not be negative. Please use return mode for returned items.</source>
        <translation>数量不能为负数。退货商品请使用退货模式。</translation>
    </message>
    <message>
        <source>Sub quantity can not be negative. Please use return mode for returned items.</source>
        <translation>子数量不能为负数。退货商品请使用退货模式。</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Sub Qty</source>
        <translation>子数量</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>行合计</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>Out of Stock Item</source>
        <translation>缺货商品</translation>
    </message>
    <message>
        <source>This item is out of stock. Do you still want to proceed with the sale? Press Yes to proceed, and No to cancel.</source>
        <translation>此商品缺货。仍要继续销售吗？按“是”继续，按“否”取消。</translation>
    </message>
    <message>
        <source>Invoice Mode is selected.</source>
        <translation>已选择发票模式。</translation>
    </message>
    <message>
        <source>INVOICE
MODE</source>
        <translation>发票
模式</translation>
    </message>
    <message>
        <source>Receipt Mode is selected, and invoice mode disabled.</source>
        <translation>已选择小票模式，发票模式已禁用。</translation>
    </message>
    <message>
        <source>Nothing changed and already saved.</source>
        <translation>没有更改，已保存。</translation>
    </message>
    <message>
        <source>There is no sale to save.</source>
        <translation>没有可保存的销售。</translation>
    </message>
    <message>
        <source>Error occurred. Invoice not saved.</source>
        <translation>出错。发票未保存。</translation>
    </message>
    <message>
        <source>Invoice saved.</source>
        <translation>发票已保存。</translation>
    </message>
    <message>
        <source>Selected customer : </source>
        <translation>所选顾客： </translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>顾客选择</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Customer Selection: &lt;/b&gt;Customer has been selected. Customer data will be printed on the large size sales invoice or receipt and stored in database.  In case of small tickets or receipts, customer name will be printed. &lt;/p&gt;&lt;p&gt;&lt;b&gt;How to deselect?&lt;/b&gt; This is a toggle button, once pressed remains in that state (selected state). Please press this button again to deselect existing customer and the button will return to it&apos;s normal state.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;顾客选择：&lt;/b&gt;已选择顾客。顾客资料将打印在大尺寸销售发票或收据上，并保存到数据库中。如果是小票，则只打印顾客姓名。&lt;/p&gt;&lt;p&gt;&lt;b&gt;如何取消选择？&lt;/b&gt;这是一个切换按钮，按下后保持该状态（选中状态）。请再次按下此按钮以取消当前顾客，按钮将恢复正常状态。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Customer deselected.</source>
        <translation>已取消选择顾客。</translation>
    </message>
    <message>
        <source>CUSTOMER SELECTED</source>
        <translation>已选择顾客</translation>
    </message>
    <message>
        <source>Invoice timestamp updated successfully</source>
        <translation>发票时间戳已成功更新</translation>
    </message>
    <message>
        <source>Receipt timestamp updated successfully</source>
        <translation>小票时间戳已成功更新</translation>
    </message>
    <message>
        <source>There is no sale whose timestamp could be updated.</source>
        <translation>没有可更新时间戳的销售。</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>出错。更新时间戳失败</translation>
    </message>
    <message>
        <source>No row selected from the sales table.</source>
        <translation>未从销售表中选择任何行。</translation>
    </message>
    <message>
        <source>When an Item is deleted which has already been sold, a reverse transaction is executed. It means stock, grand total, tax, discount are adjusted accordingly and item is added back to inventory.  Tillvane updates the inventory in real time, so all these steps are necessary. System executes all these steps automatically in the background. </source>
        <translation>删除已售出的商品时，将执行冲销交易。也就是说，库存、总计、税额、折扣将相应调整，商品将退回库存。Tillvane 实时更新库存，因此所有这些步骤都是必需的。系统会在后台自动执行所有这些步骤。 </translation>
    </message>
    <message>
        <source>This sale is paid and saved, so its lines can not be deleted. Please use return mode for returned items.</source>
        <translation>此销售已付款并保存，因此不能删除其中的行。退货商品请使用退货模式。</translation>
    </message>
    <message>
        <source>This line is no longer stored; it was removed at another till.</source>
        <translation>此行已不存在；已在另一台收银机上删除。</translation>
    </message>
    <message>
        <source>No stock found with code %1, so the item was not deleted.</source>
        <translation>未找到编码为 %1 的库存，因此未删除该商品。</translation>
    </message>
    <message>
        <source>Error occurred while deleting item</source>
        <translation>删除商品时出错</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>退货模式</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the system is in &lt;b&gt;Items Return&lt;/b&gt; mode. On performing any sale, items will be added back to inventory and total will adjusted. Please press it again to return to &lt;b&gt;Normal Sale&lt;/b&gt; mode.&lt;/p&gt;&lt;p&gt;The item which you want to return can be selected either from product buttons with images, or by typing the name of product/item, or by entering the item/product code. Please make sure the quantity and discounts are same which were set at the time of sale. Returned item will be shown as negative transaction in the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;系统现在处于&lt;b&gt;商品退货&lt;/b&gt;模式。执行任何销售时，商品将退回库存，合计金额将相应调整。请再次按下以返回&lt;b&gt;正常销售&lt;/b&gt;模式。&lt;/p&gt;&lt;p&gt;要退货的商品可以通过带图片的商品按钮选择，或输入商品名称，或输入商品编码。请确保数量和折扣与销售时设置的相同。退货商品在系统中显示为负数交易。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>In order for settings to take effect, POS will restart now.</source>
        <translation>为使设置生效，收银将立即重启。</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Tillvane 快速指南</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Shortcut Keys &amp; Quick Start Guide: &lt;/b&gt; Tillvane POS will now open Quick Start Guide and POS Shortcut Keys in default  PDF viewer. You can print it for your reference. There is also a quick way to open the same document by pressing &lt;b&gt;Ctrl+K&lt;/b&gt; keys combination. Pressing Ctrl and K keys on your keyboard will open the quick start guide.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;快捷键 &amp; 快速入门指南：&lt;/b&gt;Tillvane POS 现在将在默认 PDF 阅读器中打开快速入门指南和收银快捷键。您可以打印以供参考。也可以按 &lt;b&gt;Ctrl+K&lt;/b&gt; 组合键快速打开同一文档。在键盘上同时按 Ctrl 和 K 键即可打开快速入门指南。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>付款</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount. Do you still want to save in this state?</source>
        <translation>已付金额少于应付金额。仍要以此状态保存吗？</translation>
    </message>
    <message>
        <source>Error occurred while logging payment information</source>
        <translation>记录付款信息时出错</translation>
    </message>
    <message>
        <source>Added to Pending Payments</source>
        <translation>已加入挂单</translation>
    </message>
    <message>
        <source>Paid successfully and saved.</source>
        <translation>付款成功并已保存。</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>付款</translation>
    </message>
    <message>
        <source>Pay function will replace the current value of paid amount with the due amount, and will complete and save the current sale. If you want to save  the current state with current value, press Save button instead.</source>
        <translation>付款功能会用应付金额替换当前已付金额，并完成和保存当前销售。如果要按当前值保存当前状态，请改按“保存”按钮。</translation>
    </message>
    <message>
        <source>Do you want to proceed with the Pay function? Press Yes to proceed, and No to cancel.</source>
        <translation>是否继续执行付款？按“是”继续，按“否”取消。</translation>
    </message>
    <message>
        <source>Close POS?</source>
        <translation>关闭收银？</translation>
    </message>
    <message>
        <source>Do you really want to close POS?</source>
        <translation>确定要关闭收银吗？</translation>
    </message>
    <message>
        <source>Error occurred while reading pending payments.</source>
        <translation>读取挂单时出错。</translation>
    </message>
    <message>
        <source>Pending (</source>
        <translation>挂单 (</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Nothing to add to pending payment. First create a sale.</source>
        <translation>没有可挂单的内容。请先创建销售。</translation>
    </message>
    <message>
        <source>No items exist in sale. Nothing to add to pending payment.</source>
        <translation>销售中没有商品。没有可挂单的内容。</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>挂单</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Pay Later&lt;/b&gt; function adds the current sale to pending payment. It is very useful function when you want to hold the payment for one customer, but  want to process the next customer. It is also useful in restaurants and cafes where customer orders first and pays later. You can add each customer order to pending payment, and open later when the customer is ready to pay.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;稍后付款&lt;/b&gt;功能会将当前销售加入挂单。当您想暂缓一位顾客的付款而先接待下一位顾客时，此功能非常有用。在顾客先点单后付款的餐厅和咖啡馆中也很实用。您可以将每位顾客的订单挂单，待顾客准备付款时再打开。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error occurred while creating pending payment.</source>
        <translation>创建挂单时出错。</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>付款参考</translation>
    </message>
    <message>
        <source>Payment_</source>
        <translation>付款_</translation>
    </message>
    <message>
        <source>This sale is no longer pending: another till has taken it.</source>
        <translation>此销售已不再挂起：已被另一台收银机取走。</translation>
    </message>
    <message>
        <source>Error occurred while taking the pending payment. Please check sales database connection.</source>
        <translation>取单时出错。请检查销售数据库连接。</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>打印到 PDF</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>请在设置对话框中更改收银打印机设置。您可以改为桌面打印机或小票打印机。当前配置为打印到 PDF 文件。请确保已安装 Adobe Reader，查看 PDF 小票需要它。点击“更多”按钮或按 F1，然后点击“设置”按钮即可打开设置对话框。</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>副打印机打印到 PDF</translation>
    </message>
    <message>
        <source>Secondary printer is used for printing simultaneously to another printer. Whenever you print a receipt, depending upon the printer settings, a second print will be sent to secondary printer. This feature is useful in restaurants when you need to print simultaneously to kitchen printer. Please change Secondary POS printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>副打印机用于同时在另一台打印机上打印。每次打印小票时，根据打印机设置，会向副打印机发送第二份打印。此功能适用于需要同时在厨房打印机上打印的餐厅。请在设置对话框中更改收银副打印机设置。您可以改为桌面打印机或小票打印机。当前配置为打印到 PDF 文件。请确保已安装 Adobe Reader，查看 PDF 小票需要它。点击“更多”按钮或按 F1，然后点击“设置”按钮即可打开设置对话框。</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>打印方向</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Receipt Settings:&lt;/b&gt; You can change the receipt settings from Settings dialog. Default settings are for 3 inch or 76.2 mm size paper. You might have to change your thermal printing settings as well. Please make sure you select document printing mode on your thermal printer, and not as page by page printing. Tillvane prints receipt as a document. Settings dialog can be opened by clicking on More button and then on Settings option. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Logo Printing on Receipt:&lt;/b&gt; You can also set whether to print logo on small receipt from the settings dialog. You can also set the size of this logo on receipt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Receipt Printing Direction:&lt;/b&gt; You can change the direction of printing from Settings dialog under Small Receipt settings from Settings dialog. You can choose &lt;b&gt;Upside Down&lt;/b&gt; or &lt;b&gt;Upside Up&lt;/b&gt;. Your selection will effect the printing via receipt printer and the way it comes out of the printer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;小票设置：&lt;/b&gt;您可以在设置对话框中更改小票设置。默认设置适用于 3 英寸或 76.2 mm 宽的纸张。您可能还需要更改热敏打印机的设置。请确保在热敏打印机上选择文档打印模式，而不是逐页打印。Tillvane 将小票作为一个文档打印。点击“更多”按钮，再点击“设置”即可打开设置对话框。&lt;/p&gt;&lt;p&gt;&lt;b&gt;在小票上打印徽标：&lt;/b&gt;您还可以在设置对话框中设置是否在小票上打印徽标，以及徽标的大小。&lt;/p&gt;&lt;p&gt;&lt;b&gt;小票打印方向：&lt;/b&gt;您可以在设置对话框的“小票”设置中更改打印方向。可选择&lt;b&gt;倒置&lt;/b&gt;或&lt;b&gt;正向&lt;/b&gt;。您的选择会影响小票打印机的打印方式以及小票出纸的方向。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PDF Print</source>
        <translation>PDF 打印</translation>
    </message>
    <message>
        <source>File %1 is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>文件 %1 已打开或被锁定。请关闭此 PDF 文件后重新打印。</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Email to Customer: &lt;/b&gt; System will now generate a PDF document with unique name. It will also open default Email client on your machine  with a ready to send message and attach this PDF document with this email as well. This feature works with Microsoft Outlook and many other email clients. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Location of Generated PDFs: &lt;/b&gt; PDF documents will be generated in following directory by default.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;通过电子邮件发送给顾客：&lt;/b&gt;系统现在将生成一个具有唯一名称的 PDF 文档，并在您的电脑上打开默认电子邮件客户端，创建一封可直接发送的邮件，并附上此 PDF 文档。此功能适用于 Microsoft Outlook 及许多其他电子邮件客户端。&lt;/p&gt;&lt;p&gt;&lt;b&gt;生成的 PDF 的位置：&lt;/b&gt;PDF 文档默认生成在以下目录中。&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No customer selected.</source>
        <translation>未选择顾客。</translation>
    </message>
    <message>
        <source>Please start new invoice first.</source>
        <translation>请先开始新发票。</translation>
    </message>
    <message>
        <source>Please start new receipt first.</source>
        <translation>请先开始新小票。</translation>
    </message>
    <message>
        <source>Generating PDF file...</source>
        <translation>正在生成 PDF 文件...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>正在启动电子邮件客户端...</translation>
    </message>
    <message>
        <source>Sale %1 was not found.</source>
        <translation>未找到销售单 %1。</translation>
    </message>
    <message>
        <source>Error occurred while reading the sale. Please check sales database connection.</source>
        <translation>读取销售单时出错。请检查销售数据库连接。</translation>
    </message>
    <message>
        <source>This is not a valid invoice.</source>
        <translation>这不是有效的发票。</translation>
    </message>
    <message>
        <source>This is not a valid receipt, but an invoice.</source>
        <translation>这不是有效的小票，而是发票。</translation>
    </message>
    <message>
        <source>Pending invoice opened</source>
        <translation>已打开挂起的发票</translation>
    </message>
    <message>
        <source>Pending payment opened</source>
        <translation>已打开挂单</translation>
    </message>
    <message>
        <source>Invoice opened</source>
        <translation>发票已打开</translation>
    </message>
    <message>
        <source>Sales receipt has been opened.</source>
        <translation>销售小票已打开。</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>未找到编码为 %1 的商品</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>输入编码</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>商品编码</translation>
    </message>
    <message>
        <source>No product selected. Please select by typing name or entering code.</source>
        <translation>未选择商品。请输入名称或编码进行选择。</translation>
    </message>
    <message>
        <source>Other tills sold from the same stock at the same moment, so %1 was not added. Please enter it again.</source>
        <translation>其他收银台在同一时刻售出了同一库存，因此未添加 %1。请重新输入。</translation>
    </message>
    <message>
        <source>The sale price can not be below 0.</source>
        <translation>售价不能低于 0。</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and 100 %.</source>
        <translation>折扣必须在 0 到 100 % 之间。</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and the line&apos;s amount of %1 %2.</source>
        <translation>折扣必须在 0 到该行金额 %1 %2 之间。</translation>
    </message>
    <message>
        <source>RETURN MODE: items entered now are refunds. Press F7 to end it.</source>
        <translation>退货模式：现在输入的商品将作为退款处理。按 F7 结束。</translation>
    </message>
    <message>
        <source>Return mode is off: items entered now are sold.</source>
        <translation>退货模式已关闭：现在输入的商品将作为销售处理。</translation>
    </message>
    <message>
        <source>No stock found with code %1</source>
        <translation>未找到编码为 %1 的库存</translation>
    </message>
    <message>
        <source>Stock code %1 is invalid.</source>
        <translation>库存编码 %1 无效。</translation>
    </message>
    <message>
        <source>Quantity is invalid. Please enter numeric quantity value.</source>
        <translation>数量无效。请输入数字数量。</translation>
    </message>
    <message>
        <source>Sub items is invalid. Please enter numeric sub items value.</source>
        <translation>子项数量无效。请输入数字子项数量。</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request Sales Management permissions.</source>
        <translation>您无权使用此功能。请联系 Tillvane 的管理员 (ADMINISTRATOR) 用户申请销售管理权限。</translation>
    </message>
    <message>
        <source>Nothing changed since last save.</source>
        <translation>自上次保存以来没有任何更改。</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount</source>
        <translation>已付金额少于应付金额</translation>
    </message>
    <message>
        <source>A line needs a quantity: enter at least one item or sub item.</source>
        <translation>一行需要数量：请至少输入一个商品或子商品。</translation>
    </message>
    <message>
        <source>A line holds at most %1 units of %2.</source>
        <translation>一行最多容纳 %1 个单位的 %2。</translation>
    </message>
    <message>
        <source>Prices and line amounts must be numbers below %1.</source>
        <translation>价格和行金额必须是小于 %1 的数字。</translation>
    </message>
    <message>
        <source>The stored lines of this sale come to %1, not to the total that was to be saved. The stored lines are shown now: please check them and save again.</source>
        <translation>此销售已保存的明细合计为 %1，而不是要保存的总额。现在显示已保存的明细：请检查后重新保存。</translation>
    </message>
    <message>
        <source>REFUND %1</source>
        <translation>退款 %1</translation>
    </message>
    <message>
        <source>Page %1 of %2+ </source>
        <translation>第 %1 页，共 %2+ 页 </translation>
    </message>
    <message>
        <source>Category Page %1 of %2+ </source>
        <translation>类别第 %1 页，共 %2+ 页 </translation>
    </message>
    <message>
        <source>%1 was not done: close the open box first.</source>
        <translation>未执行 %1：请先关闭打开的窗口。</translation>
    </message>
    <message>
        <source>The discount is for the next item entered; it does not change the selected line. To change that line, delete it and enter it again with the discount.</source>
        <translation>该折扣用于下一个录入的商品，不会更改所选的行。要更改该行，请将其删除，然后带折扣重新录入。</translation>
    </message>
    <message>
        <source>A line holds at most %1 sub items.</source>
        <translation>一行最多包含 %1 个子单位。</translation>
    </message>
    <message>
        <source>A typed price must be below %1.</source>
        <translation>输入的价格必须低于 %1。</translation>
    </message>
    <message>
        <source>The click was not done: close the open box first.</source>
        <translation>未执行点击：请先关闭打开的窗口。</translation>
    </message>
    <message>
        <source>Sale %1 is paid and saved: its receipt can be printed, and the next item starts a new sale.</source>
        <translation>销售 %1 已付款并保存：可以打印其收据，下一件商品将开始新的销售。</translation>
    </message>
    <message>
        <source>Sale %1 is parked: the next item starts a new sale.</source>
        <translation>销售 %1 已挂起：下一件商品将开始新的销售。</translation>
    </message>
    <message>
        <source>Sale %1 is still parked, so nothing was done. Take it back from the pending payments to go on with it.</source>
        <translation>销售 %1 仍处于挂起状态，因此未执行任何操作。请从待付款中取回它以继续。</translation>
    </message>
    <message>
        <source>Ph: 1111-8888-3333</source>
        <translation>电话：1111-8888-3333</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>售价</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>折扣</translation>
    </message>
    <message>
        <source>tax rate</source>
        <translation>税率</translation>
    </message>
    <message>
        <source>Stock %1 can not be sold: %2 Please correct it in the inventory.</source>
        <translation>库存 %1 无法出售：%2 请在库存中更正。</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Sqrt</source>
        <translation>Sqrt</translation>
    </message>
    <message>
        <source>x²</source>
        <translation>x²</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
</context>
<context>
    <name>CompanyPage</name>
    <message>
        <source>Company or Business Information</source>
        <translation>公司或商户信息</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>Company Address</source>
        <translation>公司地址</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Store Name or ID</source>
        <translation>门店名称或 ID</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>终端 ID</translation>
    </message>
    <message>
        <source>Print company information on reports and invoices</source>
        <translation>在报表和发票上打印公司信息</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>公司徽标</translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation>徽标路径</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Logo Size</source>
        <translation>徽标大小</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Print company logo on reports and invoices</source>
        <translation>在报表和发票上打印公司徽标</translation>
    </message>
    <message>
        <source>Shipping Details for Purchase Order</source>
        <translation>采购单收货信息</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>收货地址</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>联系电话</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>选择商品图片</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>图片文件 (*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>CreateSalesDatabaseDialog</name>
    <message>
        <source>Sales Database</source>
        <translation>销售数据库</translation>
    </message>
    <message>
        <source>Sales Database Name</source>
        <translation>销售数据库名称</translation>
    </message>
    <message>
        <source>Receipt or Invoice Starting Serial Number</source>
        <translation>小票或发票起始流水号</translation>
    </message>
    <message>
        <source>The serial number shown on sales receipts or invoices will start from this number.</source>
        <translation>销售小票或发票上显示的流水号将从此数字开始。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>数据库名称</translation>
    </message>
    <message>
        <source>Database name is empty. Please enter name for sales database.</source>
        <translation>数据库名称为空。请输入销售数据库名称。</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>流水号</translation>
    </message>
    <message>
        <source>Please enter valid numeric value greater than zero for the serial number.</source>
        <translation>请为流水号输入大于零的有效数值。</translation>
    </message>
    <message>
        <source>Please enter numeric value greater than zero for the serial number.</source>
        <translation>请为流水号输入大于零的数值。</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency Symbol</source>
        <translation>货币符号</translation>
    </message>
    <message>
        <source>Sub Currency Digits (Digits After Decimal Mark)</source>
        <translation>辅币位数（小数点后的位数）</translation>
    </message>
    <message>
        <source>Sub Currency Digits for Final Amounts at Point of Sale  </source>
        <translation>收银最终金额的辅币位数  </translation>
    </message>
    <message>
        <source>Final amounts will be rounded off according to this setting at Point of Sale</source>
        <translation>收银时最终金额将按此设置进行舍入</translation>
    </message>
    <message>
        <source>Decimal Mark and Thousand Separator</source>
        <translation>小数点和千位分隔符</translation>
    </message>
    <message>
        <source>Select Language Formatting</source>
        <translation>选择语言格式</translation>
    </message>
    <message>
        <source>Decimal mark and thousand separator are not same in different languages and countries. Please select the language formatting from the following list to format the currency amounts and quantities.</source>
        <translation>不同语言和国家使用的小数点和千位分隔符不同。请从以下列表中选择语言格式，用于格式化金额和数量。</translation>
    </message>
    <message>
        <source>SAMPLE AMOUNT 12345678.32 WILL BE SHOWN AS %1 </source>
        <translation>示例金额 12345678.32 将显示为 %1 </translation>
    </message>
    <message>
        <source>AnyLanguage</source>
        <translation>AnyLanguage</translation>
    </message>
    <message>
        <source>English/UnitedStates</source>
        <translation>English/UnitedStates</translation>
    </message>
    <message>
        <source>Abkhazian</source>
        <translation>Abkhazian</translation>
    </message>
    <message>
        <source>Oromo</source>
        <translation>Oromo</translation>
    </message>
    <message>
        <source>Afar</source>
        <translation>Afar</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanian</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amharic</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armenian</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamese</translation>
    </message>
    <message>
        <source>Aymara</source>
        <translation>Aymara</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbaijani</translation>
    </message>
    <message>
        <source>Bashkir</source>
        <translation>Bashkir</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Basque</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengali</translation>
    </message>
    <message>
        <source>Dzongkha</source>
        <translation>Dzongkha</translation>
    </message>
    <message>
        <source>Bihari</source>
        <translation>Bihari</translation>
    </message>
    <message>
        <source>Bislama</source>
        <translation>Bislama</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Breton</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarian</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Burmese</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Belarusian</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corsican</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croatian</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danish</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonian</translation>
    </message>
    <message>
        <source>Faroese</source>
        <translation>Faroese</translation>
    </message>
    <message>
        <source>Fijian</source>
        <translation>Fijian</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnish</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>WesternFrisian</source>
        <translation>WesternFrisian</translation>
    </message>
    <message>
        <source>Gaelic</source>
        <translation>Gaelic</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galician</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgian</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>Greenlandic</source>
        <translation>Greenlandic</translation>
    </message>
    <message>
        <source>Guarani</source>
        <translation>Guarani</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Icelandic</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesian</translation>
    </message>
    <message>
        <source>Interlingua</source>
        <translation>Interlingua</translation>
    </message>
    <message>
        <source>Interlingue</source>
        <translation>Interlingue</translation>
    </message>
    <message>
        <source>Inuktitut</source>
        <translation>Inuktitut</translation>
    </message>
    <message>
        <source>Inupiak</source>
        <translation>Inupiak</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irish</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanese</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Kashmiri</source>
        <translation>Kashmiri</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazakh</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Kinyarwanda</translation>
    </message>
    <message>
        <source>Kirghiz</source>
        <translation>Kirghiz</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kurdish</translation>
    </message>
    <message>
        <source>Rundi</source>
        <translation>Rundi</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Lao</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Latvian</translation>
    </message>
    <message>
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lithuanian</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedonian</translation>
    </message>
    <message>
        <source>Malagasy</source>
        <translation>Malagasy</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malay</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltese</translation>
    </message>
    <message>
        <source>Maori</source>
        <translation>Maori</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>Marshallese</source>
        <translation>Marshallese</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongolian</translation>
    </message>
    <message>
        <source>NauruLanguage</source>
        <translation>NauruLanguage</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepali</translation>
    </message>
    <message>
        <source>NorwegianBokmal</source>
        <translation>NorwegianBokmal</translation>
    </message>
    <message>
        <source>Occitan</source>
        <translation>Occitan</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Oriya</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>Pashto</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persian</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Punjabi</translation>
    </message>
    <message>
        <source>Quechua</source>
        <translation>Quechua</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Romansh</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romanian</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Samoan</source>
        <translation>Samoan</translation>
    </message>
    <message>
        <source>Sango</source>
        <translation>Sango</translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation>Sanskrit</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbian</translation>
    </message>
    <message>
        <source>Ossetic</source>
        <translation>Ossetic</translation>
    </message>
    <message>
        <source>SouthernSotho</source>
        <translation>SouthernSotho</translation>
    </message>
    <message>
        <source>Tswana</source>
        <translation>Tswana</translation>
    </message>
    <message>
        <source>Shona</source>
        <translation>Shona</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Sinhala</translation>
    </message>
    <message>
        <source>Swati</source>
        <translation>Swati</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovenian</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somali</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Sundanese</source>
        <translation>Sundanese</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>Sardinian</source>
        <translation>Sardinian</translation>
    </message>
    <message>
        <source>Tajik</source>
        <translation>Tajik</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>Tatar</source>
        <translation>Tatar</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tibetan</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>Tigrinya</translation>
    </message>
    <message>
        <source>Tongan</source>
        <translation>Tongan</translation>
    </message>
    <message>
        <source>Tsonga</source>
        <translation>Tsonga</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>Turkmen</source>
        <translation>Turkmen</translation>
    </message>
    <message>
        <source>Tahitian</source>
        <translation>Tahitian</translation>
    </message>
    <message>
        <source>Uighur</source>
        <translation>Uighur</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainian</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Uzbek</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamese</translation>
    </message>
    <message>
        <source>Volapuk</source>
        <translation>Volapuk</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Welsh</translation>
    </message>
    <message>
        <source>Wolof</source>
        <translation>Wolof</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>Xhosa</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>Yiddish</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>Yoruba</translation>
    </message>
    <message>
        <source>Zhuang</source>
        <translation>Zhuang</translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation>Zulu</translation>
    </message>
    <message>
        <source>NorwegianNynorsk</source>
        <translation>NorwegianNynorsk</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosnian</translation>
    </message>
    <message>
        <source>Divehi</source>
        <translation>Divehi</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manx</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Cornish</translation>
    </message>
    <message>
        <source>Akan</source>
        <translation>Akan</translation>
    </message>
    <message>
        <source>Konkani</source>
        <translation>Konkani</translation>
    </message>
    <message>
        <source>Ga</source>
        <translation>Ga</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Igbo</translation>
    </message>
    <message>
        <source>Kamba</source>
        <translation>Kamba</translation>
    </message>
    <message>
        <source>Syriac</source>
        <translation>Syriac</translation>
    </message>
    <message>
        <source>Blin</source>
        <translation>Blin</translation>
    </message>
    <message>
        <source>Geez</source>
        <translation>Geez</translation>
    </message>
    <message>
        <source>Koro</source>
        <translation>Koro</translation>
    </message>
    <message>
        <source>Sidamo</source>
        <translation>Sidamo</translation>
    </message>
    <message>
        <source>Atsam</source>
        <translation>Atsam</translation>
    </message>
    <message>
        <source>Tigre</source>
        <translation>Tigre</translation>
    </message>
    <message>
        <source>Jju</source>
        <translation>Jju</translation>
    </message>
    <message>
        <source>Friulian</source>
        <translation>Friulian</translation>
    </message>
    <message>
        <source>Venda</source>
        <translation>Venda</translation>
    </message>
    <message>
        <source>Ewe</source>
        <translation>Ewe</translation>
    </message>
    <message>
        <source>Walamo</source>
        <translation>Walamo</translation>
    </message>
    <message>
        <source>Hawaiian</source>
        <translation>Hawaiian</translation>
    </message>
    <message>
        <source>Tyap</source>
        <translation>Tyap</translation>
    </message>
    <message>
        <source>Nyanja</source>
        <translation>Nyanja</translation>
    </message>
    <message>
        <source>Filipino</source>
        <translation>Filipino</translation>
    </message>
    <message>
        <source>SwissGerman</source>
        <translation>SwissGerman</translation>
    </message>
    <message>
        <source>SichuanYi</source>
        <translation>SichuanYi</translation>
    </message>
    <message>
        <source>Kpelle</source>
        <translation>Kpelle</translation>
    </message>
    <message>
        <source>LowGerman</source>
        <translation>LowGerman</translation>
    </message>
    <message>
        <source>SouthNdebele</source>
        <translation>SouthNdebele</translation>
    </message>
    <message>
        <source>NorthernSotho</source>
        <translation>NorthernSotho</translation>
    </message>
    <message>
        <source>NorthernSami</source>
        <translation>NorthernSami</translation>
    </message>
    <message>
        <source>Taroko</source>
        <translation>Taroko</translation>
    </message>
    <message>
        <source>Gusii</source>
        <translation>Gusii</translation>
    </message>
    <message>
        <source>Taita</source>
        <translation>Taita</translation>
    </message>
    <message>
        <source>Fulah</source>
        <translation>Fulah</translation>
    </message>
    <message>
        <source>Kikuyu</source>
        <translation>Kikuyu</translation>
    </message>
    <message>
        <source>Samburu</source>
        <translation>Samburu</translation>
    </message>
    <message>
        <source>Sena</source>
        <translation>Sena</translation>
    </message>
    <message>
        <source>NorthNdebele</source>
        <translation>NorthNdebele</translation>
    </message>
    <message>
        <source>Rombo</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Tachelhit</source>
        <translation>Tachelhit</translation>
    </message>
    <message>
        <source>Kabyle</source>
        <translation>Kabyle</translation>
    </message>
    <message>
        <source>Nyankole</source>
        <translation>Nyankole</translation>
    </message>
    <message>
        <source>Bena</source>
        <translation>Bena</translation>
    </message>
    <message>
        <source>Vunjo</source>
        <translation>Vunjo</translation>
    </message>
    <message>
        <source>Bambara</source>
        <translation>Bambara</translation>
    </message>
    <message>
        <source>Embu</source>
        <translation>Embu</translation>
    </message>
    <message>
        <source>Cherokee</source>
        <translation>Cherokee</translation>
    </message>
    <message>
        <source>Morisyen</source>
        <translation>Morisyen</translation>
    </message>
    <message>
        <source>Makonde</source>
        <translation>Makonde</translation>
    </message>
    <message>
        <source>Langi</source>
        <translation>Langi</translation>
    </message>
    <message>
        <source>Ganda</source>
        <translation>Ganda</translation>
    </message>
    <message>
        <source>Bemba</source>
        <translation>Bemba</translation>
    </message>
    <message>
        <source>Kabuverdianu</source>
        <translation>Kabuverdianu</translation>
    </message>
    <message>
        <source>Meru</source>
        <translation>Meru</translation>
    </message>
    <message>
        <source>Kalenjin</source>
        <translation>Kalenjin</translation>
    </message>
    <message>
        <source>Nama</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Machame</source>
        <translation>Machame</translation>
    </message>
    <message>
        <source>Colognian</source>
        <translation>Colognian</translation>
    </message>
    <message>
        <source>Masai</source>
        <translation>Masai</translation>
    </message>
    <message>
        <source>Soga</source>
        <translation>Soga</translation>
    </message>
    <message>
        <source>Luyia</source>
        <translation>Luyia</translation>
    </message>
    <message>
        <source>Asu</source>
        <translation>Asu</translation>
    </message>
    <message>
        <source>Teso</source>
        <translation>Teso</translation>
    </message>
    <message>
        <source>Saho</source>
        <translation>Saho</translation>
    </message>
    <message>
        <source>KoyraChiini</source>
        <translation>KoyraChiini</translation>
    </message>
    <message>
        <source>Rwa</source>
        <translation>Rwa</translation>
    </message>
    <message>
        <source>Luo</source>
        <translation>Luo</translation>
    </message>
    <message>
        <source>Chiga</source>
        <translation>Chiga</translation>
    </message>
    <message>
        <source>CentralMoroccoTamazight</source>
        <translation>CentralMoroccoTamazight</translation>
    </message>
    <message>
        <source>KoyraboroSenni</source>
        <translation>KoyraboroSenni</translation>
    </message>
    <message>
        <source>Shambala</source>
        <translation>Shambala</translation>
    </message>
    <message>
        <source>Bodo</source>
        <translation>Bodo</translation>
    </message>
    <message>
        <source>Avaric</source>
        <translation>Avaric</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>Chamorro</translation>
    </message>
    <message>
        <source>Chechen</source>
        <translation>Chechen</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Church</translation>
    </message>
    <message>
        <source>Chuvash</source>
        <translation>Chuvash</translation>
    </message>
    <message>
        <source>Cree</source>
        <translation>Cree</translation>
    </message>
    <message>
        <source>Haitian</source>
        <translation>Haitian</translation>
    </message>
    <message>
        <source>Herero</source>
        <translation>Herero</translation>
    </message>
    <message>
        <source>HiriMotu</source>
        <translation>HiriMotu</translation>
    </message>
    <message>
        <source>Kanuri</source>
        <translation>Kanuri</translation>
    </message>
    <message>
        <source>Komi</source>
        <translation>Komi</translation>
    </message>
    <message>
        <source>Kongo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Kwanyama</source>
        <translation>Kwanyama</translation>
    </message>
    <message>
        <source>Limburgish</source>
        <translation>Limburgish</translation>
    </message>
    <message>
        <source>LubaKatanga</source>
        <translation>LubaKatanga</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxembourgish</translation>
    </message>
    <message>
        <source>Navaho</source>
        <translation>Navaho</translation>
    </message>
    <message>
        <source>Ndonga</source>
        <translation>Ndonga</translation>
    </message>
    <message>
        <source>Ojibwa</source>
        <translation>Ojibwa</translation>
    </message>
    <message>
        <source>Pali</source>
        <translation>Pali</translation>
    </message>
    <message>
        <source>Walloon</source>
        <translation>Walloon</translation>
    </message>
    <message>
        <source>Aghem</source>
        <translation>Aghem</translation>
    </message>
    <message>
        <source>Basaa</source>
        <translation>Basaa</translation>
    </message>
    <message>
        <source>Zarma</source>
        <translation>Zarma</translation>
    </message>
    <message>
        <source>Duala</source>
        <translation>Duala</translation>
    </message>
    <message>
        <source>JolaFonyi</source>
        <translation>JolaFonyi</translation>
    </message>
    <message>
        <source>Ewondo</source>
        <translation>Ewondo</translation>
    </message>
    <message>
        <source>Bafia</source>
        <translation>Bafia</translation>
    </message>
    <message>
        <source>MakhuwaMeetto</source>
        <translation>MakhuwaMeetto</translation>
    </message>
    <message>
        <source>Mundang</source>
        <translation>Mundang</translation>
    </message>
    <message>
        <source>Kwasio</source>
        <translation>Kwasio</translation>
    </message>
    <message>
        <source>Nuer</source>
        <translation>Nuer</translation>
    </message>
    <message>
        <source>Sakha</source>
        <translation>Sakha</translation>
    </message>
    <message>
        <source>Sangu</source>
        <translation>Sangu</translation>
    </message>
    <message>
        <source>CongoSwahili</source>
        <translation>CongoSwahili</translation>
    </message>
    <message>
        <source>Tasawaq</source>
        <translation>Tasawaq</translation>
    </message>
    <message>
        <source>Vai</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Walser</source>
        <translation>Walser</translation>
    </message>
    <message>
        <source>Yangben</source>
        <translation>Yangben</translation>
    </message>
    <message>
        <source>Avestan</source>
        <translation>Avestan</translation>
    </message>
    <message>
        <source>Asturian</source>
        <translation>Asturian</translation>
    </message>
    <message>
        <source>Ngomba</source>
        <translation>Ngomba</translation>
    </message>
    <message>
        <source>Kako</source>
        <translation>Kako</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Ngiemboon</source>
        <translation>Ngiemboon</translation>
    </message>
    <message>
        <source>Aragonese</source>
        <translation>Aragonese</translation>
    </message>
    <message>
        <source>Akkadian</source>
        <translation>Akkadian</translation>
    </message>
    <message>
        <source>AncientEgyptian</source>
        <translation>AncientEgyptian</translation>
    </message>
    <message>
        <source>AncientGreek</source>
        <translation>AncientGreek</translation>
    </message>
    <message>
        <source>Aramaic</source>
        <translation>Aramaic</translation>
    </message>
    <message>
        <source>Balinese</source>
        <translation>Balinese</translation>
    </message>
    <message>
        <source>Bamun</source>
        <translation>Bamun</translation>
    </message>
    <message>
        <source>BatakToba</source>
        <translation>BatakToba</translation>
    </message>
    <message>
        <source>Buginese</source>
        <translation>Buginese</translation>
    </message>
    <message>
        <source>Buhid</source>
        <translation>Buhid</translation>
    </message>
    <message>
        <source>Carian</source>
        <translation>Carian</translation>
    </message>
    <message>
        <source>Chakma</source>
        <translation>Chakma</translation>
    </message>
    <message>
        <source>ClassicalMandaic</source>
        <translation>ClassicalMandaic</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>Coptic</translation>
    </message>
    <message>
        <source>Dogri</source>
        <translation>Dogri</translation>
    </message>
    <message>
        <source>EasternCham</source>
        <translation>EasternCham</translation>
    </message>
    <message>
        <source>EasternKayah</source>
        <translation>EasternKayah</translation>
    </message>
    <message>
        <source>Etruscan</source>
        <translation>Etruscan</translation>
    </message>
    <message>
        <source>Gothic</source>
        <translation>Gothic</translation>
    </message>
    <message>
        <source>Hanunoo</source>
        <translation>Hanunoo</translation>
    </message>
    <message>
        <source>Ingush</source>
        <translation>Ingush</translation>
    </message>
    <message>
        <source>LargeFloweryMiao</source>
        <translation>LargeFloweryMiao</translation>
    </message>
    <message>
        <source>Lepcha</source>
        <translation>Lepcha</translation>
    </message>
    <message>
        <source>Limbu</source>
        <translation>Limbu</translation>
    </message>
    <message>
        <source>Lisu</source>
        <translation>Lisu</translation>
    </message>
    <message>
        <source>Lu</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Lycian</source>
        <translation>Lycian</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lydian</translation>
    </message>
    <message>
        <source>Mandingo</source>
        <translation>Mandingo</translation>
    </message>
    <message>
        <source>Manipuri</source>
        <translation>Manipuri</translation>
    </message>
    <message>
        <source>Meroitic</source>
        <translation>Meroitic</translation>
    </message>
    <message>
        <source>NorthernThai</source>
        <translation>NorthernThai</translation>
    </message>
    <message>
        <source>OldIrish</source>
        <translation>OldIrish</translation>
    </message>
    <message>
        <source>OldNorse</source>
        <translation>OldNorse</translation>
    </message>
    <message>
        <source>OldPersian</source>
        <translation>OldPersian</translation>
    </message>
    <message>
        <source>OldTurkish</source>
        <translation>OldTurkish</translation>
    </message>
    <message>
        <source>Pahlavi</source>
        <translation>Pahlavi</translation>
    </message>
    <message>
        <source>Parthian</source>
        <translation>Parthian</translation>
    </message>
    <message>
        <source>Phoenician</source>
        <translation>Phoenician</translation>
    </message>
    <message>
        <source>PrakritLanguage</source>
        <translation>PrakritLanguage</translation>
    </message>
    <message>
        <source>Rejang</source>
        <translation>Rejang</translation>
    </message>
    <message>
        <source>Sabaean</source>
        <translation>Sabaean</translation>
    </message>
    <message>
        <source>Samaritan</source>
        <translation>Samaritan</translation>
    </message>
    <message>
        <source>Santali</source>
        <translation>Santali</translation>
    </message>
    <message>
        <source>Saurashtra</source>
        <translation>Saurashtra</translation>
    </message>
    <message>
        <source>Sora</source>
        <translation>Sora</translation>
    </message>
    <message>
        <source>Sylheti</source>
        <translation>Sylheti</translation>
    </message>
    <message>
        <source>Tagbanwa</source>
        <translation>Tagbanwa</translation>
    </message>
    <message>
        <source>TaiDam</source>
        <translation>TaiDam</translation>
    </message>
    <message>
        <source>TaiNua</source>
        <translation>TaiNua</translation>
    </message>
    <message>
        <source>Ugaritic</source>
        <translation>Ugaritic</translation>
    </message>
    <message>
        <source>Akoose</source>
        <translation>Akoose</translation>
    </message>
    <message>
        <source>Lakota</source>
        <translation>Lakota</translation>
    </message>
    <message>
        <source>StandardMoroccanTamazight</source>
        <translation>StandardMoroccanTamazight</translation>
    </message>
    <message>
        <source>Sub currency digits must be a whole number of 1 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>辅币位数必须是大于或等于 1 的整数，例如 2；“%1”不是。</translation>
    </message>
    <message>
        <source>Sub currency digits for final amounts must be a whole number of 0 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>最终金额的辅币位数必须是大于或等于 0 的整数，例如 2；“%1”不是。</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>货币设置</translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <source>&apos;%1&apos; is not a valid database name. A database name holds 1 to 64 of the letters A to Z and a to z, the digits 0 to 9 and &apos;_&apos;.</source>
        <translation>“%1”不是有效的数据库名称。数据库名称由 1 到 64 个字母 A 到 Z 和 a 到 z、数字 0 到 9 以及“_”组成。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Can not connect to &apos;%1&apos;</source>
        <translation>无法连接到“%1”</translation>
    </message>
    <message>
        <source> Please make sure MySql server is running. Select a valid database for this version, or create a new.</source>
        <translation> 请确保 MySql 服务器正在运行。请选择适用于此版本的有效数据库，或新建一个。</translation>
    </message>
    <message>
        <source>The first receipt number &apos;%1&apos; is not valid. Please enter a whole number of digits only, not above %2.</source>
        <translation>首张小票号“%1”无效。请输入仅由数字组成、不超过 %2 的整数。</translation>
    </message>
    <message>
        <source>The database creation script could not be read.</source>
        <translation>无法读取数据库创建脚本。</translation>
    </message>
    <message>
        <source>Sales Database Upgrade</source>
        <translation>销售数据库升级</translation>
    </message>
    <message>
        <source>Active sales database has been upgraded successfully.</source>
        <translation>当前销售数据库已成功升级。</translation>
    </message>
    <message>
        <source>Database Upgrade</source>
        <translation>数据库升级</translation>
    </message>
    <message>
        <source>Selected inventory database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>所选库存数据库将升级到最新版本，根据数据库大小，这可能需要几分钟。</translation>
    </message>
    <message>
        <source>Selected sales database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>所选销售数据库将升级到最新版本，根据数据库大小，这可能需要几分钟。</translation>
    </message>
    <message>
        <source>Main Database Upgrade</source>
        <translation>主数据库升级</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. There is a new function in this version. You can set the security questions for ADMINISTRATOR user from Users dialog. This will help you to login in the case of forgotten password. Please set the security questions now.</source>
        <translation>您的主库存数据库已成功升级。此版本新增了一项功能：您可以在“用户”对话框中为 ADMINISTRATOR 用户设置安全问题。这有助于在忘记密码时登录。请立即设置安全问题。</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. We have added payment status field in purchase order. Please review your purchase order and update payment status and paid amount fields of purchase orders. </source>
        <translation>您的主库存数据库已成功升级。我们在采购单中新增了付款状态字段。请检查您的采购单，并更新采购单的付款状态和已付金额字段。 </translation>
    </message>
    <message>
        <source>The passwords of these users could not be carried over: %1. They can not log in until an ADMINISTRATOR user sets a new password for each of them in the Users dialog. An ADMINISTRATOR user&apos;s password can be set at the login screen (&quot;Set Administrator Password...&quot;) by whoever types a login to the database server that may write this database.</source>
        <translation>这些用户的密码无法沿用：%1。在 ADMINISTRATOR 用户于用户对话框中为每人设置新密码之前，他们无法登录。ADMINISTRATOR 用户的密码可以在登录界面（&quot;设置管理员密码...&quot;）由输入可写入此数据库的数据库服务器登录的人设置。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid database for this version. Select a valid database for this version, or create a new.</source>
        <translation>“%1”不是此版本的有效数据库。请为此版本选择一个有效的数据库，或新建一个。</translation>
    </message>
    <message>
        <source>The database server is running, but it refused &apos;%1&apos;: %2</source>
        <translation>数据库服务器正在运行，但拒绝了“%1”：%2</translation>
    </message>
    <message>
        <source>The database no longer stands at version %1: another program may have upgraded it meanwhile.</source>
        <translation>数据库已不再处于版本 %1：可能有其他程序在此期间升级了它。</translation>
    </message>
    <message>
        <source>The categories and tax rates of the sold lines are read from the inventory database of their products.</source>
        <translation>已售行的类别和税率从其商品所在的库存数据库中读取。</translation>
    </message>
    <message>
        <source>Choose the inventory database these sales belong to as the active one, then open this sales database again.</source>
        <translation>请将这些销售所属的库存数据库选为当前数据库，然后重新打开此销售数据库。</translation>
    </message>
    <message>
        <source>No inventory database is chosen.</source>
        <translation>未选择库存数据库。</translation>
    </message>
    <message>
        <source>The server holds no inventory database &apos;%1&apos;.</source>
        <translation>服务器上没有库存数据库“%1”。</translation>
    </message>
    <message>
        <source>The inventory database &apos;%1&apos; holds none of the products sold.</source>
        <translation>库存数据库“%1”不包含任何已售商品。</translation>
    </message>
    <message>
        <source>Upgrading the database &apos;%1&apos;: step %2 of %3, from %4 to %5. Please wait...</source>
        <translation>正在升级数据库“%1”：第 %2 步，共 %3 步，从 %4 到 %5。请稍候...</translation>
    </message>
    <message>
        <source>The database is being upgraded.</source>
        <translation>数据库正在升级。</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; could not be upgraded: step %2 of %3, from %4 to %5, failed: %6

The database stays at version %4 and can not be used by this version of the program. Nothing of the failed step counts: it runs again from its start when the database is opened next.</source>
        <translation>无法升级数据库“%1”：第 %2 步（共 %3 步），从 %4 到 %5，失败：%6

数据库仍停留在版本 %4，无法被此版本的程序使用。失败步骤的任何内容均不计入：下次打开数据库时，该步骤将从头重新运行。</translation>
    </message>
    <message>
        <source>A password could not be hashed.</source>
        <translation>无法对密码进行哈希处理。</translation>
    </message>
    <message>
        <source>Sales stored without a time: %1. They now carry the time %2, outside every period the reports ask for, as they were before.</source>
        <translation>未存储时间的销售：%1。它们现在带有时间 %2，与以前一样，位于报表查询的所有期间之外。</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 以及另外 %2 个</translation>
    </message>
    <message>
        <source>Users whose role this version did not know: %1. Each such role is kept under its own name and may use no module: its users can log in but use nothing until an ADMINISTRATOR user gives the role its modules in Manage Roles. The roles and their users: %2.</source>
        <translation>此版本不认识其角色的用户：%1。每个这样的角色都以其原名保留，且不能使用任何模块：其用户可以登录，但在 ADMINISTRATOR 用户于“管理角色”中为该角色分配模块之前无法使用任何功能。角色及其用户：%2。</translation>
    </message>
    <message>
        <source>Purchase orders whose status this version did not know: %1. They are drafts now, which change no stock: please review them and set their status. The orders and their old statuses: %2.</source>
        <translation>此版本不认识其状态的采购订单：%1。它们现在是草稿，不会改变任何库存：请检查并设置其状态。订单及其原状态：%2。</translation>
    </message>
</context>
<context>
    <name>EditorSupport</name>
    <message>
        <source>No price without tax gives %1 with tax at %2 %: %3 will be charged.</source>
        <translation>在税率 %2 % 下，没有任何不含税价格能得到含税价 %1：将收取 %3。</translation>
    </message>
</context>
<context>
    <name>EmailDraft</name>
    <message>
        <source>No e-mail was prepared: the address or the subject holds a line break. Please correct the e-mail address.</source>
        <translation>未准备电子邮件：地址或主题包含换行。请更正电子邮件地址。</translation>
    </message>
    <message>
        <source>No mail program opened the e-mail. Its draft, with the PDF attached, was written to %1: open it with your mail program.</source>
        <translation>没有邮件程序打开该电子邮件。其草稿（附带 PDF）已写入 %1：请用您的邮件程序打开它。</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Do not show me this message again      </source>
        <translation>不再显示此消息      </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ExpenseManagement</name>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>费用管理</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>新增...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>编辑...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>隐藏或显示搜索</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Expense Date   </source>
        <translation>费用日期   </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>费用</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>启用数据表排序</translation>
    </message>
    <message>
        <source>Dated</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>删除费用</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected expense(s)?</source>
        <translation>确定要删除所选的 %1 条费用吗？</translation>
    </message>
    <message>
        <source>%1 of %2 selected expense(s) could not be deleted.</source>
        <translation>所选的 %2 条费用中有 %1 条无法删除。</translation>
    </message>
    <message>
        <source>EXPENSES REPORT</source>
        <translation>费用报表</translation>
    </message>
</context>
<context>
    <name>ExpenseStore</name>
    <message>
        <source>An expense can not be negative: enter the amount spent, 0 or more.</source>
        <translation>支出不能为负数：请输入花费的金额，0 或更多。</translation>
    </message>
    <message>
        <source>An expense must be below %1.</source>
        <translation>一笔支出必须小于 %1。</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Regional Settings</source>
        <translation>区域设置</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>时间格式</translation>
    </message>
    <message>
        <source>User Interface Language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Data Delimiter for Import and Export</source>
        <translation>导入和导出的数据分隔符</translation>
    </message>
    <message>
        <source>CSV File Data Delimiter</source>
        <translation>CSV 文件数据分隔符</translation>
    </message>
    <message>
        <source>Scaling (Size of text and other user interface items)</source>
        <translation>缩放（文字及其他界面元素的大小）</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Display Theme</source>
        <translation>显示主题</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>深色主题</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>浅色主题</translation>
    </message>
    <message>
        <source>No Theme</source>
        <translation>无主题</translation>
    </message>
    <message>
        <source>Sub Items Mode</source>
        <translation>子项模式</translation>
    </message>
    <message>
        <source>Enable this option if you want to sell and manage sub quantities. This mode is useful if you want to sell in denominations. For example 500g out of pack of 1000g, or one bottle out of a pack of six bottles.</source>
        <translation>如果要销售和管理子数量，请启用此选项。此模式适用于拆零销售，例如从 1000g 一包中卖出 500g，或从六瓶装中卖出一瓶。</translation>
    </message>
    <message>
        <source>Enable Sub Items Mode     </source>
        <translation>启用子项模式     </translation>
    </message>
    <message>
        <source> What is this? </source>
        <translation> 这是什么？ </translation>
    </message>
    <message>
        <source>Auto Complete Search</source>
        <translation>搜索自动补全</translation>
    </message>
    <message>
        <source>Matches start with the search term</source>
        <translation>匹配项以搜索词开头</translation>
    </message>
    <message>
        <source>Matches contain the search term</source>
        <translation>匹配项包含搜索词</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>逗号</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>分号</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 小时制</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>AM/PM</translation>
    </message>
    <message>
        <source>am/pm</source>
        <translation>am/pm</translation>
    </message>
    <message>
        <source>language Change</source>
        <translation>更改语言</translation>
    </message>
    <message>
        <source>Language setting has been changed.  In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>语言设置已更改。为使更改生效，Tillvane 将立即重启。按“是”自动重启，按“否”稍后手动重启。</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Scaling mode has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>缩放模式已更改。为使更改生效，Tillvane 将立即重启。按“是”自动重启，按“否”稍后手动重启。</translation>
    </message>
    <message>
        <source>Scaling factor has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>缩放比例已更改。为使更改生效，Tillvane 将立即重启。按“是”自动重启，按“否”稍后手动重启。</translation>
    </message>
    <message>
        <source>Sub Items Help</source>
        <translation>子项帮助</translation>
    </message>
    <message>
        <source>&lt;p&gt;This mode is useful when you need to have fine control over the product quantities being sold. Enable this mode if you want to sell sub quantities.&lt;/p&gt; &lt;p&gt;For example, if you are adding pack of 12 bottles of coke as a product, and want to sell both individual bottles and pack of 12 bottles. If this mode is  enabled, the price for one bottle will be calculated automatically, and system will allow you to enter amount of bottles as sub quantity. &lt;/p&gt; &lt;p&gt;Another example would be selling items which require price calculation from weight. For example you can add the  price of 1Kg of sugar in the system. If this mode is enabled then price of sugar in grams will be calculated  automatically by the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;当您需要精细控制所售商品的数量时，此模式非常有用。如果要销售子数量，请启用此模式。&lt;/p&gt; &lt;p&gt;例如，您将一箱 12 瓶可乐添加为一个商品，并希望既能单瓶销售也能整箱销售。启用此模式后，单瓶价格将自动计算，系统允许您以子数量输入瓶数。&lt;/p&gt; &lt;p&gt;另一个例子是销售需要按重量计价的商品。例如，您可以在系统中添加 1Kg 白糖的价格。启用此模式后，系统将自动计算按克销售的白糖价格。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current User&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;当前用户&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Company Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;公司名称&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Store ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;门店 ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Currency Symbol&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;货币符号&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Sales Tax Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;销售税名称&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Terminal ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;终端 ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inventory Overview</source>
        <translation>库存概览</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Vendors&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;供应商总数&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Products&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;商品总数&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Inventory Items&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;库存商品总数&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Purchased Inventory Value&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;采购库存价值&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Customers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;顾客总数&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Purchase Orders&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;采购单总数&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sales Overview</source>
        <translation>销售概览</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current Day Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;今日销售额&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Yesterday Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;昨日销售额&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Last 7 Days Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;最近 7 天销售额&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>快速访问</translation>
    </message>
    <message>
        <source>Add Products</source>
        <translation>添加商品</translation>
    </message>
    <message>
        <source>Add Inventory</source>
        <translation>添加库存</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>顾客</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>NOT SET</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Module Permission</source>
        <translation>模块权限</translation>
    </message>
    <message>
        <source>You are not allowed to access system reports. Please contact ADMINISTRATOR user of Tillvane and request reports management permissions.</source>
        <translation>您无权访问系统报表。请联系 Tillvane 的管理员 (ADMINISTRATOR) 用户申请报表管理权限。</translation>
    </message>
</context>
<context>
    <name>InventoryExportOptions</name>
    <message>
        <source>Inventory Export Options</source>
        <translation>库存导出选项</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without tax</source>
        <translation>请指定导出的进价和售价是否含税</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>进价</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>含税</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>不含税</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>售价</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without %1</source>
        <translation>请指定导出的进价和售价是否含%1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>含%1</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>不含%1</translation>
    </message>
</context>
<context>
    <name>InventoryImporter</name>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>PRODUCTS, INVENTORY OR STOCK IMPORT AND UPDATE</source>
        <translation>商品、库存导入与更新</translation>
    </message>
    <message>
        <source>STEP 1                  </source>
        <translation>第 1 步                  </translation>
    </message>
    <message>
        <source>Generate CSV (Comma Separated) template, or sample file by clicking on following buttons.</source>
        <translation>点击以下按钮生成 CSV（逗号分隔）模板或示例文件。</translation>
    </message>
    <message>
        <source>Generate Sample Import CSV File</source>
        <translation>生成示例导入 CSV 文件</translation>
    </message>
    <message>
        <source>Generate Import/Update Template</source>
        <translation>生成导入/更新模板</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>第 2 步</translation>
    </message>
    <message>
        <source>Open the generated file template from STEP 1 in Excel, or some other program of your choice. Fill in the information, and save it as CSV file (plain text file without any formatting). You should be able to open this file in notepad or some other text editor as well. Please note that only two columns are required - category and product name. Please complete other information according to your requirements. If the products and stocks already exists with the product code and stock code provided, these will be updated. Otherwise new products and stocks will be added.</source>
        <translation>在 Excel 或您选择的其他程序中打开第 1 步生成的文件模板。填写信息后将其保存为 CSV 文件（无任何格式的纯文本文件）。您也应能用记事本或其他文本编辑器打开此文件。请注意，只有两列是必填的：类别和商品名称。请根据需要填写其他信息。如果已存在具有所提供商品编码和库存编码的商品和库存，则将其更新；否则将添加新的商品和库存。</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>第 3 步</translation>
    </message>
    <message>
        <source>Open the saved file in STEP 2 by clicking on import button. All the data will added or updated</source>
        <translation>点击“导入”按钮打开第 2 步中保存的文件。所有数据将被添加或更新</translation>
    </message>
    <message>
        <source>Import CSV File</source>
        <translation>导入 CSV 文件</translation>
    </message>
    <message>
        <source>Open CSV Delimiter Settings</source>
        <translation>打开 CSV 分隔符设置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Import File Format</source>
        <translation>导入文件格式</translation>
    </message>
    <message>
        <source>&lt;p&gt;This utility is for importing existing data in spread sheet in the &lt;b&gt;CSV&lt;/b&gt; format, and updating products and inventory data.&lt;/p&gt;&lt;p&gt;Please enter the data in file according to your requirements and whatever is available. Only two fields are required, &lt;b&gt;category&lt;/b&gt; and &lt;b&gt;product name&lt;/b&gt;. If no product code is provided, a new product code will be assigned to product automatically, same is the case for stock code. If no stock code is provided a new code will be generated and assigned to stock. If the code is provided (both for product and stock), and the code already exists in the system, system will update the existing product and stock data.&lt;/p&gt;&lt;p&gt;For the sales and purchase prices two columns are provided. One column is for &lt;b&gt;including %1&lt;/b&gt; prices and the other &lt;b&gt;with %1&lt;/b&gt; prices. You do not need to fill both columns. Fill the column with prices either with %1 or without %1, whichever is available and suits your requirements and leave the other column empty.&lt;/p&gt;&lt;p&gt;For &lt;b&gt;service item&lt;/b&gt; column, enter y, or n and same is the case for &lt;b&gt;print unit name&lt;/b&gt; column if you want to print the unit name of the product on receipts.&lt;/p&gt;&lt;p&gt;System will fill other information with the default values. You can also generate a sample CSV file with some data and experiment with the import utility.&lt;/p&gt;</source>
        <translation>&lt;p&gt;此工具用于导入 &lt;b&gt;CSV&lt;/b&gt; 格式电子表格中的现有数据，并更新商品和库存数据。&lt;/p&gt;&lt;p&gt;请根据您的需求和现有资料在文件中输入数据。只有两个字段是必填的：&lt;b&gt;类别&lt;/b&gt;和&lt;b&gt;商品名称&lt;/b&gt;。如果未提供商品编码，系统将自动为商品分配新编码，库存编码也是如此。如果未提供库存编码，将生成新编码并分配给库存。如果提供了编码（商品和库存），且该编码已存在于系统中，系统将更新现有的商品和库存数据。&lt;/p&gt;&lt;p&gt;售价和进价各提供两列：一列为&lt;b&gt;含%1&lt;/b&gt;价格，另一列为&lt;b&gt;不含%1&lt;/b&gt;价格。无需两列都填写。根据现有资料和需求，填写含%1或不含%1的价格列，另一列留空即可。&lt;/p&gt;&lt;p&gt;&lt;b&gt;服务类商品&lt;/b&gt;列请输入 y 或 n；如果要在小票上打印商品的单位名称，&lt;b&gt;打印单位名称&lt;/b&gt;列也同样填写。&lt;/p&gt;&lt;p&gt;系统将用默认值填充其他信息。您还可以生成包含一些数据的示例 CSV 文件来试用导入工具。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Import Inventory</source>
        <translation>导入库存</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>数据文件 (*.txt *.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>无法打开文件 %1：%2</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>导入已开始。请稍候...   </translation>
    </message>
    <message>
        <source>&lt;p&gt;A barcode scanner at the till reads the &lt;b&gt;stock code&lt;/b&gt;: put the barcode printed on the goods (their EAN or UPC) in the &lt;b&gt;stock code&lt;/b&gt; column. A product code scanned at the till finds no item.&lt;/p&gt;</source>
        <translation>&lt;p&gt;收银台的条码扫描器读取的是&lt;b&gt;库存代码&lt;/b&gt;：请将印在商品上的条码（其 EAN 或 UPC）填入&lt;b&gt;库存代码&lt;/b&gt;列。在收银台扫描产品代码找不到任何商品。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numbers are written as the export writes them: with &lt;b&gt;%1&lt;/b&gt; as the decimal mark and no thousands marks, for example &lt;b&gt;%2&lt;/b&gt;. A line with a number in any other form is refused and listed in the log. A value that holds the delimiter, a quote or a line break is put between double quotes, a quote inside it doubled.&lt;/p&gt;</source>
        <translation>&lt;p&gt;数字按导出时的写法书写：以 &lt;b&gt;%1&lt;/b&gt; 作为小数点，不使用千位分隔符，例如 &lt;b&gt;%2&lt;/b&gt;。含有其他形式数字的行将被拒绝并列入日志。包含分隔符、引号或换行符的值用双引号括起，其中的引号写两次。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;CSV file stands for &lt;b&gt;comma separate values&lt;/b&gt;, and normally comma(,) acts as data delimiter. In Tillvane you can choose comma(,) or semicolon (;) or (Tab) character as  data delimiters. This can be changed from Settings dialog under general settings. &lt;/p&gt; &lt;p&gt;According to your current settings your delimiter is set to &lt;b&gt;%1&lt;/b&gt; . This means your import file should have values separated by &lt;b&gt;%2&lt;/b&gt; delimiter.&lt;/p&gt; &lt;p&gt;Number of columns in the CSV file depend on whether you have selected &lt;b&gt;Sub Items Mode&lt;/b&gt; under general settings page of Settings dialog. According to your current selection, there  should be &lt;b&gt;%3&lt;/b&gt; columns in the CSV file; a file of %4 columns, written by a till with the other setting, is read too. Please make sure your import file conforms to these rules, otherwise the lines that do not are refused and listed in the log. &lt;/p&gt;</source>
        <translation>&lt;p&gt;CSV 文件即&lt;b&gt;逗号分隔值&lt;/b&gt;文件，通常以逗号(,)作为数据分隔符。在 Tillvane 中，您可以选择逗号(,)、分号(;)或(Tab)字符作为数据分隔符。可以在设置对话框的常规设置中更改。&lt;/p&gt; &lt;p&gt;根据您当前的设置，分隔符为&lt;b&gt;%1&lt;/b&gt;。这意味着导入文件中的值应以&lt;b&gt;%2&lt;/b&gt;分隔。&lt;/p&gt; &lt;p&gt;CSV 文件的列数取决于是否在设置对话框的常规设置页中选择了&lt;b&gt;子项模式&lt;/b&gt;。根据您当前的选择，CSV 文件应有&lt;b&gt;%3&lt;/b&gt;列；由另一设置的收银机写出的 %4 列文件也可读取。请确保导入文件符合这些规则，否则不符合的行将被拒绝并列入日志。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>InventoryManagement</name>
    <message>
        <source>Manage Inventory</source>
        <translation>管理库存</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>库存管理</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>隐藏或显示搜索</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>商品名称</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>库存编码</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>商品编码</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>批号</translation>
    </message>
    <message>
        <source>Expiry Date    </source>
        <translation>有效期    </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>库存</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>启用数据表排序</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>显示图片</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>新增...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>编辑...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Move...</source>
        <translation>移动...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>  Generate Barcodes  </source>
        <translation>  生成条码  </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>存放位置</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>子数量</translation>
    </message>
    <message>
        <source>Purchase Unit Cost</source>
        <translation>采购单位成本</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>不含%1售价</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>售价</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>折扣</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>再订货点</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>再订货数量</translation>
    </message>
    <message>
        <source>SELECT ANY ROW AND DOUBLE CLICK OR PRESS SELECT BUTTON.</source>
        <translation>选择任意行并双击或按“选择”按钮。</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>编辑商品</translation>
    </message>
    <message>
        <source>No item selected. Please select from the above table</source>
        <translation>未选择商品。请从上表中选择</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>删除商品</translation>
    </message>
    <message>
        <source>Delete Inventory Item</source>
        <translation>删除库存商品</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected stock item(s)?</source>
        <translation>确定要删除所选的 %1 项库存商品吗？</translation>
    </message>
    <message>
        <source>%1 of the selected stock item(s) could not be deleted.</source>
        <translation>所选库存商品中有 %1 项无法删除。</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>隐藏或显示列</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;隐藏或显示列&lt;/b&gt; 在表格区域任意位置单击右键，将显示快捷菜单。使用此菜单可以轻松隐藏或显示列，以便更好地查看&lt;/p&gt;</translation>
    </message>
    <message>
        <source>INVENTORY REPORT</source>
        <translation>库存报表</translation>
    </message>
    <message>
        <source>SEARCH STOCK</source>
        <translation>搜索库存</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 必须是 %2 到 %3 之间的整数。</translation>
    </message>
    <message>
        <source>%1 must be a whole number of %2 or more.</source>
        <translation>%1 必须是不小于 %2 的整数。</translation>
    </message>
    <message>
        <source>The labels do not fit across the page: %1 columns of %2 pixels need %3 pixels, the page is %4 pixels wide.</source>
        <translation>标签横向超出页面：%1 列、每列 %2 像素，共需 %3 像素，而页面宽度为 %4 像素。</translation>
    </message>
    <message>
        <source>The labels do not fit down the page: %1 rows of %2 pixels need %3 pixels, the page is %4 pixels high.</source>
        <translation>标签纵向超出页面：%1 行、每行 %2 像素，共需 %3 像素，而页面高度为 %4 像素。</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>条码宽度</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>条码高度</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>条码间距</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字体大小</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>每个编码的数量</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>每页行数</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>每页列数</translation>
    </message>
    <message>
        <source>%1 codes of %2 labels each make %3 labels; at most %4 can be printed at once.</source>
        <translation>%1 个编码，每个 %2 张标签，共 %3 张标签；一次最多可打印 %4 张。</translation>
    </message>
    <message>
        <source>Barcode Height must be more than %1 to leave room for the symbol under the name and price lines.</source>
        <translation>条码高度必须大于 %1，以便在名称和价格行下方留出符号的空间。</translation>
    </message>
</context>
<context>
    <name>ListScreen</name>
    <message>
        <source>Hide and Show Columns...</source>
        <translation>隐藏和显示列...</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>请勾选要显示的所有列名</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>隐藏/显示列</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>显示图片</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>MySQL Server</source>
        <translation>MySQL 服务器</translation>
    </message>
    <message>
        <source>Connection Settings...</source>
        <translation>连接设置...</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>输入用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Forgot Password?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;忘记密码？&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change Main Inventory Database...</source>
        <translation>更改主库存数据库...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>帮助...</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the main inventory database which is currently active by pressing the button on left. Inventory database is the main database against which your login credentials will be verified. On pressing the button on left, another dialog will be displayed. You will be able to select other existing Tillvane inventory database located on your database server on your local PC, other PC on network, or even in the cloud..&lt;/p&gt;</source>
        <translation>&lt;p&gt;按左侧按钮可以更改当前使用的主库存数据库。库存数据库是验证您登录凭据的主数据库。按左侧按钮后将显示另一个对话框，您可以选择位于本地电脑、网络中其他电脑甚至云端数据库服务器上的其他现有 Tillvane 库存数据库。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password Recovery</source>
        <translation>找回密码</translation>
    </message>
    <message>
        <source>Enter your username</source>
        <translation>输入您的用户名</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>This user does not exist in the system.</source>
        <translation>系统中不存在此用户。</translation>
    </message>
    <message>
        <source>Please contact ADMINISTRATOR user of Tillvane for resetting your password. Only ADMINISTRATOR user has privileges to change or reset user&apos;s password.</source>
        <translation>请联系 Tillvane 的 ADMINISTRATOR 用户重置密码。只有 ADMINISTRATOR 用户有权更改或重置用户密码。</translation>
    </message>
    <message>
        <source>You will asked to answer the security questions which you set at the time of user creation. On successful verification, you will be logged into the system.</source>
        <translation>系统将要求您回答创建用户时设置的安全问题。验证成功后，您将登录系统。</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Please enter valid User Name or Password</source>
        <translation>请输入有效的用户名或密码</translation>
    </message>
    <message>
        <source>Login failed. Please try again</source>
        <translation>登录失败。请重试</translation>
    </message>
    <message>
        <source>The users can not be read from the inventory database. Please check the database server</source>
        <translation>无法从库存数据库读取用户。请检查数据库服务器</translation>
    </message>
    <message>
        <source>Set Administrator Password...</source>
        <translation>设置管理员密码...</translation>
    </message>
    <message>
        <source>Set Administrator Password</source>
        <translation>设置管理员密码</translation>
    </message>
    <message>
        <source>The ADMINISTRATOR user&apos;s login name, and the new password twice.</source>
        <translation>ADMINISTRATOR 用户的登录名，以及两次新密码。</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>登录名</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>重复密码</translation>
    </message>
    <message>
        <source>Setting an ADMINISTRATOR user&apos;s password needs a login to the database server that may write the inventory database.</source>
        <translation>设置 ADMINISTRATOR 用户的密码需要可写入库存数据库的数据库服务器登录。</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>未提供数据。请输入有效数据。</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>密码与“重复密码”不一致。请再次检查。</translation>
    </message>
    <message>
        <source>The new password is set. Please log in with it.</source>
        <translation>新密码已设置。请用它登录。</translation>
    </message>
    <message>
        <source>The inventory database has no ADMINISTRATOR user of this login name. Nothing was changed.</source>
        <translation>库存数据库中没有此登录名的 ADMINISTRATOR 用户。未作任何更改。</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database. Nothing was changed.</source>
        <translation>此数据库服务器登录不能写入库存数据库。未作任何更改。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tillvane Network</source>
        <translation>Tillvane Network</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>用户(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Products</source>
        <translation>商品(&amp;P)</translation>
    </message>
    <message>
        <source>P&amp;urchase</source>
        <translation>采购(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Sales</source>
        <translation>销售(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>库存(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Expenses</source>
        <translation>费用(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>报表(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>主工具栏</translation>
    </message>
    <message>
        <source>padding-bottom: 5px;
padding-left: 3px;
padding-right: 3px;</source>
        <translation>padding-bottom: 5px;
padding-left: 3px;
padding-right: 3px;</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>库存</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>采购</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>费用</translation>
    </message>
    <message>
        <source>QPushButton {
padding-left: 5px;
padding-right: 5px;
min-width: 180px;
max-width: 190px;
min-height: 45px;
max-height: 45px;
text-align: left;

}

#pushInvDBStatus, #pushSalesDBStatus 
{
color: white; 
background-color: red;

}

</source>
        <translation>QPushButton {
padding-left: 5px;
padding-right: 5px;
min-width: 180px;
max-width: 190px;
min-height: 45px;
max-height: 45px;
text-align: left;

}

#pushInvDBStatus, #pushSalesDBStatus 
{
color: white; 
background-color: red;

}

</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>导航栏</translation>
    </message>
    <message>
        <source>#pushInvDBStatus, #pushSalesDBStatus
{
min-height: 3.5em;
max-height: 3.5em;
}
</source>
        <translation>#pushInvDBStatus, #pushSalesDBStatus
{
min-height: 3.5em;
max-height: 3.5em;
}
</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>收银</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>商品管理</translation>
    </message>
    <message>
        <source>Inventory Management</source>
        <translation>库存管理</translation>
    </message>
    <message>
        <source>Purchase Management</source>
        <translation>采购管理</translation>
    </message>
    <message>
        <source>Sales Management</source>
        <translation>销售管理</translation>
    </message>
    <message>
        <source>Expense Management</source>
        <translation>费用管理</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>报表</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : OFF</source>
        <translation>库存数据库

状态：关闭</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : OFF</source>
        <translation>销售数据库

状态：关闭</translation>
    </message>
    <message>
        <source>&amp;Login...</source>
        <translation>登录(&amp;L)...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>L&amp;ogout</source>
        <translation>注销(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>主页(&amp;H)</translation>
    </message>
    <message>
        <source>Manage &amp;Users...</source>
        <translation>管理用户(&amp;U)...</translation>
    </message>
    <message>
        <source>Manage &amp;Roles...</source>
        <translation>管理角色(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Launch POS...</source>
        <translation>启动收银(&amp;L)...</translation>
    </message>
    <message>
        <source>Launch POS</source>
        <translation>启动收银</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Manage Products</source>
        <translation>管理商品(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Product...</source>
        <translation>添加新商品(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Manage Purchase</source>
        <translation>管理采购(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Purchase Order</source>
        <translation>添加新采购单(&amp;A)</translation>
    </message>
    <message>
        <source>Manage Sales</source>
        <translation>销售管理</translation>
    </message>
    <message>
        <source>&amp;Manage Inventory</source>
        <translation>管理库存(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Batch...</source>
        <translation>添加新批次(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Import Inventory...</source>
        <translation>导入库存(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export Inventory...</source>
        <translation>导出库存(&amp;E)...</translation>
    </message>
    <message>
        <source>Manage &amp;Expenses...</source>
        <translation>管理费用(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Add Expense</source>
        <translation>添加费用(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Reports Management</source>
        <translation>报表管理(&amp;R)</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>条码生成器</translation>
    </message>
    <message>
        <source>Manage &amp;Categories...</source>
        <translation>管理类别(&amp;C)...</translation>
    </message>
    <message>
        <source>Manage &amp;Vendors...</source>
        <translation>管理供应商(&amp;V)...</translation>
    </message>
    <message>
        <source>Manage Cus&amp;tomers...</source>
        <translation>管理顾客(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>设置(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>备份(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Databases...</source>
        <translation>数据库(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;MySQL Server...</source>
        <translation>MySQL 服务器(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Quick Pay Settings...</source>
        <translation>快速付款设置(&amp;Q)...</translation>
    </message>
    <message>
        <source>&amp;Hide Navigator</source>
        <translation>隐藏导航栏(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Navigator</source>
        <translation>显示导航栏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>浅色主题(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>深色主题(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;No Theme</source>
        <translation>无主题(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Support...</source>
        <translation>技术支持(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>用户手册(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Tutorials...</source>
        <translation>教程(&amp;T)...</translation>
    </message>
    <message>
        <source>About &amp;Tillvane...</source>
        <translation>关于 Tillvane(&amp;T)...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Initializing settings...</source>
        <translation>正在初始化设置...</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>登录/注销</translation>
    </message>
    <message>
        <source>No Inventory Database Active. Please Create a new database, or select already existing database from &quot;Databases&quot; option</source>
        <translation>没有活动的库存数据库。请新建数据库，或从“数据库”选项中选择现有数据库</translation>
    </message>
    <message>
        <source>&lt;p&gt;Login is disabled at the moment as no &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user exists. Please add &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user from the &lt;b&gt;Users&lt;/b&gt; dialog to enable this function.</source>
        <translation>&lt;p&gt;由于不存在 &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; 用户，登录功能当前已禁用。请在&lt;b&gt;用户&lt;/b&gt;对话框中添加 &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; 用户以启用此功能。</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : ON</source>
        <translation>库存数据库

状态：开启</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : ON</source>
        <translation>销售数据库

状态：开启</translation>
    </message>
    <message>
        <source>Change &amp;Database...</source>
        <translation>更改数据库(&amp;D)...</translation>
    </message>
    <message>
        <source>Choose another inventory database with the database server&apos;s login</source>
        <translation>用数据库服务器登录选择另一个库存数据库</translation>
    </message>
    <message>
        <source>The settings of this computer start afresh, but the database server holds the databases of a shop. The first start&apos;s settings need a login to the database server; without it, please log in as a user of the shop.</source>
        <translation>此计算机的设置重新开始，但数据库服务器上有一家商店的数据库。首次启动的设置需要数据库服务器登录；没有它，请以商店用户身份登录。</translation>
    </message>
    <message>
        <source>First Start</source>
        <translation>首次启动</translation>
    </message>
    <message>
        <source>Welcome to Tillvane Network. This is its first start on this computer.

The settings open now at the database server&apos;s page: enter the server&apos;s address and login (Server Connection...), then create or choose the inventory and sales databases (Manage Databases...). The other settings can wait.

After that, the program asks for its first ADMINISTRATOR user, who then logs in.</source>
        <translation>欢迎使用 Tillvane Network。这是它在此计算机上的首次启动。

设置现在在数据库服务器页面打开：输入服务器地址和登录（服务器连接...），然后创建或选择库存和销售数据库（管理数据库...）。其他设置可以稍后。

之后，程序会要求创建第一个 ADMINISTRATOR 用户，由其登录。</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server at %1, port %2 can not be reached. Please make sure it is running, or correct the connection settings.</source>
        <translation>此计算机上未选择库存数据库，且无法访问数据库服务器 %1，端口 %2。请确认它正在运行，或更正连接设置。</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server holds the databases of a shop. Please choose the inventory database with the database server&apos;s login.</source>
        <translation>此计算机上未选择库存数据库，而数据库服务器上有一家商店的数据库。请用数据库服务器登录选择库存数据库。</translation>
    </message>
    <message>
        <source>This inventory database has just got its first ADMINISTRATOR user: the program opens after that ADMINISTRATOR has logged in once.</source>
        <translation>此库存数据库刚刚有了第一个 ADMINISTRATOR 用户：该 ADMINISTRATOR 登录一次后程序才会打开。</translation>
    </message>
    <message>
        <source>The inventory database %1 has no ADMINISTRATOR user, but it holds a shop&apos;s data or the database server holds other inventory databases. Making its first ADMINISTRATOR user needs a login to the database server that may write it; &quot;Change Database...&quot; in the User menu chooses another one.</source>
        <translation>库存数据库 %1 没有 ADMINISTRATOR 用户，但它包含商店的数据，或数据库服务器上还有其他库存数据库。创建其第一个 ADMINISTRATOR 用户需要一个可以写入它的数据库服务器登录；用户菜单中的&quot;更改数据库...&quot;可选择另一个。</translation>
    </message>
</context>
<context>
    <name>ManageCategories</name>
    <message>
        <source>Manage Categories</source>
        <translation>管理类别</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>更新(&amp;U)</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>&amp;Save As PDF</source>
        <translation>另存为 PDF(&amp;S)</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>导出(&amp;E)</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Product Categories</source>
        <translation>商品类别</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>费用类别</translation>
    </message>
    <message>
        <source>PRODUCT CATEGORIES</source>
        <translation>商品类别</translation>
    </message>
    <message>
        <source>EXPENSE CATEGORIES</source>
        <translation>费用类别</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Category could not be added.</source>
        <translation>无法添加类别。</translation>
    </message>
    <message>
        <source>Category could not be renamed.</source>
        <translation>无法重命名类别。</translation>
    </message>
    <message>
        <source>Category could not be deleted.</source>
        <translation>无法删除类别。</translation>
    </message>
    <message>
        <source>Category can not be deleted because records exist for this category in the system</source>
        <translation>系统中存在该类别的记录，因此无法删除</translation>
    </message>
    <message>
        <source>Category already exists in the system</source>
        <translation>系统中已存在该类别</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 过长：最多 %2 个字符。</translation>
    </message>
</context>
<context>
    <name>ManageCustomers</name>
    <message>
        <source>Manage Customers</source>
        <translation>管理顾客</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>按姓名、地址、电子邮件或联系方式筛选</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>筛选结果</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>启用数据表排序</translation>
    </message>
    <message>
        <source>QFrame{border: none;}</source>
        <translation>QFrame{border: none;}</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系方式</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>The e-mail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>The contact number</source>
        <translation>联系电话</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be imported.</source>
        <translation>
            <numerusform>有 %n 行无法导入。</numerusform>
        </translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON A ROW OR USE SELECT BUTTON TO SELECT</source>
        <translation>双击一行或使用“选择”按钮进行选择</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>顾客 ID</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>联系电话</translation>
    </message>
    <message>
        <source>Customer could not be added.</source>
        <translation>无法添加顾客。</translation>
    </message>
    <message>
        <source>Customer could not be updated.</source>
        <translation>无法更新顾客。</translation>
    </message>
    <message>
        <source>Customer could not be deleted.</source>
        <translation>无法删除顾客。</translation>
    </message>
    <message>
        <source>CUSTOMERS REPORT</source>
        <translation>顾客报表</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>顾客导入</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing customer data. This file should be exactly in the same format as generated by the Export function of customers data. You can use this file to update existing customer data, or add new customers to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting customer data to CSV file. Same format will be used for importing customer data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;下一步将要求您提供包含顾客数据的 CSV 文件。此文件的格式必须与顾客数据“导出”功能生成的格式完全相同。您可以使用此文件更新现有顾客数据，或向系统添加新顾客。&lt;p&gt; &lt;p&gt;&lt;b&gt;导入模板：&lt;/b&gt;您可以先将顾客数据导出为 CSV 文件来生成导入模板。导入顾客数据时将使用相同的格式。&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>数据文件 (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>导入已开始。请稍候...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>正在处理第 %1 条记录</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>第 %1 行无效</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>导入/更新</translation>
    </message>
    <message>
        <source>Lines after the header: %1.</source>
        <translation>标题行之后的行：%1。</translation>
    </message>
</context>
<context>
    <name>ManageDatabases</name>
    <message>
        <source>Create Databases</source>
        <translation>创建数据库</translation>
    </message>
    <message>
        <source>Active Inventory Database</source>
        <translation>当前库存数据库</translation>
    </message>
    <message>
        <source>No inventory database selected</source>
        <translation>未选择库存数据库</translation>
    </message>
    <message>
        <source>Select existing inventory database</source>
        <translation>选择现有库存数据库</translation>
    </message>
    <message>
        <source>Create New Inventory Database</source>
        <translation>新建库存数据库</translation>
    </message>
    <message>
        <source>Inventory Database </source>
        <translation>库存数据库 </translation>
    </message>
    <message>
        <source>Active Sales Database</source>
        <translation>当前销售数据库</translation>
    </message>
    <message>
        <source>No sales database selected</source>
        <translation>未选择销售数据库</translation>
    </message>
    <message>
        <source>Select existing sales database</source>
        <translation>选择现有销售数据库</translation>
    </message>
    <message>
        <source>Create New Sales Database</source>
        <translation>新建销售数据库</translation>
    </message>
    <message>
        <source>    Sales Database     </source>
        <translation>    销售数据库     </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>MySqlServer...</source>
        <translation>MySqlServer...</translation>
    </message>
    <message>
        <source>A database name may hold only the letters A to Z and a to z, the digits 0 to 9 and the underscore, and at most 64 characters.</source>
        <translation>数据库名称只能包含字母 A 到 Z 和 a 到 z、数字 0 到 9 以及下划线，最多 64 个字符。</translation>
    </message>
    <message>
        <source>Change Database</source>
        <translation>更改数据库</translation>
    </message>
    <message>
        <source>No Active Sales Database</source>
        <translation>没有活动的销售数据库</translation>
    </message>
    <message>
        <source>No Active Inventory Database</source>
        <translation>没有活动的库存数据库</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this dialog you can create new &lt;b&gt;inventory&lt;/b&gt; and &lt;b&gt;sales&lt;/b&gt; databases, or choose existing ones from the lists.&lt;/p&gt;&lt;p&gt;Several computers and tablets running Tillvane Network can share one MySQL server and work on the same databases.&lt;/p&gt;&lt;p&gt;The MySQL server is free. It can run on this computer, on a dedicated computer of your network or in the cloud.&lt;/p&gt;</source>
        <translation>&lt;p&gt;在此对话框中，您可以创建新的&lt;b&gt;库存&lt;/b&gt;和&lt;b&gt;销售&lt;/b&gt;数据库，或从列表中选择现有数据库。&lt;/p&gt;&lt;p&gt;多台运行 Tillvane Network 的电脑和平板可以共用一台 MySQL 服务器，并在相同的数据库上工作。&lt;/p&gt;&lt;p&gt;MySQL 服务器是免费的。它可以运行在本机、网络中的专用电脑上或云端。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Inventory Database</source>
        <translation>库存数据库</translation>
    </message>
    <message>
        <source>Seems like this is not a valid inventory database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>这似乎不是适用于此版本的有效库存数据库。请从列表中选择数据库，并确保 MySql 服务器正在运行。</translation>
    </message>
    <message>
        <source>Sales Database</source>
        <translation>销售数据库</translation>
    </message>
    <message>
        <source>Seems like this is not a valid sales database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>这似乎不是适用于此版本的有效销售数据库。请从列表中选择数据库，并确保 MySql 服务器正在运行。</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>数据库错误</translation>
    </message>
    <message>
        <source>Can not connect to MySql Server.</source>
        <translation>无法连接到 MySql 服务器。</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>数据库名称</translation>
    </message>
    <message>
        <source>Inventory Database Name</source>
        <translation>库存数据库名称</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>New Inventory Database opened successfully</source>
        <translation>已成功打开新的库存数据库</translation>
    </message>
    <message>
        <source>New Sales Database opened successfully</source>
        <translation>已成功打开新的销售数据库</translation>
    </message>
    <message>
        <source>The database server login typed for this choice may not write the inventory database %1 (its products, stock and users). It was not chosen.</source>
        <translation>为此选择输入的数据库服务器登录无权写入库存数据库 %1（其商品、库存和用户）。未选择该数据库。</translation>
    </message>
    <message>
        <source>The database server is running, but it refused this computer&apos;s login: %1</source>
        <translation>数据库服务器正在运行，但拒绝了此计算机的登录：%1</translation>
    </message>
</context>
<context>
    <name>ManageRoles</name>
    <message>
        <source>Manage Roles</source>
        <translation>管理角色</translation>
    </message>
    <message>
        <source>Set Permissions...</source>
        <translation>设置权限...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>更新(&amp;U)</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>POINT OF SALE</source>
        <translation>收银</translation>
    </message>
    <message>
        <source>PRODUCT MANAGEMENT</source>
        <translation>商品管理</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>库存管理</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>销售管理</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>采购管理</translation>
    </message>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>费用管理</translation>
    </message>
    <message>
        <source>ROLES MANAGEMENT</source>
        <translation>角色管理</translation>
    </message>
    <message>
        <source>CATEGORIES MANAGEMENT</source>
        <translation>类别管理</translation>
    </message>
    <message>
        <source>REPORTS MANAGEMENT</source>
        <translation>报表管理</translation>
    </message>
    <message>
        <source>CUSTOMERS MANAGEMENT</source>
        <translation>顾客管理</translation>
    </message>
    <message>
        <source>VENDORS MANAGEMENT</source>
        <translation>供应商管理</translation>
    </message>
    <message>
        <source>USERS MANAGEMENT</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>DATABASE MANAGEMENT</source>
        <translation>数据库管理</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>BARCODE GENERATOR</source>
        <translation>条码生成器</translation>
    </message>
    <message>
        <source>BACKUP</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>SALES &amp; INVENTORY OVERVIEW</source>
        <translation>销售 &amp; 库存概览</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>角色</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Role already exists in the system</source>
        <translation>系统中已存在该角色</translation>
    </message>
    <message>
        <source>No role selected. Please select a role first.</source>
        <translation>未选择角色。请先选择一个角色。</translation>
    </message>
    <message>
        <source>This role can not be added to the system.</source>
        <translation>无法将此角色添加到系统。</translation>
    </message>
    <message>
        <source>Update Role</source>
        <translation>更新角色</translation>
    </message>
    <message>
        <source>This is system role and can not be edited.</source>
        <translation>这是系统角色，无法编辑。</translation>
    </message>
    <message>
        <source>This role can not be updated.</source>
        <translation>无法更新此角色。</translation>
    </message>
    <message>
        <source>Delete Role</source>
        <translation>删除角色</translation>
    </message>
    <message>
        <source>This is system role and can not be deleted.</source>
        <translation>这是系统角色，无法删除。</translation>
    </message>
    <message>
        <source>Role can not be deleted because users exist for this role in the system</source>
        <translation>系统中存在该角色的用户，因此无法删除</translation>
    </message>
    <message>
        <source>This role can not be deleted.</source>
        <translation>无法删除此角色。</translation>
    </message>
    <message>
        <source>Set Permissions</source>
        <translation>设置权限</translation>
    </message>
    <message>
        <source>This is system role and has access to all modules.</source>
        <translation>这是系统角色，可访问所有模块。</translation>
    </message>
    <message>
        <source>Please check all the modules which are allowed for this role</source>
        <translation>请勾选此角色允许使用的所有模块</translation>
    </message>
    <message>
        <source>Module Permissions</source>
        <translation>模块权限</translation>
    </message>
    <message>
        <source>The permissions of this role can not be saved.</source>
        <translation>无法保存此角色的权限。</translation>
    </message>
    <message>
        <source>Role name</source>
        <translation>角色名称</translation>
    </message>
</context>
<context>
    <name>ManageUsers</name>
    <message>
        <source>Manage Users</source>
        <translation>管理用户</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>登录名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>重复密码</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message>
        <source>Edit Password Recovery Questions...</source>
        <translation>编辑找回密码问题...</translation>
    </message>
    <message>
        <source>Roles and Permissions Management...</source>
        <translation>角色和权限管理...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>密码与“重复密码”不一致。请再次检查。</translation>
    </message>
    <message>
        <source>Please make a note of your password. In the next LOGIN session you would need to enter this password. Please also set password recovery questions and answers for this user.</source>
        <translation>请记下您的密码。下次登录时需要输入此密码。请同时为此用户设置找回密码的问题和答案。</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>未提供数据。请输入有效数据。</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other user name.</source>
        <translation>系统中已存在此用户。请选择其他用户名。</translation>
    </message>
    <message>
        <source>This user can not be added to system</source>
        <translation>无法将此用户添加到系统</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>用户角色</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the assigned permissions of this role by clicking on &lt;b&gt;&apos;Roles &amp; Permissions Management&apos;&lt;/b&gt; button.&lt;/p&gt; &lt;p&gt;This user will have access to only permitted modules assigned to this user role. Users with the &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; role, or any other user with Role Management permission can change permissions. &lt;/p&gt;&lt;p&gt;Please also set the password recovery questions and answers for the ADMINISTRATOR user. In case you forget the password of ADMINISTRATOR user, you would be able to reset. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;点击&lt;b&gt;“角色 &amp; 权限管理”&lt;/b&gt;按钮可以更改此角色已分配的权限。&lt;/p&gt; &lt;p&gt;此用户只能访问分配给其用户角色的模块。具有 &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; 角色的用户，或任何具有角色管理权限的用户，都可以更改权限。&lt;/p&gt;&lt;p&gt;请同时为 ADMINISTRATOR 用户设置找回密码的问题和答案。如果忘记 ADMINISTRATOR 用户的密码，可以借此重置。其他所有用户的密码均可由 ADMINISTRATOR 用户重置。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>更新用户</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please select a user from the table first and then update the data.&lt;/p&gt;&lt;p&gt;If you do not want to change the password of selected user, then leave it empty. In case you want to change the password of existing user, then please enter new password as well.&lt;/p&gt;.</source>
        <translation>&lt;p&gt;请先从表中选择一个用户，然后更新数据。&lt;/p&gt;&lt;p&gt;如果不想更改所选用户的密码，请留空。如果要更改现有用户的密码，请同时输入新密码。&lt;/p&gt;.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data. If you do not want to change the password, please leave it empty.</source>
        <translation>未提供数据。请输入有效数据。如果不想更改密码，请留空。</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other.</source>
        <translation>系统中已存在此用户。请选择其他名称。</translation>
    </message>
    <message>
        <source>This user can not be updated</source>
        <translation>无法更新此用户</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this user from system?</source>
        <translation>确定要从系统中删除此用户吗？</translation>
    </message>
    <message>
        <source>User deleted from the system.</source>
        <translation>已从系统中删除用户。</translation>
    </message>
    <message>
        <source>This user can not be deleted from the system.</source>
        <translation>无法从系统中删除此用户。</translation>
    </message>
    <message>
        <source>Recovery Questions</source>
        <translation>找回问题</translation>
    </message>
    <message>
        <source>Please select the user first from the above table. The  user must be of ADMINISTRATOR type. You can set recovery questions only for ADMINISTRATOR type user, While ADMINISTRATOR type user can set password for all other users.</source>
        <translation>请先从上表中选择用户。该用户必须是 ADMINISTRATOR 类型。只能为 ADMINISTRATOR 类型的用户设置找回问题，而 ADMINISTRATOR 类型的用户可以为所有其他用户设置密码。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Log in as this ADMINISTRATOR user now.&lt;/p&gt;&lt;p&gt;Then please set the password recovery questions and answers of this user in &lt;b&gt;Users&lt;/b&gt;: select the user and press &lt;b&gt;&apos;Edit Password Recovery Questions...&apos;&lt;/b&gt;. In case you forget the password of the ADMINISTRATOR user, you would be able to reset it. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;现在以此 ADMINISTRATOR 用户身份登录。&lt;/p&gt;&lt;p&gt;然后请在&lt;b&gt;用户&lt;/b&gt;中设置此用户的密码找回问题和答案：选择该用户并按&lt;b&gt;&apos;编辑密码找回问题...&apos;&lt;/b&gt;。如果您忘记 ADMINISTRATOR 用户的密码，便可以重置。其他所有用户的密码可由 ADMINISTRATOR 用户重置。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user: it keeps the ADMINISTRATOR role, or nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>这是最后一个 ADMINISTRATOR 用户：它保留 ADMINISTRATOR 角色，否则将无人能再管理用户。请先将 ADMINISTRATOR 角色授予另一个用户。</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user, and it is not deleted: nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>这是最后一个 ADMINISTRATOR 用户，未被删除：否则将无人能再管理用户。请先将 ADMINISTRATOR 角色授予另一个用户。</translation>
    </message>
</context>
<context>
    <name>ManageVendors</name>
    <message>
        <source>Manage Vendors</source>
        <translation>管理供应商</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系方式</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>按姓名、地址、电子邮件或联系方式筛选</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>筛选结果</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>启用数据表排序</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>供应商 ID</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>联系电话</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 过长：最多 %2 个字符。</translation>
    </message>
    <message>
        <source>Can not add this vendor.</source>
        <translation>无法添加此供应商。</translation>
    </message>
    <message>
        <source>Can not update this as this is default system vendor for no selection.</source>
        <translation>无法更新，因为这是未选择时的系统默认供应商。</translation>
    </message>
    <message>
        <source>Can not update this vendor.</source>
        <translation>无法更新此供应商。</translation>
    </message>
    <message>
        <source>Can not delete this as this is default system vendor for no selection.</source>
        <translation>无法删除，因为这是未选择时的系统默认供应商。</translation>
    </message>
    <message>
        <source>Can not delete this vendor as stock Items exist from this vendor.</source>
        <translation>存在来自此供应商的库存商品，无法删除。</translation>
    </message>
    <message>
        <source>Can not delete this vendor as purchase orders exist for this vendor.</source>
        <translation>存在此供应商的采购单，无法删除。</translation>
    </message>
    <message>
        <source>Can not delete this vendor.</source>
        <translation>无法删除此供应商。</translation>
    </message>
    <message>
        <source>VENDORS REPORT</source>
        <translation>供应商报表</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>供应商导入</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing vendors data. This file should be exactly in the same format as generated by the Export function of vendors data. You can use this file to update existing vendor data, or add new vendors to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting vendor data to CSV file. Same format will be used for importing vendor data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;下一步将要求您提供包含供应商数据的 CSV 文件。此文件的格式必须与供应商数据“导出”功能生成的格式完全相同。您可以使用此文件更新现有供应商数据，或向系统添加新供应商。&lt;p&gt; &lt;p&gt;&lt;b&gt;导入模板：&lt;/b&gt;您可以先将供应商数据导出为 CSV 文件来生成导入模板。导入供应商数据时将使用相同的格式。&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>数据文件 (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>导入已开始。请稍候...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>正在处理第 %1 条记录</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>第 %1 行无效</translation>
    </message>
    <message>
        <source>Import/Update operation completed.</source>
        <translation>导入/更新已完成。</translation>
    </message>
    <message>
        <source>%1 of %2 lines could not be imported (lines %3).</source>
        <translation>%2 行中有 %1 行无法导入（第 %3 行）。</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>导入/更新</translation>
    </message>
</context>
<context>
    <name>MessageSettings</name>
    <message>
        <source>Print to PDF</source>
        <translation>打印到 PDF</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Tillvane 快速指南</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>退货模式</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>登录/注销</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>商品图片</translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>顾客选择</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>销售明细</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>收银</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>商品管理</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>采购单</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>添加商品</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>打印单位名称</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Edit Inventory</source>
        <translation>编辑库存</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>数据导出</translation>
    </message>
    <message>
        <source>Server Settings</source>
        <translation>服务器设置</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>条码生成器</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>采购单费用</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>删除商品</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>销售报表</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>用户角色</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>库存导出</translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>商品图片文件夹</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>更新用户</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>顾客导入</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>供应商导入</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>收货入库</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>挂单</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>隐藏或显示列</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>打印方向</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>按钮布局</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>副打印机打印到 PDF</translation>
    </message>
</context>
<context>
    <name>ModuleGate</name>
    <message>
        <source>Module Permission</source>
        <translation>模块权限</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request desired permissions.</source>
        <translation>您无权使用此功能。请联系 Tillvane 的管理员 (ADMINISTRATOR) 用户申请所需权限。</translation>
    </message>
</context>
<context>
    <name>MorePOSOptions</name>
    <message>
        <source>More Options</source>
        <translation>更多选项</translation>
    </message>
    <message>
        <source>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</source>
        <translation>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</translation>
    </message>
    <message>
        <source>View Shortcut Keys &amp;&amp; Guide</source>
        <translation>查看快捷键 &amp;&amp; 指南</translation>
    </message>
    <message>
        <source>Show On-Screen Number Pad</source>
        <translation>显示屏幕数字键盘</translation>
    </message>
    <message>
        <source>Show Calculator</source>
        <translation>显示计算器</translation>
    </message>
    <message>
        <source>Show Settings Dialog</source>
        <translation>显示设置对话框</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>text-align: center;</source>
        <translation>text-align: center;</translation>
    </message>
</context>
<context>
    <name>MoveStock</name>
    <message>
        <source>Move Stock</source>
        <translation>移动库存</translation>
    </message>
    <message>
        <source>Source Stock Code</source>
        <translation>源库存编码</translation>
    </message>
    <message>
        <source>Source Quantity</source>
        <translation>源数量</translation>
    </message>
    <message>
        <source>Quantity To Move</source>
        <translation>移动数量</translation>
    </message>
    <message>
        <source>Move To Existing Stock</source>
        <translation>移至现有库存</translation>
    </message>
    <message>
        <source>Destination Stock Code</source>
        <translation>目标库存编码</translation>
    </message>
    <message>
        <source>Select Destination Stock</source>
        <translation>选择目标库存</translation>
    </message>
    <message>
        <source>New Stock Code</source>
        <translation>新库存编码</translation>
    </message>
    <message>
        <source>Auto Generate</source>
        <translation>自动生成</translation>
    </message>
    <message>
        <source>Destination Location</source>
        <translation>目标位置</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Error: Source and Destination stocks are same.</source>
        <translation>错误：源库存和目标库存相同。</translation>
    </message>
    <message>
        <source>Error: Destination stock is not of same product type as of source stock.</source>
        <translation>错误：目标库存与源库存不是同一种商品。</translation>
    </message>
    <message>
        <source>Error: Please enter a quantity greater than 0.</source>
        <translation>错误：请输入大于 0 的数量。</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value.</source>
        <translation>错误：请输入有效的数量。</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value less than or equal to source stock.</source>
        <translation>错误：请输入小于或等于源库存的有效数量。</translation>
    </message>
    <message>
        <source>%1 Stock items moved successfully to destination stock.</source>
        <translation>已成功将 %1 件库存商品移至目标库存。</translation>
    </message>
    <message>
        <source>%1 Stock items mvoved successfully to destination stock.</source>
        <translation>已成功将 %1 件库存商品移至目标库存。</translation>
    </message>
    <message>
        <source>Error: Destination stock value is empty. Please enter valid value, or select auto generate.</source>
        <translation>错误：目标库存值为空。请输入有效值，或选择自动生成。</translation>
    </message>
    <message>
        <source>Error: Destination stock value already assigned to some other stock. Please choose some other, or select auto generate.</source>
        <translation>错误：目标库存值已分配给其他库存。请选择其他值，或选择自动生成。</translation>
    </message>
    <message>
        <source>Error: The source stock no longer exists.</source>
        <translation>错误：源库存已不存在。</translation>
    </message>
    <message>
        <source>Error: The stock could not be moved. Nothing was changed.</source>
        <translation>错误：无法移动库存。未进行任何更改。</translation>
    </message>
    <message>
        <source>Type a stock code or select one</source>
        <translation>输入库存编码或选择一个</translation>
    </message>
    <message>
        <source>Error: Please select or type destination stock.</source>
        <translation>错误：请选择或输入目标库存。</translation>
    </message>
    <message>
        <source>Error: No stock of the source&apos;s product has the code %1. Please select or type another destination stock.</source>
        <translation>错误：源商品没有编码为 %1 的库存。请选择或输入其他目标库存。</translation>
    </message>
    <message>
        <source>Error: A stock code can hold at most %1 characters, a storage location %2.</source>
        <translation>错误：库存代码最多 %1 个字符，存放位置最多 %2 个字符。</translation>
    </message>
</context>
<context>
    <name>MySqlPage</name>
    <message>
        <source>MySql Server Connection</source>
        <translation>MySql 服务器连接</translation>
    </message>
    <message>
        <source>Server Connection...</source>
        <translation>服务器连接...</translation>
    </message>
    <message>
        <source>MySql Databases</source>
        <translation>MySql 数据库</translation>
    </message>
    <message>
        <source>Manage Databases...</source>
        <translation>管理数据库...</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>Number Pad</source>
        <translation>数字键盘</translation>
    </message>
    <message>
        <source>QPushButton { min-width: 50px; max-width: 1000px; min-height: 30px; max-height: 1000px; font-size: 20px; }</source>
        <translation>QPushButton { min-width: 50px; max-width: 1000px; min-height: 30px; max-height: 1000px; font-size: 20px; }</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>NumberRules</name>
    <message>
        <source>can not be below 0</source>
        <translation>不能小于 0</translation>
    </message>
    <message>
        <source>must be below %1</source>
        <translation>必须小于 %1</translation>
    </message>
    <message>
        <source>must lie between 0 and 100 %</source>
        <translation>必须介于 0 和 100 % 之间</translation>
    </message>
    <message>
        <source>must be 0 or more and below 100 %</source>
        <translation>必须大于或等于 0 且小于 100 %</translation>
    </message>
    <message>
        <source>must lie between 0 and %1</source>
        <translation>必须介于 0 和 %1 之间</translation>
    </message>
    <message>
        <source>The %1 %2 %3.</source>
        <translation>%1 %2 %3。</translation>
    </message>
</context>
<context>
    <name>PagedQueryModel</name>
    <message>
        <source>No index orders this column: sorted by it, each page of a large list reads every row and can take seconds.</source>
        <translation>没有索引为此列排序：按此列排序时，大型列表的每一页都会读取所有行，可能需要数秒。</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Paid amount is not valid. Example 50%175</source>
        <translation>已付金额无效。示例：50%175</translation>
    </message>
</context>
<context>
    <name>PaymentTypes</name>
    <message>
        <source>CASH</source>
        <translation>现金</translation>
    </message>
    <message>
        <source>CREDIT CARD</source>
        <translation>信用卡</translation>
    </message>
    <message>
        <source>DEBIT CARD</source>
        <translation>借记卡</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>支票</translation>
    </message>
    <message>
        <source>BANK TRANSFER</source>
        <translation>银行转账</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>PendingPayments</name>
    <message>
        <source>parking sale %1 as &quot;%2&quot;</source>
        <translation>将销售 %1 挂起为&quot;%2&quot;</translation>
    </message>
    <message>
        <source>taking back parked sale %1</source>
        <translation>取回挂起的销售 %1</translation>
    </message>
</context>
<context>
    <name>PoleDisplay</name>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Error occurred while opening serial port. Please check all parameters and try again.</source>
        <translation>打开串口时出错。请检查所有参数后重试。</translation>
    </message>
</context>
<context>
    <name>PoleDisplayPage</name>
    <message>
        <source>Enable or Disable Pole Display</source>
        <translation>启用或禁用顾客显示屏</translation>
    </message>
    <message>
        <source>Check this box to enable pole display in POS</source>
        <translation>勾选此项以在收银中启用顾客显示屏</translation>
    </message>
    <message>
        <source>Display Pole Port Settings</source>
        <translation>顾客显示屏端口设置</translation>
    </message>
    <message>
        <source>Port name</source>
        <translation>端口名称</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校验位</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation>流控制</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>顾客显示屏</translation>
    </message>
    <message>
        <source>Command Set</source>
        <translation>命令集</translation>
    </message>
    <message>
        <source>Line Count of Display</source>
        <translation>显示屏行数</translation>
    </message>
    <message>
        <source>Line Character Count</source>
        <translation>每行字符数</translation>
    </message>
    <message>
        <source>Welcome Message</source>
        <translation>欢迎消息</translation>
    </message>
    <message>
        <source>45 characters long message.</source>
        <translation>45 个字符长的消息。</translation>
    </message>
    <message>
        <source>Display Welcome Message</source>
        <translation>显示欢迎消息</translation>
    </message>
    <message>
        <source>Test Pole Display</source>
        <translation>测试顾客显示屏</translation>
    </message>
    <message>
        <source>On pressing the Display Text, system will try to connect to pole display according to port settings provided above. Text shown on following lines will be sent to pole display.</source>
        <translation>按下“显示文本”后，系统将根据上面的端口设置尝试连接顾客显示屏。以下各行显示的文本将发送到顾客显示屏。</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>第一行</translation>
    </message>
    <message>
        <source>Paid:          60.50</source>
        <translation>Paid:          60.50</translation>
    </message>
    <message>
        <source>Enter here sample paid amount</source>
        <translation>在此输入示例已付金额</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>第二行</translation>
    </message>
    <message>
        <source>Due:           39.50</source>
        <translation>Due:           39.50</translation>
    </message>
    <message>
        <source>Enter here sample due amount</source>
        <translation>在此输入示例应付金额</translation>
    </message>
    <message>
        <source>Display Text</source>
        <translation>显示文本</translation>
    </message>
    <message>
        <source>Clear Display</source>
        <translation>清除显示</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>The command set of the pole display is unknown. Please choose a command set.</source>
        <translation>顾客显示屏的命令集未知。请选择命令集。</translation>
    </message>
</context>
<context>
    <name>PosPage</name>
    <message>
        <source>Out of Stock Item Sale</source>
        <translation>缺货商品销售</translation>
    </message>
    <message>
        <source>Allow sale even if the item is out of stock</source>
        <translation>即使商品缺货也允许销售</translation>
    </message>
    <message>
        <source>Show warning message box while selling out of stock item</source>
        <translation>销售缺货商品时显示警告消息框</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>采购单</translation>
    </message>
    <message>
        <source>Auto generate purchase orders for items reaching reorder level</source>
        <translation>为达到再订货点的商品自动生成采购单</translation>
    </message>
    <message>
        <source>Product Selection</source>
        <translation>商品选择</translation>
    </message>
    <message>
        <source>Enable product selection by typing name of product item</source>
        <translation>启用通过输入商品名称选择商品</translation>
    </message>
    <message>
        <source>Enable barcode scanner input (if scanner is connected)</source>
        <translation>启用条码扫描枪输入（如已连接扫描枪）</translation>
    </message>
    <message>
        <source>Reset Quantity and Discount Values</source>
        <translation>重置数量和折扣值</translation>
    </message>
    <message>
        <source>Reset values to defaults after each transaction</source>
        <translation>每笔交易后将值重置为默认值</translation>
    </message>
    <message>
        <source>Hide or Show Product Buttons with  Images</source>
        <translation>隐藏或显示带图片的商品按钮</translation>
    </message>
    <message>
        <source>Show product buttons with images on POS screen</source>
        <translation>在收银界面显示带图片的商品按钮</translation>
    </message>
    <message>
        <source>Product Buttons with Images Size</source>
        <translation>带图片商品按钮大小</translation>
    </message>
    <message>
        <source>Number of Rows &amp; Columns</source>
        <translation>行数 &amp; 列数</translation>
    </message>
    <message>
        <source>If you change number of rows and columns, please adjust the size of POS button as well.</source>
        <translation>如果更改了行数和列数，请同时调整收银按钮的大小。</translation>
    </message>
    <message>
        <source>Product Button with Image Size</source>
        <translation>带图片商品按钮大小</translation>
    </message>
    <message>
        <source>This setting will change the size of POS buttons on Point of Sale screen</source>
        <translation>此设置将更改收银界面上收银按钮的大小</translation>
    </message>
    <message>
        <source>Default Sales Mode</source>
        <translation>默认销售模式</translation>
    </message>
    <message>
        <source>Sales Receipt Mode</source>
        <translation>销售小票模式</translation>
    </message>
    <message>
        <source>Sales Invoice Mode</source>
        <translation>销售发票模式</translation>
    </message>
    <message>
        <source>Receipt Title</source>
        <translation>小票标题</translation>
    </message>
    <message>
        <source>Invoice Title</source>
        <translation>发票标题</translation>
    </message>
    <message>
        <source>Quick Pay Settings</source>
        <translation>快速付款设置</translation>
    </message>
    <message>
        <source>Configure Quick Pay Shortcuts...</source>
        <translation>配置快速付款快捷键...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>帮助...</translation>
    </message>
    <message>
        <source>Barcode Scanner</source>
        <translation>条码扫描枪</translation>
    </message>
    <message>
        <source>Scanner Prefix : Ctrl-B with hex or decimal value 02. It is also called STX character.
Scanner Suffix : Carriage Return, Enter, or Line Feed character at the end of code. Please consult scanner&apos;s manual to program this function.</source>
        <translation>扫描枪前缀：Ctrl-B，十六进制或十进制值 02，也称为 STX 字符。
扫描枪后缀：编码末尾的回车符、Enter 或换行符。请参阅扫描枪手册来设置此功能。</translation>
    </message>
    <message>
        <source>More Help...</source>
        <translation>更多帮助...</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>钱箱</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>钱箱可以连接到小票打印机，并通过小票打印机驱动程序进行配置。请参阅小票打印机手册和打印机驱动程序设置。 </translation>
    </message>
    <message>
        <source>Promotional Message</source>
        <translation>促销信息</translation>
    </message>
    <message>
        <source>For multi-line message, please split the message into multiple lines .</source>
        <translation>多行消息请将消息拆分为多行。</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>销售发票</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>销售小票</translation>
    </message>
    <message>
        <source>Barcode Scanner Help</source>
        <translation>条码扫描枪帮助</translation>
    </message>
    <message>
        <source>If you want to use barcode scanner, please configure following prefix and suffix on scanner. POS screen will catch all the codes sent by scanner. You can always set the input focus to scanner input field by pressing Ctrl+B on your key board.&lt;br&gt;&lt;b&gt;Scanner Prefix&lt;/b&gt; : Ctrl-B with hex or decimal value 02. It is also called STX character. This is necessary to focus the cursor in the scanner input field.&lt;br&gt;&lt;b&gt;Scanner Suffix&lt;/b&gt; : Please add Carriage Return, Enter key, or new line character at the end of code. The new line characters (CRLF) are coded as 0x0D (13 decimal) and 0x0A (10 decimal).After this configuration you can test the scanner with any editor. Please consult your scanner&apos;s manual to program this function. Each scanned code should appear on a separate line. Ctrl-B shortcut (pressing keyboard key B and Ctrl at the same time) will move the cursor to scanner input field if the focus is not set to input field. Prefix on the scanner will do the same job as well.</source>
        <translation>如果要使用条码扫描枪，请在扫描枪上配置以下前缀和后缀。收银界面将捕获扫描枪发送的所有编码。您随时可以按键盘上的 Ctrl+B 将输入焦点设置到扫描输入字段。&lt;br&gt;&lt;b&gt;扫描枪前缀&lt;/b&gt;：Ctrl-B，十六进制或十进制值 02，也称为 STX 字符。这是将光标定位到扫描输入字段所必需的。&lt;br&gt;&lt;b&gt;扫描枪后缀&lt;/b&gt;：请在编码末尾添加回车符、Enter 键或换行符。换行符 (CRLF) 编码为 0x0D（十进制 13）和 0x0A（十进制 10）。完成此配置后，您可以在任意编辑器中测试扫描枪。请参阅扫描枪手册来设置此功能。每个扫描的编码应显示在单独的一行。如果焦点不在输入字段，Ctrl-B 快捷键（同时按下键盘上的 B 键和 Ctrl）会将光标移到扫描输入字段。扫描枪上的前缀也起相同的作用。</translation>
    </message>
    <message>
        <source>Quick Pay Help</source>
        <translation>快速付款帮助</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quick Pay Shortcuts&lt;/b&gt; are key combinations to enter the paid amount quickly without typing the actual amount. You can associate different amounts to nine available shortcuts. On pressing these key combinations, the respective amount will be entered in the paid box on POS screen, and transaction will be saved. This eliminates the need to actually type the paid amount, and it saves a lot of time on a busy day. You can configure these shortcuts by clicking on the left button. &lt;br&gt; &lt;br&gt;&lt;b&gt;Example&lt;/b&gt;&lt;br&gt;Consider Ctrl+1 key combination (pressing key 1 while ctrl key is already pressed) is assigned to an amount equal to 10. On POS screen after adding items to sale, the final step is to enter the paid amount and save the transaction. It involves some typing and pressing the buttons. If you press Ctrl+1, then 10 will be entered in the paid box and the transaction will be saved automatically. If the invoice mode is enabled, the invoice status (NOT PAID, PARTIALLY PAID, or PAID) will be updated accordingly. </source>
        <translation>&lt;b&gt;快速付款快捷键&lt;/b&gt;是无需输入实际金额即可快速输入已付金额的组合键。您可以为九个可用快捷键分别关联不同的金额。按下这些组合键后，相应金额将输入到收银界面的已付框中，并保存交易。这样就无需实际输入已付金额，在繁忙时可节省大量时间。点击左侧按钮即可配置这些快捷键。&lt;br&gt; &lt;br&gt;&lt;b&gt;示例&lt;/b&gt;&lt;br&gt;假设 Ctrl+1 组合键（按住 Ctrl 键的同时按 1 键）被设置为金额 10。在收银界面将商品加入销售后，最后一步是输入已付金额并保存交易，这需要一些输入和按键操作。如果按 Ctrl+1，则 10 将被输入到已付框中，交易将自动保存。如果启用了发票模式，发票状态（未付款、部分付款或已付款）将相应更新。 </translation>
    </message>
</context>
<context>
    <name>PrintingPage</name>
    <message>
        <source>Default POS and Report Printers</source>
        <translation>默认收银和报表打印机</translation>
    </message>
    <message>
        <source>Report Printer</source>
        <translation>报表打印机</translation>
    </message>
    <message>
        <source>Point of Sale Main Printer        </source>
        <translation>收银主打印机        </translation>
    </message>
    <message>
        <source>Secondary POS Printer</source>
        <translation>收银副打印机</translation>
    </message>
    <message>
        <source>Auto print to secondary printer when printing to main POS printer</source>
        <translation>打印到收银主打印机时自动打印到副打印机</translation>
    </message>
    <message>
        <source>Point of Sale Secondary Printer</source>
        <translation>收银副打印机</translation>
    </message>
    <message>
        <source>Point of Sale Printing</source>
        <translation>收银打印</translation>
    </message>
    <message>
        <source>Select appropriate printer according to the selected size from above settings. For example, if the ticket size is selected then the point sale printer should be a receipt printer. </source>
        <translation>请根据上面设置中选择的尺寸选择合适的打印机。例如，如果选择了小票尺寸，则收银打印机应为小票打印机。 </translation>
    </message>
    <message>
        <source>Large Size Receipt (e.g. A4)</source>
        <translation>大尺寸收据（如 A4）</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Size </source>
        <translation>小票尺寸 </translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>打印到 PDF</translation>
    </message>
</context>
<context>
    <name>ProductImagesPage</name>
    <message>
        <source>Product Images Folder</source>
        <translation>商品图片文件夹</translation>
    </message>
    <message>
        <source>Please place all of your product images in one folder and select this folder by clicking on &apos;Select&apos; folder. If you would like to run Tillvane on other computers or devices, please copy this folder to other computers or devices and set the path to this folder.</source>
        <translation>请将所有商品图片放在一个文件夹中，并点击“选择”来选择此文件夹。如果要在其他电脑或设备上运行 Tillvane，请将此文件夹复制到这些电脑或设备上并设置路径。</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Set path to product images folder</source>
        <translation>设置商品图片文件夹路径</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>商品图片</translation>
    </message>
    <message>
        <source>Please place all of the product images in this folder. Copy this folder to each computer or device running Tillvane Network, and set this field pointing to this folder on each computer or device.</source>
        <translation>请将所有商品图片放入此文件夹。将此文件夹复制到每台运行 Tillvane Network 的电脑或设备上，并在每台电脑或设备上将此字段指向该文件夹。</translation>
    </message>
</context>
<context>
    <name>ProductManagement</name>
    <message>
        <source>ScrollArea</source>
        <translation>ScrollArea</translation>
    </message>
    <message>
        <source>PRODUCT MANAGEMENT</source>
        <translation>商品管理</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>隐藏或显示搜索</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>商品编码</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Product Items</source>
        <translation>商品项</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>启用数据表排序</translation>
    </message>
    <message>
        <source>Stock / Inventory</source>
        <translation>库存</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>显示图片</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>新增...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>编辑...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON TABLE ROW TO SELECT THE PRODUCT</source>
        <translation>双击表格行以选择商品</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>商品名称</translation>
    </message>
    <message>
        <source>Items Per Unit</source>
        <translation>每单位子项数</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>单位名称</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>子单位名称</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>打印单位</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>服务类商品</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 税率</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>库存编码</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>批号</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>存放位置</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>采购成本</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>不含%1售价</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>子数量</translation>
    </message>
    <message>
        <source>POS Button</source>
        <translation>收银按钮</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>折扣</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>再订货点</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>再订货数量</translation>
    </message>
    <message>
        <source>&lt;b&gt;IMPORTANT:&lt;/b&gt; Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;br&gt;&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.</source>
        <translation>&lt;b&gt;重要：&lt;/b&gt;尚未设置图片文件夹路径。请打开设置对话框，设置图片文件夹路径，并将所有商品图片放入该文件夹。&lt;br&gt;&lt;b&gt;提示：&lt;/b&gt;双击任意行即可打开或编辑商品数据。&lt;/b&gt;&lt;br&gt; 导入工具可用于导入新商品或更新现有商品。在 CSV 文件中更新商品信息后点击“导入”按钮，所有商品和库存都将用新信息更新。您可以在 Excel 或您选择的其他程序中打开和编辑此 CSV 文件。</translation>
    </message>
    <message>
        <source>&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.&lt;br&gt;&lt;b&gt;STOCK EDITING&lt;/b&gt; After selecting the product on products tab, corresponding stock or inventory for the selected product will appear on the second tab. Add, Edit, and Delete buttons will function according to the selected tab.&lt;br&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;br&gt;&lt;b&gt;ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same pressing search button.</source>
        <translation>&lt;b&gt;提示：&lt;/b&gt;双击任意行即可打开或编辑商品数据。&lt;/b&gt;&lt;br&gt; 导入工具可用于导入新商品或更新现有商品。在 CSV 文件中更新商品信息后点击“导入”按钮，所有商品和库存都将用新信息更新。您可以在 Excel 或您选择的其他程序中打开和编辑此 CSV 文件。&lt;br&gt;&lt;b&gt;库存编辑&lt;/b&gt; 在“商品”选项卡中选择商品后，所选商品对应的库存将显示在第二个选项卡中。“添加”、“编辑”和“删除”按钮将根据所选选项卡执行相应功能。&lt;br&gt;&lt;b&gt;隐藏或显示列&lt;/b&gt; 在表格区域任意位置单击右键，将显示快捷菜单。使用此菜单可以轻松隐藏或显示列，以便更好地查看&lt;br&gt;&lt;b&gt;Enter 键快捷方式&lt;/b&gt; 在搜索字段中按 Enter 键等同于按“搜索”按钮。</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>商品管理</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>在图片文件夹中未找到图片： </translation>
    </message>
    <message>
        <source>SELECT PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>请从“商品”选项卡中选择商品，然后点击“库存”选项卡编辑库存。</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>SELECT A PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>请从“商品”选项卡中选择一个商品，然后点击“库存”选项卡编辑库存。</translation>
    </message>
    <message>
        <source>SELECT THE STOCK FROM INVENTORY TAB TO EDIT</source>
        <translation>请从“库存”选项卡中选择要编辑的库存</translation>
    </message>
    <message>
        <source>PLEASE SELECT PRODUCTS TO DELETE</source>
        <translation>请选择要删除的商品</translation>
    </message>
    <message>
        <source>Delete Product</source>
        <translation>删除商品</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected products?</source>
        <translation>确定要删除所选的 [%1] 个商品吗？</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because inventory exists against this product. Please delete stock first from inventory tab and then delete product.</source>
        <translation>无法删除编码为 [%1] 的商品，因为该商品有库存。请先在“库存”选项卡中删除库存，然后再删除商品。</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because purchase order exists against this product. Please delete purchase order for this product and then delete product.</source>
        <translation>无法删除编码为 [%1] 的商品，因为该商品有采购单。请先删除该商品的采购单，然后再删除商品。</translation>
    </message>
    <message>
        <source>Can not delete this product due to some system error.</source>
        <translation>由于系统错误，无法删除此商品。</translation>
    </message>
    <message>
        <source>PLEASE SELECT STOCK TO DELETE</source>
        <translation>请选择要删除的库存</translation>
    </message>
    <message>
        <source>Delete Inventory</source>
        <translation>删除库存</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected stocks?</source>
        <translation>确定要删除所选的 [%1] 项库存吗？</translation>
    </message>
    <message>
        <source>%1 of the selected stocks could not be deleted.</source>
        <translation>所选库存中有 %1 项无法删除。</translation>
    </message>
    <message>
        <source>PRODUCTS REPORT</source>
        <translation>商品报表</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>PurchaseItemsModel</name>
    <message>
        <source>EXPIRY DATE</source>
        <translation>有效期</translation>
    </message>
</context>
<context>
    <name>PurchaseManagement</name>
    <message>
        <source>Manage Purchase</source>
        <translation>管理采购</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>采购管理</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>隐藏或显示搜索</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>供应商名称</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>采购单状态</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>付款状态</translation>
    </message>
    <message>
        <source>Delivery Date   </source>
        <translation>交货日期   </translation>
    </message>
    <message>
        <source>Sent Date   </source>
        <translation>发送日期   </translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>采购单</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>启用数据表排序</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>新增...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>编辑...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>发送日期</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>交货日期</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Last Modified Time</source>
        <translation>最后修改时间</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>小计</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>已付金额</translation>
    </message>
    <message>
        <source>Delete Purchase Orders</source>
        <translation>删除采购单</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected purchase order(s)?</source>
        <translation>确定要删除所选的 %1 张采购单吗？</translation>
    </message>
    <message>
        <source>These purchase orders could not be deleted and are kept as they were: %1</source>
        <translation>以下采购单无法删除，保持原样：%1</translation>
    </message>
    <message>
        <source>PURCHASE ORDERS REPORT</source>
        <translation>采购单报表</translation>
    </message>
</context>
<context>
    <name>PurchaseOrderOutput</name>
    <message>
        <source>Generating PDF file...</source>
        <translation>正在生成 PDF 文件...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>正在启动电子邮件客户端...</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>电子邮件</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source> language settings file not found. Please contact support and install desired language settings.</source>
        <translation> 未找到语言设置文件。请联系技术支持并安装所需的语言设置。</translation>
    </message>
    <message>
        <source>Tillvane Network is already running for this user. Only one copy runs at a time: please switch to its window.</source>
        <translation>Tillvane Network 已在为此用户运行。同一时间只能运行一个副本：请切换到它的窗口。</translation>
    </message>
    <message>
        <source>The file %1 could not be created: %2</source>
        <translation>无法创建文件 %1：%2</translation>
    </message>
    <message>
        <source>The inventory could not be read, so no file was written: %1</source>
        <translation>无法读取库存，因此未写入文件：%1</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely: %2</source>
        <translation>无法完整写入文件 %1：%2</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>数据已成功导出到文件 %1</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>库存导出</translation>
    </message>
    <message>
        <source>Complete inventory and products data will be exported to a text file with CSV extension. Data will be delimited either by comma, semicolon, or tab depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. After making changes in the file you can update the inventory again using this file by importing from import inventory tool.</source>
        <translation>完整的库存和产品数据将导出到扩展名为 CSV 的文本文件中。数据将按设置对话框中的选择以逗号、分号或制表符分隔。导出后，您可以在 Excel 或您选择的其他程序中打开此文件进行查看、打印或其他操作。修改文件后，您可以通过库存导入工具导入此文件，再次更新库存。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>导入模板</translation>
    </message>
    <message>
        <source>Import template generated successfully and saved to file %1</source>
        <translation>导入模板已成功生成并保存到文件 %1</translation>
    </message>
    <message>
        <source>Sample Import File</source>
        <translation>示例导入文件</translation>
    </message>
    <message>
        <source>Sample Import file generated successfully and saved to file %1</source>
        <translation>示例导入文件已成功生成并保存到文件 %1</translation>
    </message>
    <message>
        <source>File overwrite</source>
        <translation>覆盖文件</translation>
    </message>
    <message>
        <source>File already exists. Do you want to overwrite this?</source>
        <translation>文件已存在。是否覆盖？</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>导入/更新</translation>
    </message>
    <message>
        <source>Import/Update operation completed, and %1 records processed.</source>
        <translation>导入/更新操作已完成，已处理 %1 条记录。</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. The import log %2 could not be written, so the lines in error are not listed.</source>
        <translation>已处理 %1 条记录。处理过程中出现错误。无法写入导入日志 %2，因此未列出出错的行。</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. Errors have been logged in a log file, so please review the import log file %2.<byte value="xd"/>
<byte value="xd"/>
Do you want to open the log file now?</source>
        <translation>已处理 %1 条记录。处理过程中出现错误，错误已记录在日志文件中，请查看导入日志文件 %2。<byte value="xd"/>
<byte value="xd"/>
是否现在打开日志文件？</translation>
    </message>
    <message>
        <source>The file could not be read to its end: %1</source>
        <translation>无法将文件读到末尾：%1</translation>
    </message>
</context>
<context>
    <name>QuickpayShorcuts</name>
    <message>
        <source>Quick Pay Settings</source>
        <translation>快速付款设置</translation>
    </message>
    <message>
        <source>Quick Pay Settings for Point of Sale</source>
        <translation>收银快速付款设置</translation>
    </message>
    <message>
        <source>Shortcut key combination</source>
        <translation>快捷组合键</translation>
    </message>
    <message>
        <source>Paid Amount in Rs</source>
        <translation>已付金额（卢比）</translation>
    </message>
    <message>
        <source>Ctrl + 1</source>
        <translation>Ctrl + 1</translation>
    </message>
    <message>
        <source>Ctrl + 2</source>
        <translation>Ctrl + 2</translation>
    </message>
    <message>
        <source>Ctrl + 3</source>
        <translation>Ctrl + 3</translation>
    </message>
    <message>
        <source>Ctrl + 4</source>
        <translation>Ctrl + 4</translation>
    </message>
    <message>
        <source>Ctrl + 5</source>
        <translation>Ctrl + 5</translation>
    </message>
    <message>
        <source>Ctrl + 6</source>
        <translation>Ctrl + 6</translation>
    </message>
    <message>
        <source>Ctrl + 7</source>
        <translation>Ctrl + 7</translation>
    </message>
    <message>
        <source>Ctrl + 8</source>
        <translation>Ctrl + 8</translation>
    </message>
    <message>
        <source>Ctrl + 9</source>
        <translation>Ctrl + 9</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Paid Amount in </source>
        <translation>已付金额（货币）： </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Amount is not valid.</source>
        <translation>金额无效。</translation>
    </message>
    <message>
        <source>Shortcuts saved successfully.</source>
        <translation>快捷键已成功保存。</translation>
    </message>
</context>
<context>
    <name>ReceiptPrinterPage</name>
    <message>
        <source>Small Receipt Logo</source>
        <translation>小票徽标</translation>
    </message>
    <message>
        <source>Print  logo on small receipt         </source>
        <translation>在小票上打印徽标         </translation>
    </message>
    <message>
        <source>Logo size on small receipt</source>
        <translation>小票徽标大小</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Printer Page Settings</source>
        <translation>小票打印机页面设置</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>打印方向</translation>
    </message>
    <message>
        <source>Paper Width [mm]</source>
        <translation>纸张宽度 [mm]</translation>
    </message>
    <message>
        <source>Paper Height [mm]</source>
        <translation>纸张高度 [mm]</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Margin Left [mm]</source>
        <translation>左边距 [mm]</translation>
    </message>
    <message>
        <source>Margin Right [mm]</source>
        <translation>右边距 [mm]</translation>
    </message>
    <message>
        <source>Margin Top [mm]</source>
        <translation>上边距 [mm]</translation>
    </message>
    <message>
        <source>Margin Bottom [mm]</source>
        <translation>下边距 [mm]</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>钱箱</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>钱箱可以连接到小票打印机，并通过小票打印机驱动程序进行配置。请参阅小票打印机手册和打印机驱动程序设置。 </translation>
    </message>
    <message>
        <source>Upside Down Direction</source>
        <translation>倒置方向</translation>
    </message>
    <message>
        <source>Upside Up Direction</source>
        <translation>正向方向</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>PDF Print</source>
        <translation>PDF 打印</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>文件 [%1] 已打开或被锁定。请关闭此 PDF 文件后重新打印。</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>打印到 PDF</translation>
    </message>
    <message>
        <source>Please change Report printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>请在设置对话框中更改报表打印机设置。当前配置为打印到 PDF 文件。</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>请在设置对话框中更改收银打印机设置。当前配置为打印到 PDF 文件。</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>副打印机打印到 PDF</translation>
    </message>
    <message>
        <source>Please change Secondary Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>请在设置对话框中更改收银副打印机设置。当前配置为打印到 PDF 文件。</translation>
    </message>
    <message>
        <source>&amp;Close...</source>
        <translation>关闭(&amp;C)...</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>The start date %1 is after the end date %2. Please choose the dates again.</source>
        <translation>开始日期 %1 晚于结束日期 %2。请重新选择日期。</translation>
    </message>
    <message>
        <source>Financial Report</source>
        <translation>财务报表</translation>
    </message>
    <message>
        <source>Expense Report</source>
        <translation>费用报表</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>库存数量与价值报表</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (CURRENT DAY)</source>
        <translation>财务报表 (当天)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST DAY)</source>
        <translation>财务报表 (前一天)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 7 DAYS)</source>
        <translation>财务报表 (最近 7 天)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 30 DAYS)</source>
        <translation>财务报表 (最近 30 天)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT</source>
        <translation>财务报表</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (CURRENT DAY)</source>
        <translation>支出报表 (当天)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST DAY)</source>
        <translation>支出报表 (前一天)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 7 DAYS)</source>
        <translation>支出报表 (最近 7 天)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 30 DAYS)</source>
        <translation>支出报表 (最近 30 天)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT</source>
        <translation>支出报表</translation>
    </message>
</context>
<context>
    <name>ReportParameterDialog</name>
    <message>
        <source>Report Parameter</source>
        <translation>报表参数</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>End Date  </source>
        <translation>结束日期  </translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>PDF Print</source>
        <translation>PDF 打印</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>文件 [%1] 已打开或被锁定。请关闭此 PDF 文件后重新打印。</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>打印到 PDF</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>请在设置对话框中更改报表打印机设置。当前配置为打印到 PDF 文件。</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>正在处理第 %1 行（共 %2 行）以供打印...</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no PDF file was written. Please try again.</source>
        <translation>未能从数据库服务器读取全部行，因此没有写入 PDF 文件。请重试。</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so the report was not printed. Please try again.</source>
        <translation>未能从数据库服务器读取全部行，因此报表未打印。请重试。</translation>
    </message>
    <message>
        <source>Not printed, wider than the page: %1</source>
        <translation>未打印，宽于页面：%1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>This list prints on about %1 pages (%2 rows). Print all of them?</source>
        <translation>此列表约打印 %1 页（%2 行）。全部打印吗？</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Report Viewer</source>
        <translation>报表查看器</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>START DATE :</source>
        <translation>开始日期：</translation>
    </message>
    <message>
        <source>END DATE :</source>
        <translation>结束日期：</translation>
    </message>
    <message>
        <source>Hide or Show Summary</source>
        <translation>隐藏或显示汇总</translation>
    </message>
    <message>
        <source>Total Sales</source>
        <translation>销售总额</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>采购成本</translation>
    </message>
    <message>
        <source>Purchased cost for sold items</source>
        <translation>已售商品的采购成本</translation>
    </message>
    <message>
        <source>Net Sales</source>
        <translation>净销售额</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>折扣合计</translation>
    </message>
    <message>
        <source>Total Sales Tax</source>
        <translation>销售税合计</translation>
    </message>
    <message>
        <source>Items Sold</source>
        <translation>已售商品</translation>
    </message>
    <message>
        <source>Items Returned</source>
        <translation>退货商品</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>费用合计</translation>
    </message>
    <message>
        <source>View results grouped by</source>
        <translation>结果分组方式</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顾客</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Check this box to view returned items</source>
        <translation>勾选此项以查看退货商品</translation>
    </message>
    <message>
        <source>View expenses grouped by</source>
        <translation>费用分组方式</translation>
    </message>
    <message>
        <source>Individual expenses</source>
        <translation>单项费用</translation>
    </message>
    <message>
        <source>Filter results by vendor</source>
        <translation>按供应商筛选结果</translation>
    </message>
    <message>
        <source>Stock Count</source>
        <translation>库存数量</translation>
    </message>
    <message>
        <source>Total Purchase Value</source>
        <translation>采购总额</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>启用数据表排序</translation>
    </message>
    <message>
        <source>Add To Purchase Order</source>
        <translation>添加到采购单</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>%1 合计</translation>
    </message>
    <message>
        <source>START DATE : </source>
        <translation>开始日期： </translation>
    </message>
    <message>
        <source>END DATE : </source>
        <translation>结束日期： </translation>
    </message>
    <message>
        <source>Filter by Category</source>
        <translation>按类别筛选</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>隐藏或显示列</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;隐藏或显示列&lt;/b&gt; 在表格区域任意位置单击右键，将显示快捷菜单。使用此菜单可以轻松隐藏或显示列，以便更好地查看&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>请勾选要显示的所有列名</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>隐藏/显示列</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY DATE</source>
        <translation>按日期分组的结果</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CUSTOMER</source>
        <translation>按顾客分组的结果</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY PRODUCT</source>
        <translation>按商品分组的结果</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY USER</source>
        <translation>按用户分组的结果</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CATEGORY</source>
        <translation>按类别分组的结果</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>正在处理第 %1 行（共 %2 行）以供打印...</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>打印到 PDF</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>请在设置对话框中更改报表打印机设置。当前配置为打印到 PDF 文件。</translation>
    </message>
    <message>
        <source>Printing document, please wait...</source>
        <translation>正在打印文档，请稍候...</translation>
    </message>
    <message>
        <source>Generating PDF document, please wait...</source>
        <translation>正在生成 PDF 文档，请稍候...</translation>
    </message>
    <message>
        <source>Purchase Items</source>
        <translation>采购商品</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Total Expenses : </source>
        <translation>支出总额 : </translation>
    </message>
    <message>
        <source>Total Sales : </source>
        <translation>销售总额 : </translation>
    </message>
    <message>
        <source>Total Purchase Cost (for sold items) : </source>
        <translation>采购成本总额（已售商品） : </translation>
    </message>
    <message>
        <source>Net Sales (for sold items) : </source>
        <translation>净销售额（已售商品） : </translation>
    </message>
    <message>
        <source>[Net Sales = Sales - Purchase Cost for Sold Items] </source>
        <translation>[净销售额 = 销售额 - 已售商品的采购成本] </translation>
    </message>
    <message>
        <source>Total Discount : </source>
        <translation>折扣总额 : </translation>
    </message>
    <message>
        <source>Total Items Sold : </source>
        <translation>已售商品总数 : </translation>
    </message>
    <message>
        <source>Total Items Returned : </source>
        <translation>退货商品总数 : </translation>
    </message>
    <message>
        <source>Total %1 : </source>
        <translation>%1总额 : </translation>
    </message>
    <message>
        <source>STOCK COUNT</source>
        <translation>库存数量</translation>
    </message>
    <message>
        <source>STOCK VALUE</source>
        <translation>库存价值</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>START DATE</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>END DATE</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>CUSTOMER</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>SALES</source>
        <translation>销售额</translation>
    </message>
    <message>
        <source>ITEMS SOLD</source>
        <translation>已售商品</translation>
    </message>
    <message>
        <source>SUB ITEMS SOLD</source>
        <translation>已售子商品</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>折扣</translation>
    </message>
    <message>
        <source>PURCHASE COST</source>
        <translation>采购成本</translation>
    </message>
    <message>
        <source>RETURNS</source>
        <translation>退货额</translation>
    </message>
    <message>
        <source>ITEMS RETURNED</source>
        <translation>退货商品</translation>
    </message>
    <message>
        <source>SUB ITEMS RETURNED</source>
        <translation>退货子商品</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>TOTAL EXPENSES</source>
        <translation>支出总额</translation>
    </message>
    <message>
        <source>STOCK CODE</source>
        <translation>库存编码</translation>
    </message>
    <message>
        <source>QUANTITY</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>VENDOR</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>BATCH</source>
        <translation>批次</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>存放位置</translation>
    </message>
    <message>
        <source>SALE VALUE</source>
        <translation>销售价值</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>PURCHASE PRICE</source>
        <translation>采购价格</translation>
    </message>
    <message>
        <source>EXPIRY</source>
        <translation>到期</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>PRODUCT ID</source>
        <translation>产品 ID</translation>
    </message>
    <message>
        <source>The report could not be read from the database server, so it is not shown. Please try again.</source>
        <translation>无法从数据库服务器读取报表，因此未显示。请重试。</translation>
    </message>
</context>
<context>
    <name>ReportsManagement</name>
    <message>
        <source>Financial Reports</source>
        <translation>财务报表</translation>
    </message>
    <message>
        <source>Financial Report for Current Day</source>
        <translation>今日财务报表</translation>
    </message>
    <message>
        <source>Financial Report for Last Day</source>
        <translation>昨日财务报表</translation>
    </message>
    <message>
        <source>Financial Report for Last 7 Days</source>
        <translation>最近 7 天财务报表</translation>
    </message>
    <message>
        <source>Financial Report for Last 30 Days</source>
        <translation>最近 30 天财务报表</translation>
    </message>
    <message>
        <source>Financial Report for Specific Date Range</source>
        <translation>指定日期范围财务报表</translation>
    </message>
    <message>
        <source>View Financial Report</source>
        <translation>查看财务报表</translation>
    </message>
    <message>
        <source>Expense Reports</source>
        <translation>费用报表</translation>
    </message>
    <message>
        <source>Expense Report for Current Day</source>
        <translation>今日费用报表</translation>
    </message>
    <message>
        <source>Expense Report for Last Day</source>
        <translation>昨日费用报表</translation>
    </message>
    <message>
        <source>Expense Report for Last 7 Days</source>
        <translation>最近 7 天费用报表</translation>
    </message>
    <message>
        <source>Expense Report for Last 30 Days</source>
        <translation>最近 30 天费用报表</translation>
    </message>
    <message>
        <source>Expense Report for Specific Date Range</source>
        <translation>指定日期范围费用报表</translation>
    </message>
    <message>
        <source>View Expense Report</source>
        <translation>查看费用报表</translation>
    </message>
    <message>
        <source>Inventory Reports</source>
        <translation>库存报表</translation>
    </message>
    <message>
        <source>Products Low in Stock</source>
        <translation>低库存商品</translation>
    </message>
    <message>
        <source>Stock Expiring in Specific Number of Days</source>
        <translation>指定天数内到期的库存</translation>
    </message>
    <message>
        <source>Stock Expiring in Next Six Months</source>
        <translation>未来六个月内到期的库存</translation>
    </message>
    <message>
        <source>Out of Stock Products</source>
        <translation>缺货商品</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>库存数量与价值报表</translation>
    </message>
    <message>
        <source>View Inventory Report</source>
        <translation>查看库存报表</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>销售报表</translation>
    </message>
    <message>
        <source>Total sales shown in this report are rounded off numbers according to significant numbers set after decimal point on the Settings dialog. For example if numbers after decimal point are set to 0, then numbers will be rounded off as following</source>
        <translation>本报表中的销售总额是根据设置对话框中设定的小数位数四舍五入后的数字。例如，如果小数位数设为 0，则数字将按如下方式舍入</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>低库存值必须为整数，例如 5。</translation>
    </message>
    <message>
        <source>The number of days must be a whole number, such as 30.</source>
        <translation>天数必须为整数，例如 30。</translation>
    </message>
    <message>
        <source>STOCK LEVEL LESS THAN (%1)</source>
        <translation>库存低于 (%1)</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN (%1) DAYS</source>
        <translation>(%1) 天内到期的商品</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN SIX MONTHS</source>
        <translation>六个月内到期的商品</translation>
    </message>
    <message>
        <source>OUT OF STOCK ITEMS</source>
        <translation>缺货商品</translation>
    </message>
</context>
<context>
    <name>SaleDocument</name>
    <message>
        <source>Returned: %1</source>
        <translation>退货：%1</translation>
    </message>
</context>
<context>
    <name>SaleEntry</name>
    <message>
        <source>%1 and %2 sub items</source>
        <translation>%1 个和 %2 个子单位</translation>
    </message>
    <message>
        <source>the line of %1 x %2 (stock %3) on sale %4</source>
        <translation>销售 %4 中 %1 x %2（库存 %3）的行</translation>
    </message>
    <message>
        <source>the returned line of %1 x %2 (stock %3) on sale %4</source>
        <translation>销售 %4 中 %1 x %2（库存 %3）的退货行</translation>
    </message>
    <message>
        <source>the opening of a new sale</source>
        <translation>开立新销售</translation>
    </message>
</context>
<context>
    <name>SaleRecords</name>
    <message>
        <source>the deletion of sale %1</source>
        <translation>删除销售 %1</translation>
    </message>
</context>
<context>
    <name>SaleSession</name>
    <message>
        <source>the deletion of a line from sale %1</source>
        <translation>从销售 %1 删除一行</translation>
    </message>
    <message>
        <source>the payment of sale %1</source>
        <translation>销售 %1 的付款</translation>
    </message>
</context>
<context>
    <name>SaleTemplateValues</name>
    <message>
        <source>Notes: 
</source>
        <translation>备注： 
</translation>
    </message>
    <message>
        <source>Line </source>
        <translation>行 </translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>顾客：</translation>
    </message>
    <message>
        <source>YOUR TOTAL SAVINGS: %1 %2</source>
        <translation>您共节省：%1 %2</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>小票号</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>发票号</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>到期日</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>发送日期</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>运输方式</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顾客</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>收货地址</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>折扣</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>行合计</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>小计</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>已付</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>应付金额</translation>
    </message>
    <message>
        <source>Payment Method</source>
        <translation>付款方式</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>SalesDetailsSqlTableModel</name>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>SalesManagement</name>
    <message>
        <source>Sales Management</source>
        <translation>销售管理</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>销售管理</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>隐藏或显示搜索</translation>
    </message>
    <message>
        <source>Receipt or Invoice Number</source>
        <translation>小票或发票号</translation>
    </message>
    <message>
        <source>Transaction Date   </source>
        <translation>交易日期   </translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>顾客姓名</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>到期日</translation>
    </message>
    <message>
        <source>Select Sale Type</source>
        <translation>选择销售类型</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>付款状态</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>销售</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>启用数据表排序</translation>
    </message>
    <message>
        <source>Sales Details</source>
        <translation>销售明细</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Open in POS</source>
        <translation>在收银中打开</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>SELECT ANY TABLE ROW BY SINGLE CLICK AND THEN PRESS SELECT BUTTON</source>
        <translation>单击选择任意表格行，然后按“选择”按钮</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>未付款</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>部分付款</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>已付款</translation>
    </message>
    <message>
        <source>SALES RECEIPTS</source>
        <translation>销售小票</translation>
    </message>
    <message>
        <source>SALES INVOICES</source>
        <translation>销售发票</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Sales Person</source>
        <translation>销售员</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>已付</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>应付金额</translation>
    </message>
    <message>
        <source>Sale Type</source>
        <translation>销售类型</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>发送日期</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>顾客 ID</translation>
    </message>
    <message>
        <source>Ship to Customer Address?</source>
        <translation>送货至顾客地址？</translation>
    </message>
    <message>
        <source>Shipping Name</source>
        <translation>收货人姓名</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>收货地址</translation>
    </message>
    <message>
        <source>Shipping Contact</source>
        <translation>收货联系人</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>运输方式</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>折扣合计</translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation>付款类型</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>参考编号</translation>
    </message>
    <message>
        <source>Store ID</source>
        <translation>门店 ID</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>终端 ID</translation>
    </message>
    <message>
        <source>Item Index</source>
        <translation>商品序号</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>商品名称</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>进价</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>售价</translation>
    </message>
    <message>
        <source>Sub Items</source>
        <translation>子项</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>折扣</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>行合计</translation>
    </message>
    <message>
        <source>Line Purchase Cost</source>
        <translation>行采购成本</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>Stock Code / Barcode</source>
        <translation>库存编码 / 条码</translation>
    </message>
    <message>
        <source>Items per Unit</source>
        <translation>每单位子项数</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>单位名称</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>子单位名称</translation>
    </message>
    <message>
        <source>Print Unit?</source>
        <translation>打印单位？</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>税率</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>已退货</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>销售明细</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please click on &apos;Sales Details&apos; tab to view details of this sale. All individual items are listed on this tab. You can double click on the row to go directly to details page as well.&lt;/p&gt; &lt;p&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same as pressing Search button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;请点击“销售明细”选项卡查看此销售的明细。所有单项商品都列在此选项卡中。您也可以双击行直接转到明细页面。&lt;/p&gt; &lt;p&gt;&lt;b&gt;隐藏或显示列&lt;/b&gt; 在表格区域任意位置单击右键，将显示快捷菜单。使用此菜单可以轻松隐藏或显示列，以便更好地查看&lt;/p&gt;&lt;p&gt;&lt;b&gt;提示：Enter 键快捷方式&lt;/b&gt; 在搜索字段中按 Enter 键等同于按“搜索”按钮。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Delete Sale</source>
        <translation>删除销售</translation>
    </message>
    <message>
        <source>Please select row from sales table, and then press delete.</source>
        <translation>请从销售表中选择行，然后按“删除”。</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected sales and associated details?</source>
        <translation>确定要删除所选的 [%1] 笔销售及其相关明细吗？</translation>
    </message>
    <message>
        <source>These sales could not be deleted and were kept whole: %1</source>
        <translation>以下销售无法删除，已完整保留：%1</translation>
    </message>
    <message>
        <source>Open Sale</source>
        <translation>打开销售单</translation>
    </message>
    <message>
        <source>Now row is selected. Please select a row first.</source>
        <translation>未选择行。请先选择一行。</translation>
    </message>
    <message>
        <source>SALES REPORT</source>
        <translation>销售报表</translation>
    </message>
    <message>
        <source>Whether these sales were deleted is not known yet: %1</source>
        <translation>尚不清楚这些销售是否已删除：%1</translation>
    </message>
</context>
<context>
    <name>SalesSqlTableModel</name>
    <message>
        <source>INVOICE</source>
        <translation>发票</translation>
    </message>
    <message>
        <source>RECEIPT</source>
        <translation>小票</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>未付款</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>部分付款</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>已付款</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>未结</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>NOT SELECTED</source>
        <translation>未选择</translation>
    </message>
</context>
<context>
    <name>SecurityPage</name>
    <message>
        <source>User Roles and Permissions</source>
        <translation>用户角色和权限</translation>
    </message>
    <message>
        <source>Manage User Roles and Permissions...</source>
        <translation>管理用户角色和权限...</translation>
    </message>
</context>
<context>
    <name>SecurityQuestions</name>
    <message>
        <source>Security Questions</source>
        <translation>安全问题</translation>
    </message>
    <message>
        <source>Security Questions for User Name:</source>
        <translation>用户名的安全问题：</translation>
    </message>
    <message>
        <source>Q1. What was the name of your primary school?</source>
        <translation>问题1. 您的小学叫什么名字？</translation>
    </message>
    <message>
        <source>Q2. In what city or town does your sister or brother live?</source>
        <translation>问题2. 您的兄弟姐妹住在哪个城市或城镇？</translation>
    </message>
    <message>
        <source>Q3. What was the name of your favorite teacher?</source>
        <translation>问题3. 您最喜欢的老师叫什么名字？</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Please answer all questions.</source>
        <translation>请回答所有问题。</translation>
    </message>
    <message>
        <source>Error occurred while saving security answers. Please try again.</source>
        <translation>保存安全问题答案时出错。请重试。</translation>
    </message>
    <message>
        <source>Security answers have been updated successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>安全问题答案已成功更新。忘记密码时将要求您回答这些问题。请将答案记录在安全的地方。</translation>
    </message>
    <message>
        <source>Security answers have been added successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>安全问题答案已成功添加。忘记密码时将要求您回答这些问题。请将答案记录在安全的地方。</translation>
    </message>
    <message>
        <source>Verified successfully. Now you will be logged into the system, and from Users dialog you can reset you password.</source>
        <translation>验证成功。现在您将登录系统，可以在“用户”对话框中重置密码。</translation>
    </message>
    <message>
        <source>Not verified successfully. Please try again.</source>
        <translation>验证未通过。请重试。</translation>
    </message>
    <message>
        <source>Too many wrong answers. Please try again in %1 s.</source>
        <translation>错误答案过多。请在 %1 秒后重试。</translation>
    </message>
</context>
<context>
    <name>Selector</name>
    <message>
        <source>Selector</source>
        <translation>选择器</translation>
    </message>
    <message>
        <source>Please uncheck all the columns which you do not want to print</source>
        <translation>请取消勾选所有不想打印的列</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ServerLoginPrompt</name>
    <message>
        <source>Database Server Login</source>
        <translation>数据库服务器登录</translation>
    </message>
    <message>
        <source>Changing the databases needs a login to the database server.</source>
        <translation>更改数据库需要登录数据库服务器。</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>The database server refused this login.</source>
        <translation>数据库服务器拒绝了此登录。</translation>
    </message>
    <message>
        <source>The database server at %1, port %2 can not be reached. Please make sure it is running and the connection settings name it.</source>
        <translation>无法访问数据库服务器 %1，端口 %2。请确认它正在运行且连接设置指向它。</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database.</source>
        <translation>此数据库服务器登录不能写入库存数据库。</translation>
    </message>
    <message>
        <source>This login to the database server may not write the shop&apos;s inventory database. With none chosen on this computer, it must be able to write each inventory database this computer&apos;s saved login reaches.</source>
        <translation>此数据库服务器登录无权写入店铺的库存数据库。若此计算机上未选择任何数据库，它必须能够写入此计算机已保存登录可访问的每个库存数据库。</translation>
    </message>
</context>
<context>
    <name>ServerSettingsDialog</name>
    <message>
        <source>Server Settings</source>
        <translation>服务器设置</translation>
    </message>
    <message>
        <source>MySQL Database Server Connection</source>
        <translation>MySQL 数据库服务器连接</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>连接名称</translation>
    </message>
    <message>
        <source>Connection Name. E.g. Local Server</source>
        <translation>连接名称。例如：本地服务器</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Enter IP or server name</source>
        <translation>输入 IP 或服务器名称</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>MySQL port e.g. 3306</source>
        <translation>MySQL 端口，如 3306</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Enter MySQL database user name</source>
        <translation>输入 MySQL 数据库用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Enter MySQL database user password</source>
        <translation>输入 MySQL 数据库用户密码</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tillvane Network keeps its data on a &lt;b&gt;MySQL database server&lt;/b&gt;. The server must be installed and running, either on this computer or on another computer of your network or hosted elsewhere.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Address:&lt;/b&gt; the IP address or computer name of the server. Enter &lt;b&gt;localhost&lt;/b&gt; or &lt;b&gt;127.0.0.1&lt;/b&gt; when the server runs on this computer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Port:&lt;/b&gt; the port the server listens on; the default port is &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;User Name:&lt;/b&gt; a MySQL user; the default user is &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Password:&lt;/b&gt; the password chosen for this user when the server was installed.&lt;/p&gt;&lt;p&gt;Please press &lt;b&gt;Test&lt;/b&gt; to check the connection and then &lt;b&gt;Save&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;How to install a MySQL server: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL Installation Guide&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tillvane Network 将数据保存在 &lt;b&gt;MySQL 数据库服务器&lt;/b&gt;上。服务器必须已安装并在运行，可以位于本机、网络中的其他电脑上或托管在其他地方。&lt;/p&gt;&lt;p&gt;&lt;b&gt;服务器地址：&lt;/b&gt;服务器的 IP 地址或计算机名。服务器运行在本机时，请输入 &lt;b&gt;localhost&lt;/b&gt; 或 &lt;b&gt;127.0.0.1&lt;/b&gt;。&lt;/p&gt;&lt;p&gt;&lt;b&gt;服务器端口：&lt;/b&gt;服务器监听的端口；默认端口为 &lt;b&gt;3306&lt;/b&gt;。&lt;/p&gt;&lt;p&gt;&lt;b&gt;用户名：&lt;/b&gt;MySQL 用户；默认用户为 &lt;b&gt;root&lt;/b&gt;。&lt;/p&gt;&lt;p&gt;&lt;b&gt;密码：&lt;/b&gt;安装服务器时为该用户设置的密码。&lt;/p&gt;&lt;p&gt;请按&lt;b&gt;测试&lt;/b&gt;检查连接，然后按&lt;b&gt;保存&lt;/b&gt;。&lt;/p&gt;&lt;p&gt;如何安装 MySQL 服务器：&lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL 安装指南&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connecting to database...</source>
        <translation>正在连接数据库...</translation>
    </message>
    <message>
        <source>Server Connection</source>
        <translation>服务器连接</translation>
    </message>
    <message>
        <source>Connection to server SUCCEEDED!</source>
        <translation>连接服务器成功！</translation>
    </message>
    <message>
        <source>Connection to server FAILED!. Please check all parameters.</source>
        <translation>连接服务器失败！请检查所有参数。</translation>
    </message>
    <message>
        <source>Connection to server FAILED! with these settings, and they were not saved. Please check all parameters.</source>
        <translation>使用这些设置连接服务器失败！设置未保存。请检查所有参数。</translation>
    </message>
    <message>
        <source>Saving another login to the database server before anyone has logged in needs the saved login&apos;s password, or a login to the database server that may write the inventory database.</source>
        <translation>在任何人登录之前保存另一个数据库服务器登录，需要已保存登录的密码，或一个可以写入库存数据库的数据库服务器登录。</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>货币</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>税</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Small Receipt</source>
        <translation>小票</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>收银</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>顾客显示屏</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>商品图片</translation>
    </message>
    <message>
        <source>MySql Server</source>
        <translation>MySql Server</translation>
    </message>
</context>
<context>
    <name>SmallReceipt</name>
    <message>
        <source>Change: %1</source>
        <translation>找零：%1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>日期：%1</translation>
    </message>
    <message>
        <source>Receipt Nr. : %1</source>
        <translation>小票号：%1</translation>
    </message>
    <message>
        <source>Customer : %1</source>
        <translation>顾客：%1</translation>
    </message>
    <message>
        <source>Served By : %1</source>
        <translation>收银员：%1</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Sub Total: %1</source>
        <translation>小计：%1</translation>
    </message>
    <message>
        <source>Total %1: %2</source>
        <translation>%1 合计：%2</translation>
    </message>
    <message>
        <source>Grand Total: %1</source>
        <translation>总计：%1</translation>
    </message>
    <message>
        <source>Paid: %1</source>
        <translation>已付：%1</translation>
    </message>
    <message>
        <source>Amount Due: %1</source>
        <translation>应付金额：%1</translation>
    </message>
    <message>
        <source>Total Discount: %1</source>
        <translation>折扣合计：%1</translation>
    </message>
    <message>
        <source>Payment Method: %1</source>
        <translation>付款方式：%1</translation>
    </message>
</context>
<context>
    <name>StockMove</name>
    <message>
        <source>the move of %1 units from stock %2 to stock %3</source>
        <translation>将 %1 个单位从库存 %2 移至库存 %3</translation>
    </message>
    <message>
        <source>the move of %1 units from stock %2 into a new batch</source>
        <translation>将 %1 个单位从库存 %2 移至新批次</translation>
    </message>
</context>
<context>
    <name>StockReceiving</name>
    <message>
        <source>the receipt of %1 units of order item %2</source>
        <translation>接收订单项 %2 的 %1 个单位</translation>
    </message>
</context>
<context>
    <name>StockWriter</name>
    <message>
        <source>the change of stock %1</source>
        <translation>库存 %1 的更改</translation>
    </message>
</context>
<context>
    <name>TaxPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click here to disable or enable sales tax calculations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;点击此处禁用或启用销售税计算&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable tax rates and tax calculations</source>
        <translation>启用税率和税额计算</translation>
    </message>
    <message>
        <source>If tax is disabled no tax information will be shown on receipts or purchase orders.</source>
        <translation>如果禁用税，小票或采购单上将不显示任何税务信息。</translation>
    </message>
    <message>
        <source>Sales Tax Name</source>
        <translation>销售税名称</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set according to local sales tax conventions. This will displayed on receipts&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;按照当地销售税惯例设置。此名称将显示在小票上&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Example: VAT, GST, Tax</source>
        <translation>例如：VAT、GST、增值税</translation>
    </message>
    <message>
        <source>Tax Rates</source>
        <translation>税率</translation>
    </message>
    <message>
        <source>Define multiple tax rates and assign to different product tax categories</source>
        <translation>定义多个税率并分配给不同的商品税类</translation>
    </message>
    <message>
        <source>Tax Rate A (%)</source>
        <translation>税率 A (%)</translation>
    </message>
    <message>
        <source>Tax Rate B (%)</source>
        <translation>税率 B (%)</translation>
    </message>
    <message>
        <source>Tax Rate C (%)</source>
        <translation>税率 C (%)</translation>
    </message>
    <message>
        <source>Decimal places for tax rate</source>
        <translation>税率小数位数</translation>
    </message>
    <message>
        <source>Sales Tax Rounding Off</source>
        <translation>销售税舍入</translation>
    </message>
    <message>
        <source>Round Down        </source>
        <translation>向下舍入        </translation>
    </message>
    <message>
        <source>Round Up        </source>
        <translation>向上舍入        </translation>
    </message>
    <message>
        <source>Nearest Value        </source>
        <translation>最接近值        </translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>这是什么？</translation>
    </message>
    <message>
        <source>Tax Settings</source>
        <translation>税务设置</translation>
    </message>
    <message>
        <source>Enter numeric value for tax decimal places from 2 to 6</source>
        <translation>请输入 2 到 6 之间的税额小数位数</translation>
    </message>
    <message>
        <source>Tax rate A is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>税率 A 无效。请输入小数点后最多 %1 位的数值。示例 17%250</translation>
    </message>
    <message>
        <source>Tax rate B is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>税率 B 无效。请输入小数点后最多 %1 位的数值。示例 17%250</translation>
    </message>
    <message>
        <source>Tax rate C is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>税率 C 无效。请输入小数点后最多 %1 位的数值。示例 17%250</translation>
    </message>
    <message>
        <source>Disable Tax?</source>
        <translation>禁用税？</translation>
    </message>
    <message>
        <source>Are you sure to disable the sales tax rate in the system? Sales tax rate will be set to 0 for all the products and stock in the system. No tax information will be shown on receipts, invoices and purchase orders.</source>
        <translation>确定要在系统中禁用销售税率吗？系统中所有商品和库存的销售税率都将设为 0。小票、发票和采购单上将不显示任何税务信息。</translation>
    </message>
    <message>
        <source>The tax rates of the products could not be set to 0, so tax stays enabled.
%1</source>
        <translation>无法将商品税率设为 0，因此税仍处于启用状态。
%1</translation>
    </message>
    <message>
        <source>Sales Tax Rounding</source>
        <translation>销售税舍入</translation>
    </message>
    <message>
        <source>&lt;p&gt;In many cases sale tax rounding up is required by some states and local laws, then select the round up option. Following example will illustrate the difference.&lt;/p&gt;&lt;p&gt;Consider the tax rate for a product is set to 7.25%, and the price of the product without tax is 10. After applying the sales tax the price of the product would become 10.725. If your currency is USD, then you would have to round off this figure. If the first option &lt;b&gt;Nearest Value&lt;/b&gt; is selected then the rounded off figure would become 10.72, and if the second option &lt;b&gt;Round Up&lt;/b&gt; is selected, then the rounded off figure would become 10.73. This is a minor difference, but required by some countries and states to round up the last significant digit after decimal.&lt;/p&gt; &lt;p&gt;Consider another example, where the amount before rounding off is 10.726. Then in both cases after rounding off the figure will become 10.73. If the amount before rounding off is say 10.724, then in both cases after rounding off the final amount will become 10.72. So the difference is only when the digit at third decimal place is 5. &lt;/p&gt;</source>
        <translation>&lt;p&gt;许多情况下，某些州和当地法律要求销售税向上舍入，此时请选择“向上舍入”选项。以下示例说明其区别。&lt;/p&gt;&lt;p&gt;假设某商品的税率设为 7.25%，不含税价格为 10。计算销售税后，商品价格变为 10.725。如果您的货币为 USD，则必须对此数字进行舍入。如果选择第一个选项&lt;b&gt;最接近值&lt;/b&gt;，舍入后为 10.72；如果选择第二个选项&lt;b&gt;向上舍入&lt;/b&gt;，舍入后为 10.73。这是一个很小的差别，但某些国家和州要求将小数点后最后一位有效数字向上舍入。&lt;/p&gt; &lt;p&gt;再看另一个例子，舍入前金额为 10.726，则两种情况下舍入后都为 10.73。如果舍入前金额为 10.724，则两种情况下最终金额都为 10.72。所以只有当第三位小数为 5 时才有区别。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Transaction</name>
    <message>
        <source>The connection to the database server is not open.</source>
        <translation>与数据库服务器的连接未打开。</translation>
    </message>
    <message>
        <source>The database server ended the unit before it was saved.</source>
        <translation>数据库服务器在保存之前结束了该操作。</translation>
    </message>
    <message>
        <source>Other tills changed the same records at the same time, again and again; the change was not saved. Please try again.</source>
        <translation>其他收银台反复同时修改了相同的记录；更改未保存。请重试。</translation>
    </message>
    <message>
        <source>Other tills are changing the same records at the same time. Waiting to save %1...</source>
        <translation>其他收银台正在同时修改相同的记录。正在等待保存%1...</translation>
    </message>
    <message>
        <source>Connecting to the database server again to save %1...</source>
        <translation>正在重新连接数据库服务器以保存%1...</translation>
    </message>
    <message>
        <source>The earlier change of the same records may or may not have been saved, as you were just told: please check it by hand first. Should %1 be saved as well?</source>
        <translation>如刚才所告知，对相同记录的先前更改可能已保存，也可能未保存：请先手动检查。是否也要保存%1？</translation>
    </message>
    <message>
        <source>Another till or a task on the database server kept the records locked for too long; the change was not saved. Please try again.</source>
        <translation>其他收银台或数据库服务器上的任务锁定记录的时间过长；更改未保存。请重试。</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while the change was being saved, and the server did not answer in time to tell whether it was saved: it may be stored. It is looked up as soon as the server answers, before the next change, and you are told then whether it was saved.</source>
        <translation>保存更改时与数据库服务器的连接中断，服务器未能及时告知是否已保存：更改可能已保存。服务器一有应答，就会在下一次更改之前进行查询，并告诉您是否已保存。</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while a change was being saved. Waiting for the server to tell whether %1 was saved...</source>
        <translation>保存更改时与数据库服务器的连接中断。正在等待服务器告知 %1 是否已保存...</translation>
    </message>
    <message>
        <source>a change</source>
        <translation>一项更改</translation>
    </message>
    <message>
        <source>Earlier change</source>
        <translation>先前的更改</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was saved.</source>
        <translation>服务器现在告知一项结果未知的先前更改的情况：%1 已保存。</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was not saved.</source>
        <translation>服务器现在告知一项结果未知的先前更改的情况：%1 未保存。</translation>
    </message>
    <message>
        <source>The server has not yet told whether %1 was saved, so nothing more was done. Please try again once the server answers.</source>
        <translation>服务器尚未告知 %1 是否已保存，因此未执行其他操作。请在服务器应答后重试。</translation>
    </message>
    <message>
        <source>The program is still waiting for the database server to answer; nothing was done.</source>
        <translation>程序仍在等待数据库服务器的应答；未执行任何操作。</translation>
    </message>
    <message>
        <source>The server can no longer tell what became of an earlier change whose outcome was unknown: %1 may or may not have been saved, as its record was older than %2 days and was cleaned up. Please check it by hand.</source>
        <translation>服务器已无法告知一项结果未知的先前更改的情况：%1 可能已保存，也可能未保存，因为其记录已超过 %2 天并已被清理。请手动核对。</translation>
    </message>
    <message>
        <source>Changes of unknown outcome</source>
        <translation>结果未知的更改</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2). It was set aside as %3, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept.</source>
        <translation>无法读取保存结果尚未知晓的更改的文件 %1（%2）。它已被另存为 %3，其中可能包含的更改不会被查询：请检查该文件。本程序持有的更改仍被保留。</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2), nor set aside, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept while it runs.</source>
        <translation>无法读取保存结果尚未知晓的更改的文件 %1（%2），也无法将其另存，其中可能包含的更改不会被查询：请检查该文件。本程序运行期间，其持有的更改仍被保留。</translation>
    </message>
    <message>
        <source>The changes whose outcome is not known yet could not be written to %1 (%2). The program holds them and looks them up once the server answers, but a program started again would not know of them: please keep it running until then, and have the file checked.</source>
        <translation>无法将结果尚未知晓的更改写入 %1（%2）。程序会保留这些更改并在服务器应答后查询，但重新启动的程序将不知道它们：在此之前请保持程序运行，并检查该文件。</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <source>it is not a list of changes</source>
        <translation>它不是更改列表</translation>
    </message>
    <message>
        <source>Nothing was done: %1 was not saved again.</source>
        <translation>未执行任何操作：%1 没有再次保存。</translation>
    </message>
    <message>
        <source>Save again?</source>
        <translation>再次保存？</translation>
    </message>
    <message>
        <source>The earlier change of the same records was saved, as you were just told. Should %1 be saved as well?</source>
        <translation>正如刚才告知的，对相同记录的先前更改已保存。是否也要保存 %1？</translation>
    </message>
    <message>
        <source>Waiting for the database server to save %1...</source>
        <translation>正在等待数据库服务器保存%1...</translation>
    </message>
</context>
<context>
    <name>TypedDateEntry</name>
    <message>
        <source>&quot;%1&quot; is not a date in the form %2.</source>
        <translation>&quot;%1&quot; 不是 %2 格式的日期。</translation>
    </message>
</context>
<context>
    <name>VersionWebServiceClient</name>
    <message>
        <source>Version Check</source>
        <translation>版本检查</translation>
    </message>
    <message>
        <source>The version service is not reachable. Please try again later.</source>
        <translation>无法访问版本服务。请稍后重试。</translation>
    </message>
    <message>
        <source>You have a latest version of %1</source>
        <translation>您已拥有最新版本的 %1</translation>
    </message>
    <message>
        <source>Latest version ( %1 ) is available for download. Do you want to download it now?</source>
        <translation>最新版本 ( %1 ) 可供下载。是否立即下载？</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>The version service&apos;s host was not found. Please check this computer&apos;s connection to the internet, and try again later.</source>
        <translation>找不到版本服务的主机。请检查此计算机的互联网连接，稍后再试。</translation>
    </message>
    <message>
        <source>The version service refused the connection. Please try again later.</source>
        <translation>版本服务拒绝了连接。请稍后再试。</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>QFrame { border: none; background: transparent; }</source>
        <translation>QFrame { border: none; background: transparent; }</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://www.tillvane.net/tutorials&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; font-style:italic; text-decoration: underline; color:#ff0000;&quot;&gt;Click Here to Watch Tillvane Tutorials&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://www.tillvane.net/tutorials&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; font-style:italic; text-decoration: underline; color:#ff0000;&quot;&gt;点击此处观看 Tillvane 教程&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>background:transparent;</source>
        <translation>background:transparent;</translation>
    </message>
    <message>
        <source>Do not show me this message again</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>欢迎使用</translation>
    </message>
    <message>
        <source>Sales, stock, purchases and reports for your shop, on every till of your network.</source>
        <translation>为您的商店提供销售、库存、采购和报表，覆盖网络中的每一台收银机。</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>File Written</source>
        <translation>文件已写入</translation>
    </message>
    <message>
        <source>The file was written to:
%1

No program could be started to show it; please open it from that folder.</source>
        <translation>文件已写入：
%1

无法启动程序来显示该文件；请从该文件夹中打开。</translation>
    </message>
</context>
</TS>

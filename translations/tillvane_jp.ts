<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <translation>バージョン確認</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SUPPORT: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;サポート: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ウェブ: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Follow Tillvane on Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Facebook で Tillvane をフォロー &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;THIS SOFTWARE IS PROVIDED BY ORBELIN &amp;quot;AS IS&amp;quot;, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE. IN NO EVENT SHALL ORBELIN BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY OR CONSEQUENTIAL DAMAGES ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;本ソフトウェアは ORBELIN により&amp;quot;現状のまま&amp;quot;提供され、設計、商品性、特定目的への適合性の保証を含むがこれらに限定されない、明示または黙示のいかなる保証もありません。いかなる場合においても、ORBELIN は、本ソフトウェアの使用から何らかの形で生じる直接的、間接的、付随的、特別、懲罰的または結果的損害について、たとえそのような損害の可能性を知らされていた場合でも、一切責任を負いません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Third Party</source>
        <translation>サードパーティ</translation>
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
        <translation>本ソフトウェアは LGPL ライセンスの Qt ライブラリを使用しています。Qt LGPL ライセンスの写しはインストールに同梱されています。

Qt:
https://www.qt.io/licensing/open-source-lgpl-obligations
https://www.gnu.org/licenses/lgpl-3.0.html

MariaDB Connector/C（データベースサーバーに接続するクライアントライブラリ）、GNU 劣等一般公衆利用許諾書バージョン 2.1:
https://mariadb.com/kb/en/mariadb-connector-c/
https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html

zint（バーコードシンボルをエンコードするライブラリ）、BSD 3 条項ライセンス:
https://zint.org.uk/
https://opensource.org/licenses/BSD-3-Clause

Tango アイコンテーマ（本プログラムのほとんどのアイコンの出典）、作者によりパブリックドメインで公開:
http://tango.freedesktop.org/Tango_Icon_Library

本プログラムのその他の画像は本プログラムのために描かれたもので、本プログラムと同じライセンスが適用されます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>AddEditExpenseDialog</name>
    <message>
        <source>Add/Edit Expense</source>
        <translation>経費の追加/編集</translation>
    </message>
    <message>
        <source>Edit Expense Categories...</source>
        <translation>経費カテゴリの編集...</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Expense Date</source>
        <translation>経費日付</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Enter expense amount and press Enter </source>
        <translation>経費の金額を入力して Enter を押してください </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Enter here expense description. For example, travel expenses from office to customer&apos;s location. </source>
        <translation>ここに経費の説明を入力します。例: 事務所から顧客先までの交通費。 </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Can not find or create the expense category &quot;%1&quot;. The expense is not recorded.</source>
        <translation>経費カテゴリ「%1」が見つからないか作成できません。経費は記録されていません。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Please select expense category</source>
        <translation>経費カテゴリを選択してください</translation>
    </message>
    <message>
        <source>Amount is not valid. Example 50%1</source>
        <translation>金額が無効です。例: 50%1</translation>
    </message>
    <message>
        <source>Description is too long: at most %1 characters.</source>
        <translation>説明が長すぎます: 最大 %1 文字です。</translation>
    </message>
    <message>
        <source>%1%2 updated under %3 category </source>
        <translation>%1%2 を「%3」カテゴリで更新しました </translation>
    </message>
    <message>
        <source>%1%2 added under %3 category </source>
        <translation>%1%2 を「%3」カテゴリに追加しました </translation>
    </message>
    <message>
        <source>Error: Can not update expense record.</source>
        <translation>エラー: 経費レコードを更新できません。</translation>
    </message>
    <message>
        <source>Error: Can not add new expense.</source>
        <translation>エラー: 新しい経費を追加できません。</translation>
    </message>
</context>
<context>
    <name>AddEditPOItemDialog</name>
    <message>
        <source>Add Purchase Order Item</source>
        <translation>発注品目の追加</translation>
    </message>
    <message>
        <source>Purchase Order Item</source>
        <translation>発注品目</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>商品コード</translation>
    </message>
    <message>
        <source>Barcode or Product Code</source>
        <translation>バーコードまたは商品コード</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter product code and press enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;商品コードを入力して Enter を押してください&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search Item</source>
        <translation>品目を検索</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>仕入価格</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>With</source>
        <translation>あり</translation>
    </message>
    <message>
        <source>Order Quantity</source>
        <translation>発注数量</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>行合計</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>品目の詳細</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>商品名</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>単価</translation>
    </message>
    <message>
        <source>Per Unit</source>
        <translation>単位あたり</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>在庫</translation>
    </message>
    <message>
        <source>Purchased Price</source>
        <translation>仕入価格</translation>
    </message>
    <message>
        <source>Total Stock</source>
        <translation>在庫合計</translation>
    </message>
    <message>
        <source>Search Stock...</source>
        <translation>在庫を検索...</translation>
    </message>
    <message>
        <source>Received Stock Details</source>
        <translation>入荷在庫の詳細</translation>
    </message>
    <message>
        <source>Product Code  </source>
        <translation>商品コード  </translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>発注数量</translation>
    </message>
    <message>
        <source>Total Received  </source>
        <translation>入荷合計  </translation>
    </message>
    <message>
        <source>Received Quantity</source>
        <translation>入荷数量</translation>
    </message>
    <message>
        <source>Enter Received Quantity</source>
        <translation>入荷数量を入力</translation>
    </message>
    <message>
        <source>Add to Existing Stock       </source>
        <translation>既存の在庫に追加       </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If not checked a new stock will created for this product&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;チェックしない場合、この商品の新しい在庫が作成されます&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select Stock Code</source>
        <translation>在庫コードを選択</translation>
    </message>
    <message>
        <source>Stock Items Count</source>
        <translation>在庫品目数</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Create New Stock</source>
        <translation>新しい在庫を作成</translation>
    </message>
    <message>
        <source>Enter new stock code</source>
        <translation>新しい在庫コードを入力</translation>
    </message>
    <message>
        <source>Auto Generate New Stock Code         </source>
        <translation>新しい在庫コードを自動生成         </translation>
    </message>
    <message>
        <source>Batch  </source>
        <translation>ロット  </translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>あれば入力</translation>
    </message>
    <message>
        <source>Has Expiry</source>
        <translation>有効期限あり</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Sale Price  </source>
        <translation>販売価格  </translation>
    </message>
    <message>
        <source>Discount  </source>
        <translation>割引  </translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>発注点</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>補充数量</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>品目を追加</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>品目を更新</translation>
    </message>
    <message>
        <source>Update Stock</source>
        <translation>在庫を更新</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>%1 抜き</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>%1 込み</translation>
    </message>
    <message>
        <source>%1 Per Unit</source>
        <translation>単位あたり %1</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 率</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>商品を検索して Enter を押してください</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>コード %1 の商品が見つかりません</translation>
    </message>
    <message>
        <source>Please enter valid product code</source>
        <translation>有効な商品コードを入力してください</translation>
    </message>
    <message>
        <source>Please enter valid unit price of product item</source>
        <translation>有効な単価を入力してください</translation>
    </message>
    <message>
        <source>Please enter valid order quantity</source>
        <translation>有効な発注数量を入力してください</translation>
    </message>
    <message>
        <source>Please provide valid product code.</source>
        <translation>有効な商品コードを指定してください。</translation>
    </message>
    <message>
        <source>Please select stock or uncheck the box captioned &apos;Add to existing stock&apos;</source>
        <translation>在庫を選択するか、「既存の在庫に追加」のチェックを外してください</translation>
    </message>
    <message>
        <source>Error occurred while adding purchase item.</source>
        <translation>発注品目の追加中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Item added to purchase order successfully.</source>
        <translation>品目を発注書に追加しました。</translation>
    </message>
    <message>
        <source>Error occurred while updating purchase item.</source>
        <translation>発注品目の更新中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Purchase item updated successfully.</source>
        <translation>発注品目を更新しました。</translation>
    </message>
    <message>
        <source>Update Purchase Order Item</source>
        <translation>発注品目の更新</translation>
    </message>
    <message>
        <source>View Purchase Order Item</source>
        <translation>発注品目の表示</translation>
    </message>
    <message>
        <source>Receive and Update Stock</source>
        <translation>入荷して在庫を更新</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>入荷</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to receive ordered items and add to system inventory.&lt;/p&gt; &lt;p&gt;Stock or inventory details provided on this dialog will be used for adding purchase order item to inventory. You can receive full or partial quantities of the purchased items. Additionally you can specify to add received items  to existing stocks or create new stocks.&lt;p&gt;&lt;p&gt;After updating the stock, please do not forget to change the purchase order status to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;, or &lt;b&gt;RECEIVED&lt;/b&gt;. If you have received all the ordered items, and have added them to stock, then change the status to &lt;b&gt;RECEIVED&lt;/b&gt;, otherwise to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Here you can specify either to create a new stock with different price, code, expiry, batch number, or use the existing stock. If specified the existing stock, only the quantity will be updated and rest of the information will not be changed in the inventory. &lt;/p&gt;</source>
        <translation>&lt;p&gt;このダイアログでは、発注した品目を入荷してシステムの在庫に追加できます。&lt;/p&gt; &lt;p&gt;このダイアログで入力した在庫情報は、発注品目を在庫に追加するために使用されます。発注品目の全数量または一部数量を入荷できます。また、入荷した品目を既存の在庫に追加するか、新しい在庫を作成するかを指定できます。&lt;p&gt;&lt;p&gt;在庫を更新した後は、発注書のステータスを&lt;b&gt;一部入荷&lt;/b&gt;または&lt;b&gt;入荷済み&lt;/b&gt;に変更することを忘れないでください。発注したすべての品目を入荷して在庫に追加した場合はステータスを&lt;b&gt;入荷済み&lt;/b&gt;に、それ以外の場合は&lt;b&gt;一部入荷&lt;/b&gt;に変更してください。&lt;/p&gt;&lt;p&gt;ここでは、価格、コード、有効期限、ロット番号が異なる新しい在庫を作成するか、既存の在庫を使用するかを指定できます。既存の在庫を指定した場合は数量のみが更新され、在庫のその他の情報は変更されません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter valid numeric value for received quantity</source>
        <translation>入荷数量に有効な数値を入力してください</translation>
    </message>
    <message>
        <source>Enter valid alpha numeric stock code</source>
        <translation>有効な英数字の在庫コードを入力してください</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>エラー: 有効な有効期限を選択してください。</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>エラー: 有効な販売価格を入力してください。</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>発注点に数値を入力してください。</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder quantity.</source>
        <translation>発注数量（補充）に数値を入力してください。</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric value 0 to 99%1 99</source>
        <translation>割引が無効です。0 から 99%1 99 の数値を入力してください</translation>
    </message>
    <message>
        <source>Stock Update</source>
        <translation>在庫更新</translation>
    </message>
    <message>
        <source>Stock will be adjusted according to details provided. Do you want to proceed</source>
        <translation>入力された内容に従って在庫が調整されます。続行しますか？</translation>
    </message>
    <message>
        <source>Error: stock code %1 already exists. Please choose some other.</source>
        <translation>エラー: 在庫コード %1 は既に存在します。別のコードを選択してください。</translation>
    </message>
    <message>
        <source>Error: stock %1 no longer exists. Nothing was received.</source>
        <translation>エラー: 在庫 %1 はもう存在しません。入荷されたものはありません。</translation>
    </message>
    <message>
        <source>Error: this purchase order item no longer exists. Nothing was received.</source>
        <translation>エラー: この発注品目はもう存在しません。入荷されたものはありません。</translation>
    </message>
    <message>
        <source>Error occurred while updating the stock.</source>
        <translation>在庫の更新中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Stock updated successfully.</source>
        <translation>在庫を更新しました。</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>ロット</translation>
    </message>
    <message>
        <source>A delivery can not be negative. Please enter the quantity received.</source>
        <translation>納品数を負の値にはできません。入荷数量を入力してください。</translation>
    </message>
    <message>
        <source>This brings the quantity received to %1, more than the %2 ordered. Do you want to receive it?</source>
        <translation>これにより入荷数量が %1 になり、発注数 %2 を超えます。入荷しますか?</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 が長すぎます: 最大 %2 文字です。</translation>
    </message>
    <message>
        <source>New stock code</source>
        <translation>新しい在庫コード</translation>
    </message>
    <message>
        <source>Error occurred while saving stock details.</source>
        <translation>在庫の詳細を保存中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>unit price</source>
        <translation>単価</translation>
    </message>
    <message>
        <source>order quantity</source>
        <translation>発注数量</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>販売価格</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>割引</translation>
    </message>
</context>
<context>
    <name>AddEditProductDialog</name>
    <message>
        <source>Edit Product</source>
        <translation>商品の編集</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>商品の詳細</translation>
    </message>
    <message>
        <source>Product Search</source>
        <translation>商品検索</translation>
    </message>
    <message>
        <source>Product Code *</source>
        <translation>商品コード *</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter alphanumeric product code&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;英数字の商品コードを入力してください&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Product code, barcode, UPC, ISBN etc.</source>
        <translation>商品コード、バーコード、UPC、ISBN など</translation>
    </message>
    <message>
        <source>Auto generate product code</source>
        <translation>商品コードを自動生成</translation>
    </message>
    <message>
        <source>If this checkbox is checked system will generate ID for the product. This ID will be used as product code or barcode.</source>
        <translation>このチェックボックスをオンにすると、システムが商品の ID を生成します。この ID は商品コードまたはバーコードとして使用されます。</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>名前 *</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>商品名を入力</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Add description if required</source>
        <translation>必要に応じて説明を追加</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>サービス品目</translation>
    </message>
    <message>
        <source>Check this box if this item does not have quantity. Example is mobile top up</source>
        <translation>この品目に数量がない場合はチェックしてください。例: 携帯電話のチャージ</translation>
    </message>
    <message>
        <source>Does not have quantity</source>
        <translation>数量なし</translation>
    </message>
    <message>
        <source>Category *</source>
        <translation>カテゴリ *</translation>
    </message>
    <message>
        <source>Manage Categories...</source>
        <translation>カテゴリの管理...</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>税率</translation>
    </message>
    <message>
        <source>Custom Tax Rate  </source>
        <translation>カスタム税率  </translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>その他のオプションを表示</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>単位名</translation>
    </message>
    <message>
        <source>E.g. Kg or Kilogram</source>
        <translation>例: Kg またはキログラム</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>サブ単位名</translation>
    </message>
    <message>
        <source>E.g. g or gram</source>
        <translation>例: g またはグラム</translation>
    </message>
    <message>
        <source>Sub Items Per Unit *</source>
        <translation>単位あたりのサブ品目数 *</translation>
    </message>
    <message>
        <source>E.g. Enter 1000 if the unit name is Kg</source>
        <translation>例: 単位名が Kg の場合は 1000 を入力</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>これは何ですか？</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>単位を印刷</translation>
    </message>
    <message>
        <source>Print unit name on receipts and purchase orders</source>
        <translation>レシートと発注書に単位名を印刷</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>画像を選択...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Add Stock...</source>
        <translation>在庫を追加...</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>商品を追加</translation>
    </message>
    <message>
        <source>Update Product</source>
        <translation>商品を更新</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>新規追加</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 率</translation>
    </message>
    <message>
        <source>Custom %1 Rate  </source>
        <translation>カスタム %1 率  </translation>
    </message>
    <message>
        <source>Tax Rate Disabled</source>
        <translation>税率無効</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>商品を検索して Enter で選択</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>画像フォルダーに画像が見つかりません: </translation>
    </message>
    <message>
        <source>Image not found: </source>
        <translation>画像が見つかりません: </translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>商品画像フォルダー</translation>
    </message>
    <message>
        <source>&lt;p&gt;Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;/p&gt;</source>
        <translation>&lt;p&gt;画像フォルダーのパスが設定されていません。設定ダイアログを開いて画像フォルダーのパスを設定し、すべての商品画像をそのフォルダーに置いてください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product code %1 is invalid.
Allowed alphanumeric and special characters up to 50 characters. </source>
        <translation>商品コード %1 は無効です。
英数字と特殊文字で最大 50 文字まで使用できます。 </translation>
    </message>
    <message>
        <source>Product code %1 is already assigned to another product. Please enter some other code.</source>
        <translation>商品コード %1 は既に別の商品に割り当てられています。別のコードを入力してください。</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name</source>
        <translation>エラー: 有効な商品名を入力してください</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name.</source>
        <translation>エラー: 有効な商品名を入力してください。</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be 1.</source>
        <translation>エラー: 単位あたりの入数を &apos;0&apos; にはできません。最小値は 1 です。</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be &apos;1&apos;.</source>
        <translation>エラー: 単位あたりの入数を &apos;0&apos; にはできません。最小値は &apos;1&apos; です。</translation>
    </message>
    <message>
        <source>Error: Tax rate is invalid. Please enter numeric value (0 to 99%1999).</source>
        <translation>エラー: 税率が無効です。数値（0 から 99%1999）を入力してください。</translation>
    </message>
    <message>
        <source>Error: Please select a product category</source>
        <translation>エラー: 商品カテゴリを選択してください</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>System Error: Can not add product with code %1</source>
        <translation>システムエラー: コード %1 の商品を追加できません</translation>
    </message>
    <message>
        <source>Can not add product with code %1. This code already exists for another product.</source>
        <translation>コード %1 の商品を追加できません。このコードは別の商品に使用されています。</translation>
    </message>
    <message>
        <source>New product with code %1 added successfully.</source>
        <translation>コード %1 の新しい商品を追加しました。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Product has been added to the database with 0 level stock. Now you can update stock or inventory for this product. After pressing &lt;b&gt;&apos;Add Stock&apos;&lt;/b&gt; button, &lt;b&gt;Add/Edit&lt;/b&gt; inventory dialog will be displayed populated with this product data. You can add single or multiple stocks against one product.&lt;/p&gt;&lt;p&gt;Please fill in the inventory or stock information on the dialog that will be displayed now. After entering stock, you can return to this dialog again for adding more products. &lt;b&gt;Please note that you can add multiple stocks against one product with different stock codes or barcodes.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;商品は在庫 0 でデータベースに追加されました。この商品の在庫を更新できます。&lt;b&gt;「在庫を追加」&lt;/b&gt;ボタンを押すと、この商品のデータが入力された&lt;b&gt;追加/編集&lt;/b&gt;在庫ダイアログが表示されます。1 つの商品に 1 つまたは複数の在庫を追加できます。&lt;/p&gt;&lt;p&gt;これから表示されるダイアログに在庫情報を入力してください。在庫を入力した後、このダイアログに戻って商品を追加できます。&lt;b&gt;1 つの商品に、異なる在庫コードまたはバーコードで複数の在庫を追加できることに注意してください。&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;ヒント: Enter キーのショートカット&lt;/b&gt; 編集可能なフィールドで Enter キーを押すと、追加または更新ボタンを押したのと同じになります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>New product with code %1 added, but its stock could not be created. Please add its stock with &quot;Add Stock...&quot;.</source>
        <translation>コード %1 の新しい商品を追加しましたが、在庫を作成できませんでした。「在庫を追加...」で在庫を追加してください。</translation>
    </message>
    <message>
        <source>Error: The product with code %1 no longer exists. Nothing was saved.</source>
        <translation>エラー: コード %1 の商品はもう存在しません。何も保存されていません。</translation>
    </message>
    <message>
        <source>System Error: Can not update the product data.</source>
        <translation>システムエラー: 商品データを更新できません。</translation>
    </message>
    <message>
        <source>Existing product with code %1 updated successfully</source>
        <translation>コード %1 の既存商品を更新しました</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>商品画像</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please set the path of &lt;b&gt;Product Images Folder&lt;/b&gt; from settings dialog. Place all of your product images in this folder, and select from this folder. You can copy this folder to other computers or devices running Tillvane, and set the path of  &lt;b&gt;Product Images Folder&lt;/b&gt; accordingly on other computers from settings dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;設定ダイアログで&lt;b&gt;商品画像フォルダー&lt;/b&gt;のパスを設定してください。すべての商品画像をこのフォルダーに置き、このフォルダーから選択します。このフォルダーを Tillvane を実行している他のコンピューターやデバイスにコピーし、それぞれの設定ダイアログで&lt;b&gt;商品画像フォルダー&lt;/b&gt;のパスを設定できます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>商品画像を選択</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>画像ファイル (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>単位名を印刷</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the unit name will be printed with the item quantity on sales receipts and purchase orders.&lt;/p&gt; &lt;p&gt;This is useful for units such as kilogram &lt;b&gt;(Kg), gram(g),liter (L),milliliter(ml), inches(in), meter(m)&lt;/b&gt;. In general, if you are selling  measured quantities then check this box, otherwise leave it unchecked.&lt;/p&gt; </source>
        <translation>&lt;p&gt;これで、単位名が品目の数量とともに販売レシートと発注書に印刷されます。&lt;/p&gt; &lt;p&gt;これはキログラム&lt;b&gt;(Kg)、グラム(g)、リットル(L)、ミリリットル(ml)、インチ(in)、メートル(m)&lt;/b&gt;などの単位に便利です。一般に、計量した数量を販売する場合はこのボックスをオンにし、それ以外はオフのままにしてください。&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Items Per Unit Help</source>
        <translation>単位あたり入数のヘルプ</translation>
    </message>
    <message>
        <source>This information is for pricing calculation of the sub quantity. In most cases this value would be 1. Products such as mobile phones have no sub items, and would be sold as whole item. If the product contains sub items, and you want to sell as sub quantity, enter that amount in this box. For example, if the product is a pack of six bottles, and you want to sell one bottle each, then enter 6 here in this box.  Another example would be a product of 1Kg of sugar, and you want to sell in grams. Then you would enter 1000 in this box.  If customer wants to purchase 1.5Kg of sugar, on the point of sale screen you would enter 1 in the Quantity box and 500 in the  Sub quantity box. </source>
        <translation>この情報はサブ数量の価格計算に使用されます。ほとんどの場合、この値は 1 です。携帯電話などの商品にはサブ品目がなく、1 個単位で販売されます。商品にサブ品目が含まれていてサブ数量で販売したい場合は、その数をこのボックスに入力します。たとえば、商品が 6 本入りのパックで 1 本ずつ販売したい場合は、ここに 6 を入力します。別の例として、1Kg の砂糖をグラム単位で販売したい場合は、このボックスに 1000 を入力します。顧客が 1.5Kg の砂糖を購入する場合、レジ画面で数量ボックスに 1、サブ数量ボックスに 500 を入力します。 </translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Please enter a product code of 1 to 50 characters, or let one be generated.</source>
        <translation>1～50 文字の商品コードを入力するか、自動生成させてください。</translation>
    </message>
    <message>
        <source>System Error: Can not add product %1</source>
        <translation>システムエラー: 商品 %1 を追加できません</translation>
    </message>
    <message>
        <source>Can not add product %1. Its generated code already exists for another product.</source>
        <translation>商品 %1 を追加できません。生成されたコードは既に別の商品で使われています。</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>商品コード</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 が長すぎます: 最大 %2 文字です。</translation>
    </message>
</context>
<context>
    <name>AddEditPurchaseOrder</name>
    <message>
        <source>Add/Edit Purchase Order</source>
        <translation>発注書の追加/編集</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>発注書</translation>
    </message>
    <message>
        <source>PO Number</source>
        <translation>発注番号</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>仕入先名</translation>
    </message>
    <message>
        <source>Vendors...</source>
        <translation>仕入先...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select according to the status of purchase order. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;発注書のステータスに応じて選択してください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vendor Email</source>
        <translation>仕入先のメール</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>送付日</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>納品日</translation>
    </message>
    <message>
        <source>Check Stock Levels</source>
        <translation>在庫レベルを確認</translation>
    </message>
    <message>
        <source>Search Inventory</source>
        <translation>在庫を検索</translation>
    </message>
    <message>
        <source>Email Purchase Order</source>
        <translation>発注書をメールで送信</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>配送</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>配送方法</translation>
    </message>
    <message>
        <source>Notes and Timestamp</source>
        <translation>メモとタイムスタンプ</translation>
    </message>
    <message>
        <source>Enter notes here. These will be printed on the purchase order as well.</source>
        <translation>ここにメモを入力します。メモは発注書にも印刷されます。</translation>
    </message>
    <message>
        <source>Purchase Order Timestamp</source>
        <translation>発注書のタイムスタンプ</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>タイムスタンプを更新</translation>
    </message>
    <message>
        <source>Shipping Details</source>
        <translation>配送の詳細</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Ship to company shipping address</source>
        <translation>会社の配送先住所に配送</translation>
    </message>
    <message>
        <source>Vendor Details</source>
        <translation>仕入先の詳細</translation>
    </message>
    <message>
        <source>Selected Purchase Order Items</source>
        <translation>選択した発注品目</translation>
    </message>
    <message>
        <source>Add Item...</source>
        <translation>品目を追加...</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>品目を削除</translation>
    </message>
    <message>
        <source>Edit Item...</source>
        <translation>品目を編集...</translation>
    </message>
    <message>
        <source>Receive Stock...</source>
        <translation>入荷...</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>小計</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Sales Tax</source>
        <translation>消費税</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>支払額</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>支払ステータス</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>商品コード</translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>発注数量</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>入荷合計</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>行合計</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>販売価格</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>ロット番号</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>単位名</translation>
    </message>
    <message>
        <source>Stock ID / Barcode</source>
        <translation>在庫 ID / バーコード</translation>
    </message>
    <message>
        <source>Unit Price with %1</source>
        <translation>%1 込み単価</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>単価</translation>
    </message>
    <message>
        <source>Paid amount is not valid. Example 50%1</source>
        <translation>支払額が無効です。例: 50%1</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 が長すぎます: 最大 %2 文字です。</translation>
    </message>
    <message>
        <source>Error occurred while saving purchase order.</source>
        <translation>発注書の保存中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Purchase order saved successfully.</source>
        <translation>発注書を保存しました。</translation>
    </message>
    <message>
        <source>Close?</source>
        <translation>締めますか？</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>発注書の経費</translation>
    </message>
    <message>
        <source>&lt;p&gt;This purchase order total will be added to expenses. In the next step expense dialog will be shown with relevant values. Please review the expense and add to expenses.&lt;/p&gt; &lt;p&gt;This is necessary to track expenses related to purchase orders. In expense and financial reports, these expenses will be shown. If the relevant expense category does not exist, please create a new one. &lt;/p&gt;</source>
        <translation>&lt;p&gt;この発注書の合計が経費に追加されます。次のステップで、関連する値が入力された経費ダイアログが表示されます。経費を確認して経費に追加してください。&lt;/p&gt; &lt;p&gt;これは発注書に関連する経費を把握するために必要です。これらの経費は経費レポートと財務レポートに表示されます。該当する経費カテゴリがない場合は、新しく作成してください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Purchase Order Number: </source>
        <translation>発注番号: </translation>
    </message>
    <message>
        <source>PURCHASE ORDERS</source>
        <translation>発注書</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>入荷</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when ordered items have been delivered partially. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; このステータスは、発注した品目が一部納品されたことを表します。次の表から発注品目を選択し、「入荷」をクリックしてください。新しいダイアログが開きます。在庫の詳細をすべて入力して在庫を更新してください。&lt;/p&gt; &lt;p&gt;「入荷」では、既存の在庫に追加するか新しい在庫を作成するかを選択できます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when all the items have been delivered. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; このステータスは、すべての品目が納品されたことを表します。次の表から発注品目を選択し、「入荷」をクリックしてください。新しいダイアログが開きます。在庫の詳細をすべて入力して在庫を更新してください。&lt;/p&gt; &lt;p&gt;「入荷」では、既存の在庫に追加するか新しい在庫を作成するかを選択できます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>発注ステータス</translation>
    </message>
    <message>
        <source>Closed purchase order can not be changed again, but you will be able to view. Do you really want to close this purchase order? </source>
        <translation>締めた発注書は変更できなくなりますが、表示はできます。この発注書を本当に締めますか？ </translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Timestamp updated successfully</source>
        <translation>タイムスタンプを更新しました</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>エラーが発生しました。タイムスタンプの更新に失敗しました</translation>
    </message>
    <message>
        <source>&lt;p&gt;Purchase Order has following states.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DRAFT:&lt;/b&gt; Initially when you create a purchase order. Add items to the order list and set other parameters. You can add any special notes.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SENT:&lt;/b&gt; Change to this state when the purchase order has been sent to the vendor. Please add the total purchase cost to Expenses, so that you can track expenses related to purchase.&lt;/p&gt;&lt;p&gt;&lt;b&gt;PARTIALLY RECEIVED:&lt;/b&gt; Change to this state when the ordered items arrive in partial amounts. Please do not forget to receive stock by clicking on Receive Stock button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RECEIVED:&lt;/b&gt; Change to this state when all the items have been received from the vendor.&lt;/p&gt;&lt;p&gt;&lt;b&gt;CLOSED:&lt;/b&gt; Change to this state when you want to close the purchase order. Once closed, purchase order can not be edited again, and it will become ready only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;発注書には次のステータスがあります。&lt;/p&gt;&lt;p&gt;&lt;b&gt;下書き:&lt;/b&gt; 発注書を作成した最初の状態です。発注リストに品目を追加し、その他の項目を設定します。特記事項を追加できます。&lt;/p&gt;&lt;p&gt;&lt;b&gt;送付済み:&lt;/b&gt; 発注書を仕入先に送付したらこのステータスに変更します。仕入に関する経費を把握できるよう、仕入総額を経費に追加してください。&lt;/p&gt;&lt;p&gt;&lt;b&gt;一部入荷:&lt;/b&gt; 発注品目が分割で届いたらこのステータスに変更します。「入荷」ボタンをクリックして在庫を入荷することを忘れないでください。&lt;/p&gt;&lt;p&gt;&lt;b&gt;入荷済み:&lt;/b&gt; すべての品目を仕入先から受け取ったらこのステータスに変更します。&lt;/p&gt;&lt;p&gt;&lt;b&gt;締め:&lt;/b&gt; 発注書を締めるときにこのステータスに変更します。締めた発注書は再度編集できず、読み取り専用になります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>View...</source>
        <translation>表示...</translation>
    </message>
    <message>
        <source>View Purchase Order</source>
        <translation>発注書を表示</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Please select vendor for this purchase order</source>
        <translation>この発注書の仕入先を選択してください</translation>
    </message>
    <message>
        <source>Error occurred while deleting purchase item.</source>
        <translation>発注品目の削除中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>No item selected. Please select a row or item from the table.</source>
        <translation>品目が選択されていません。表から行または品目を選択してください。</translation>
    </message>
    <message>
        <source>Error: the item prices could not be changed to the new tax mode. Nothing was changed.</source>
        <translation>エラー: 品目の価格を新しい税モードに変更できませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>PURCHASE ORDER</source>
        <translation>発注書</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>仕入先</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>配送先</translation>
    </message>
    <message>
        <source>P.Order Nr.</source>
        <translation>発注番号</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>下書き</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>送付済み</translation>
    </message>
    <message>
        <source>PARTIALLY RECEIVED</source>
        <translation>一部入荷</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>入荷済み</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>締め</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>未払い</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>一部支払済み</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>支払済み</translation>
    </message>
    <message>
        <source>DISABLE %1 FOR PO ITEMS</source>
        <translation>発注品目の %1 を無効にする</translation>
    </message>
    <message>
        <source>ENABLE %1 FOR PO ITEMS</source>
        <translation>発注品目の %1 を有効にする</translation>
    </message>
    <message>
        <source>Shipping name</source>
        <translation>配送先名</translation>
    </message>
    <message>
        <source>Shipping address</source>
        <translation>配送先住所</translation>
    </message>
    <message>
        <source>Shipping contact</source>
        <translation>配送先連絡先</translation>
    </message>
    <message>
        <source>Ship via</source>
        <translation>配送方法</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>在庫少の値は 5 のような整数でなければなりません。</translation>
    </message>
    <message>
        <source>The purchase order is sent, but its total was not booked as an expense: your role may not use Expenses. Please ask a user with Expenses to add it.</source>
        <translation>発注書は送信されましたが、合計は経費として記録されていません：あなたのロールは経費を使用できません。経費の権限を持つユーザーに追加を依頼してください。</translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>Data Export</source>
        <translation>データのエクスポート</translation>
    </message>
    <message>
        <source>Data will be exported to a text file with CSV extension. Data will be delimited either by comma or tab, depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. </source>
        <translation>データは拡張子 CSV のテキストファイルにエクスポートされます。設定ダイアログでの選択に応じて、データはカンマまたはタブで区切られます。エクスポート後、このファイルを Excel やお好みの他のプログラムで開いて、表示、印刷などに利用できます。 </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>データをファイル %1 に正常にエクスポートしました</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no file was written. Please try again.</source>
        <translation>データベースサーバーからすべての行を読み取れなかったため、ファイルは書き込まれませんでした。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>Backupdialog</name>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>選択...</translation>
    </message>
    <message>
        <source>Please select destination folder for backup</source>
        <translation>バックアップ先のフォルダーを選択してください</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>フォルダーを選択...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Select EXE</source>
        <translation>EXE を選択</translation>
    </message>
    <message>
        <source>Exe Files (*.exe)</source>
        <translation>EXE ファイル (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>在庫</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>売上</translation>
    </message>
    <message>
        <source>Dump tool: mariadb-dump, which comes with the MariaDB client (mysqldump works too). The one found on the PATH is offered; type or select another path.</source>
        <translation>ダンプツール: mariadb-dump（MariaDB クライアントに付属。mysqldump も使用可）。PATH 上で見つかったものが提示されます。別のパスを入力または選択してください。</translation>
    </message>
    <message>
        <source>Path of mariadb-dump, e.g. /usr/bin/mariadb-dump</source>
        <translation>mariadb-dump のパス（例: /usr/bin/mariadb-dump）</translation>
    </message>
    <message>
        <source>The dump tool &quot;%1&quot; is not a program that can be started. Please type or select the path of mariadb-dump (or mysqldump).</source>
        <translation>ダンプツール「%1」は起動できるプログラムではありません。mariadb-dump（または mysqldump）のパスを入力または選択してください。</translation>
    </message>
    <message>
        <source>The backup folder &quot;%1&quot; is not an existing folder. Please type its full path or select it.</source>
        <translation>バックアップフォルダー「%1」は既存のフォルダーではありません。完全なパスを入力するか、選択してください。</translation>
    </message>
    <message>
        <source>The dump tool could not be started: %1</source>
        <translation>ダンプツールを起動できませんでした: %1</translation>
    </message>
    <message>
        <source>The dump tool stopped unexpectedly.</source>
        <translation>ダンプツールが予期せず停止しました。</translation>
    </message>
    <message>
        <source>The dump tool ended with exit code %1.</source>
        <translation>ダンプツールは終了コード %1 で終了しました。</translation>
    </message>
    <message>
        <source>The dump tool wrote no backup file.</source>
        <translation>ダンプツールはバックアップファイルを書き込みませんでした。</translation>
    </message>
    <message>
        <source>No valid database is selected.</source>
        <translation>有効なデータベースが選択されていません。</translation>
    </message>
    <message>
        <source>%1 database &quot;%2&quot;: %3</source>
        <translation>%1データベース「%2」: %3</translation>
    </message>
    <message>
        <source>Backup operation completed successfully. All the data has been saved in SQL file. Please use MySQL Workbench tool for restoring the backup. This tool is freely available from </source>
        <translation>バックアップは正常に完了しました。すべてのデータが SQL ファイルに保存されました。バックアップの復元には MySQL Workbench をご利用ください。このツールは次から無料で入手できます: </translation>
    </message>
    <message>
        <source>Backup FAILED. These databases were not saved:</source>
        <translation>バックアップに失敗しました。次のデータベースは保存されていません:</translation>
    </message>
    <message>
        <source>The backup file &quot;%1&quot; could not be made new (one of that name exists already, or the folder can not be written). Please try again.</source>
        <translation>バックアップファイル&quot;%1&quot;を新規作成できませんでした（同じ名前のファイルがあるか、フォルダーに書き込めません）。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The dump tool&apos;s folder of login plugins could not be made. Please try again.</source>
        <translation>ダンプツールのログインプラグイン用フォルダーを作成できませんでした。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>BarcodeSettings</name>
    <message>
        <source>Barcode Generator</source>
        <translation>バーコード作成</translation>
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
        <translation>バーコード設定</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>バーコードの種類</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>バーコードの幅</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>バーコードの高さ</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>バーコードの間隔</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>Printing Mode</source>
        <translation>印刷モード</translation>
    </message>
    <message>
        <source>Design Mode</source>
        <translation>デザインモード</translation>
    </message>
    <message>
        <source>Print Quantity</source>
        <translation>印刷数量</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>コードあたりの数量</translation>
    </message>
    <message>
        <source>Print Layout</source>
        <translation>印刷レイアウト</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>ページあたりの行数</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>ページあたりの列数</translation>
    </message>
    <message>
        <source>Barcode Value</source>
        <translation>バーコード値</translation>
    </message>
    <message>
        <source>Enter product code or barcode value</source>
        <translation>商品コードまたはバーコード値を入力</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>商品名</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>商品名を入力</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>価格</translation>
    </message>
    <message>
        <source>Enter product price</source>
        <translation>商品価格を入力</translation>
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
        <translation>名前を印刷</translation>
    </message>
    <message>
        <source>Print price</source>
        <translation>価格を印刷</translation>
    </message>
    <message>
        <source>Barcode per line</source>
        <translation>1 行あたりのバーコード</translation>
    </message>
    <message>
        <source>Product name per line</source>
        <translation>1 行あたりの商品名</translation>
    </message>
    <message>
        <source>Price per line</source>
        <translation>1 行あたりの価格</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>&lt;p&gt;Barcode image has been copied to clipboard. You can paste it into a Word, or Excel document or any other program of your choice, such as Paint. This image can be scaled, cropped or modified, and you can create your custom barcode sheet for printing.&lt;/p&gt; &lt;p&gt;If you switch to Printing mode, then you can print to PDF with the same configuration which you have used to design this barcode image.&lt;/p&gt;</source>
        <translation>&lt;p&gt;バーコード画像をクリップボードにコピーしました。Word や Excel の文書、ペイントなど任意のプログラムに貼り付けることができます。この画像は拡大縮小、トリミング、変更が可能で、印刷用のカスタムバーコードシートを作成できます。&lt;/p&gt; &lt;p&gt;印刷モードに切り替えると、このバーコード画像のデザインに使用したのと同じ設定で PDF に印刷できます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BarCode Generator</source>
        <translation>バーコード作成</translation>
    </message>
    <message>
        <source>Barcode image has been copied, and you can paste to other documents or work sheets.</source>
        <translation>バーコード画像をコピーしました。他の文書やワークシートに貼り付けることができます。</translation>
    </message>
    <message>
        <source>Barcode generator will generate the barcode labels for the values entered in the available box on this screen. A PDF file will be generated containing all the barcode labels. Please save this file for printing. Adobe PDF reader is required for this purpose. Please install PDF reader. It can take few seconds to load the file after barcode generation. You can save this file to a different location, or simply print. After printing the barcodes, you can use these for the inventory or stock items. Barcode scanner will read these barcodes  and feed directly to Point of Sale module. You can use a scissors or a cutter for cutting the sheet into individual barcode labels, which you can paste to your inventory or stock items.</source>
        <translation>バーコード作成では、この画面のボックスに入力された値のバーコードラベルを作成します。すべてのバーコードラベルを含む PDF ファイルが作成されます。印刷するためにこのファイルを保存してください。これには Adobe PDF Reader が必要です。PDF リーダーをインストールしてください。バーコード作成後、ファイルの読み込みに数秒かかる場合があります。このファイルを別の場所に保存するか、そのまま印刷できます。バーコードを印刷したら、在庫品目に使用できます。バーコードスキャナーがこれらのバーコードを読み取り、レジモジュールに直接入力します。はさみやカッターでシートを個々のバーコードラベルに切り分け、在庫品目に貼ることができます。</translation>
    </message>
    <message>
        <source>Barcode Label Generator</source>
        <translation>バーコードラベル作成</translation>
    </message>
    <message>
        <source>Please enter one or more code values in the box.</source>
        <translation>ボックスに 1 つ以上のコード値を入力してください。</translation>
    </message>
    <message>
        <source>The label sheet could not be written to %1.</source>
        <translation>ラベルシートを %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>The stock rows could not be read: %1</source>
        <translation>在庫の行を読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>CAddNewItemsBatch</name>
    <message>
        <source>Edit Inventory</source>
        <translation>在庫の編集</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>商品の詳細</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>商品コード</translation>
    </message>
    <message>
        <source>Enter product code here</source>
        <translation>ここに商品コードを入力</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Type Product Code here, matching product will be selected&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ここに商品コードを入力すると、一致する商品が選択されます&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>税率</translation>
    </message>
    <message>
        <source>Sub Items </source>
        <translation>サブ品目 </translation>
    </message>
    <message>
        <source>Stock Code/Barcode</source>
        <translation>在庫コード/バーコード</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter Barcode for this stock of items. One product can have many stocks with different barcodes or codes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;この在庫のバーコードを入力してください。1 つの商品に、異なるバーコードまたはコードの在庫を複数持たせることができます&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Generate Stock Code</source>
        <translation>在庫コードを自動生成</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>POS Button Setting</source>
        <translation>レジボタン設定</translation>
    </message>
    <message>
        <source>Show as POS button                   </source>
        <translation>レジボタンとして表示                   </translation>
    </message>
    <message>
        <source>Stock Details</source>
        <translation>在庫の詳細</translation>
    </message>
    <message>
        <source>SERVICE ITEM AND HAVE NO QUANTITY</source>
        <translation>サービス品目のため数量なし</translation>
    </message>
    <message>
        <source>Select or Add Stock</source>
        <translation>在庫の選択または追加</translation>
    </message>
    <message>
        <source>Select existing stock from the drop down list, or add new</source>
        <translation>ドロップダウンリストから既存の在庫を選択するか、新規追加してください</translation>
    </message>
    <message>
        <source>Purchase Unit Cost *</source>
        <translation>仕入単価 *</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>税抜</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>税込</translation>
    </message>
    <message>
        <source>Sale Price *</source>
        <translation>販売価格 *</translation>
    </message>
    <message>
        <source>Discount (%)</source>
        <translation>割引 (%)</translation>
    </message>
    <message>
        <source>Quantity *</source>
        <translation>数量 *</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>サブ数量</translation>
    </message>
    <message>
        <source>Has Expiry Date</source>
        <translation>有効期限あり</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>No Expiry</source>
        <translation>有効期限なし</translation>
    </message>
    <message>
        <source>Vendor*</source>
        <translation>仕入先*</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>その他のオプションを表示</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>発注点</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If the quantity falls below this level, a new purchase order will be generated automatically&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;数量がこのレベルを下回ると、新しい発注書が自動的に作成されます&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>補充数量</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>ロット番号</translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>あれば入力</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Add New Stock</source>
        <translation>新しい在庫を追加</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>商品を検索して Enter を押してください</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>%1 抜き</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>%1 込み</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 率</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to enter new stock or update existing stocks of products.&lt;/p&gt; &lt;p&gt;Please select a product first by typing the product code, or name, or use the search function. Each product can have multiple stocks. Please select the stock from available stocks list to update, or select &lt;b&gt;&apos;Add New&apos;&lt;/b&gt; for adding new stock. Each stock must be assigned a unique code or barcode. Initially the first stock is assigned the same code as of product, but that can be changed at any time. There could be multiple stocks of one product.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;このダイアログでは、新しい在庫を入力したり、商品の既存の在庫を更新したりできます。&lt;/p&gt; &lt;p&gt;まず商品コードまたは商品名を入力するか、検索機能を使って商品を選択してください。各商品は複数の在庫を持つことができます。更新する在庫を利用可能な在庫リストから選択するか、&lt;b&gt;「新規追加」&lt;/b&gt;を選択して新しい在庫を追加してください。各在庫には一意のコードまたはバーコードを割り当てる必要があります。最初の在庫には商品と同じコードが割り当てられますが、いつでも変更できます。1 つの商品に複数の在庫が存在する場合があります。&lt;/p&gt;&lt;p&gt;&lt;b&gt;ヒント: Enter キーのショートカット&lt;/b&gt; 編集可能なフィールドで Enter キーを押すと、追加または更新ボタンを押したのと同じになります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update Inventory item</source>
        <translation>在庫品目の更新</translation>
    </message>
    <message>
        <source>Error: System could not find product with code ( %1 )</source>
        <translation>エラー: コード ( %1 ) の商品が見つかりませんでした</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Code %1 is invalid. Please enter valid code of 1 to 50 characters length.</source>
        <translation>コード %1 は無効です。1 から 50 文字の有効なコードを入力してください。</translation>
    </message>
    <message>
        <source>Error: Code %1 already exists for another stock. Please choose some other code.</source>
        <translation>エラー: コード %1 は既に別の在庫に使用されています。別のコードを選択してください。</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>エラー: 有効な有効期限を選択してください。</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for purchase price.</source>
        <translation>エラー: 有効な仕入価格を入力してください。</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>エラー: 有効な販売価格を入力してください。</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for quantity.</source>
        <translation>エラー: 数量に数値を入力してください。</translation>
    </message>
    <message>
        <source>Error: Quantity can not be negative.</source>
        <translation>エラー: 数量を負の値にはできません。</translation>
    </message>
    <message>
        <source>Please enter numeric value for sub items.</source>
        <translation>サブ品目に数値を入力してください。</translation>
    </message>
    <message>
        <source>Error: Sub quantity can not be negative.</source>
        <translation>エラー: サブ数量を負の値にはできません。</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>発注点に数値を入力してください。</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for reorder quantity.</source>
        <translation>エラー: 補充数量に数値を入力してください。</translation>
    </message>
    <message>
        <source>Error: Discount is invalid. Please enter numeric value 0 to 99%199</source>
        <translation>エラー: 割引が無効です。0 から 99%199 の数値を入力してください</translation>
    </message>
    <message>
        <source>Error: Please select vendor from existing list or add new vendor.</source>
        <translation>エラー: 既存のリストから仕入先を選択するか、新しい仕入先を追加してください。</translation>
    </message>
    <message>
        <source>Error: Please select a product first by code or name.</source>
        <translation>エラー: まずコードまたは名前で商品を選択してください。</translation>
    </message>
    <message>
        <source>Stock with code %1 updated successfully</source>
        <translation>コード %1 の在庫を更新しました</translation>
    </message>
    <message>
        <source>Stock with code %1 added successfully</source>
        <translation>コード %1 の在庫を追加しました</translation>
    </message>
    <message>
        <source>Error occurred while adding or updating the stock</source>
        <translation>在庫の追加または更新中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Error: The stock of %1 changed meanwhile and is now %2. Nothing was saved; check the quantity and update again.</source>
        <translation>エラー: %1 の在庫がその間に変更され、現在 %2 です。何も保存されていません。数量を確認して再度更新してください。</translation>
    </message>
    <message>
        <source>Error: Stock with code %1 no longer exists. Nothing was saved.</source>
        <translation>エラー: コード %1 の在庫はもう存在しません。何も保存されていません。</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Please enter a stock code of 1 to 50 characters, or let one be generated.</source>
        <translation>1～50 文字の在庫コードを入力するか、自動生成させてください。</translation>
    </message>
    <message>
        <source>purchase price</source>
        <translation>仕入価格</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>販売価格</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>sub quantity</source>
        <translation>サブ数量</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>割引</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー：%1</translation>
    </message>
</context>
<context>
    <name>CPOS</name>
    <message>
        <source>CHANGE %1</source>
        <translation>お釣り %1</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>レジ</translation>
    </message>
    <message>
        <source>Scanner Code</source>
        <translation>スキャナーコード</translation>
    </message>
    <message>
        <source>Shows whether scanned codes reach the scanner field [Ctrl+B]</source>
        <translation>スキャンしたコードがスキャナー欄に届いているかを表示 [Ctrl+B]</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Scanner output or type code and press Enter to load</source>
        <translation>スキャナーの出力、またはコードを入力して Enter で読み込み</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Selected Product</source>
        <translation>選択した商品</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>販売価格</translation>
    </message>
    <message>
        <source>Custom Price</source>
        <translation>任意価格</translation>
    </message>
    <message>
        <source>Enter Item Code</source>
        <translation>品目コードを入力</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Enter an item code [Ctrl+I]</source>
        <translation>品目コードを入力 [Ctrl+I]</translation>
    </message>
    <message>
        <source>Discount %</source>
        <translation>割引 %</translation>
    </message>
    <message>
        <source>Discount in percent of the line amount</source>
        <translation>行金額に対するパーセントでの割引</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>割引</translation>
    </message>
    <message>
        <source>Discount as an amount for the whole line</source>
        <translation>行全体に対する金額での割引</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>品目を削除</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete the selected line [Del]</source>
        <translation>選択した行を削除 [Del]</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>サブ数量</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>品目を追加</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Add the item to the sale [Ctrl+Return]</source>
        <translation>品目を取引に追加 [Ctrl+Return]</translation>
    </message>
    <message>
        <source>TAX</source>
        <translation>税</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>支払済み</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>請求額</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>RN</source>
        <translation>参照番号</translation>
    </message>
    <message>
        <source>Product Buttons</source>
        <translation>商品ボタン</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Show all product buttons [Home]</source>
        <translation>すべての商品ボタンを表示 [Home]</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Previous page [PgDown]</source>
        <translation>前のページ [PgDown]</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Next page [PgUp]</source>
        <translation>次のページ [PgUp]</translation>
    </message>
    <message>
        <source>Invoice Details</source>
        <translation>請求書の詳細</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>請求書番号</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>送付日</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>支払ステータス</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>支払期日</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>タイムスタンプを更新</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>配送</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>配送方法</translation>
    </message>
    <message>
        <source>Ship to customer address</source>
        <translation>顧客の住所に配送</translation>
    </message>
    <message>
        <source>NO CUSTOMER SELECTED</source>
        <translation>顧客未選択</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Email to Customer...</source>
        <translation>顧客にメール送信...</translation>
    </message>
    <message>
        <source>Invoice Search</source>
        <translation>請求書の検索</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Receipt Details</source>
        <translation>レシートの詳細</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>レシート番号</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Search Receipt</source>
        <translation>レシートの検索</translation>
    </message>
    <message>
        <source>Pending Payments</source>
        <translation>保留中の会計一覧</translation>
    </message>
    <message>
        <source>Close the sale screen [Ctrl+X]</source>
        <translation>販売画面を閉じる [Ctrl+X]</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>More options [F1]</source>
        <translation>その他のオプション [F1]</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Start a new sale [F2]</source>
        <translation>新しい取引を開始 [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Print the receipt or invoice [F3]</source>
        <translation>レシートまたは請求書を印刷 [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Receipt or invoice as PDF [F4]</source>
        <translation>レシートまたは請求書を PDF で出力 [F4]</translation>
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
        <translation>請求額を支払って保存 [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>PAY DUE</source>
        <translation>請求額を支払う</translation>
    </message>
    <message>
        <source>Save the payment [F6]</source>
        <translation>支払を保存 [F6]</translation>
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
        <translation>取引を保留中の会計にする [F9]</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>PAY LATER</source>
        <translation>後払い</translation>
    </message>
    <message>
        <source>Return mode [F7]</source>
        <translation>返品モード [F7]</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>返品</translation>
    </message>
    <message>
        <source>Search stock [F8]</source>
        <translation>在庫を検索 [F8]</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Customers [F10]</source>
        <translation>顧客 [F10]</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>CUSTOMERS</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Switch between receipt and invoice mode</source>
        <translation>レシートモードと請求書モードを切り替え</translation>
    </message>
    <message>
        <source>RECEIPT
MODE</source>
        <translation>レシート
モード</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>販売請求書</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>販売レシート</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>未払い</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>一部支払済み</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>参照番号</translation>
    </message>
    <message>
        <source>SALES TAX</source>
        <translation>消費税</translation>
    </message>
    <message>
        <source>TOTAL %1</source>
        <translation>合計 %1</translation>
    </message>
    <message>
        <source>PAID %1</source>
        <translation>支払済み %1</translation>
    </message>
    <message>
        <source>DUE %1</source>
        <translation>請求額 %1</translation>
    </message>
    <message>
        <source>Discount %1</source>
        <translation>割引 %1</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>商品を検索して Enter で選択</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;POS Settings&lt;/b&gt; You can launch settings dialog from More Options button, or by pressing F1. Please customize according to your use and requirements with the help of settings dialog.&lt;/p&gt;&lt;p&gt;&lt;b&gt;On-Screen Number Pad&lt;/b&gt; For touch screen terminal, we have provided a virtual on-screen number pad. You can show this virtual number pad by clicking on More button (pressing F1), then on Show on-screen number pad button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;POS Shortcut Keys&lt;/b&gt; Different keys are associated with different functions in POS. You can view all shortcut keys by clicking on &lt;b&gt;More&lt;/b&gt; button, or F1, then on &lt;b&gt;Show Shortcut Keys&lt;/b&gt; button. If you press &lt;b&gt;Ctrl+K&lt;/b&gt;, it will also open guide in PDF viewer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Quick Pay Settings: &lt;/b&gt; Please configure quick pay settings from settings dialog or Tools menu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Barcode Scanner: &lt;/b&gt;If you are using barcode scanner, please attach to your computer or device. Point of Sale screen will capture barcodes generated from the scanner. Please configure the scanner according to the instructions provided on POS settings dialog. If you are not using barcode scanner, then you can disable it from POS settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Product Selection: &lt;/b&gt;You can use product buttons with images on the screen for product selection, or type the name of product in product selection box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;レジ設定&lt;/b&gt; 設定ダイアログは「その他のオプション」ボタンまたは F1 キーで開けます。設定ダイアログを使って用途や要件に合わせてカスタマイズしてください。&lt;/p&gt;&lt;p&gt;&lt;b&gt;画面テンキー&lt;/b&gt; タッチスクリーン端末用に、画面上の仮想テンキーを用意しています。「その他」ボタン（F1 キー）をクリックし、「画面テンキーを表示」ボタンをクリックすると表示できます。&lt;/p&gt;&lt;p&gt;&lt;b&gt;レジのショートカットキー&lt;/b&gt; レジではキーごとに異なる機能が割り当てられています。&lt;b&gt;その他&lt;/b&gt;ボタンまたは F1 をクリックし、&lt;b&gt;ショートカットキーを表示&lt;/b&gt;ボタンをクリックすると、すべてのショートカットキーを確認できます。&lt;b&gt;Ctrl+K&lt;/b&gt; を押しても PDF ビューアーでガイドが開きます。&lt;/p&gt;&lt;p&gt;&lt;b&gt;クイック支払設定: &lt;/b&gt; 設定ダイアログまたはツールメニューからクイック支払を設定してください。&lt;/p&gt;&lt;p&gt;&lt;b&gt;バーコードスキャナー: &lt;/b&gt;バーコードスキャナーを使用する場合は、コンピューターまたはデバイスに接続してください。レジ画面はスキャナーから送られたバーコードを取り込みます。レジ設定ダイアログの説明に従ってスキャナーを設定してください。バーコードスキャナーを使用しない場合は、レジ設定で無効にできます。&lt;/p&gt;&lt;p&gt;&lt;b&gt;商品の選択: &lt;/b&gt;画面上の画像付き商品ボタンで商品を選択するか、商品選択ボックスに商品名を入力できます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Page %1 of %2 </source>
        <translation>ページ %1 / %2 </translation>
    </message>
    <message>
        <source>Category Page %1 of %2 </source>
        <translation>カテゴリ ページ %1 / %2 </translation>
    </message>
    <message>
        <source>IMAGE NOT
 FOUND</source>
        <translation>画像が
見つかりません</translation>
    </message>
    <message>
        <source>UNUSED</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>ボタンレイアウト</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Product Buttons Layout and Size&lt;/b&gt;&lt;br&gt;&lt;br&gt;These buttons are fully customizable. You can hide or show this Product Buttons tab from Settings dialog under Point of Sale settings. There is also an option to change the size of buttons. You can also increase , or decrease the number of rows and columns of buttons. You can open POS settings by pressing More button or F1, then by clicking on POS settings button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;商品ボタンのレイアウトとサイズ&lt;/b&gt;&lt;br&gt;&lt;br&gt;これらのボタンは自由にカスタマイズできます。設定ダイアログのレジ設定で、この商品ボタンタブの表示/非表示を切り替えられます。ボタンのサイズを変更するオプションもあり、ボタンの行数と列数を増減することもできます。レジ設定は「その他」ボタンまたは F1 を押し、「レジ設定」ボタンをクリックすると開けます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Initializing pole display...</source>
        <translation>カスタマーディスプレイを初期化しています...</translation>
    </message>
    <message>
        <source>Could not retrieve data from inventory</source>
        <translation>在庫からデータを取得できませんでした</translation>
    </message>
    <message>
        <source>Error occurred while logging transaction. Please check sales database connection.</source>
        <translation>取引の記録中にエラーが発生しました。売上データベースの接続を確認してください。</translation>
    </message>
    <message>
        <source>Could not update the stock of %1, so the item was not added. Please check inventory database connection.</source>
        <translation>%1 の在庫を更新できなかったため、品目は追加されませんでした。在庫データベースの接続を確認してください。</translation>
    </message>
    <message>
        <source>Out of stock item sale. Please update stock.</source>
        <translation>在庫切れ品目の販売です。在庫を更新してください。</translation>
    </message>
    <message>
        <source>This item is out of stock</source>
        <translation>この品目は在庫切れです</translation>
    </message>
    <message>
        <source>This item can only be sold as a whole. Sub Quantity should be 0.</source>
        <translation>この品目は 1 個単位でのみ販売できます。サブ数量は 0 にしてください。</translation>
    </message>
    <message>
        <source>Requested quantity is not available. There are %1 items, and %2 sub items in the stock.</source>
        <translation>要求された数量がありません。在庫には %1 個と %2 個のサブ品目があります。</translation>
    </message>
    <message>
        <source>Please enter valid value for sale price.</source>
        <translation>有効な販売価格を入力してください。</translation>
    </message>
    <message>
        <source>Enter discount either in % or in %1 amount, and not both.</source>
        <translation>割引は % または %1 の金額のどちらか一方で入力してください。両方は入力できません。</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric 0 to 99%199 (%) discount value.</source>
        <translation>割引が無効です。0 から 99%199 (%) の割引値を入力してください。</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter valid discount value. Example %1 2%250</source>
        <translation>割引が無効です。有効な割引値を入力してください。例 %1 2%250</translation>
    </message>
    <message>
        <source>Quantity can not be negative. Please use return mode for returned items.</source>
        <translation>数量を負の値にはできません。返品には返品モードを使用してください。</translation>
    </message>
    <message>
        <source>Sub quantity can not be negative. Please use return mode for returned items.</source>
        <translation>サブ数量を負の値にはできません。返品には返品モードを使用してください。</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>インデックス</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>単価</translation>
    </message>
    <message>
        <source>Sub Qty</source>
        <translation>サブ数量</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>行合計</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>行 %1</translation>
    </message>
    <message>
        <source>Out of Stock Item</source>
        <translation>在庫切れ品目</translation>
    </message>
    <message>
        <source>This item is out of stock. Do you still want to proceed with the sale? Press Yes to proceed, and No to cancel.</source>
        <translation>この品目は在庫切れです。それでも販売を続行しますか？続行するには「はい」、キャンセルするには「いいえ」を押してください。</translation>
    </message>
    <message>
        <source>Invoice Mode is selected.</source>
        <translation>請求書モードが選択されています。</translation>
    </message>
    <message>
        <source>INVOICE
MODE</source>
        <translation>請求書
モード</translation>
    </message>
    <message>
        <source>Receipt Mode is selected, and invoice mode disabled.</source>
        <translation>レシートモードが選択され、請求書モードは無効になりました。</translation>
    </message>
    <message>
        <source>Nothing changed and already saved.</source>
        <translation>変更はなく、既に保存されています。</translation>
    </message>
    <message>
        <source>There is no sale to save.</source>
        <translation>保存する取引がありません。</translation>
    </message>
    <message>
        <source>Error occurred. Invoice not saved.</source>
        <translation>エラーが発生しました。請求書は保存されていません。</translation>
    </message>
    <message>
        <source>Invoice saved.</source>
        <translation>請求書を保存しました。</translation>
    </message>
    <message>
        <source>Selected customer : </source>
        <translation>選択した顧客: </translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>顧客の選択</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Customer Selection: &lt;/b&gt;Customer has been selected. Customer data will be printed on the large size sales invoice or receipt and stored in database.  In case of small tickets or receipts, customer name will be printed. &lt;/p&gt;&lt;p&gt;&lt;b&gt;How to deselect?&lt;/b&gt; This is a toggle button, once pressed remains in that state (selected state). Please press this button again to deselect existing customer and the button will return to it&apos;s normal state.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;顧客の選択: &lt;/b&gt;顧客が選択されました。顧客データは大きいサイズの販売請求書またはレシートに印刷され、データベースに保存されます。小さいレシートの場合は顧客名が印刷されます。&lt;/p&gt;&lt;p&gt;&lt;b&gt;選択を解除するには？&lt;/b&gt; これはトグルボタンで、押すとその状態（選択状態）のままになります。現在の顧客の選択を解除するにはこのボタンをもう一度押してください。ボタンは通常の状態に戻ります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Customer deselected.</source>
        <translation>顧客の選択を解除しました。</translation>
    </message>
    <message>
        <source>CUSTOMER SELECTED</source>
        <translation>顧客選択済み</translation>
    </message>
    <message>
        <source>Invoice timestamp updated successfully</source>
        <translation>請求書のタイムスタンプを更新しました</translation>
    </message>
    <message>
        <source>Receipt timestamp updated successfully</source>
        <translation>レシートのタイムスタンプを更新しました</translation>
    </message>
    <message>
        <source>There is no sale whose timestamp could be updated.</source>
        <translation>タイムスタンプを更新できる取引がありません。</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>エラーが発生しました。タイムスタンプの更新に失敗しました</translation>
    </message>
    <message>
        <source>No row selected from the sales table.</source>
        <translation>販売テーブルから行が選択されていません。</translation>
    </message>
    <message>
        <source>When an Item is deleted which has already been sold, a reverse transaction is executed. It means stock, grand total, tax, discount are adjusted accordingly and item is added back to inventory.  Tillvane updates the inventory in real time, so all these steps are necessary. System executes all these steps automatically in the background. </source>
        <translation>既に販売された品目を削除すると、取消取引が実行されます。つまり、在庫、総合計、税、割引がそれに応じて調整され、品目は在庫に戻されます。Tillvane は在庫をリアルタイムで更新するため、これらの手順はすべて必要です。システムはこれらの手順をすべてバックグラウンドで自動的に実行します。 </translation>
    </message>
    <message>
        <source>This sale is paid and saved, so its lines can not be deleted. Please use return mode for returned items.</source>
        <translation>この取引は支払済みで保存されているため、行を削除できません。返品には返品モードを使用してください。</translation>
    </message>
    <message>
        <source>This line is no longer stored; it was removed at another till.</source>
        <translation>この行はもう保存されていません。別のレジで削除されました。</translation>
    </message>
    <message>
        <source>No stock found with code %1, so the item was not deleted.</source>
        <translation>コード %1 の在庫が見つからないため、品目は削除されませんでした。</translation>
    </message>
    <message>
        <source>Error occurred while deleting item</source>
        <translation>品目の削除中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>返品モード</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the system is in &lt;b&gt;Items Return&lt;/b&gt; mode. On performing any sale, items will be added back to inventory and total will adjusted. Please press it again to return to &lt;b&gt;Normal Sale&lt;/b&gt; mode.&lt;/p&gt;&lt;p&gt;The item which you want to return can be selected either from product buttons with images, or by typing the name of product/item, or by entering the item/product code. Please make sure the quantity and discounts are same which were set at the time of sale. Returned item will be shown as negative transaction in the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;システムは現在&lt;b&gt;返品&lt;/b&gt;モードです。取引を行うと、品目は在庫に戻され、合計が調整されます。&lt;b&gt;通常販売&lt;/b&gt;モードに戻るには、もう一度押してください。&lt;/p&gt;&lt;p&gt;返品する品目は、画像付き商品ボタンから選択するか、商品/品目名を入力するか、品目/商品コードを入力して選択できます。数量と割引が販売時に設定したものと同じであることを確認してください。返品された品目はシステム上でマイナスの取引として表示されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>In order for settings to take effect, POS will restart now.</source>
        <translation>設定を反映するため、レジを再起動します。</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Tillvane クイックガイド</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Shortcut Keys &amp; Quick Start Guide: &lt;/b&gt; Tillvane POS will now open Quick Start Guide and POS Shortcut Keys in default  PDF viewer. You can print it for your reference. There is also a quick way to open the same document by pressing &lt;b&gt;Ctrl+K&lt;/b&gt; keys combination. Pressing Ctrl and K keys on your keyboard will open the quick start guide.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ショートカットキー &amp; クイックスタートガイド: &lt;/b&gt; Tillvane POS は既定の PDF ビューアーでクイックスタートガイドとレジのショートカットキーを開きます。参照用に印刷できます。&lt;b&gt;Ctrl+K&lt;/b&gt; キーの組み合わせでも同じ文書をすばやく開けます。キーボードで Ctrl キーと K キーを押すとクイックスタートガイドが開きます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>支払</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount. Do you still want to save in this state?</source>
        <translation>支払額が請求額より少ないです。この状態で保存しますか？</translation>
    </message>
    <message>
        <source>Error occurred while logging payment information</source>
        <translation>支払情報の記録中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Added to Pending Payments</source>
        <translation>保留中の会計に追加しました</translation>
    </message>
    <message>
        <source>Paid successfully and saved.</source>
        <translation>支払いが完了し、保存しました。</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>支払</translation>
    </message>
    <message>
        <source>Pay function will replace the current value of paid amount with the due amount, and will complete and save the current sale. If you want to save  the current state with current value, press Save button instead.</source>
        <translation>支払機能は、現在の支払額を請求額で置き換え、現在の取引を完了して保存します。現在の値のまま現在の状態を保存したい場合は、代わりに保存ボタンを押してください。</translation>
    </message>
    <message>
        <source>Do you want to proceed with the Pay function? Press Yes to proceed, and No to cancel.</source>
        <translation>支払処理を続行しますか？続行するには「はい」、キャンセルするには「いいえ」を押してください。</translation>
    </message>
    <message>
        <source>Close POS?</source>
        <translation>レジを閉じますか？</translation>
    </message>
    <message>
        <source>Do you really want to close POS?</source>
        <translation>レジを本当に閉じますか？</translation>
    </message>
    <message>
        <source>Error occurred while reading pending payments.</source>
        <translation>保留中の会計の読み込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Pending (</source>
        <translation>保留 (</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Nothing to add to pending payment. First create a sale.</source>
        <translation>保留中の会計に追加するものがありません。まず取引を作成してください。</translation>
    </message>
    <message>
        <source>No items exist in sale. Nothing to add to pending payment.</source>
        <translation>取引に品目がありません。保留中の会計に追加するものはありません。</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>保留中の会計</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Pay Later&lt;/b&gt; function adds the current sale to pending payment. It is very useful function when you want to hold the payment for one customer, but  want to process the next customer. It is also useful in restaurants and cafes where customer orders first and pays later. You can add each customer order to pending payment, and open later when the customer is ready to pay.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;後払い&lt;/b&gt;機能は、現在の取引を保留中の会計に追加します。ある顧客の支払いを保留にして次の顧客の会計を進めたいときに非常に便利です。顧客が先に注文して後で支払うレストランやカフェでも役立ちます。各顧客の注文を保留中の会計に追加し、顧客の支払い準備ができたら開くことができます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error occurred while creating pending payment.</source>
        <translation>保留中の会計の作成中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>支払参照</translation>
    </message>
    <message>
        <source>Payment_</source>
        <translation>会計_</translation>
    </message>
    <message>
        <source>This sale is no longer pending: another till has taken it.</source>
        <translation>この取引はもう保留中ではありません。別のレジが取り出しました。</translation>
    </message>
    <message>
        <source>Error occurred while taking the pending payment. Please check sales database connection.</source>
        <translation>保留中の会計の取り出し中にエラーが発生しました。売上データベースの接続を確認してください。</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF に印刷</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>設定ダイアログでレジプリンターの設定を変更してください。デスクトッププリンターまたはレシートプリンターに変更できます。現在は PDF ファイルに印刷するよう設定されています。PDF レシートを表示するには Adobe Reader が必要ですので、インストールされていることを確認してください。設定ダイアログは「その他」ボタンまたは F1 をクリックし、「設定」ボタンをクリックすると開けます。</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>サブプリンターで PDF に印刷</translation>
    </message>
    <message>
        <source>Secondary printer is used for printing simultaneously to another printer. Whenever you print a receipt, depending upon the printer settings, a second print will be sent to secondary printer. This feature is useful in restaurants when you need to print simultaneously to kitchen printer. Please change Secondary POS printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>サブプリンターは、別のプリンターに同時に印刷するために使用します。レシートを印刷するたびに、プリンター設定に応じて 2 枚目がサブプリンターに送られます。この機能は、キッチンプリンターにも同時に印刷する必要があるレストランで便利です。設定ダイアログでレジのサブプリンター設定を変更してください。デスクトッププリンターまたはレシートプリンターに変更できます。現在は PDF ファイルに印刷するよう設定されています。PDF レシートを表示するには Adobe Reader が必要ですので、インストールされていることを確認してください。設定ダイアログは「その他」ボタンまたは F1 をクリックし、「設定」ボタンをクリックすると開けます。</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>印刷方向</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Receipt Settings:&lt;/b&gt; You can change the receipt settings from Settings dialog. Default settings are for 3 inch or 76.2 mm size paper. You might have to change your thermal printing settings as well. Please make sure you select document printing mode on your thermal printer, and not as page by page printing. Tillvane prints receipt as a document. Settings dialog can be opened by clicking on More button and then on Settings option. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Logo Printing on Receipt:&lt;/b&gt; You can also set whether to print logo on small receipt from the settings dialog. You can also set the size of this logo on receipt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Receipt Printing Direction:&lt;/b&gt; You can change the direction of printing from Settings dialog under Small Receipt settings from Settings dialog. You can choose &lt;b&gt;Upside Down&lt;/b&gt; or &lt;b&gt;Upside Up&lt;/b&gt;. Your selection will effect the printing via receipt printer and the way it comes out of the printer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;レシート設定:&lt;/b&gt; レシート設定は設定ダイアログで変更できます。既定の設定は 3 インチ（76.2 mm）幅の用紙用です。サーマルプリンターの設定も変更する必要がある場合があります。サーマルプリンターではページ単位の印刷ではなく、文書印刷モードを選択してください。Tillvane はレシートを 1 つの文書として印刷します。設定ダイアログは「その他」ボタンをクリックし、「設定」オプションをクリックすると開けます。&lt;/p&gt;&lt;p&gt;&lt;b&gt;レシートへのロゴ印刷:&lt;/b&gt; 設定ダイアログで小型レシートにロゴを印刷するかどうか、およびレシート上のロゴのサイズを設定できます。&lt;/p&gt;&lt;p&gt;&lt;b&gt;レシートの印刷方向:&lt;/b&gt; 設定ダイアログの小型レシート設定で印刷方向を変更できます。&lt;b&gt;上下反転&lt;/b&gt;または&lt;b&gt;正方向&lt;/b&gt;を選択できます。この選択はレシートプリンターでの印刷と、レシートがプリンターから出てくる向きに影響します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PDF Print</source>
        <translation>PDF 印刷</translation>
    </message>
    <message>
        <source>File %1 is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>ファイル %1 は既に開かれているか、ロックされています。この PDF ファイルを閉じてから再度印刷してください。</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Email to Customer: &lt;/b&gt; System will now generate a PDF document with unique name. It will also open default Email client on your machine  with a ready to send message and attach this PDF document with this email as well. This feature works with Microsoft Outlook and many other email clients. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Location of Generated PDFs: &lt;/b&gt; PDF documents will be generated in following directory by default.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;顧客へのメール送信: &lt;/b&gt; システムは一意の名前の PDF 文書を作成します。また、お使いのコンピューターの既定のメールクライアントを開き、送信準備のできたメッセージにこの PDF 文書を添付します。この機能は Microsoft Outlook やその他多くのメールクライアントで動作します。&lt;/p&gt;&lt;p&gt;&lt;b&gt;作成された PDF の保存場所: &lt;/b&gt; PDF 文書は既定で次のディレクトリに作成されます。&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No customer selected.</source>
        <translation>顧客が選択されていません。</translation>
    </message>
    <message>
        <source>Please start new invoice first.</source>
        <translation>まず新しい請求書を開始してください。</translation>
    </message>
    <message>
        <source>Please start new receipt first.</source>
        <translation>まず新しいレシートを開始してください。</translation>
    </message>
    <message>
        <source>Generating PDF file...</source>
        <translation>PDF ファイルを作成しています...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>メールクライアントを起動しています...</translation>
    </message>
    <message>
        <source>Sale %1 was not found.</source>
        <translation>取引 %1 が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Error occurred while reading the sale. Please check sales database connection.</source>
        <translation>取引の読み込み中にエラーが発生しました。売上データベースの接続を確認してください。</translation>
    </message>
    <message>
        <source>This is not a valid invoice.</source>
        <translation>有効な請求書ではありません。</translation>
    </message>
    <message>
        <source>This is not a valid receipt, but an invoice.</source>
        <translation>有効なレシートではなく、請求書です。</translation>
    </message>
    <message>
        <source>Pending invoice opened</source>
        <translation>保留中の請求書を開きました</translation>
    </message>
    <message>
        <source>Pending payment opened</source>
        <translation>保留中の会計を開きました</translation>
    </message>
    <message>
        <source>Invoice opened</source>
        <translation>請求書を開きました</translation>
    </message>
    <message>
        <source>Sales receipt has been opened.</source>
        <translation>販売レシートを開きました。</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>コード %1 の商品が見つかりません</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>コードを入力</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>商品コード</translation>
    </message>
    <message>
        <source>No product selected. Please select by typing name or entering code.</source>
        <translation>商品が選択されていません。名前を入力するかコードを入力して選択してください。</translation>
    </message>
    <message>
        <source>Other tills sold from the same stock at the same moment, so %1 was not added. Please enter it again.</source>
        <translation>他のレジが同時に同じ在庫から販売したため、%1 は追加されませんでした。もう一度入力してください。</translation>
    </message>
    <message>
        <source>The sale price can not be below 0.</source>
        <translation>販売価格を 0 未満にはできません。</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and 100 %.</source>
        <translation>割引は 0 ～ 100 % の範囲でなければなりません。</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and the line&apos;s amount of %1 %2.</source>
        <translation>割引は 0 から行の金額 %1 %2 までの範囲でなければなりません。</translation>
    </message>
    <message>
        <source>RETURN MODE: items entered now are refunds. Press F7 to end it.</source>
        <translation>返品モード: 今入力する品目は返金になります。終了するには F7 を押してください。</translation>
    </message>
    <message>
        <source>Return mode is off: items entered now are sold.</source>
        <translation>返品モードはオフです: 今入力する品目は販売されます。</translation>
    </message>
    <message>
        <source>No stock found with code %1</source>
        <translation>コード %1 の在庫が見つかりません</translation>
    </message>
    <message>
        <source>Stock code %1 is invalid.</source>
        <translation>在庫コード %1 は無効です。</translation>
    </message>
    <message>
        <source>Quantity is invalid. Please enter numeric quantity value.</source>
        <translation>数量が無効です。数値で数量を入力してください。</translation>
    </message>
    <message>
        <source>Sub items is invalid. Please enter numeric sub items value.</source>
        <translation>サブ数量が無効です。数値でサブ数量を入力してください。</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request Sales Management permissions.</source>
        <translation>この機能を使用する権限がありません。Tillvane の管理者 (ADMINISTRATOR) ユーザーに連絡し、販売管理の権限を依頼してください。</translation>
    </message>
    <message>
        <source>Nothing changed since last save.</source>
        <translation>前回の保存以降、変更はありません。</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount</source>
        <translation>支払額が請求額より少ないです</translation>
    </message>
    <message>
        <source>A line needs a quantity: enter at least one item or sub item.</source>
        <translation>行には数量が必要です。商品またはサブ商品を 1 つ以上入力してください。</translation>
    </message>
    <message>
        <source>A line holds at most %1 units of %2.</source>
        <translation>1 行に入る %2 は最大 %1 単位です。</translation>
    </message>
    <message>
        <source>Prices and line amounts must be numbers below %1.</source>
        <translation>価格と行の金額は %1 未満の数値である必要があります。</translation>
    </message>
    <message>
        <source>The stored lines of this sale come to %1, not to the total that was to be saved. The stored lines are shown now: please check them and save again.</source>
        <translation>この販売の保存済み明細の合計は %1 で、保存しようとした合計ではありません。保存済みの明細を表示しました。確認してからもう一度保存してください。</translation>
    </message>
    <message>
        <source>REFUND %1</source>
        <translation>返金 %1</translation>
    </message>
    <message>
        <source>Page %1 of %2+ </source>
        <translation>ページ %1 / %2+ </translation>
    </message>
    <message>
        <source>Category Page %1 of %2+ </source>
        <translation>カテゴリ ページ %1 / %2+ </translation>
    </message>
    <message>
        <source>%1 was not done: close the open box first.</source>
        <translation>%1 は実行されませんでした: 先に開いているウィンドウを閉じてください。</translation>
    </message>
    <message>
        <source>The discount is for the next item entered; it does not change the selected line. To change that line, delete it and enter it again with the discount.</source>
        <translation>この割引は次に入力する商品に適用され、選択中の行は変更されません。その行を変更するには、行を削除してから割引付きで入力し直してください。</translation>
    </message>
    <message>
        <source>A line holds at most %1 sub items.</source>
        <translation>1 行に含められるサブ単位は最大 %1 です。</translation>
    </message>
    <message>
        <source>A typed price must be below %1.</source>
        <translation>入力する価格は %1 未満にしてください。</translation>
    </message>
    <message>
        <source>The click was not done: close the open box first.</source>
        <translation>クリックは実行されませんでした: 先に開いているウィンドウを閉じてください。</translation>
    </message>
    <message>
        <source>Sale %1 is paid and saved: its receipt can be printed, and the next item starts a new sale.</source>
        <translation>販売 %1 は支払済みで保存されています。レシートを印刷でき、次の商品で新しい販売が始まります。</translation>
    </message>
    <message>
        <source>Sale %1 is parked: the next item starts a new sale.</source>
        <translation>販売 %1 は保留中です。次の商品で新しい販売が始まります。</translation>
    </message>
    <message>
        <source>Sale %1 is still parked, so nothing was done. Take it back from the pending payments to go on with it.</source>
        <translation>販売 %1 はまだ保留中のため、何も行われませんでした。続けるには保留中の支払いから呼び戻してください。</translation>
    </message>
    <message>
        <source>Ph: 1111-8888-3333</source>
        <translation>電話: 1111-8888-3333</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>販売価格</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>割引</translation>
    </message>
    <message>
        <source>tax rate</source>
        <translation>税率</translation>
    </message>
    <message>
        <source>Stock %1 can not be sold: %2 Please correct it in the inventory.</source>
        <translation>在庫 %1 は販売できません：%2 在庫で修正してください。</translation>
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
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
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
        <translation>電卓</translation>
    </message>
</context>
<context>
    <name>CompanyPage</name>
    <message>
        <source>Company or Business Information</source>
        <translation>会社または事業者の情報</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>会社名</translation>
    </message>
    <message>
        <source>Company Address</source>
        <translation>会社の住所</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Store Name or ID</source>
        <translation>店舗名または ID</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>端末 ID</translation>
    </message>
    <message>
        <source>Print company information on reports and invoices</source>
        <translation>レポートと請求書に会社情報を印刷</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>会社のロゴ</translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation>ロゴのパス</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Logo Size</source>
        <translation>ロゴのサイズ</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Print company logo on reports and invoices</source>
        <translation>レポートと請求書に会社のロゴを印刷</translation>
    </message>
    <message>
        <source>Shipping Details for Purchase Order</source>
        <translation>発注書の配送先の詳細</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>配送先住所</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>連絡先番号</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>商品画像を選択</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>画像ファイル (*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>CreateSalesDatabaseDialog</name>
    <message>
        <source>Sales Database</source>
        <translation>売上データベース</translation>
    </message>
    <message>
        <source>Sales Database Name</source>
        <translation>売上データベース名</translation>
    </message>
    <message>
        <source>Receipt or Invoice Starting Serial Number</source>
        <translation>レシートまたは請求書の開始通し番号</translation>
    </message>
    <message>
        <source>The serial number shown on sales receipts or invoices will start from this number.</source>
        <translation>販売レシートまたは請求書に表示される通し番号はこの番号から始まります。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>データベース名</translation>
    </message>
    <message>
        <source>Database name is empty. Please enter name for sales database.</source>
        <translation>データベース名が空です。売上データベースの名前を入力してください。</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>通し番号</translation>
    </message>
    <message>
        <source>Please enter valid numeric value greater than zero for the serial number.</source>
        <translation>通し番号にはゼロより大きい有効な数値を入力してください。</translation>
    </message>
    <message>
        <source>Please enter numeric value greater than zero for the serial number.</source>
        <translation>通し番号にはゼロより大きい数値を入力してください。</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency Symbol</source>
        <translation>通貨記号</translation>
    </message>
    <message>
        <source>Sub Currency Digits (Digits After Decimal Mark)</source>
        <translation>補助通貨の桁数（小数点以下の桁数）</translation>
    </message>
    <message>
        <source>Sub Currency Digits for Final Amounts at Point of Sale  </source>
        <translation>レジでの最終金額の補助通貨の桁数  </translation>
    </message>
    <message>
        <source>Final amounts will be rounded off according to this setting at Point of Sale</source>
        <translation>レジでの最終金額はこの設定に従って端数処理されます</translation>
    </message>
    <message>
        <source>Decimal Mark and Thousand Separator</source>
        <translation>小数点と桁区切り記号</translation>
    </message>
    <message>
        <source>Select Language Formatting</source>
        <translation>言語書式の選択</translation>
    </message>
    <message>
        <source>Decimal mark and thousand separator are not same in different languages and countries. Please select the language formatting from the following list to format the currency amounts and quantities.</source>
        <translation>小数点と桁区切り記号は言語や国によって異なります。金額と数量の書式設定に使用する言語書式を次のリストから選択してください。</translation>
    </message>
    <message>
        <source>SAMPLE AMOUNT 12345678.32 WILL BE SHOWN AS %1 </source>
        <translation>サンプル金額 12345678.32 は %1 と表示されます </translation>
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
        <translation>補助通貨の桁数は、2 のような 1 以上の整数でなければなりません。「%1」は該当しません。</translation>
    </message>
    <message>
        <source>Sub currency digits for final amounts must be a whole number of 0 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>最終金額の補助通貨の桁数は、2 のような 0 以上の整数でなければなりません。「%1」は該当しません。</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>通貨設定</translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <source>&apos;%1&apos; is not a valid database name. A database name holds 1 to 64 of the letters A to Z and a to z, the digits 0 to 9 and &apos;_&apos;.</source>
        <translation>&apos;%1&apos; は有効なデータベース名ではありません。データベース名は A から Z、a から z の文字、0 から 9 の数字、&apos;_&apos; の 1 から 64 文字で構成されます。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Can not connect to &apos;%1&apos;</source>
        <translation>&apos;%1&apos; に接続できません</translation>
    </message>
    <message>
        <source> Please make sure MySql server is running. Select a valid database for this version, or create a new.</source>
        <translation> MySql サーバーが起動していることを確認してください。このバージョンに対応した有効なデータベースを選択するか、新しく作成してください。</translation>
    </message>
    <message>
        <source>The first receipt number &apos;%1&apos; is not valid. Please enter a whole number of digits only, not above %2.</source>
        <translation>最初のレシート番号 &apos;%1&apos; は無効です。%2 以下の数字のみの整数を入力してください。</translation>
    </message>
    <message>
        <source>The database creation script could not be read.</source>
        <translation>データベース作成スクリプトを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Sales Database Upgrade</source>
        <translation>売上データベースのアップグレード</translation>
    </message>
    <message>
        <source>Active sales database has been upgraded successfully.</source>
        <translation>使用中の売上データベースをアップグレードしました。</translation>
    </message>
    <message>
        <source>Database Upgrade</source>
        <translation>データベースのアップグレード</translation>
    </message>
    <message>
        <source>Selected inventory database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>選択した在庫データベースを最新バージョンにアップグレードします。データベースのサイズによっては数分かかる場合があります。</translation>
    </message>
    <message>
        <source>Selected sales database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>選択した売上データベースを最新バージョンにアップグレードします。データベースのサイズによっては数分かかる場合があります。</translation>
    </message>
    <message>
        <source>Main Database Upgrade</source>
        <translation>メインデータベースのアップグレード</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. There is a new function in this version. You can set the security questions for ADMINISTRATOR user from Users dialog. This will help you to login in the case of forgotten password. Please set the security questions now.</source>
        <translation>メイン在庫データベースをアップグレードしました。このバージョンには新しい機能があります。ユーザーダイアログで ADMINISTRATOR ユーザーの秘密の質問を設定できます。パスワードを忘れた場合のログインに役立ちます。今すぐ秘密の質問を設定してください。</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. We have added payment status field in purchase order. Please review your purchase order and update payment status and paid amount fields of purchase orders. </source>
        <translation>メイン在庫データベースをアップグレードしました。発注書に支払ステータス欄を追加しました。発注書を確認し、支払ステータスと支払額の欄を更新してください。 </translation>
    </message>
    <message>
        <source>The passwords of these users could not be carried over: %1. They can not log in until an ADMINISTRATOR user sets a new password for each of them in the Users dialog. An ADMINISTRATOR user&apos;s password can be set at the login screen (&quot;Set Administrator Password...&quot;) by whoever types a login to the database server that may write this database.</source>
        <translation>これらのユーザーのパスワードは引き継げませんでした：%1。ADMINISTRATOR ユーザーがユーザーダイアログで各自に新しいパスワードを設定するまでログインできません。ADMINISTRATOR ユーザーのパスワードは、このデータベースに書き込めるデータベースサーバーのログインを入力した人がログイン画面（&quot;管理者パスワードの設定...&quot;）で設定できます。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid database for this version. Select a valid database for this version, or create a new.</source>
        <translation>&apos;%1&apos; はこのバージョンの有効なデータベースではありません。このバージョンの有効なデータベースを選択するか、新しく作成してください。</translation>
    </message>
    <message>
        <source>The database server is running, but it refused &apos;%1&apos;: %2</source>
        <translation>データベースサーバーは稼働していますが、&apos;%1&apos; を拒否しました：%2</translation>
    </message>
    <message>
        <source>The database no longer stands at version %1: another program may have upgraded it meanwhile.</source>
        <translation>データベースはもうバージョン %1 ではありません：その間に別のプログラムがアップグレードした可能性があります。</translation>
    </message>
    <message>
        <source>The categories and tax rates of the sold lines are read from the inventory database of their products.</source>
        <translation>販売された行のカテゴリと税率は、その商品の在庫データベースから読み取られます。</translation>
    </message>
    <message>
        <source>Choose the inventory database these sales belong to as the active one, then open this sales database again.</source>
        <translation>これらの売上が属する在庫データベースを使用中として選択し、この売上データベースをもう一度開いてください。</translation>
    </message>
    <message>
        <source>No inventory database is chosen.</source>
        <translation>在庫データベースが選択されていません。</translation>
    </message>
    <message>
        <source>The server holds no inventory database &apos;%1&apos;.</source>
        <translation>サーバーに在庫データベース &apos;%1&apos; がありません。</translation>
    </message>
    <message>
        <source>The inventory database &apos;%1&apos; holds none of the products sold.</source>
        <translation>在庫データベース &apos;%1&apos; には販売された商品がひとつもありません。</translation>
    </message>
    <message>
        <source>Upgrading the database &apos;%1&apos;: step %2 of %3, from %4 to %5. Please wait...</source>
        <translation>データベース &apos;%1&apos; をアップグレードしています：ステップ %2/%3、%4 から %5 へ。お待ちください...</translation>
    </message>
    <message>
        <source>The database is being upgraded.</source>
        <translation>データベースをアップグレードしています。</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; could not be upgraded: step %2 of %3, from %4 to %5, failed: %6

The database stays at version %4 and can not be used by this version of the program. Nothing of the failed step counts: it runs again from its start when the database is opened next.</source>
        <translation>データベース &apos;%1&apos; をアップグレードできませんでした：ステップ %2/%3（%4 から %5 へ）が失敗しました：%6

データベースはバージョン %4 のままで、このバージョンのプログラムでは使用できません。失敗したステップの内容は何も反映されません：次にデータベースを開いたときに最初から再実行されます。</translation>
    </message>
    <message>
        <source>A password could not be hashed.</source>
        <translation>パスワードをハッシュ化できませんでした。</translation>
    </message>
    <message>
        <source>Sales stored without a time: %1. They now carry the time %2, outside every period the reports ask for, as they were before.</source>
        <translation>時刻なしで保存された売上：%1。これらには時刻 %2 が付けられ、以前と同様に、レポートが求めるどの期間にも含まれません。</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 ほか %2 件</translation>
    </message>
    <message>
        <source>Users whose role this version did not know: %1. Each such role is kept under its own name and may use no module: its users can log in but use nothing until an ADMINISTRATOR user gives the role its modules in Manage Roles. The roles and their users: %2.</source>
        <translation>このバージョンが役割を認識できなかったユーザー: %1。そのような役割はそれぞれ元の名前のまま保持され、どのモジュールも使用できません。ADMINISTRATOR ユーザーが「役割の管理」でその役割にモジュールを割り当てるまで、そのユーザーはログインできても何も使用できません。役割とそのユーザー: %2。</translation>
    </message>
    <message>
        <source>Purchase orders whose status this version did not know: %1. They are drafts now, which change no stock: please review them and set their status. The orders and their old statuses: %2.</source>
        <translation>このバージョンが状態を認識できなかった発注書: %1。これらは在庫を変更しない下書きになりました。確認して状態を設定してください。発注書とその以前の状態: %2。</translation>
    </message>
</context>
<context>
    <name>EditorSupport</name>
    <message>
        <source>No price without tax gives %1 with tax at %2 %: %3 will be charged.</source>
        <translation>税率 %2 % で税込 %1 になる税抜価格はありません。%3 が請求されます。</translation>
    </message>
</context>
<context>
    <name>EmailDraft</name>
    <message>
        <source>No e-mail was prepared: the address or the subject holds a line break. Please correct the e-mail address.</source>
        <translation>メールは作成されませんでした：アドレスまたは件名に改行が含まれています。メールアドレスを修正してください。</translation>
    </message>
    <message>
        <source>No mail program opened the e-mail. Its draft, with the PDF attached, was written to %1: open it with your mail program.</source>
        <translation>メールプログラムがメールを開きませんでした。PDF を添付した下書きは %1 に書き込まれました。お使いのメールプログラムで開いてください。</translation>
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
        <translation>今後このメッセージを表示しない      </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ExpenseManagement</name>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>経費管理</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>新規追加...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>編集...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>検索の表示/非表示</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Expense Date   </source>
        <translation>経費日付   </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>経費</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>データテーブルの並べ替えを有効にする</translation>
    </message>
    <message>
        <source>Dated</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>経費の削除</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected expense(s)?</source>
        <translation>選択した %1 件の経費を本当に削除しますか？</translation>
    </message>
    <message>
        <source>%1 of %2 selected expense(s) could not be deleted.</source>
        <translation>選択した %2 件の経費のうち %1 件を削除できませんでした。</translation>
    </message>
    <message>
        <source>EXPENSES REPORT</source>
        <translation>経費レポート</translation>
    </message>
</context>
<context>
    <name>ExpenseStore</name>
    <message>
        <source>An expense can not be negative: enter the amount spent, 0 or more.</source>
        <translation>経費をマイナスにすることはできません。使った金額を 0 以上で入力してください。</translation>
    </message>
    <message>
        <source>An expense must be below %1.</source>
        <translation>経費は %1 未満である必要があります。</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Regional Settings</source>
        <translation>地域の設定</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>日付の形式</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>時刻の形式</translation>
    </message>
    <message>
        <source>User Interface Language</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <source>Data Delimiter for Import and Export</source>
        <translation>インポートとエクスポートのデータ区切り文字</translation>
    </message>
    <message>
        <source>CSV File Data Delimiter</source>
        <translation>CSV ファイルのデータ区切り文字</translation>
    </message>
    <message>
        <source>Scaling (Size of text and other user interface items)</source>
        <translation>拡大縮小（文字やその他のユーザーインターフェース要素のサイズ）</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Display Theme</source>
        <translation>表示テーマ</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>ダークテーマ</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>ライトテーマ</translation>
    </message>
    <message>
        <source>No Theme</source>
        <translation>テーマなし</translation>
    </message>
    <message>
        <source>Sub Items Mode</source>
        <translation>サブ品目モード</translation>
    </message>
    <message>
        <source>Enable this option if you want to sell and manage sub quantities. This mode is useful if you want to sell in denominations. For example 500g out of pack of 1000g, or one bottle out of a pack of six bottles.</source>
        <translation>サブ数量を販売・管理したい場合はこのオプションを有効にしてください。このモードは小分け販売に便利です。たとえば 1000g のパックから 500g、6 本入りパックから 1 本を販売する場合です。</translation>
    </message>
    <message>
        <source>Enable Sub Items Mode     </source>
        <translation>サブ品目モードを有効にする     </translation>
    </message>
    <message>
        <source> What is this? </source>
        <translation> これは何ですか？ </translation>
    </message>
    <message>
        <source>Auto Complete Search</source>
        <translation>検索のオートコンプリート</translation>
    </message>
    <message>
        <source>Matches start with the search term</source>
        <translation>検索語で始まるものに一致</translation>
    </message>
    <message>
        <source>Matches contain the search term</source>
        <translation>検索語を含むものに一致</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>カンマ</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>セミコロン</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 時間</translation>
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
        <translation>言語の変更</translation>
    </message>
    <message>
        <source>Language setting has been changed.  In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>言語設定が変更されました。変更を反映するため、Tillvane を再起動します。自動で再起動するには「はい」、後で手動で再起動するには「いいえ」を押してください。</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Scaling mode has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>拡大縮小モードが変更されました。変更を反映するため、Tillvane を再起動します。自動で再起動するには「はい」、後で手動で再起動するには「いいえ」を押してください。</translation>
    </message>
    <message>
        <source>Scaling factor has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>拡大率が変更されました。変更を反映するため、Tillvane を再起動します。自動で再起動するには「はい」、後で手動で再起動するには「いいえ」を押してください。</translation>
    </message>
    <message>
        <source>Sub Items Help</source>
        <translation>サブ品目のヘルプ</translation>
    </message>
    <message>
        <source>&lt;p&gt;This mode is useful when you need to have fine control over the product quantities being sold. Enable this mode if you want to sell sub quantities.&lt;/p&gt; &lt;p&gt;For example, if you are adding pack of 12 bottles of coke as a product, and want to sell both individual bottles and pack of 12 bottles. If this mode is  enabled, the price for one bottle will be calculated automatically, and system will allow you to enter amount of bottles as sub quantity. &lt;/p&gt; &lt;p&gt;Another example would be selling items which require price calculation from weight. For example you can add the  price of 1Kg of sugar in the system. If this mode is enabled then price of sugar in grams will be calculated  automatically by the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;このモードは、販売する商品の数量を細かく管理する必要がある場合に便利です。サブ数量で販売したい場合はこのモードを有効にしてください。&lt;/p&gt; &lt;p&gt;たとえば、コーラ 12 本入りパックを商品として追加し、1 本ずつでも 12 本パックでも販売したい場合です。このモードを有効にすると、1 本あたりの価格が自動的に計算され、本数をサブ数量として入力できるようになります。&lt;/p&gt; &lt;p&gt;別の例として、重量から価格を計算する必要がある品目の販売があります。たとえば、砂糖 1Kg の価格をシステムに登録できます。このモードを有効にすると、グラム単位の砂糖の価格がシステムで自動的に計算されます。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current User&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;現在のユーザー&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Company Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;会社名&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Store ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;店舗 ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Currency Symbol&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;通貨記号&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Sales Tax Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;消費税の名称&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Terminal ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;端末 ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inventory Overview</source>
        <translation>在庫の概要</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Vendors&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;仕入先数&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Products&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;商品数&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Inventory Items&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;在庫品目数&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Purchased Inventory Value&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;仕入在庫額&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Customers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;顧客数&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Purchase Orders&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;発注書数&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sales Overview</source>
        <translation>売上の概要</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current Day Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;本日の売上&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Yesterday Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;昨日の売上&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Last 7 Days Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;過去 7 日間の売上&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>クイックアクセス</translation>
    </message>
    <message>
        <source>Add Products</source>
        <translation>商品を追加</translation>
    </message>
    <message>
        <source>Add Inventory</source>
        <translation>在庫を追加</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>データベース</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>仕入先</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>NOT SET</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Module Permission</source>
        <translation>モジュール権限</translation>
    </message>
    <message>
        <source>You are not allowed to access system reports. Please contact ADMINISTRATOR user of Tillvane and request reports management permissions.</source>
        <translation>システムレポートにアクセスする権限がありません。Tillvane の管理者 (ADMINISTRATOR) ユーザーに連絡し、レポート管理の権限を依頼してください。</translation>
    </message>
</context>
<context>
    <name>InventoryExportOptions</name>
    <message>
        <source>Inventory Export Options</source>
        <translation>在庫エクスポートのオプション</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without tax</source>
        <translation>仕入価格と販売価格を税込でエクスポートするか税抜でエクスポートするかを指定してください</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>仕入価格</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>税込</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>税抜</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>販売価格</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without %1</source>
        <translation>仕入価格と販売価格を %1 込み・抜きのどちらでエクスポートするかを指定してください</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>%1 込み</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>%1 抜き</translation>
    </message>
</context>
<context>
    <name>InventoryImporter</name>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>PRODUCTS, INVENTORY OR STOCK IMPORT AND UPDATE</source>
        <translation>商品・在庫のインポートと更新</translation>
    </message>
    <message>
        <source>STEP 1                  </source>
        <translation>ステップ 1                  </translation>
    </message>
    <message>
        <source>Generate CSV (Comma Separated) template, or sample file by clicking on following buttons.</source>
        <translation>次のボタンをクリックして、CSV（カンマ区切り）テンプレートまたはサンプルファイルを作成します。</translation>
    </message>
    <message>
        <source>Generate Sample Import CSV File</source>
        <translation>サンプルのインポート用 CSV ファイルを作成</translation>
    </message>
    <message>
        <source>Generate Import/Update Template</source>
        <translation>インポート/更新テンプレートを作成</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>ステップ 2</translation>
    </message>
    <message>
        <source>Open the generated file template from STEP 1 in Excel, or some other program of your choice. Fill in the information, and save it as CSV file (plain text file without any formatting). You should be able to open this file in notepad or some other text editor as well. Please note that only two columns are required - category and product name. Please complete other information according to your requirements. If the products and stocks already exists with the product code and stock code provided, these will be updated. Otherwise new products and stocks will be added.</source>
        <translation>ステップ 1 で作成したファイルテンプレートを Excel などの任意のプログラムで開きます。情報を入力し、CSV ファイル（書式なしのプレーンテキストファイル）として保存します。このファイルはメモ帳などのテキストエディターでも開けるはずです。必須の列はカテゴリと商品名の 2 つだけです。その他の情報は要件に応じて入力してください。指定した商品コードと在庫コードの商品と在庫が既に存在する場合は更新され、存在しない場合は新しい商品と在庫が追加されます。</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>ステップ 3</translation>
    </message>
    <message>
        <source>Open the saved file in STEP 2 by clicking on import button. All the data will added or updated</source>
        <translation>インポートボタンをクリックして、ステップ 2 で保存したファイルを開きます。すべてのデータが追加または更新されます</translation>
    </message>
    <message>
        <source>Import CSV File</source>
        <translation>CSV ファイルのインポート</translation>
    </message>
    <message>
        <source>Open CSV Delimiter Settings</source>
        <translation>CSV 区切り文字の設定を開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Import File Format</source>
        <translation>インポートファイルの形式</translation>
    </message>
    <message>
        <source>&lt;p&gt;This utility is for importing existing data in spread sheet in the &lt;b&gt;CSV&lt;/b&gt; format, and updating products and inventory data.&lt;/p&gt;&lt;p&gt;Please enter the data in file according to your requirements and whatever is available. Only two fields are required, &lt;b&gt;category&lt;/b&gt; and &lt;b&gt;product name&lt;/b&gt;. If no product code is provided, a new product code will be assigned to product automatically, same is the case for stock code. If no stock code is provided a new code will be generated and assigned to stock. If the code is provided (both for product and stock), and the code already exists in the system, system will update the existing product and stock data.&lt;/p&gt;&lt;p&gt;For the sales and purchase prices two columns are provided. One column is for &lt;b&gt;including %1&lt;/b&gt; prices and the other &lt;b&gt;with %1&lt;/b&gt; prices. You do not need to fill both columns. Fill the column with prices either with %1 or without %1, whichever is available and suits your requirements and leave the other column empty.&lt;/p&gt;&lt;p&gt;For &lt;b&gt;service item&lt;/b&gt; column, enter y, or n and same is the case for &lt;b&gt;print unit name&lt;/b&gt; column if you want to print the unit name of the product on receipts.&lt;/p&gt;&lt;p&gt;System will fill other information with the default values. You can also generate a sample CSV file with some data and experiment with the import utility.&lt;/p&gt;</source>
        <translation>&lt;p&gt;このユーティリティは、&lt;b&gt;CSV&lt;/b&gt; 形式のスプレッドシートにある既存データをインポートし、商品と在庫のデータを更新するためのものです。&lt;/p&gt;&lt;p&gt;要件と手元の情報に応じてファイルにデータを入力してください。必須の項目は&lt;b&gt;カテゴリ&lt;/b&gt;と&lt;b&gt;商品名&lt;/b&gt;の 2 つだけです。商品コードが指定されていない場合、新しい商品コードが自動的に割り当てられます。在庫コードも同様で、在庫コードが指定されていない場合は新しいコードが生成されて在庫に割り当てられます。コードが指定されていて（商品・在庫とも）、そのコードが既にシステムに存在する場合、システムは既存の商品と在庫のデータを更新します。&lt;/p&gt;&lt;p&gt;販売価格と仕入価格には 2 つの列があります。1 つは &lt;b&gt;%1 込み&lt;/b&gt;の価格用、もう 1 つは &lt;b&gt;%1 あり&lt;/b&gt;の価格用です。両方の列に入力する必要はありません。%1 込みまたは %1 抜きのうち、手元にあり要件に合う方の列に価格を入力し、もう一方の列は空のままにしてください。&lt;/p&gt;&lt;p&gt;&lt;b&gt;サービス品目&lt;/b&gt;列には y または n を入力してください。レシートに商品の単位名を印刷したい場合は、&lt;b&gt;単位名を印刷&lt;/b&gt;列も同様です。&lt;/p&gt;&lt;p&gt;その他の情報はシステムが既定値で入力します。データ入りのサンプル CSV ファイルを作成して、インポートユーティリティを試すこともできます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Import Inventory</source>
        <translation>在庫のインポート</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>データファイル (*.txt *.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>ファイル %1 を開けませんでした: %2</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>インポートを開始しました。お待ちください...   </translation>
    </message>
    <message>
        <source>&lt;p&gt;A barcode scanner at the till reads the &lt;b&gt;stock code&lt;/b&gt;: put the barcode printed on the goods (their EAN or UPC) in the &lt;b&gt;stock code&lt;/b&gt; column. A product code scanned at the till finds no item.&lt;/p&gt;</source>
        <translation>&lt;p&gt;レジのバーコードスキャナーが読み取るのは&lt;b&gt;在庫コード&lt;/b&gt;です。商品に印刷されたバーコード（EAN または UPC）を&lt;b&gt;在庫コード&lt;/b&gt;列に入力してください。レジで製品コードをスキャンしても商品は見つかりません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numbers are written as the export writes them: with &lt;b&gt;%1&lt;/b&gt; as the decimal mark and no thousands marks, for example &lt;b&gt;%2&lt;/b&gt;. A line with a number in any other form is refused and listed in the log. A value that holds the delimiter, a quote or a line break is put between double quotes, a quote inside it doubled.&lt;/p&gt;</source>
        <translation>&lt;p&gt;数値はエクスポートが書き出すとおりに書きます：小数点に &lt;b&gt;%1&lt;/b&gt; を使い、桁区切りは付けません。例：&lt;b&gt;%2&lt;/b&gt;。それ以外の形式の数値を含む行は拒否され、ログに記録されます。区切り文字、引用符、改行を含む値は二重引用符で囲み、その中の引用符は二重にします。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;CSV file stands for &lt;b&gt;comma separate values&lt;/b&gt;, and normally comma(,) acts as data delimiter. In Tillvane you can choose comma(,) or semicolon (;) or (Tab) character as  data delimiters. This can be changed from Settings dialog under general settings. &lt;/p&gt; &lt;p&gt;According to your current settings your delimiter is set to &lt;b&gt;%1&lt;/b&gt; . This means your import file should have values separated by &lt;b&gt;%2&lt;/b&gt; delimiter.&lt;/p&gt; &lt;p&gt;Number of columns in the CSV file depend on whether you have selected &lt;b&gt;Sub Items Mode&lt;/b&gt; under general settings page of Settings dialog. According to your current selection, there  should be &lt;b&gt;%3&lt;/b&gt; columns in the CSV file; a file of %4 columns, written by a till with the other setting, is read too. Please make sure your import file conforms to these rules, otherwise the lines that do not are refused and listed in the log. &lt;/p&gt;</source>
        <translation>&lt;p&gt;CSV ファイルとは&lt;b&gt;カンマ区切り値&lt;/b&gt;のことで、通常はカンマ(,)がデータ区切り文字になります。Tillvane では、カンマ(,)、セミコロン(;)、(Tab) 文字のいずれかをデータ区切り文字として選択できます。これは設定ダイアログの一般設定で変更できます。&lt;/p&gt; &lt;p&gt;現在の設定では、区切り文字は&lt;b&gt;%1&lt;/b&gt;です。つまり、インポートファイルの値は&lt;b&gt;%2&lt;/b&gt;で区切られている必要があります。&lt;/p&gt; &lt;p&gt;CSV ファイルの列数は、設定ダイアログの一般設定ページで&lt;b&gt;サブ品目モード&lt;/b&gt;を選択しているかどうかによって異なります。現在の選択では、CSV ファイルには&lt;b&gt;%3&lt;/b&gt;列が必要です。もう一方の設定のレジが書き出した %4 列のファイルも読み込まれます。インポートファイルがこれらの規則に従っていることを確認してください。従っていない行は拒否され、ログに記録されます。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>InventoryManagement</name>
    <message>
        <source>Manage Inventory</source>
        <translation>在庫の管理</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>在庫管理</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>検索の表示/非表示</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>商品名</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>在庫コード</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>商品コード</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>仕入先</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>ロット番号</translation>
    </message>
    <message>
        <source>Expiry Date    </source>
        <translation>有効期限    </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>在庫</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>データテーブルの並べ替えを有効にする</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>画像を表示</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>新規追加...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>編集...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Move...</source>
        <translation>移動...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>  Generate Barcodes  </source>
        <translation>  バーコードを作成  </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>サブ数量</translation>
    </message>
    <message>
        <source>Purchase Unit Cost</source>
        <translation>仕入単価</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>%1 抜き販売価格</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>販売価格</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>割引</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>発注点</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>補充数量</translation>
    </message>
    <message>
        <source>SELECT ANY ROW AND DOUBLE CLICK OR PRESS SELECT BUTTON.</source>
        <translation>行を選択してダブルクリックするか、選択ボタンを押してください。</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>品目を編集</translation>
    </message>
    <message>
        <source>No item selected. Please select from the above table</source>
        <translation>品目が選択されていません。上の表から選択してください</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>品目を削除</translation>
    </message>
    <message>
        <source>Delete Inventory Item</source>
        <translation>在庫品目の削除</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected stock item(s)?</source>
        <translation>選択した %1 件の在庫品目を本当に削除しますか？</translation>
    </message>
    <message>
        <source>%1 of the selected stock item(s) could not be deleted.</source>
        <translation>選択した在庫品目のうち %1 件を削除できませんでした。</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>列の表示/非表示</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;列の表示/非表示&lt;/b&gt; テーブル領域の任意の場所を右クリックすると、コンテキストメニューが表示されます。このメニューで列の表示/非表示を簡単に切り替えて、見やすくできます&lt;/p&gt;</translation>
    </message>
    <message>
        <source>INVENTORY REPORT</source>
        <translation>在庫レポート</translation>
    </message>
    <message>
        <source>SEARCH STOCK</source>
        <translation>在庫を検索</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 は %2 から %3 までの整数でなければなりません。</translation>
    </message>
    <message>
        <source>%1 must be a whole number of %2 or more.</source>
        <translation>%1 は %2 以上の整数でなければなりません。</translation>
    </message>
    <message>
        <source>The labels do not fit across the page: %1 columns of %2 pixels need %3 pixels, the page is %4 pixels wide.</source>
        <translation>ラベルがページの横幅に収まりません: %2 ピクセルの列 %1 列には %3 ピクセルが必要ですが、ページの幅は %4 ピクセルです。</translation>
    </message>
    <message>
        <source>The labels do not fit down the page: %1 rows of %2 pixels need %3 pixels, the page is %4 pixels high.</source>
        <translation>ラベルがページの縦に収まりません: %2 ピクセルの行 %1 行には %3 ピクセルが必要ですが、ページの高さは %4 ピクセルです。</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>バーコードの幅</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>バーコードの高さ</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>バーコードの間隔</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>コードあたりの数量</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>ページあたりの行数</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>ページあたりの列数</translation>
    </message>
    <message>
        <source>%1 codes of %2 labels each make %3 labels; at most %4 can be printed at once.</source>
        <translation>%1 個のコード × 各 %2 枚で %3 枚のラベルになります。一度に印刷できるのは最大 %4 枚です。</translation>
    </message>
    <message>
        <source>Barcode Height must be more than %1 to leave room for the symbol under the name and price lines.</source>
        <translation>名前と価格の行の下にシンボルの余白を確保するため、バーコードの高さは %1 より大きくする必要があります。</translation>
    </message>
</context>
<context>
    <name>ListScreen</name>
    <message>
        <source>Hide and Show Columns...</source>
        <translation>列の表示と非表示...</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>表示するすべての列名にチェックを入れてください</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>列の表示/非表示</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>画像を表示</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>MySQL Server</source>
        <translation>MySQL サーバー</translation>
    </message>
    <message>
        <source>Connection Settings...</source>
        <translation>接続設定...</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>ユーザー名を入力</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Forgot Password?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;パスワードをお忘れですか？&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Change Main Inventory Database...</source>
        <translation>メイン在庫データベースの変更...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>ヘルプ...</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the main inventory database which is currently active by pressing the button on left. Inventory database is the main database against which your login credentials will be verified. On pressing the button on left, another dialog will be displayed. You will be able to select other existing Tillvane inventory database located on your database server on your local PC, other PC on network, or even in the cloud..&lt;/p&gt;</source>
        <translation>&lt;p&gt;左のボタンを押すと、現在使用中のメイン在庫データベースを変更できます。在庫データベースは、ログイン情報を照合するメインのデータベースです。左のボタンを押すと別のダイアログが表示され、ローカル PC、ネットワーク上の他の PC、またはクラウドにあるデータベースサーバー上の他の既存の Tillvane 在庫データベースを選択できます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password Recovery</source>
        <translation>パスワードの復旧</translation>
    </message>
    <message>
        <source>Enter your username</source>
        <translation>ユーザー名を入力してください</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>This user does not exist in the system.</source>
        <translation>このユーザーはシステムに存在しません。</translation>
    </message>
    <message>
        <source>Please contact ADMINISTRATOR user of Tillvane for resetting your password. Only ADMINISTRATOR user has privileges to change or reset user&apos;s password.</source>
        <translation>パスワードをリセットするには Tillvane の ADMINISTRATOR ユーザーに連絡してください。ユーザーのパスワードを変更またはリセットする権限を持つのは ADMINISTRATOR ユーザーだけです。</translation>
    </message>
    <message>
        <source>You will asked to answer the security questions which you set at the time of user creation. On successful verification, you will be logged into the system.</source>
        <translation>ユーザー作成時に設定した秘密の質問に答えるよう求められます。確認に成功すると、システムにログインします。</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Please enter valid User Name or Password</source>
        <translation>有効なユーザー名またはパスワードを入力してください</translation>
    </message>
    <message>
        <source>Login failed. Please try again</source>
        <translation>ログインに失敗しました。もう一度お試しください</translation>
    </message>
    <message>
        <source>The users can not be read from the inventory database. Please check the database server</source>
        <translation>在庫データベースからユーザーを読み取れません。データベースサーバーを確認してください</translation>
    </message>
    <message>
        <source>Set Administrator Password...</source>
        <translation>管理者パスワードの設定...</translation>
    </message>
    <message>
        <source>Set Administrator Password</source>
        <translation>管理者パスワードの設定</translation>
    </message>
    <message>
        <source>The ADMINISTRATOR user&apos;s login name, and the new password twice.</source>
        <translation>ADMINISTRATOR ユーザーのログイン名と、新しいパスワードを 2 回。</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>ログイン名</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>パスワードの再入力</translation>
    </message>
    <message>
        <source>Setting an ADMINISTRATOR user&apos;s password needs a login to the database server that may write the inventory database.</source>
        <translation>ADMINISTRATOR ユーザーのパスワードを設定するには、在庫データベースに書き込めるデータベースサーバーのログインが必要です。</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>データが入力されていません。有効なデータを入力してください。</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>パスワードが「パスワードの再入力」と一致しません。値を再確認してください。</translation>
    </message>
    <message>
        <source>The new password is set. Please log in with it.</source>
        <translation>新しいパスワードを設定しました。そのパスワードでログインしてください。</translation>
    </message>
    <message>
        <source>The inventory database has no ADMINISTRATOR user of this login name. Nothing was changed.</source>
        <translation>在庫データベースにこのログイン名の ADMINISTRATOR ユーザーはいません。何も変更されていません。</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database. Nothing was changed.</source>
        <translation>このデータベースサーバーのログインは在庫データベースに書き込めません。何も変更されていません。</translation>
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
        <translation>ユーザー(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Products</source>
        <translation>商品(&amp;P)</translation>
    </message>
    <message>
        <source>P&amp;urchase</source>
        <translation>仕入(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Sales</source>
        <translation>売上(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>在庫(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Expenses</source>
        <translation>経費(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>レポート(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>メインツールバー</translation>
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
        <translation>ツール</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>在庫</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>仕入</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>経費</translation>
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
        <translation>ナビゲーター</translation>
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
        <translation>レジ</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>商品管理</translation>
    </message>
    <message>
        <source>Inventory Management</source>
        <translation>在庫管理</translation>
    </message>
    <message>
        <source>Purchase Management</source>
        <translation>仕入管理</translation>
    </message>
    <message>
        <source>Sales Management</source>
        <translation>売上管理</translation>
    </message>
    <message>
        <source>Expense Management</source>
        <translation>経費管理</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : OFF</source>
        <translation>在庫データベース

ステータス : オフ</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : OFF</source>
        <translation>売上データベース

ステータス : オフ</translation>
    </message>
    <message>
        <source>&amp;Login...</source>
        <translation>ログイン(&amp;L)...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>L&amp;ogout</source>
        <translation>ログアウト(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>ホーム(&amp;H)</translation>
    </message>
    <message>
        <source>Manage &amp;Users...</source>
        <translation>ユーザーの管理(&amp;U)...</translation>
    </message>
    <message>
        <source>Manage &amp;Roles...</source>
        <translation>ロールの管理(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Launch POS...</source>
        <translation>レジを起動(&amp;L)...</translation>
    </message>
    <message>
        <source>Launch POS</source>
        <translation>レジを起動</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Manage Products</source>
        <translation>商品の管理(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Product...</source>
        <translation>新しい商品を追加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Manage Purchase</source>
        <translation>仕入の管理(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Purchase Order</source>
        <translation>新しい発注書を追加(&amp;A)</translation>
    </message>
    <message>
        <source>Manage Sales</source>
        <translation>売上の管理</translation>
    </message>
    <message>
        <source>&amp;Manage Inventory</source>
        <translation>在庫の管理(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Batch...</source>
        <translation>新しいロットを追加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Import Inventory...</source>
        <translation>在庫のインポート(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export Inventory...</source>
        <translation>在庫のエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Manage &amp;Expenses...</source>
        <translation>経費の管理(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Add Expense</source>
        <translation>経費を追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Reports Management</source>
        <translation>レポート管理(&amp;R)</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>バーコード作成</translation>
    </message>
    <message>
        <source>Manage &amp;Categories...</source>
        <translation>カテゴリの管理(&amp;C)...</translation>
    </message>
    <message>
        <source>Manage &amp;Vendors...</source>
        <translation>仕入先の管理(&amp;V)...</translation>
    </message>
    <message>
        <source>Manage Cus&amp;tomers...</source>
        <translation>顧客の管理(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>設定(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>バックアップ(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Databases...</source>
        <translation>データベース(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;MySQL Server...</source>
        <translation>MySQL サーバー(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Quick Pay Settings...</source>
        <translation>クイック支払設定(&amp;Q)...</translation>
    </message>
    <message>
        <source>&amp;Hide Navigator</source>
        <translation>ナビゲーターを隠す(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Navigator</source>
        <translation>ナビゲーターを表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>ライトテーマ(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>ダークテーマ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;No Theme</source>
        <translation>テーマなし(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Support...</source>
        <translation>サポート(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>ユーザーマニュアル(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Tutorials...</source>
        <translation>チュートリアル(&amp;T)...</translation>
    </message>
    <message>
        <source>About &amp;Tillvane...</source>
        <translation>Tillvane について(&amp;T)...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Initializing settings...</source>
        <translation>設定を初期化しています...</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>ログイン/ログアウト</translation>
    </message>
    <message>
        <source>No Inventory Database Active. Please Create a new database, or select already existing database from &quot;Databases&quot; option</source>
        <translation>使用中の在庫データベースがありません。新しいデータベースを作成するか、「データベース」オプションから既存のデータベースを選択してください</translation>
    </message>
    <message>
        <source>&lt;p&gt;Login is disabled at the moment as no &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user exists. Please add &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user from the &lt;b&gt;Users&lt;/b&gt; dialog to enable this function.</source>
        <translation>&lt;p&gt;&lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; ユーザーが存在しないため、現在ログインは無効です。この機能を有効にするには、&lt;b&gt;ユーザー&lt;/b&gt;ダイアログで &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; ユーザーを追加してください。</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : ON</source>
        <translation>在庫データベース

ステータス : オン</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : ON</source>
        <translation>売上データベース

ステータス : オン</translation>
    </message>
    <message>
        <source>Change &amp;Database...</source>
        <translation>データベースの変更(&amp;D)...</translation>
    </message>
    <message>
        <source>Choose another inventory database with the database server&apos;s login</source>
        <translation>データベースサーバーのログインで別の在庫データベースを選択します</translation>
    </message>
    <message>
        <source>The settings of this computer start afresh, but the database server holds the databases of a shop. The first start&apos;s settings need a login to the database server; without it, please log in as a user of the shop.</source>
        <translation>このコンピューターの設定は初期状態ですが、データベースサーバーには店舗のデータベースがあります。初回起動の設定にはデータベースサーバーのログインが必要です。ない場合は店舗のユーザーとしてログインしてください。</translation>
    </message>
    <message>
        <source>First Start</source>
        <translation>初回起動</translation>
    </message>
    <message>
        <source>Welcome to Tillvane Network. This is its first start on this computer.

The settings open now at the database server&apos;s page: enter the server&apos;s address and login (Server Connection...), then create or choose the inventory and sales databases (Manage Databases...). The other settings can wait.

After that, the program asks for its first ADMINISTRATOR user, who then logs in.</source>
        <translation>Tillvane Network へようこそ。このコンピューターでの初回起動です。

設定がデータベースサーバーのページで開きます：サーバーのアドレスとログインを入力し（サーバー接続...）、在庫と販売のデータベースを作成または選択してください（データベースの管理...）。その他の設定は後で構いません。

その後、プログラムは最初の ADMINISTRATOR ユーザーを求め、そのユーザーがログインします。</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server at %1, port %2 can not be reached. Please make sure it is running, or correct the connection settings.</source>
        <translation>このコンピューターでは在庫データベースが選択されておらず、データベースサーバー %1、ポート %2 に接続できません。動作していることを確認するか、接続設定を修正してください。</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server holds the databases of a shop. Please choose the inventory database with the database server&apos;s login.</source>
        <translation>このコンピューターでは在庫データベースが選択されておらず、データベースサーバーには店舗のデータベースがあります。データベースサーバーのログインで在庫データベースを選択してください。</translation>
    </message>
    <message>
        <source>This inventory database has just got its first ADMINISTRATOR user: the program opens after that ADMINISTRATOR has logged in once.</source>
        <translation>この在庫データベースに最初の ADMINISTRATOR ユーザーができました：その ADMINISTRATOR が一度ログインするとプログラムが開きます。</translation>
    </message>
    <message>
        <source>The inventory database %1 has no ADMINISTRATOR user, but it holds a shop&apos;s data or the database server holds other inventory databases. Making its first ADMINISTRATOR user needs a login to the database server that may write it; &quot;Change Database...&quot; in the User menu chooses another one.</source>
        <translation>在庫データベース %1 には ADMINISTRATOR ユーザーがありませんが、店舗のデータがあるか、データベースサーバーに他の在庫データベースがあります。最初の ADMINISTRATOR ユーザーを作成するには、そこに書き込めるデータベースサーバーのログインが必要です。ユーザーメニューの&quot;データベースの変更...&quot;で別のものを選択できます。</translation>
    </message>
</context>
<context>
    <name>ManageCategories</name>
    <message>
        <source>Manage Categories</source>
        <translation>カテゴリの管理</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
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
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>&amp;Save As PDF</source>
        <translation>PDF として保存(&amp;S)</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>エクスポート(&amp;E)</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Product Categories</source>
        <translation>商品カテゴリ</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>経費カテゴリ</translation>
    </message>
    <message>
        <source>PRODUCT CATEGORIES</source>
        <translation>商品カテゴリ</translation>
    </message>
    <message>
        <source>EXPENSE CATEGORIES</source>
        <translation>経費カテゴリ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Category could not be added.</source>
        <translation>カテゴリを追加できませんでした。</translation>
    </message>
    <message>
        <source>Category could not be renamed.</source>
        <translation>カテゴリ名を変更できませんでした。</translation>
    </message>
    <message>
        <source>Category could not be deleted.</source>
        <translation>カテゴリを削除できませんでした。</translation>
    </message>
    <message>
        <source>Category can not be deleted because records exist for this category in the system</source>
        <translation>このカテゴリのレコードがシステムに存在するため、カテゴリを削除できません</translation>
    </message>
    <message>
        <source>Category already exists in the system</source>
        <translation>カテゴリは既にシステムに存在します</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 が長すぎます: 最大 %2 文字です。</translation>
    </message>
</context>
<context>
    <name>ManageCustomers</name>
    <message>
        <source>Manage Customers</source>
        <translation>顧客の管理</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>絞り込み</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>名前、住所、メール、連絡先で絞り込み</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>結果の絞り込み</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>データテーブルの並べ替えを有効にする</translation>
    </message>
    <message>
        <source>QFrame{border: none;}</source>
        <translation>QFrame{border: none;}</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>The e-mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>The contact number</source>
        <translation>連絡先番号</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be imported.</source>
        <translation>
            <numerusform>%n 行をインポートできませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON A ROW OR USE SELECT BUTTON TO SELECT</source>
        <translation>行をダブルクリックするか、選択ボタンを使って選択してください</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>顧客 ID</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>連絡先番号</translation>
    </message>
    <message>
        <source>Customer could not be added.</source>
        <translation>顧客を追加できませんでした。</translation>
    </message>
    <message>
        <source>Customer could not be updated.</source>
        <translation>顧客を更新できませんでした。</translation>
    </message>
    <message>
        <source>Customer could not be deleted.</source>
        <translation>顧客を削除できませんでした。</translation>
    </message>
    <message>
        <source>CUSTOMERS REPORT</source>
        <translation>顧客レポート</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>顧客のインポート</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing customer data. This file should be exactly in the same format as generated by the Export function of customers data. You can use this file to update existing customer data, or add new customers to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting customer data to CSV file. Same format will be used for importing customer data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;次のステップで、顧客データを含む CSV ファイルを指定するよう求められます。このファイルは、顧客データのエクスポート機能で作成される形式とまったく同じである必要があります。このファイルを使って既存の顧客データを更新したり、新しい顧客をシステムに追加したりできます。&lt;p&gt; &lt;p&gt;&lt;b&gt;インポートテンプレート:&lt;/b&gt; まず顧客データを CSV ファイルにエクスポートすると、インポートテンプレートを作成できます。顧客データのインポートには同じ形式が使用されます。&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>データファイル (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>インポートを開始しました。お待ちください...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>レコード %1 を処理しています</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>インデックス %1 の行が無効です</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>インポート/更新</translation>
    </message>
    <message>
        <source>Lines after the header: %1.</source>
        <translation>見出し行の後の行: %1。</translation>
    </message>
</context>
<context>
    <name>ManageDatabases</name>
    <message>
        <source>Create Databases</source>
        <translation>データベースの作成</translation>
    </message>
    <message>
        <source>Active Inventory Database</source>
        <translation>使用中の在庫データベース</translation>
    </message>
    <message>
        <source>No inventory database selected</source>
        <translation>在庫データベースが選択されていません</translation>
    </message>
    <message>
        <source>Select existing inventory database</source>
        <translation>既存の在庫データベースを選択</translation>
    </message>
    <message>
        <source>Create New Inventory Database</source>
        <translation>新しい在庫データベースを作成</translation>
    </message>
    <message>
        <source>Inventory Database </source>
        <translation>在庫データベース </translation>
    </message>
    <message>
        <source>Active Sales Database</source>
        <translation>使用中の売上データベース</translation>
    </message>
    <message>
        <source>No sales database selected</source>
        <translation>売上データベースが選択されていません</translation>
    </message>
    <message>
        <source>Select existing sales database</source>
        <translation>既存の売上データベースを選択</translation>
    </message>
    <message>
        <source>Create New Sales Database</source>
        <translation>新しい売上データベースを作成</translation>
    </message>
    <message>
        <source>    Sales Database     </source>
        <translation>    売上データベース     </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>MySqlServer...</source>
        <translation>MySqlServer...</translation>
    </message>
    <message>
        <source>A database name may hold only the letters A to Z and a to z, the digits 0 to 9 and the underscore, and at most 64 characters.</source>
        <translation>データベース名に使用できるのは、A から Z、a から z の文字、0 から 9 の数字、アンダースコアのみで、最大 64 文字です。</translation>
    </message>
    <message>
        <source>Change Database</source>
        <translation>データベースの変更</translation>
    </message>
    <message>
        <source>No Active Sales Database</source>
        <translation>使用中の売上データベースなし</translation>
    </message>
    <message>
        <source>No Active Inventory Database</source>
        <translation>使用中の在庫データベースなし</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this dialog you can create new &lt;b&gt;inventory&lt;/b&gt; and &lt;b&gt;sales&lt;/b&gt; databases, or choose existing ones from the lists.&lt;/p&gt;&lt;p&gt;Several computers and tablets running Tillvane Network can share one MySQL server and work on the same databases.&lt;/p&gt;&lt;p&gt;The MySQL server is free. It can run on this computer, on a dedicated computer of your network or in the cloud.&lt;/p&gt;</source>
        <translation>&lt;p&gt;このダイアログでは、新しい&lt;b&gt;在庫&lt;/b&gt;データベースと&lt;b&gt;売上&lt;/b&gt;データベースを作成したり、リストから既存のデータベースを選択したりできます。&lt;/p&gt;&lt;p&gt;Tillvane Network を実行している複数のコンピューターやタブレットで 1 台の MySQL サーバーを共有し、同じデータベースで作業できます。&lt;/p&gt;&lt;p&gt;MySQL サーバーは無料です。このコンピューター、ネットワーク上の専用コンピューター、またはクラウドで実行できます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>データベース</translation>
    </message>
    <message>
        <source>Inventory Database</source>
        <translation>在庫データベース</translation>
    </message>
    <message>
        <source>Seems like this is not a valid inventory database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>このバージョンの有効な在庫データベースではないようです。リストからデータベースを選択し、MySql サーバーが起動していることを確認してください。</translation>
    </message>
    <message>
        <source>Sales Database</source>
        <translation>売上データベース</translation>
    </message>
    <message>
        <source>Seems like this is not a valid sales database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>このバージョンの有効な売上データベースではないようです。リストからデータベースを選択し、MySql サーバーが起動していることを確認してください。</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>データベースエラー</translation>
    </message>
    <message>
        <source>Can not connect to MySql Server.</source>
        <translation>MySql サーバーに接続できません。</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>データベース名</translation>
    </message>
    <message>
        <source>Inventory Database Name</source>
        <translation>在庫データベース名</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>データベース</translation>
    </message>
    <message>
        <source>New Inventory Database opened successfully</source>
        <translation>新しい在庫データベースを開きました</translation>
    </message>
    <message>
        <source>New Sales Database opened successfully</source>
        <translation>新しい売上データベースを開きました</translation>
    </message>
    <message>
        <source>The database server login typed for this choice may not write the inventory database %1 (its products, stock and users). It was not chosen.</source>
        <translation>この選択のために入力したデータベースサーバーのログインでは、在庫データベース %1（その商品、在庫、ユーザー）に書き込めません。選択されませんでした。</translation>
    </message>
    <message>
        <source>The database server is running, but it refused this computer&apos;s login: %1</source>
        <translation>データベースサーバーは稼働していますが、このコンピューターのログインを拒否しました：%1</translation>
    </message>
</context>
<context>
    <name>ManageRoles</name>
    <message>
        <source>Manage Roles</source>
        <translation>ロールの管理</translation>
    </message>
    <message>
        <source>Set Permissions...</source>
        <translation>権限の設定...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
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
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>POINT OF SALE</source>
        <translation>レジ</translation>
    </message>
    <message>
        <source>PRODUCT MANAGEMENT</source>
        <translation>商品管理</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>在庫管理</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>売上管理</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>仕入管理</translation>
    </message>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>経費管理</translation>
    </message>
    <message>
        <source>ROLES MANAGEMENT</source>
        <translation>ロール管理</translation>
    </message>
    <message>
        <source>CATEGORIES MANAGEMENT</source>
        <translation>カテゴリ管理</translation>
    </message>
    <message>
        <source>REPORTS MANAGEMENT</source>
        <translation>レポート管理</translation>
    </message>
    <message>
        <source>CUSTOMERS MANAGEMENT</source>
        <translation>顧客管理</translation>
    </message>
    <message>
        <source>VENDORS MANAGEMENT</source>
        <translation>仕入先管理</translation>
    </message>
    <message>
        <source>USERS MANAGEMENT</source>
        <translation>ユーザー管理</translation>
    </message>
    <message>
        <source>DATABASE MANAGEMENT</source>
        <translation>データベース管理</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>BARCODE GENERATOR</source>
        <translation>バーコード作成</translation>
    </message>
    <message>
        <source>BACKUP</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>SALES &amp; INVENTORY OVERVIEW</source>
        <translation>売上 &amp; 在庫の概要</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>ロール</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Role already exists in the system</source>
        <translation>ロールは既にシステムに存在します</translation>
    </message>
    <message>
        <source>No role selected. Please select a role first.</source>
        <translation>ロールが選択されていません。まずロールを選択してください。</translation>
    </message>
    <message>
        <source>This role can not be added to the system.</source>
        <translation>このロールをシステムに追加できません。</translation>
    </message>
    <message>
        <source>Update Role</source>
        <translation>ロールを更新</translation>
    </message>
    <message>
        <source>This is system role and can not be edited.</source>
        <translation>これはシステムロールのため編集できません。</translation>
    </message>
    <message>
        <source>This role can not be updated.</source>
        <translation>このロールを更新できません。</translation>
    </message>
    <message>
        <source>Delete Role</source>
        <translation>ロールの削除</translation>
    </message>
    <message>
        <source>This is system role and can not be deleted.</source>
        <translation>これはシステムロールのため削除できません。</translation>
    </message>
    <message>
        <source>Role can not be deleted because users exist for this role in the system</source>
        <translation>このロールのユーザーがシステムに存在するため、ロールを削除できません</translation>
    </message>
    <message>
        <source>This role can not be deleted.</source>
        <translation>このロールを削除できません。</translation>
    </message>
    <message>
        <source>Set Permissions</source>
        <translation>権限の設定</translation>
    </message>
    <message>
        <source>This is system role and has access to all modules.</source>
        <translation>これはシステムロールで、すべてのモジュールにアクセスできます。</translation>
    </message>
    <message>
        <source>Please check all the modules which are allowed for this role</source>
        <translation>このロールに許可するすべてのモジュールにチェックを入れてください</translation>
    </message>
    <message>
        <source>Module Permissions</source>
        <translation>モジュールの権限</translation>
    </message>
    <message>
        <source>The permissions of this role can not be saved.</source>
        <translation>このロールの権限を保存できません。</translation>
    </message>
    <message>
        <source>Role name</source>
        <translation>ロール名</translation>
    </message>
</context>
<context>
    <name>ManageUsers</name>
    <message>
        <source>Manage Users</source>
        <translation>ユーザーの管理</translation>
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
        <translation>ログイン名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>パスワードの再入力</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>ロール</translation>
    </message>
    <message>
        <source>Edit Password Recovery Questions...</source>
        <translation>パスワード復旧の質問を編集...</translation>
    </message>
    <message>
        <source>Roles and Permissions Management...</source>
        <translation>ロールと権限の管理...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>パスワードが「パスワードの再入力」と一致しません。値を再確認してください。</translation>
    </message>
    <message>
        <source>Please make a note of your password. In the next LOGIN session you would need to enter this password. Please also set password recovery questions and answers for this user.</source>
        <translation>パスワードを控えておいてください。次回のログイン時にこのパスワードの入力が必要です。このユーザーのパスワード復旧用の質問と答えも設定してください。</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>データが入力されていません。有効なデータを入力してください。</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other user name.</source>
        <translation>このユーザーは既にシステムに存在します。別のユーザー名を選択してください。</translation>
    </message>
    <message>
        <source>This user can not be added to system</source>
        <translation>このユーザーをシステムに追加できません</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>ユーザーロール</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the assigned permissions of this role by clicking on &lt;b&gt;&apos;Roles &amp; Permissions Management&apos;&lt;/b&gt; button.&lt;/p&gt; &lt;p&gt;This user will have access to only permitted modules assigned to this user role. Users with the &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; role, or any other user with Role Management permission can change permissions. &lt;/p&gt;&lt;p&gt;Please also set the password recovery questions and answers for the ADMINISTRATOR user. In case you forget the password of ADMINISTRATOR user, you would be able to reset. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;「ロール &amp; 権限の管理」&lt;/b&gt;ボタンをクリックすると、このロールに割り当てられた権限を変更できます。&lt;/p&gt; &lt;p&gt;このユーザーは、ユーザーロールに割り当てられた許可済みモジュールにのみアクセスできます。&lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; ロールのユーザー、またはロール管理権限を持つその他のユーザーは権限を変更できます。&lt;/p&gt;&lt;p&gt;ADMINISTRATOR ユーザーのパスワード復旧用の質問と答えも設定してください。ADMINISTRATOR ユーザーのパスワードを忘れた場合にリセットできます。その他のユーザーのパスワードは ADMINISTRATOR ユーザーがリセットできます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>ユーザーを更新</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please select a user from the table first and then update the data.&lt;/p&gt;&lt;p&gt;If you do not want to change the password of selected user, then leave it empty. In case you want to change the password of existing user, then please enter new password as well.&lt;/p&gt;.</source>
        <translation>&lt;p&gt;まず表からユーザーを選択し、データを更新してください。&lt;/p&gt;&lt;p&gt;選択したユーザーのパスワードを変更しない場合は空のままにしてください。既存ユーザーのパスワードを変更する場合は、新しいパスワードも入力してください。&lt;/p&gt;.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data. If you do not want to change the password, please leave it empty.</source>
        <translation>データが入力されていません。有効なデータを入力してください。パスワードを変更しない場合は空のままにしてください。</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other.</source>
        <translation>このユーザーは既にシステムに存在します。別の名前を選択してください。</translation>
    </message>
    <message>
        <source>This user can not be updated</source>
        <translation>このユーザーを更新できません</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>ユーザーの削除</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this user from system?</source>
        <translation>このユーザーをシステムから削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>User deleted from the system.</source>
        <translation>ユーザーをシステムから削除しました。</translation>
    </message>
    <message>
        <source>This user can not be deleted from the system.</source>
        <translation>このユーザーをシステムから削除できません。</translation>
    </message>
    <message>
        <source>Recovery Questions</source>
        <translation>復旧用の質問</translation>
    </message>
    <message>
        <source>Please select the user first from the above table. The  user must be of ADMINISTRATOR type. You can set recovery questions only for ADMINISTRATOR type user, While ADMINISTRATOR type user can set password for all other users.</source>
        <translation>まず上の表からユーザーを選択してください。ユーザーは ADMINISTRATOR タイプである必要があります。復旧用の質問は ADMINISTRATOR タイプのユーザーにのみ設定でき、ADMINISTRATOR タイプのユーザーは他のすべてのユーザーのパスワードを設定できます。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Log in as this ADMINISTRATOR user now.&lt;/p&gt;&lt;p&gt;Then please set the password recovery questions and answers of this user in &lt;b&gt;Users&lt;/b&gt;: select the user and press &lt;b&gt;&apos;Edit Password Recovery Questions...&apos;&lt;/b&gt;. In case you forget the password of the ADMINISTRATOR user, you would be able to reset it. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;今すぐこの ADMINISTRATOR ユーザーとしてログインしてください。&lt;/p&gt;&lt;p&gt;その後、&lt;b&gt;ユーザー&lt;/b&gt;でこのユーザーのパスワード回復の質問と答えを設定してください：ユーザーを選択して&lt;b&gt;&apos;パスワード回復の質問の編集...&apos;&lt;/b&gt;を押します。ADMINISTRATOR ユーザーのパスワードを忘れた場合、リセットできます。他のすべてのユーザーのパスワードは ADMINISTRATOR ユーザーがリセットできます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user: it keeps the ADMINISTRATOR role, or nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>これは最後の ADMINISTRATOR ユーザーです。ADMINISTRATOR ロールを保持します。そうしないと誰もユーザーを管理できなくなります。先に別のユーザーに ADMINISTRATOR ロールを与えてください。</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user, and it is not deleted: nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>これは最後の ADMINISTRATOR ユーザーのため、削除されません。誰もユーザーを管理できなくなります。先に別のユーザーに ADMINISTRATOR ロールを与えてください。</translation>
    </message>
</context>
<context>
    <name>ManageVendors</name>
    <message>
        <source>Manage Vendors</source>
        <translation>仕入先の管理</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>絞り込み</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>名前、住所、メール、連絡先で絞り込み</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>結果の絞り込み</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>データテーブルの並べ替えを有効にする</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>仕入先 ID</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>連絡先番号</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 が長すぎます: 最大 %2 文字です。</translation>
    </message>
    <message>
        <source>Can not add this vendor.</source>
        <translation>この仕入先を追加できません。</translation>
    </message>
    <message>
        <source>Can not update this as this is default system vendor for no selection.</source>
        <translation>未選択時のシステム既定の仕入先のため更新できません。</translation>
    </message>
    <message>
        <source>Can not update this vendor.</source>
        <translation>この仕入先を更新できません。</translation>
    </message>
    <message>
        <source>Can not delete this as this is default system vendor for no selection.</source>
        <translation>未選択時のシステム既定の仕入先のため削除できません。</translation>
    </message>
    <message>
        <source>Can not delete this vendor as stock Items exist from this vendor.</source>
        <translation>この仕入先からの在庫品目が存在するため削除できません。</translation>
    </message>
    <message>
        <source>Can not delete this vendor as purchase orders exist for this vendor.</source>
        <translation>この仕入先の発注書が存在するため削除できません。</translation>
    </message>
    <message>
        <source>Can not delete this vendor.</source>
        <translation>この仕入先を削除できません。</translation>
    </message>
    <message>
        <source>VENDORS REPORT</source>
        <translation>仕入先レポート</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>仕入先のインポート</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing vendors data. This file should be exactly in the same format as generated by the Export function of vendors data. You can use this file to update existing vendor data, or add new vendors to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting vendor data to CSV file. Same format will be used for importing vendor data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;次のステップで、仕入先データを含む CSV ファイルを指定するよう求められます。このファイルは、仕入先データのエクスポート機能で作成される形式とまったく同じである必要があります。このファイルを使って既存の仕入先データを更新したり、新しい仕入先をシステムに追加したりできます。&lt;p&gt; &lt;p&gt;&lt;b&gt;インポートテンプレート:&lt;/b&gt; まず仕入先データを CSV ファイルにエクスポートすると、インポートテンプレートを作成できます。仕入先データのインポートには同じ形式が使用されます。&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>データファイル (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>インポートを開始しました。お待ちください...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>レコード %1 を処理しています</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>インデックス %1 の行が無効です</translation>
    </message>
    <message>
        <source>Import/Update operation completed.</source>
        <translation>インポート/更新が完了しました。</translation>
    </message>
    <message>
        <source>%1 of %2 lines could not be imported (lines %3).</source>
        <translation>%2 行のうち %1 行をインポートできませんでした（行 %3）。</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>インポート/更新</translation>
    </message>
</context>
<context>
    <name>MessageSettings</name>
    <message>
        <source>Print to PDF</source>
        <translation>PDF に印刷</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Tillvane クイックガイド</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>返品モード</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>ログイン/ログアウト</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>商品画像</translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>顧客の選択</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>販売明細</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>レジ</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>商品管理</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>発注書</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>商品を追加</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>単位名を印刷</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>データベース</translation>
    </message>
    <message>
        <source>Edit Inventory</source>
        <translation>在庫の編集</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>データのエクスポート</translation>
    </message>
    <message>
        <source>Server Settings</source>
        <translation>サーバー設定</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>バーコード作成</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>発注書の経費</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>品目を削除</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>売上レポート</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>ユーザーロール</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>在庫のエクスポート</translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>商品画像フォルダー</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>ユーザーを更新</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>顧客のインポート</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>仕入先のインポート</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>入荷</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>保留中の会計</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>列の表示/非表示</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>印刷方向</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>ボタンレイアウト</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>サブプリンターで PDF に印刷</translation>
    </message>
</context>
<context>
    <name>ModuleGate</name>
    <message>
        <source>Module Permission</source>
        <translation>モジュール権限</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request desired permissions.</source>
        <translation>この機能を使用する権限がありません。Tillvane の管理者 (ADMINISTRATOR) ユーザーに連絡し、必要な権限を依頼してください。</translation>
    </message>
</context>
<context>
    <name>MorePOSOptions</name>
    <message>
        <source>More Options</source>
        <translation>その他のオプション</translation>
    </message>
    <message>
        <source>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</source>
        <translation>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</translation>
    </message>
    <message>
        <source>View Shortcut Keys &amp;&amp; Guide</source>
        <translation>ショートカットキー &amp;&amp; ガイドを表示</translation>
    </message>
    <message>
        <source>Show On-Screen Number Pad</source>
        <translation>画面テンキーを表示</translation>
    </message>
    <message>
        <source>Show Calculator</source>
        <translation>電卓を表示</translation>
    </message>
    <message>
        <source>Show Settings Dialog</source>
        <translation>設定ダイアログを表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>在庫の移動</translation>
    </message>
    <message>
        <source>Source Stock Code</source>
        <translation>移動元の在庫コード</translation>
    </message>
    <message>
        <source>Source Quantity</source>
        <translation>移動元の数量</translation>
    </message>
    <message>
        <source>Quantity To Move</source>
        <translation>移動する数量</translation>
    </message>
    <message>
        <source>Move To Existing Stock</source>
        <translation>既存の在庫に移動</translation>
    </message>
    <message>
        <source>Destination Stock Code</source>
        <translation>移動先の在庫コード</translation>
    </message>
    <message>
        <source>Select Destination Stock</source>
        <translation>移動先の在庫を選択</translation>
    </message>
    <message>
        <source>New Stock Code</source>
        <translation>新しい在庫コード</translation>
    </message>
    <message>
        <source>Auto Generate</source>
        <translation>自動生成</translation>
    </message>
    <message>
        <source>Destination Location</source>
        <translation>移動先の場所</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Error: Source and Destination stocks are same.</source>
        <translation>エラー: 移動元と移動先の在庫が同じです。</translation>
    </message>
    <message>
        <source>Error: Destination stock is not of same product type as of source stock.</source>
        <translation>エラー: 移動先の在庫は移動元の在庫と同じ商品ではありません。</translation>
    </message>
    <message>
        <source>Error: Please enter a quantity greater than 0.</source>
        <translation>エラー: 0 より大きい数量を入力してください。</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value.</source>
        <translation>エラー: 有効な数量を入力してください。</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value less than or equal to source stock.</source>
        <translation>エラー: 移動元の在庫以下の有効な数量を入力してください。</translation>
    </message>
    <message>
        <source>%1 Stock items moved successfully to destination stock.</source>
        <translation>%1 個の在庫品目を移動先の在庫に移動しました。</translation>
    </message>
    <message>
        <source>%1 Stock items mvoved successfully to destination stock.</source>
        <translation>%1 個の在庫品目を移動先の在庫に移動しました。</translation>
    </message>
    <message>
        <source>Error: Destination stock value is empty. Please enter valid value, or select auto generate.</source>
        <translation>エラー: 移動先の在庫の値が空です。有効な値を入力するか、自動生成を選択してください。</translation>
    </message>
    <message>
        <source>Error: Destination stock value already assigned to some other stock. Please choose some other, or select auto generate.</source>
        <translation>エラー: 移動先の在庫の値は既に別の在庫に割り当てられています。別の値を選択するか、自動生成を選択してください。</translation>
    </message>
    <message>
        <source>Error: The source stock no longer exists.</source>
        <translation>エラー: 移動元の在庫はもう存在しません。</translation>
    </message>
    <message>
        <source>Error: The stock could not be moved. Nothing was changed.</source>
        <translation>エラー: 在庫を移動できませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>Type a stock code or select one</source>
        <translation>在庫コードを入力するか選択してください</translation>
    </message>
    <message>
        <source>Error: Please select or type destination stock.</source>
        <translation>エラー: 移動先の在庫を選択または入力してください。</translation>
    </message>
    <message>
        <source>Error: No stock of the source&apos;s product has the code %1. Please select or type another destination stock.</source>
        <translation>エラー: 移動元の商品にコード %1 の在庫はありません。別の移動先の在庫を選択または入力してください。</translation>
    </message>
    <message>
        <source>Error: A stock code can hold at most %1 characters, a storage location %2.</source>
        <translation>エラー: 在庫コードは最大 %1 文字、保管場所は最大 %2 文字です。</translation>
    </message>
</context>
<context>
    <name>MySqlPage</name>
    <message>
        <source>MySql Server Connection</source>
        <translation>MySql サーバー接続</translation>
    </message>
    <message>
        <source>Server Connection...</source>
        <translation>サーバー接続...</translation>
    </message>
    <message>
        <source>MySql Databases</source>
        <translation>MySql データベース</translation>
    </message>
    <message>
        <source>Manage Databases...</source>
        <translation>データベースの管理...</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>Number Pad</source>
        <translation>テンキー</translation>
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
        <translation>戻る</translation>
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
        <translation>0 未満にはできません</translation>
    </message>
    <message>
        <source>must be below %1</source>
        <translation>%1 未満である必要があります</translation>
    </message>
    <message>
        <source>must lie between 0 and 100 %</source>
        <translation>0 から 100 % の間である必要があります</translation>
    </message>
    <message>
        <source>must be 0 or more and below 100 %</source>
        <translation>0 以上 100 % 未満である必要があります</translation>
    </message>
    <message>
        <source>must lie between 0 and %1</source>
        <translation>0 から %1 の間である必要があります</translation>
    </message>
    <message>
        <source>The %1 %2 %3.</source>
        <translation>%1 %2 は%3。</translation>
    </message>
</context>
<context>
    <name>PagedQueryModel</name>
    <message>
        <source>No index orders this column: sorted by it, each page of a large list reads every row and can take seconds.</source>
        <translation>この列を順序付けるインデックスがありません：この列で並べ替えると、大きな一覧の各ページがすべての行を読み取るため、数秒かかることがあります。</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Paid amount is not valid. Example 50%175</source>
        <translation>支払額が無効です。例: 50%175</translation>
    </message>
</context>
<context>
    <name>PaymentTypes</name>
    <message>
        <source>CASH</source>
        <translation>現金</translation>
    </message>
    <message>
        <source>CREDIT CARD</source>
        <translation>クレジットカード</translation>
    </message>
    <message>
        <source>DEBIT CARD</source>
        <translation>デビットカード</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>小切手</translation>
    </message>
    <message>
        <source>BANK TRANSFER</source>
        <translation>銀行振込</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>PendingPayments</name>
    <message>
        <source>parking sale %1 as &quot;%2&quot;</source>
        <translation>販売 %1 を「%2」として保留すること</translation>
    </message>
    <message>
        <source>taking back parked sale %1</source>
        <translation>保留中の販売 %1 の取り戻し</translation>
    </message>
</context>
<context>
    <name>PoleDisplay</name>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Error occurred while opening serial port. Please check all parameters and try again.</source>
        <translation>シリアルポートを開く際にエラーが発生しました。すべてのパラメーターを確認して再試行してください。</translation>
    </message>
</context>
<context>
    <name>PoleDisplayPage</name>
    <message>
        <source>Enable or Disable Pole Display</source>
        <translation>カスタマーディスプレイの有効/無効</translation>
    </message>
    <message>
        <source>Check this box to enable pole display in POS</source>
        <translation>レジでカスタマーディスプレイを有効にするにはチェックを入れてください</translation>
    </message>
    <message>
        <source>Display Pole Port Settings</source>
        <translation>カスタマーディスプレイのポート設定</translation>
    </message>
    <message>
        <source>Port name</source>
        <translation>ポート名</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>ビット/秒</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>データビット</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>パリティ</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>ストップビット</translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation>フロー制御</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>カスタマーディスプレイ</translation>
    </message>
    <message>
        <source>Command Set</source>
        <translation>コマンドセット</translation>
    </message>
    <message>
        <source>Line Count of Display</source>
        <translation>ディスプレイの行数</translation>
    </message>
    <message>
        <source>Line Character Count</source>
        <translation>1 行の文字数</translation>
    </message>
    <message>
        <source>Welcome Message</source>
        <translation>ウェルカムメッセージ</translation>
    </message>
    <message>
        <source>45 characters long message.</source>
        <translation>45 文字のメッセージ。</translation>
    </message>
    <message>
        <source>Display Welcome Message</source>
        <translation>ウェルカムメッセージを表示</translation>
    </message>
    <message>
        <source>Test Pole Display</source>
        <translation>カスタマーディスプレイのテスト</translation>
    </message>
    <message>
        <source>On pressing the Display Text, system will try to connect to pole display according to port settings provided above. Text shown on following lines will be sent to pole display.</source>
        <translation>「テキストを表示」を押すと、上記のポート設定に従ってカスタマーディスプレイへの接続を試みます。次の行に表示されているテキストがカスタマーディスプレイに送信されます。</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>1 行目</translation>
    </message>
    <message>
        <source>Paid:          60.50</source>
        <translation>Paid:          60.50</translation>
    </message>
    <message>
        <source>Enter here sample paid amount</source>
        <translation>ここにサンプルの支払額を入力</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>2 行目</translation>
    </message>
    <message>
        <source>Due:           39.50</source>
        <translation>Due:           39.50</translation>
    </message>
    <message>
        <source>Enter here sample due amount</source>
        <translation>ここにサンプルの請求額を入力</translation>
    </message>
    <message>
        <source>Display Text</source>
        <translation>テキストを表示</translation>
    </message>
    <message>
        <source>Clear Display</source>
        <translation>表示をクリア</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>The command set of the pole display is unknown. Please choose a command set.</source>
        <translation>カスタマーディスプレイのコマンドセットが不明です。コマンドセットを選択してください。</translation>
    </message>
</context>
<context>
    <name>PosPage</name>
    <message>
        <source>Out of Stock Item Sale</source>
        <translation>在庫切れ品目の販売</translation>
    </message>
    <message>
        <source>Allow sale even if the item is out of stock</source>
        <translation>在庫切れでも販売を許可する</translation>
    </message>
    <message>
        <source>Show warning message box while selling out of stock item</source>
        <translation>在庫切れ品目の販売時に警告メッセージを表示</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>発注書</translation>
    </message>
    <message>
        <source>Auto generate purchase orders for items reaching reorder level</source>
        <translation>発注点に達した品目の発注書を自動作成</translation>
    </message>
    <message>
        <source>Product Selection</source>
        <translation>商品の選択</translation>
    </message>
    <message>
        <source>Enable product selection by typing name of product item</source>
        <translation>品目名の入力による商品選択を有効にする</translation>
    </message>
    <message>
        <source>Enable barcode scanner input (if scanner is connected)</source>
        <translation>バーコードスキャナー入力を有効にする（スキャナー接続時）</translation>
    </message>
    <message>
        <source>Reset Quantity and Discount Values</source>
        <translation>数量と割引の値をリセット</translation>
    </message>
    <message>
        <source>Reset values to defaults after each transaction</source>
        <translation>取引ごとに値を既定値にリセット</translation>
    </message>
    <message>
        <source>Hide or Show Product Buttons with  Images</source>
        <translation>画像付き商品ボタンの表示/非表示</translation>
    </message>
    <message>
        <source>Show product buttons with images on POS screen</source>
        <translation>レジ画面に画像付き商品ボタンを表示</translation>
    </message>
    <message>
        <source>Product Buttons with Images Size</source>
        <translation>画像付き商品ボタンのサイズ</translation>
    </message>
    <message>
        <source>Number of Rows &amp; Columns</source>
        <translation>行数 &amp; 列数</translation>
    </message>
    <message>
        <source>If you change number of rows and columns, please adjust the size of POS button as well.</source>
        <translation>行数と列数を変更した場合は、レジボタンのサイズも調整してください。</translation>
    </message>
    <message>
        <source>Product Button with Image Size</source>
        <translation>画像付き商品ボタンのサイズ</translation>
    </message>
    <message>
        <source>This setting will change the size of POS buttons on Point of Sale screen</source>
        <translation>この設定はレジ画面のレジボタンのサイズを変更します</translation>
    </message>
    <message>
        <source>Default Sales Mode</source>
        <translation>既定の販売モード</translation>
    </message>
    <message>
        <source>Sales Receipt Mode</source>
        <translation>販売レシートモード</translation>
    </message>
    <message>
        <source>Sales Invoice Mode</source>
        <translation>販売請求書モード</translation>
    </message>
    <message>
        <source>Receipt Title</source>
        <translation>レシートのタイトル</translation>
    </message>
    <message>
        <source>Invoice Title</source>
        <translation>請求書のタイトル</translation>
    </message>
    <message>
        <source>Quick Pay Settings</source>
        <translation>クイック支払設定</translation>
    </message>
    <message>
        <source>Configure Quick Pay Shortcuts...</source>
        <translation>クイック支払ショートカットの設定...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>ヘルプ...</translation>
    </message>
    <message>
        <source>Barcode Scanner</source>
        <translation>バーコードスキャナー</translation>
    </message>
    <message>
        <source>Scanner Prefix : Ctrl-B with hex or decimal value 02. It is also called STX character.
Scanner Suffix : Carriage Return, Enter, or Line Feed character at the end of code. Please consult scanner&apos;s manual to program this function.</source>
        <translation>スキャナーのプレフィックス : Ctrl-B（16 進数または 10 進数の値 02）。STX 文字とも呼ばれます。
スキャナーのサフィックス : コード末尾の復帰 (CR)、Enter、または改行 (LF) 文字。この機能の設定方法はスキャナーのマニュアルを参照してください。</translation>
    </message>
    <message>
        <source>More Help...</source>
        <translation>その他のヘルプ...</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>キャッシュドロワー</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>キャッシュドロワーはレシートプリンターに接続し、レシートプリンターのドライバーで設定できます。レシートプリンターのマニュアルとプリンタードライバーの設定を参照してください。 </translation>
    </message>
    <message>
        <source>Promotional Message</source>
        <translation>販促メッセージ</translation>
    </message>
    <message>
        <source>For multi-line message, please split the message into multiple lines .</source>
        <translation>複数行のメッセージは、メッセージを複数の行に分けてください。</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>販売請求書</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>販売レシート</translation>
    </message>
    <message>
        <source>Barcode Scanner Help</source>
        <translation>バーコードスキャナーのヘルプ</translation>
    </message>
    <message>
        <source>If you want to use barcode scanner, please configure following prefix and suffix on scanner. POS screen will catch all the codes sent by scanner. You can always set the input focus to scanner input field by pressing Ctrl+B on your key board.&lt;br&gt;&lt;b&gt;Scanner Prefix&lt;/b&gt; : Ctrl-B with hex or decimal value 02. It is also called STX character. This is necessary to focus the cursor in the scanner input field.&lt;br&gt;&lt;b&gt;Scanner Suffix&lt;/b&gt; : Please add Carriage Return, Enter key, or new line character at the end of code. The new line characters (CRLF) are coded as 0x0D (13 decimal) and 0x0A (10 decimal).After this configuration you can test the scanner with any editor. Please consult your scanner&apos;s manual to program this function. Each scanned code should appear on a separate line. Ctrl-B shortcut (pressing keyboard key B and Ctrl at the same time) will move the cursor to scanner input field if the focus is not set to input field. Prefix on the scanner will do the same job as well.</source>
        <translation>バーコードスキャナーを使用する場合は、スキャナーに次のプレフィックスとサフィックスを設定してください。レジ画面はスキャナーから送られたすべてのコードを取り込みます。キーボードで Ctrl+B を押すと、いつでもスキャナー入力欄に入力フォーカスを移せます。&lt;br&gt;&lt;b&gt;スキャナーのプレフィックス&lt;/b&gt; : Ctrl-B（16 進数または 10 進数の値 02）。STX 文字とも呼ばれます。カーソルをスキャナー入力欄に合わせるために必要です。&lt;br&gt;&lt;b&gt;スキャナーのサフィックス&lt;/b&gt; : コードの末尾に復帰 (CR)、Enter キー、または改行文字を追加してください。改行文字 (CRLF) は 0x0D（10 進数 13）と 0x0A（10 進数 10）としてコード化されます。この設定の後、任意のエディターでスキャナーをテストできます。この機能の設定方法はスキャナーのマニュアルを参照してください。スキャンした各コードは別々の行に表示される必要があります。フォーカスが入力欄にない場合、Ctrl-B ショートカット（キーボードの B キーと Ctrl を同時に押す）でカーソルがスキャナー入力欄に移動します。スキャナーのプレフィックスも同じ働きをします。</translation>
    </message>
    <message>
        <source>Quick Pay Help</source>
        <translation>クイック支払のヘルプ</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quick Pay Shortcuts&lt;/b&gt; are key combinations to enter the paid amount quickly without typing the actual amount. You can associate different amounts to nine available shortcuts. On pressing these key combinations, the respective amount will be entered in the paid box on POS screen, and transaction will be saved. This eliminates the need to actually type the paid amount, and it saves a lot of time on a busy day. You can configure these shortcuts by clicking on the left button. &lt;br&gt; &lt;br&gt;&lt;b&gt;Example&lt;/b&gt;&lt;br&gt;Consider Ctrl+1 key combination (pressing key 1 while ctrl key is already pressed) is assigned to an amount equal to 10. On POS screen after adding items to sale, the final step is to enter the paid amount and save the transaction. It involves some typing and pressing the buttons. If you press Ctrl+1, then 10 will be entered in the paid box and the transaction will be saved automatically. If the invoice mode is enabled, the invoice status (NOT PAID, PARTIALLY PAID, or PAID) will be updated accordingly. </source>
        <translation>&lt;b&gt;クイック支払ショートカット&lt;/b&gt;は、実際の金額を入力せずに支払額をすばやく入力するためのキーの組み合わせです。9 つのショートカットにそれぞれ異なる金額を割り当てられます。これらのキーの組み合わせを押すと、該当する金額がレジ画面の支払欄に入力され、取引が保存されます。支払額を実際に入力する必要がなくなり、忙しい日には大幅な時間の節約になります。左のボタンをクリックしてショートカットを設定できます。&lt;br&gt; &lt;br&gt;&lt;b&gt;例&lt;/b&gt;&lt;br&gt;Ctrl+1 キーの組み合わせ（Ctrl キーを押したまま 1 キーを押す）に金額 10 が割り当てられているとします。レジ画面で品目を取引に追加した後、最後のステップは支払額を入力して取引を保存することで、入力やボタン操作が必要です。Ctrl+1 を押すと、支払欄に 10 が入力され、取引が自動的に保存されます。請求書モードが有効な場合、請求書のステータス（未払い、一部支払済み、支払済み）もそれに応じて更新されます。 </translation>
    </message>
</context>
<context>
    <name>PrintingPage</name>
    <message>
        <source>Default POS and Report Printers</source>
        <translation>既定のレジプリンターとレポートプリンター</translation>
    </message>
    <message>
        <source>Report Printer</source>
        <translation>レポートプリンター</translation>
    </message>
    <message>
        <source>Point of Sale Main Printer        </source>
        <translation>レジのメインプリンター        </translation>
    </message>
    <message>
        <source>Secondary POS Printer</source>
        <translation>レジのサブプリンター</translation>
    </message>
    <message>
        <source>Auto print to secondary printer when printing to main POS printer</source>
        <translation>メインのレジプリンターに印刷するときにサブプリンターにも自動印刷</translation>
    </message>
    <message>
        <source>Point of Sale Secondary Printer</source>
        <translation>レジのサブプリンター</translation>
    </message>
    <message>
        <source>Point of Sale Printing</source>
        <translation>レジの印刷</translation>
    </message>
    <message>
        <source>Select appropriate printer according to the selected size from above settings. For example, if the ticket size is selected then the point sale printer should be a receipt printer. </source>
        <translation>上の設定で選択したサイズに応じて適切なプリンターを選択してください。たとえば、チケットサイズを選択した場合、レジプリンターはレシートプリンターである必要があります。 </translation>
    </message>
    <message>
        <source>Large Size Receipt (e.g. A4)</source>
        <translation>大きいサイズのレシート（例: A4）</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Size </source>
        <translation>小型レシート（チケット）サイズ </translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF に印刷</translation>
    </message>
</context>
<context>
    <name>ProductImagesPage</name>
    <message>
        <source>Product Images Folder</source>
        <translation>商品画像フォルダー</translation>
    </message>
    <message>
        <source>Please place all of your product images in one folder and select this folder by clicking on &apos;Select&apos; folder. If you would like to run Tillvane on other computers or devices, please copy this folder to other computers or devices and set the path to this folder.</source>
        <translation>すべての商品画像を 1 つのフォルダーに置き、「選択」をクリックしてこのフォルダーを選択してください。他のコンピューターやデバイスで Tillvane を実行する場合は、このフォルダーをそれらにコピーし、このフォルダーへのパスを設定してください。</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Set path to product images folder</source>
        <translation>商品画像フォルダーのパスを設定</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>商品画像</translation>
    </message>
    <message>
        <source>Please place all of the product images in this folder. Copy this folder to each computer or device running Tillvane Network, and set this field pointing to this folder on each computer or device.</source>
        <translation>すべての商品画像をこのフォルダーに置いてください。このフォルダーを Tillvane Network を実行している各コンピューターまたはデバイスにコピーし、各コンピューターまたはデバイスでこの欄がこのフォルダーを指すように設定してください。</translation>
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
        <translation>検索の表示/非表示</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>商品コード</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Product Items</source>
        <translation>商品品目</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>データテーブルの並べ替えを有効にする</translation>
    </message>
    <message>
        <source>Stock / Inventory</source>
        <translation>在庫</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>画像を表示</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>新規追加...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>編集...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON TABLE ROW TO SELECT THE PRODUCT</source>
        <translation>テーブルの行をダブルクリックして商品を選択</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>商品名</translation>
    </message>
    <message>
        <source>Items Per Unit</source>
        <translation>単位あたりの入数</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>単位名</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>サブ単位名</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>単位を印刷</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>サービス品目</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 率</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>仕入先</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>在庫コード</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>ロット番号</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>仕入原価</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>%1 抜き販売価格</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>サブ数量</translation>
    </message>
    <message>
        <source>POS Button</source>
        <translation>レジボタン</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>割引</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>発注点</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>補充数量</translation>
    </message>
    <message>
        <source>&lt;b&gt;IMPORTANT:&lt;/b&gt; Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;br&gt;&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.</source>
        <translation>&lt;b&gt;重要:&lt;/b&gt; 画像フォルダーのパスが設定されていません。設定ダイアログを開いて画像フォルダーのパスを設定し、すべての商品画像をそのフォルダーに置いてください。&lt;br&gt;&lt;b&gt;ヒント:&lt;/b&gt; 任意の行をダブルクリックすると、商品データを開いたり編集したりできます。&lt;/b&gt;&lt;br&gt; インポートユーティリティを使うと、新しい商品をインポートしたり既存の商品を更新したりできます。CSV ファイルで商品情報を更新し、インポートボタンをクリックしてください。すべての商品と在庫が新しい情報で更新されます。この CSV ファイルは Excel などの任意のプログラムで開いて編集できます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.&lt;br&gt;&lt;b&gt;STOCK EDITING&lt;/b&gt; After selecting the product on products tab, corresponding stock or inventory for the selected product will appear on the second tab. Add, Edit, and Delete buttons will function according to the selected tab.&lt;br&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;br&gt;&lt;b&gt;ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same pressing search button.</source>
        <translation>&lt;b&gt;ヒント:&lt;/b&gt; 任意の行をダブルクリックすると、商品データを開いたり編集したりできます。&lt;/b&gt;&lt;br&gt; インポートユーティリティを使うと、新しい商品をインポートしたり既存の商品を更新したりできます。CSV ファイルで商品情報を更新し、インポートボタンをクリックしてください。すべての商品と在庫が新しい情報で更新されます。この CSV ファイルは Excel などの任意のプログラムで開いて編集できます。&lt;br&gt;&lt;b&gt;在庫の編集&lt;/b&gt; 商品タブで商品を選択すると、選択した商品に対応する在庫が 2 番目のタブに表示されます。追加、編集、削除の各ボタンは選択中のタブに応じて機能します。&lt;br&gt;&lt;b&gt;列の表示/非表示&lt;/b&gt; テーブル領域の任意の場所を右クリックすると、コンテキストメニューが表示されます。このメニューで列の表示/非表示を簡単に切り替えて、見やすくできます&lt;br&gt;&lt;b&gt;Enter キーのショートカット&lt;/b&gt; 検索欄で Enter キーを押すと、検索ボタンを押したのと同じになります。</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>商品管理</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>画像フォルダーに画像が見つかりません: </translation>
    </message>
    <message>
        <source>SELECT PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>商品タブで商品を選択し、在庫タブをクリックして在庫を編集してください。</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>SELECT A PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>商品タブで商品を選択し、在庫タブをクリックして在庫を編集してください。</translation>
    </message>
    <message>
        <source>SELECT THE STOCK FROM INVENTORY TAB TO EDIT</source>
        <translation>編集する在庫を在庫タブで選択してください</translation>
    </message>
    <message>
        <source>PLEASE SELECT PRODUCTS TO DELETE</source>
        <translation>削除する商品を選択してください</translation>
    </message>
    <message>
        <source>Delete Product</source>
        <translation>商品の削除</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected products?</source>
        <translation>選択した [%1] 件の商品を本当に削除しますか？</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because inventory exists against this product. Please delete stock first from inventory tab and then delete product.</source>
        <translation>この商品には在庫があるため、コード [%1] の商品を削除できません。先に在庫タブから在庫を削除してから商品を削除してください。</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because purchase order exists against this product. Please delete purchase order for this product and then delete product.</source>
        <translation>この商品の発注書が存在するため、コード [%1] の商品を削除できません。先にこの商品の発注書を削除してから商品を削除してください。</translation>
    </message>
    <message>
        <source>Can not delete this product due to some system error.</source>
        <translation>システムエラーのため、この商品を削除できません。</translation>
    </message>
    <message>
        <source>PLEASE SELECT STOCK TO DELETE</source>
        <translation>削除する在庫を選択してください</translation>
    </message>
    <message>
        <source>Delete Inventory</source>
        <translation>在庫の削除</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected stocks?</source>
        <translation>選択した [%1] 件の在庫を本当に削除しますか？</translation>
    </message>
    <message>
        <source>%1 of the selected stocks could not be deleted.</source>
        <translation>選択した在庫のうち %1 件を削除できませんでした。</translation>
    </message>
    <message>
        <source>PRODUCTS REPORT</source>
        <translation>商品レポート</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
</context>
<context>
    <name>PurchaseItemsModel</name>
    <message>
        <source>EXPIRY DATE</source>
        <translation>有効期限</translation>
    </message>
</context>
<context>
    <name>PurchaseManagement</name>
    <message>
        <source>Manage Purchase</source>
        <translation>仕入の管理</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>仕入管理</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>検索の表示/非表示</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>仕入先名</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>発注ステータス</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>支払ステータス</translation>
    </message>
    <message>
        <source>Delivery Date   </source>
        <translation>納品日   </translation>
    </message>
    <message>
        <source>Sent Date   </source>
        <translation>送付日   </translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>発注書</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>データテーブルの並べ替えを有効にする</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>新規追加...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>編集...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>送付日</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>納品日</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>仕入先</translation>
    </message>
    <message>
        <source>Last Modified Time</source>
        <translation>最終更新日時</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>小計</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>支払額</translation>
    </message>
    <message>
        <source>Delete Purchase Orders</source>
        <translation>発注書の削除</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected purchase order(s)?</source>
        <translation>選択した %1 件の発注書を本当に削除しますか？</translation>
    </message>
    <message>
        <source>These purchase orders could not be deleted and are kept as they were: %1</source>
        <translation>次の発注書は削除できず、そのまま残されています: %1</translation>
    </message>
    <message>
        <source>PURCHASE ORDERS REPORT</source>
        <translation>発注書レポート</translation>
    </message>
</context>
<context>
    <name>PurchaseOrderOutput</name>
    <message>
        <source>Generating PDF file...</source>
        <translation>PDF ファイルを作成しています...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>メールクライアントを起動しています...</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>メール</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source> language settings file not found. Please contact support and install desired language settings.</source>
        <translation> 言語設定ファイルが見つかりません。サポートに連絡して、必要な言語設定をインストールしてください。</translation>
    </message>
    <message>
        <source>Tillvane Network is already running for this user. Only one copy runs at a time: please switch to its window.</source>
        <translation>Tillvane Network はこのユーザーで既に実行中です。同時に実行できるのは 1 つだけです。そのウィンドウに切り替えてください。</translation>
    </message>
    <message>
        <source>The file %1 could not be created: %2</source>
        <translation>ファイル %1 を作成できませんでした: %2</translation>
    </message>
    <message>
        <source>The inventory could not be read, so no file was written: %1</source>
        <translation>在庫を読み込めなかったため、ファイルは書き込まれませんでした: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely: %2</source>
        <translation>ファイル %1 を完全に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>データをファイル %1 に正常にエクスポートしました</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>在庫のエクスポート</translation>
    </message>
    <message>
        <source>Complete inventory and products data will be exported to a text file with CSV extension. Data will be delimited either by comma, semicolon, or tab depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. After making changes in the file you can update the inventory again using this file by importing from import inventory tool.</source>
        <translation>在庫と製品の全データが拡張子 CSV のテキストファイルにエクスポートされます。設定ダイアログでの選択に応じて、データはカンマ、セミコロン、またはタブで区切られます。エクスポート後、このファイルを Excel やお好みの他のプログラムで開いて、表示、印刷などに利用できます。ファイルを変更した後、在庫インポートツールでこのファイルをインポートして在庫を再び更新できます。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>インポートテンプレート</translation>
    </message>
    <message>
        <source>Import template generated successfully and saved to file %1</source>
        <translation>インポートテンプレートを作成し、ファイル %1 に保存しました</translation>
    </message>
    <message>
        <source>Sample Import File</source>
        <translation>サンプルインポートファイル</translation>
    </message>
    <message>
        <source>Sample Import file generated successfully and saved to file %1</source>
        <translation>サンプルインポートファイルを作成し、ファイル %1 に保存しました</translation>
    </message>
    <message>
        <source>File overwrite</source>
        <translation>ファイルの上書き</translation>
    </message>
    <message>
        <source>File already exists. Do you want to overwrite this?</source>
        <translation>ファイルは既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>インポート/更新</translation>
    </message>
    <message>
        <source>Import/Update operation completed, and %1 records processed.</source>
        <translation>インポート/更新が完了し、%1 件のレコードを処理しました。</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. The import log %2 could not be written, so the lines in error are not listed.</source>
        <translation>%1 件のレコードを処理しました。処理中にエラーが発生しました。インポートログ %2 を書き込めなかったため、エラーの行は一覧にありません。</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. Errors have been logged in a log file, so please review the import log file %2.<byte value="xd"/>
<byte value="xd"/>
Do you want to open the log file now?</source>
        <translation>%1 件のレコードを処理しました。処理中にエラーが発生し、ログファイルに記録されました。インポートログファイル %2 を確認してください。<byte value="xd"/>
<byte value="xd"/>
今すぐログファイルを開きますか?</translation>
    </message>
    <message>
        <source>The file could not be read to its end: %1</source>
        <translation>ファイルを最後まで読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>QuickpayShorcuts</name>
    <message>
        <source>Quick Pay Settings</source>
        <translation>クイック支払設定</translation>
    </message>
    <message>
        <source>Quick Pay Settings for Point of Sale</source>
        <translation>レジのクイック支払設定</translation>
    </message>
    <message>
        <source>Shortcut key combination</source>
        <translation>ショートカットキーの組み合わせ</translation>
    </message>
    <message>
        <source>Paid Amount in Rs</source>
        <translation>支払額（ルピー）</translation>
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
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Paid Amount in </source>
        <translation>支払額（通貨）: </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Amount is not valid.</source>
        <translation>金額が無効です。</translation>
    </message>
    <message>
        <source>Shortcuts saved successfully.</source>
        <translation>ショートカットを保存しました。</translation>
    </message>
</context>
<context>
    <name>ReceiptPrinterPage</name>
    <message>
        <source>Small Receipt Logo</source>
        <translation>小型レシートのロゴ</translation>
    </message>
    <message>
        <source>Print  logo on small receipt         </source>
        <translation>小型レシートにロゴを印刷         </translation>
    </message>
    <message>
        <source>Logo size on small receipt</source>
        <translation>小型レシートのロゴのサイズ</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Printer Page Settings</source>
        <translation>小型レシート（チケット）プリンターのページ設定</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>印刷方向</translation>
    </message>
    <message>
        <source>Paper Width [mm]</source>
        <translation>用紙の幅 [mm]</translation>
    </message>
    <message>
        <source>Paper Height [mm]</source>
        <translation>用紙の高さ [mm]</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Margin Left [mm]</source>
        <translation>左余白 [mm]</translation>
    </message>
    <message>
        <source>Margin Right [mm]</source>
        <translation>右余白 [mm]</translation>
    </message>
    <message>
        <source>Margin Top [mm]</source>
        <translation>上余白 [mm]</translation>
    </message>
    <message>
        <source>Margin Bottom [mm]</source>
        <translation>下余白 [mm]</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>キャッシュドロワー</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>キャッシュドロワーはレシートプリンターに接続し、レシートプリンターのドライバーで設定できます。レシートプリンターのマニュアルとプリンタードライバーの設定を参照してください。 </translation>
    </message>
    <message>
        <source>Upside Down Direction</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Upside Up Direction</source>
        <translation>正方向</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>PDF Print</source>
        <translation>PDF 印刷</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>ファイル [%1] は既に開かれているか、ロックされています。この PDF ファイルを閉じてから再度印刷してください。</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF に印刷</translation>
    </message>
    <message>
        <source>Please change Report printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>設定ダイアログでレポートプリンターの設定を変更してください。現在は PDF ファイルに印刷するよう設定されています。</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>設定ダイアログでレジプリンターの設定を変更してください。現在は PDF ファイルに印刷するよう設定されています。</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>サブプリンターで PDF に印刷</translation>
    </message>
    <message>
        <source>Please change Secondary Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>設定ダイアログでレジのサブプリンターの設定を変更してください。現在は PDF ファイルに印刷するよう設定されています。</translation>
    </message>
    <message>
        <source>&amp;Close...</source>
        <translation>閉じる(&amp;C)...</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>The start date %1 is after the end date %2. Please choose the dates again.</source>
        <translation>開始日 %1 が終了日 %2 より後です。日付を選び直してください。</translation>
    </message>
    <message>
        <source>Financial Report</source>
        <translation>財務レポート</translation>
    </message>
    <message>
        <source>Expense Report</source>
        <translation>経費レポート</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>在庫数量・金額レポート</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (CURRENT DAY)</source>
        <translation>財務レポート (当日)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST DAY)</source>
        <translation>財務レポート (前日)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 7 DAYS)</source>
        <translation>財務レポート (過去 7 日間)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 30 DAYS)</source>
        <translation>財務レポート (過去 30 日間)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT</source>
        <translation>財務レポート</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (CURRENT DAY)</source>
        <translation>経費レポート (当日)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST DAY)</source>
        <translation>経費レポート (前日)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 7 DAYS)</source>
        <translation>経費レポート (過去 7 日間)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 30 DAYS)</source>
        <translation>経費レポート (過去 30 日間)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT</source>
        <translation>経費レポート</translation>
    </message>
</context>
<context>
    <name>ReportParameterDialog</name>
    <message>
        <source>Report Parameter</source>
        <translation>レポートのパラメーター</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>End Date  </source>
        <translation>終了日  </translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>PDF Print</source>
        <translation>PDF 印刷</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>ファイル [%1] は既に開かれているか、ロックされています。この PDF ファイルを閉じてから再度印刷してください。</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF に印刷</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>設定ダイアログでレポートプリンターの設定を変更してください。現在は PDF ファイルに印刷するよう設定されています。</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>印刷のため %2 行中 %1 行目を処理しています...</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no PDF file was written. Please try again.</source>
        <translation>データベースサーバーからすべての行を読み取れなかったため、PDF ファイルは書き込まれませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so the report was not printed. Please try again.</source>
        <translation>データベースサーバーからすべての行を読み取れなかったため、レポートは印刷されませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Not printed, wider than the page: %1</source>
        <translation>印刷されませんでした。ページより幅が広いです：%1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>This list prints on about %1 pages (%2 rows). Print all of them?</source>
        <translation>この一覧は約 %1 ページ（%2 行）に印刷されます。すべて印刷しますか？</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Report Viewer</source>
        <translation>レポートビューアー</translation>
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
        <translation>開始日 :</translation>
    </message>
    <message>
        <source>END DATE :</source>
        <translation>終了日 :</translation>
    </message>
    <message>
        <source>Hide or Show Summary</source>
        <translation>集計の表示/非表示</translation>
    </message>
    <message>
        <source>Total Sales</source>
        <translation>売上合計</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>仕入原価</translation>
    </message>
    <message>
        <source>Purchased cost for sold items</source>
        <translation>販売品目の仕入原価</translation>
    </message>
    <message>
        <source>Net Sales</source>
        <translation>純売上</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>割引合計</translation>
    </message>
    <message>
        <source>Total Sales Tax</source>
        <translation>消費税合計</translation>
    </message>
    <message>
        <source>Items Sold</source>
        <translation>販売品目</translation>
    </message>
    <message>
        <source>Items Returned</source>
        <translation>返品品目</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>経費合計</translation>
    </message>
    <message>
        <source>View results grouped by</source>
        <translation>結果のグループ化</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Check this box to view returned items</source>
        <translation>返品された品目を表示するにはチェックを入れてください</translation>
    </message>
    <message>
        <source>View expenses grouped by</source>
        <translation>経費のグループ化</translation>
    </message>
    <message>
        <source>Individual expenses</source>
        <translation>個別の経費</translation>
    </message>
    <message>
        <source>Filter results by vendor</source>
        <translation>仕入先で結果を絞り込み</translation>
    </message>
    <message>
        <source>Stock Count</source>
        <translation>在庫数量</translation>
    </message>
    <message>
        <source>Total Purchase Value</source>
        <translation>仕入総額</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>データテーブルの並べ替えを有効にする</translation>
    </message>
    <message>
        <source>Add To Purchase Order</source>
        <translation>発注書に追加</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>%1 合計</translation>
    </message>
    <message>
        <source>START DATE : </source>
        <translation>開始日 : </translation>
    </message>
    <message>
        <source>END DATE : </source>
        <translation>終了日 : </translation>
    </message>
    <message>
        <source>Filter by Category</source>
        <translation>カテゴリで絞り込み</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>列の表示/非表示</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;列の表示/非表示&lt;/b&gt; テーブル領域の任意の場所を右クリックすると、コンテキストメニューが表示されます。このメニューで列の表示/非表示を簡単に切り替えて、見やすくできます&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>表示するすべての列名にチェックを入れてください</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>列の表示/非表示</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY DATE</source>
        <translation>日付別の結果</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CUSTOMER</source>
        <translation>顧客別の結果</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY PRODUCT</source>
        <translation>商品別の結果</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY USER</source>
        <translation>ユーザー別の結果</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CATEGORY</source>
        <translation>カテゴリ別の結果</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>印刷のため %2 行中 %1 行目を処理しています...</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF に印刷</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>設定ダイアログでレポートプリンターの設定を変更してください。現在は PDF ファイルに印刷するよう設定されています。</translation>
    </message>
    <message>
        <source>Printing document, please wait...</source>
        <translation>文書を印刷しています。お待ちください...</translation>
    </message>
    <message>
        <source>Generating PDF document, please wait...</source>
        <translation>PDF 文書を作成しています。お待ちください...</translation>
    </message>
    <message>
        <source>Purchase Items</source>
        <translation>仕入品目</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Total Expenses : </source>
        <translation>経費合計 : </translation>
    </message>
    <message>
        <source>Total Sales : </source>
        <translation>売上合計 : </translation>
    </message>
    <message>
        <source>Total Purchase Cost (for sold items) : </source>
        <translation>仕入原価合計（販売済み商品） : </translation>
    </message>
    <message>
        <source>Net Sales (for sold items) : </source>
        <translation>純売上（販売済み商品） : </translation>
    </message>
    <message>
        <source>[Net Sales = Sales - Purchase Cost for Sold Items] </source>
        <translation>[純売上 = 売上 - 販売済み商品の仕入原価] </translation>
    </message>
    <message>
        <source>Total Discount : </source>
        <translation>値引き合計 : </translation>
    </message>
    <message>
        <source>Total Items Sold : </source>
        <translation>販売数合計 : </translation>
    </message>
    <message>
        <source>Total Items Returned : </source>
        <translation>返品数合計 : </translation>
    </message>
    <message>
        <source>Total %1 : </source>
        <translation>%1合計 : </translation>
    </message>
    <message>
        <source>STOCK COUNT</source>
        <translation>在庫数</translation>
    </message>
    <message>
        <source>STOCK VALUE</source>
        <translation>在庫金額</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>START DATE</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>END DATE</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>CUSTOMER</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>SALES</source>
        <translation>売上</translation>
    </message>
    <message>
        <source>ITEMS SOLD</source>
        <translation>販売数</translation>
    </message>
    <message>
        <source>SUB ITEMS SOLD</source>
        <translation>販売サブ品目数</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>割引</translation>
    </message>
    <message>
        <source>PURCHASE COST</source>
        <translation>仕入原価</translation>
    </message>
    <message>
        <source>RETURNS</source>
        <translation>返品額</translation>
    </message>
    <message>
        <source>ITEMS RETURNED</source>
        <translation>返品数</translation>
    </message>
    <message>
        <source>SUB ITEMS RETURNED</source>
        <translation>返品サブ品目数</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>TOTAL EXPENSES</source>
        <translation>経費合計</translation>
    </message>
    <message>
        <source>STOCK CODE</source>
        <translation>在庫コード</translation>
    </message>
    <message>
        <source>QUANTITY</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>VENDOR</source>
        <translation>仕入先</translation>
    </message>
    <message>
        <source>BATCH</source>
        <translation>ロット</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>SALE VALUE</source>
        <translation>販売価額</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>PURCHASE PRICE</source>
        <translation>仕入価格</translation>
    </message>
    <message>
        <source>EXPIRY</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>PRODUCT ID</source>
        <translation>商品 ID</translation>
    </message>
    <message>
        <source>The report could not be read from the database server, so it is not shown. Please try again.</source>
        <translation>データベースサーバーからレポートを読み取れなかったため、表示されません。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>ReportsManagement</name>
    <message>
        <source>Financial Reports</source>
        <translation>財務レポート</translation>
    </message>
    <message>
        <source>Financial Report for Current Day</source>
        <translation>本日の財務レポート</translation>
    </message>
    <message>
        <source>Financial Report for Last Day</source>
        <translation>前日の財務レポート</translation>
    </message>
    <message>
        <source>Financial Report for Last 7 Days</source>
        <translation>過去 7 日間の財務レポート</translation>
    </message>
    <message>
        <source>Financial Report for Last 30 Days</source>
        <translation>過去 30 日間の財務レポート</translation>
    </message>
    <message>
        <source>Financial Report for Specific Date Range</source>
        <translation>指定期間の財務レポート</translation>
    </message>
    <message>
        <source>View Financial Report</source>
        <translation>財務レポートを表示</translation>
    </message>
    <message>
        <source>Expense Reports</source>
        <translation>経費レポート</translation>
    </message>
    <message>
        <source>Expense Report for Current Day</source>
        <translation>本日の経費レポート</translation>
    </message>
    <message>
        <source>Expense Report for Last Day</source>
        <translation>前日の経費レポート</translation>
    </message>
    <message>
        <source>Expense Report for Last 7 Days</source>
        <translation>過去 7 日間の経費レポート</translation>
    </message>
    <message>
        <source>Expense Report for Last 30 Days</source>
        <translation>過去 30 日間の経費レポート</translation>
    </message>
    <message>
        <source>Expense Report for Specific Date Range</source>
        <translation>指定期間の経費レポート</translation>
    </message>
    <message>
        <source>View Expense Report</source>
        <translation>経費レポートを表示</translation>
    </message>
    <message>
        <source>Inventory Reports</source>
        <translation>在庫レポート</translation>
    </message>
    <message>
        <source>Products Low in Stock</source>
        <translation>在庫が少ない商品</translation>
    </message>
    <message>
        <source>Stock Expiring in Specific Number of Days</source>
        <translation>指定日数以内に期限切れになる在庫</translation>
    </message>
    <message>
        <source>Stock Expiring in Next Six Months</source>
        <translation>今後 6 か月以内に期限切れになる在庫</translation>
    </message>
    <message>
        <source>Out of Stock Products</source>
        <translation>在庫切れ商品</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>在庫数量・金額レポート</translation>
    </message>
    <message>
        <source>View Inventory Report</source>
        <translation>在庫レポートを表示</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>売上レポート</translation>
    </message>
    <message>
        <source>Total sales shown in this report are rounded off numbers according to significant numbers set after decimal point on the Settings dialog. For example if numbers after decimal point are set to 0, then numbers will be rounded off as following</source>
        <translation>このレポートの売上合計は、設定ダイアログで設定した小数点以下の桁数に従って端数処理された数値です。たとえば小数点以下の桁数が 0 に設定されている場合、数値は次のように端数処理されます</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>在庫少の値は 5 のような整数でなければなりません。</translation>
    </message>
    <message>
        <source>The number of days must be a whole number, such as 30.</source>
        <translation>日数は 30 のような整数でなければなりません。</translation>
    </message>
    <message>
        <source>STOCK LEVEL LESS THAN (%1)</source>
        <translation>在庫数 (%1) 未満</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN (%1) DAYS</source>
        <translation>(%1) 日以内に期限切れの品目</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN SIX MONTHS</source>
        <translation>6 か月以内に期限切れの品目</translation>
    </message>
    <message>
        <source>OUT OF STOCK ITEMS</source>
        <translation>在庫切れの品目</translation>
    </message>
</context>
<context>
    <name>SaleDocument</name>
    <message>
        <source>Returned: %1</source>
        <translation>返品: %1</translation>
    </message>
</context>
<context>
    <name>SaleEntry</name>
    <message>
        <source>%1 and %2 sub items</source>
        <translation>%1 と %2 サブ単位</translation>
    </message>
    <message>
        <source>the line of %1 x %2 (stock %3) on sale %4</source>
        <translation>販売 %4 の %1 x %2（在庫 %3）の行</translation>
    </message>
    <message>
        <source>the returned line of %1 x %2 (stock %3) on sale %4</source>
        <translation>販売 %4 の %1 x %2（在庫 %3）の返品行</translation>
    </message>
    <message>
        <source>the opening of a new sale</source>
        <translation>新しい販売の開始</translation>
    </message>
</context>
<context>
    <name>SaleRecords</name>
    <message>
        <source>the deletion of sale %1</source>
        <translation>販売 %1 の削除</translation>
    </message>
</context>
<context>
    <name>SaleSession</name>
    <message>
        <source>the deletion of a line from sale %1</source>
        <translation>販売 %1 からの行の削除</translation>
    </message>
    <message>
        <source>the payment of sale %1</source>
        <translation>販売 %1 の支払い</translation>
    </message>
</context>
<context>
    <name>SaleTemplateValues</name>
    <message>
        <source>Notes: 
</source>
        <translation>メモ: 
</translation>
    </message>
    <message>
        <source>Line </source>
        <translation>行 </translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>顧客:</translation>
    </message>
    <message>
        <source>YOUR TOTAL SAVINGS: %1 %2</source>
        <translation>お得額合計: %1 %2</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>レシート番号</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>請求書番号</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>支払期日</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>送付日</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>配送方法</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>配送先</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>番号</translation>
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
        <translation>単価</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>割引</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>行合計</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>小計</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>支払額</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>請求額</translation>
    </message>
    <message>
        <source>Payment Method</source>
        <translation>支払方法</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
</context>
<context>
    <name>SalesDetailsSqlTableModel</name>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>SalesManagement</name>
    <message>
        <source>Sales Management</source>
        <translation>売上管理</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>売上管理</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>検索の表示/非表示</translation>
    </message>
    <message>
        <source>Receipt or Invoice Number</source>
        <translation>レシートまたは請求書番号</translation>
    </message>
    <message>
        <source>Transaction Date   </source>
        <translation>取引日   </translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>顧客名</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>支払期日</translation>
    </message>
    <message>
        <source>Select Sale Type</source>
        <translation>販売の種類を選択</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>支払ステータス</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>売上</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>データテーブルの並べ替えを有効にする</translation>
    </message>
    <message>
        <source>Sales Details</source>
        <translation>販売明細</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Open in POS</source>
        <translation>レジで開く</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>SELECT ANY TABLE ROW BY SINGLE CLICK AND THEN PRESS SELECT BUTTON</source>
        <translation>テーブルの行をクリックして選択し、選択ボタンを押してください</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>未払い</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>一部支払済み</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>支払済み</translation>
    </message>
    <message>
        <source>SALES RECEIPTS</source>
        <translation>販売レシート</translation>
    </message>
    <message>
        <source>SALES INVOICES</source>
        <translation>販売請求書</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Sales Person</source>
        <translation>販売担当者</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>支払額</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>請求額</translation>
    </message>
    <message>
        <source>Sale Type</source>
        <translation>販売の種類</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>送付日</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>顧客 ID</translation>
    </message>
    <message>
        <source>Ship to Customer Address?</source>
        <translation>顧客の住所に配送しますか？</translation>
    </message>
    <message>
        <source>Shipping Name</source>
        <translation>配送先名</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>配送先住所</translation>
    </message>
    <message>
        <source>Shipping Contact</source>
        <translation>配送先連絡先</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>配送方法</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>割引合計</translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation>支払の種類</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>参照番号</translation>
    </message>
    <message>
        <source>Store ID</source>
        <translation>店舗 ID</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>端末 ID</translation>
    </message>
    <message>
        <source>Item Index</source>
        <translation>品目番号</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>商品名</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>仕入価格</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>販売価格</translation>
    </message>
    <message>
        <source>Sub Items</source>
        <translation>サブ品目</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>割引</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>行合計</translation>
    </message>
    <message>
        <source>Line Purchase Cost</source>
        <translation>行の仕入原価</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>行 %1</translation>
    </message>
    <message>
        <source>Stock Code / Barcode</source>
        <translation>在庫コード / バーコード</translation>
    </message>
    <message>
        <source>Items per Unit</source>
        <translation>単位あたりの入数</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>単位名</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>サブ単位名</translation>
    </message>
    <message>
        <source>Print Unit?</source>
        <translation>単位を印刷しますか？</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>税率</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>返品済み</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>販売明細</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please click on &apos;Sales Details&apos; tab to view details of this sale. All individual items are listed on this tab. You can double click on the row to go directly to details page as well.&lt;/p&gt; &lt;p&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same as pressing Search button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;この取引の明細を表示するには「販売明細」タブをクリックしてください。このタブには個々の品目がすべて一覧表示されます。行をダブルクリックして明細ページに直接移動することもできます。&lt;/p&gt; &lt;p&gt;&lt;b&gt;列の表示/非表示&lt;/b&gt; テーブル領域の任意の場所を右クリックすると、コンテキストメニューが表示されます。このメニューで列の表示/非表示を簡単に切り替えて、見やすくできます&lt;/p&gt;&lt;p&gt;&lt;b&gt;ヒント: Enter キーのショートカット&lt;/b&gt; 検索欄で Enter キーを押すと、検索ボタンを押したのと同じになります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Delete Sale</source>
        <translation>取引の削除</translation>
    </message>
    <message>
        <source>Please select row from sales table, and then press delete.</source>
        <translation>販売テーブルから行を選択し、削除を押してください。</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected sales and associated details?</source>
        <translation>選択した [%1] 件の取引と関連する明細を本当に削除しますか？</translation>
    </message>
    <message>
        <source>These sales could not be deleted and were kept whole: %1</source>
        <translation>次の取引は削除できず、そのまま残されています: %1</translation>
    </message>
    <message>
        <source>Open Sale</source>
        <translation>取引を開く</translation>
    </message>
    <message>
        <source>Now row is selected. Please select a row first.</source>
        <translation>行が選択されていません。まず行を選択してください。</translation>
    </message>
    <message>
        <source>SALES REPORT</source>
        <translation>売上レポート</translation>
    </message>
    <message>
        <source>Whether these sales were deleted is not known yet: %1</source>
        <translation>これらの販売が削除されたかどうかはまだ分かりません: %1</translation>
    </message>
</context>
<context>
    <name>SalesSqlTableModel</name>
    <message>
        <source>INVOICE</source>
        <translation>請求書</translation>
    </message>
    <message>
        <source>RECEIPT</source>
        <translation>レシート</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>未払い</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>一部支払済み</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>支払済み</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>未処理</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>NOT SELECTED</source>
        <translation>未選択</translation>
    </message>
</context>
<context>
    <name>SecurityPage</name>
    <message>
        <source>User Roles and Permissions</source>
        <translation>ユーザーロールと権限</translation>
    </message>
    <message>
        <source>Manage User Roles and Permissions...</source>
        <translation>ユーザーロールと権限の管理...</translation>
    </message>
</context>
<context>
    <name>SecurityQuestions</name>
    <message>
        <source>Security Questions</source>
        <translation>秘密の質問</translation>
    </message>
    <message>
        <source>Security Questions for User Name:</source>
        <translation>ユーザー名の秘密の質問:</translation>
    </message>
    <message>
        <source>Q1. What was the name of your primary school?</source>
        <translation>Q1. 卒業した小学校の名前は何ですか？</translation>
    </message>
    <message>
        <source>Q2. In what city or town does your sister or brother live?</source>
        <translation>Q2. 兄弟姉妹が住んでいる市町村はどこですか？</translation>
    </message>
    <message>
        <source>Q3. What was the name of your favorite teacher?</source>
        <translation>Q3. 好きだった先生の名前は何ですか？</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Please answer all questions.</source>
        <translation>すべての質問に答えてください。</translation>
    </message>
    <message>
        <source>Error occurred while saving security answers. Please try again.</source>
        <translation>秘密の質問の答えを保存中にエラーが発生しました。再試行してください。</translation>
    </message>
    <message>
        <source>Security answers have been updated successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>秘密の質問の答えを更新しました。パスワードを忘れた場合、これらの質問に答えるよう求められます。答えを安全な場所に書き留めておいてください。</translation>
    </message>
    <message>
        <source>Security answers have been added successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>秘密の質問の答えを追加しました。パスワードを忘れた場合、これらの質問に答えるよう求められます。答えを安全な場所に書き留めておいてください。</translation>
    </message>
    <message>
        <source>Verified successfully. Now you will be logged into the system, and from Users dialog you can reset you password.</source>
        <translation>確認に成功しました。システムにログインします。ユーザーダイアログでパスワードをリセットできます。</translation>
    </message>
    <message>
        <source>Not verified successfully. Please try again.</source>
        <translation>確認できませんでした。再試行してください。</translation>
    </message>
    <message>
        <source>Too many wrong answers. Please try again in %1 s.</source>
        <translation>誤った回答が多すぎます。%1 秒後にもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>Selector</name>
    <message>
        <source>Selector</source>
        <translation>セレクター</translation>
    </message>
    <message>
        <source>Please uncheck all the columns which you do not want to print</source>
        <translation>印刷しないすべての列のチェックを外してください</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ServerLoginPrompt</name>
    <message>
        <source>Database Server Login</source>
        <translation>データベースサーバーへのログイン</translation>
    </message>
    <message>
        <source>Changing the databases needs a login to the database server.</source>
        <translation>データベースを変更するには、データベースサーバーへのログインが必要です。</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>The database server refused this login.</source>
        <translation>データベースサーバーがこのログインを拒否しました。</translation>
    </message>
    <message>
        <source>The database server at %1, port %2 can not be reached. Please make sure it is running and the connection settings name it.</source>
        <translation>データベースサーバー %1、ポート %2 に接続できません。動作していて、接続設定がそれを指していることを確認してください。</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database.</source>
        <translation>このデータベースサーバーのログインは在庫データベースに書き込めません。</translation>
    </message>
    <message>
        <source>This login to the database server may not write the shop&apos;s inventory database. With none chosen on this computer, it must be able to write each inventory database this computer&apos;s saved login reaches.</source>
        <translation>このデータベースサーバーのログインでは、店舗の在庫データベースに書き込めません。このコンピューターで何も選択されていない場合は、このコンピューターの保存済みログインが到達するすべての在庫データベースに書き込める必要があります。</translation>
    </message>
</context>
<context>
    <name>ServerSettingsDialog</name>
    <message>
        <source>Server Settings</source>
        <translation>サーバー設定</translation>
    </message>
    <message>
        <source>MySQL Database Server Connection</source>
        <translation>MySQL データベースサーバー接続</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>接続名</translation>
    </message>
    <message>
        <source>Connection Name. E.g. Local Server</source>
        <translation>接続名。例: ローカルサーバー</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>サーバーアドレス</translation>
    </message>
    <message>
        <source>Enter IP or server name</source>
        <translation>IP またはサーバー名を入力</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>サーバーポート</translation>
    </message>
    <message>
        <source>MySQL port e.g. 3306</source>
        <translation>MySQL ポート（例: 3306）</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Enter MySQL database user name</source>
        <translation>MySQL データベースのユーザー名を入力</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Enter MySQL database user password</source>
        <translation>MySQL データベースのユーザーパスワードを入力</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tillvane Network keeps its data on a &lt;b&gt;MySQL database server&lt;/b&gt;. The server must be installed and running, either on this computer or on another computer of your network or hosted elsewhere.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Address:&lt;/b&gt; the IP address or computer name of the server. Enter &lt;b&gt;localhost&lt;/b&gt; or &lt;b&gt;127.0.0.1&lt;/b&gt; when the server runs on this computer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Port:&lt;/b&gt; the port the server listens on; the default port is &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;User Name:&lt;/b&gt; a MySQL user; the default user is &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Password:&lt;/b&gt; the password chosen for this user when the server was installed.&lt;/p&gt;&lt;p&gt;Please press &lt;b&gt;Test&lt;/b&gt; to check the connection and then &lt;b&gt;Save&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;How to install a MySQL server: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL Installation Guide&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tillvane Network はデータを &lt;b&gt;MySQL データベースサーバー&lt;/b&gt;に保存します。サーバーは、このコンピューター、ネットワーク上の別のコンピューター、または他の場所でホストされ、インストールされて稼働している必要があります。&lt;/p&gt;&lt;p&gt;&lt;b&gt;サーバーアドレス:&lt;/b&gt; サーバーの IP アドレスまたはコンピューター名。サーバーがこのコンピューターで動作している場合は &lt;b&gt;localhost&lt;/b&gt; または &lt;b&gt;127.0.0.1&lt;/b&gt; を入力します。&lt;/p&gt;&lt;p&gt;&lt;b&gt;サーバーポート:&lt;/b&gt; サーバーが待ち受けるポート。既定のポートは &lt;b&gt;3306&lt;/b&gt; です。&lt;/p&gt;&lt;p&gt;&lt;b&gt;ユーザー名:&lt;/b&gt; MySQL ユーザー。既定のユーザーは &lt;b&gt;root&lt;/b&gt; です。&lt;/p&gt;&lt;p&gt;&lt;b&gt;パスワード:&lt;/b&gt; サーバーのインストール時にこのユーザーに設定したパスワード。&lt;/p&gt;&lt;p&gt;&lt;b&gt;テスト&lt;/b&gt;を押して接続を確認し、&lt;b&gt;保存&lt;/b&gt;を押してください。&lt;/p&gt;&lt;p&gt;MySQL サーバーのインストール方法: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL インストールガイド&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connecting to database...</source>
        <translation>データベースに接続しています...</translation>
    </message>
    <message>
        <source>Server Connection</source>
        <translation>サーバー接続</translation>
    </message>
    <message>
        <source>Connection to server SUCCEEDED!</source>
        <translation>サーバーへの接続に成功しました！</translation>
    </message>
    <message>
        <source>Connection to server FAILED!. Please check all parameters.</source>
        <translation>サーバーへの接続に失敗しました！すべてのパラメーターを確認してください。</translation>
    </message>
    <message>
        <source>Connection to server FAILED! with these settings, and they were not saved. Please check all parameters.</source>
        <translation>この設定ではサーバーへの接続に失敗しました！設定は保存されていません。すべてのパラメーターを確認してください。</translation>
    </message>
    <message>
        <source>Saving another login to the database server before anyone has logged in needs the saved login&apos;s password, or a login to the database server that may write the inventory database.</source>
        <translation>誰もログインしていないうちに別のデータベースサーバーのログインを保存するには、保存済みログインのパスワード、または在庫データベースに書き込めるデータベースサーバーのログインが必要です。</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>会社</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>通貨</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>税</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Small Receipt</source>
        <translation>小型レシート</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>レジ</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>カスタマーディスプレイ</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>商品画像</translation>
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
        <translation>お釣り: %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>日付 : %1</translation>
    </message>
    <message>
        <source>Receipt Nr. : %1</source>
        <translation>レシート番号 : %1</translation>
    </message>
    <message>
        <source>Customer : %1</source>
        <translation>顧客 : %1</translation>
    </message>
    <message>
        <source>Served By : %1</source>
        <translation>担当 : %1</translation>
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
        <translation>単価</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Sub Total: %1</source>
        <translation>小計: %1</translation>
    </message>
    <message>
        <source>Total %1: %2</source>
        <translation>%1 合計: %2</translation>
    </message>
    <message>
        <source>Grand Total: %1</source>
        <translation>総合計: %1</translation>
    </message>
    <message>
        <source>Paid: %1</source>
        <translation>支払額: %1</translation>
    </message>
    <message>
        <source>Amount Due: %1</source>
        <translation>請求額: %1</translation>
    </message>
    <message>
        <source>Total Discount: %1</source>
        <translation>割引合計: %1</translation>
    </message>
    <message>
        <source>Payment Method: %1</source>
        <translation>支払方法: %1</translation>
    </message>
</context>
<context>
    <name>StockMove</name>
    <message>
        <source>the move of %1 units from stock %2 to stock %3</source>
        <translation>在庫 %2 から在庫 %3 への %1 単位の移動</translation>
    </message>
    <message>
        <source>the move of %1 units from stock %2 into a new batch</source>
        <translation>在庫 %2 から新しいバッチへの %1 単位の移動</translation>
    </message>
</context>
<context>
    <name>StockReceiving</name>
    <message>
        <source>the receipt of %1 units of order item %2</source>
        <translation>注文品目 %2 の %1 単位の入荷</translation>
    </message>
</context>
<context>
    <name>StockWriter</name>
    <message>
        <source>the change of stock %1</source>
        <translation>在庫 %1 の変更</translation>
    </message>
</context>
<context>
    <name>TaxPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click here to disable or enable sales tax calculations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ここをクリックして消費税の計算を無効/有効にします&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable tax rates and tax calculations</source>
        <translation>税率と税計算を有効にする</translation>
    </message>
    <message>
        <source>If tax is disabled no tax information will be shown on receipts or purchase orders.</source>
        <translation>税を無効にすると、レシートや発注書に税情報は表示されません。</translation>
    </message>
    <message>
        <source>Sales Tax Name</source>
        <translation>消費税の名称</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set according to local sales tax conventions. This will displayed on receipts&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;地域の消費税の慣例に従って設定します。これはレシートに表示されます&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Example: VAT, GST, Tax</source>
        <translation>例: VAT、GST、消費税</translation>
    </message>
    <message>
        <source>Tax Rates</source>
        <translation>税率</translation>
    </message>
    <message>
        <source>Define multiple tax rates and assign to different product tax categories</source>
        <translation>複数の税率を定義し、商品の税区分ごとに割り当てる</translation>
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
        <translation>税率の小数点以下の桁数</translation>
    </message>
    <message>
        <source>Sales Tax Rounding Off</source>
        <translation>消費税の端数処理</translation>
    </message>
    <message>
        <source>Round Down        </source>
        <translation>切り捨て        </translation>
    </message>
    <message>
        <source>Round Up        </source>
        <translation>切り上げ        </translation>
    </message>
    <message>
        <source>Nearest Value        </source>
        <translation>四捨五入        </translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>これは何ですか？</translation>
    </message>
    <message>
        <source>Tax Settings</source>
        <translation>税の設定</translation>
    </message>
    <message>
        <source>Enter numeric value for tax decimal places from 2 to 6</source>
        <translation>税の小数点以下の桁数に 2 から 6 の数値を入力してください</translation>
    </message>
    <message>
        <source>Tax rate A is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>税率 A が無効です。小数点以下最大 %1 桁の数値を入力してください。例 17%250</translation>
    </message>
    <message>
        <source>Tax rate B is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>税率 B が無効です。小数点以下最大 %1 桁の数値を入力してください。例 17%250</translation>
    </message>
    <message>
        <source>Tax rate C is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>税率 C が無効です。小数点以下最大 %1 桁の数値を入力してください。例 17%250</translation>
    </message>
    <message>
        <source>Disable Tax?</source>
        <translation>税を無効にしますか？</translation>
    </message>
    <message>
        <source>Are you sure to disable the sales tax rate in the system? Sales tax rate will be set to 0 for all the products and stock in the system. No tax information will be shown on receipts, invoices and purchase orders.</source>
        <translation>システムで消費税率を無効にしてもよろしいですか？システム内のすべての商品と在庫の消費税率が 0 に設定されます。レシート、請求書、発注書に税情報は表示されなくなります。</translation>
    </message>
    <message>
        <source>The tax rates of the products could not be set to 0, so tax stays enabled.
%1</source>
        <translation>商品の税率を 0 に設定できなかったため、税は有効のままです。
%1</translation>
    </message>
    <message>
        <source>Sales Tax Rounding</source>
        <translation>消費税の端数処理</translation>
    </message>
    <message>
        <source>&lt;p&gt;In many cases sale tax rounding up is required by some states and local laws, then select the round up option. Following example will illustrate the difference.&lt;/p&gt;&lt;p&gt;Consider the tax rate for a product is set to 7.25%, and the price of the product without tax is 10. After applying the sales tax the price of the product would become 10.725. If your currency is USD, then you would have to round off this figure. If the first option &lt;b&gt;Nearest Value&lt;/b&gt; is selected then the rounded off figure would become 10.72, and if the second option &lt;b&gt;Round Up&lt;/b&gt; is selected, then the rounded off figure would become 10.73. This is a minor difference, but required by some countries and states to round up the last significant digit after decimal.&lt;/p&gt; &lt;p&gt;Consider another example, where the amount before rounding off is 10.726. Then in both cases after rounding off the figure will become 10.73. If the amount before rounding off is say 10.724, then in both cases after rounding off the final amount will become 10.72. So the difference is only when the digit at third decimal place is 5. &lt;/p&gt;</source>
        <translation>&lt;p&gt;州や地域の法律で消費税の切り上げが求められる場合は、切り上げオプションを選択してください。次の例で違いを説明します。&lt;/p&gt;&lt;p&gt;ある商品の税率が 7.25% に設定され、税抜価格が 10 だとします。消費税を適用すると商品の価格は 10.725 になります。通貨が USD の場合、この数値を端数処理する必要があります。最初のオプション&lt;b&gt;四捨五入&lt;/b&gt;を選択すると 10.72 に、2 番目のオプション&lt;b&gt;切り上げ&lt;/b&gt;を選択すると 10.73 になります。わずかな差ですが、一部の国や州では小数点以下の最後の有効桁を切り上げることが求められます。&lt;/p&gt; &lt;p&gt;別の例として、端数処理前の金額が 10.726 の場合、どちらの場合も端数処理後は 10.73 になります。端数処理前の金額が 10.724 の場合は、どちらの場合も最終金額は 10.72 になります。つまり、違いが出るのは小数第 3 位が 5 の場合だけです。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Transaction</name>
    <message>
        <source>The connection to the database server is not open.</source>
        <translation>データベースサーバーへの接続が開いていません。</translation>
    </message>
    <message>
        <source>The database server ended the unit before it was saved.</source>
        <translation>データベースサーバーが保存前に処理を終了しました。</translation>
    </message>
    <message>
        <source>Other tills changed the same records at the same time, again and again; the change was not saved. Please try again.</source>
        <translation>他のレジが同じレコードを同時に繰り返し変更したため、変更は保存されませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Other tills are changing the same records at the same time. Waiting to save %1...</source>
        <translation>他のレジが同じレコードを同時に変更しています。%1 の保存を待っています...</translation>
    </message>
    <message>
        <source>Connecting to the database server again to save %1...</source>
        <translation>%1 を保存するためにデータベースサーバーに再接続しています...</translation>
    </message>
    <message>
        <source>The earlier change of the same records may or may not have been saved, as you were just told: please check it by hand first. Should %1 be saved as well?</source>
        <translation>先ほどお知らせしたとおり、同じレコードへの以前の変更は保存されたかどうか分かりません。まず手作業で確認してください。%1 も保存しますか?</translation>
    </message>
    <message>
        <source>Another till or a task on the database server kept the records locked for too long; the change was not saved. Please try again.</source>
        <translation>他のレジまたはデータベースサーバー上の処理がレコードを長時間ロックしていたため、変更は保存されませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while the change was being saved, and the server did not answer in time to tell whether it was saved: it may be stored. It is looked up as soon as the server answers, before the next change, and you are told then whether it was saved.</source>
        <translation>変更の保存中にデータベースサーバーとの接続が切れ、保存されたかどうかをサーバーが時間内に応答しませんでした。保存されている可能性があります。サーバーが応答し次第、次の変更の前に確認し、保存されたかどうかをお知らせします。</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while a change was being saved. Waiting for the server to tell whether %1 was saved...</source>
        <translation>変更の保存中にデータベースサーバーとの接続が切れました。%1 が保存されたかどうかをサーバーが知らせるのを待っています...</translation>
    </message>
    <message>
        <source>a change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Earlier change</source>
        <translation>以前の変更</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was saved.</source>
        <translation>結果が不明だった以前の変更がどうなったかをサーバーが知らせました: %1 は保存されました。</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was not saved.</source>
        <translation>結果が不明だった以前の変更がどうなったかをサーバーが知らせました: %1 は保存されませんでした。</translation>
    </message>
    <message>
        <source>The server has not yet told whether %1 was saved, so nothing more was done. Please try again once the server answers.</source>
        <translation>%1 が保存されたかどうかをサーバーがまだ知らせていないため、ほかには何も行いませんでした。サーバーが応答したらもう一度お試しください。</translation>
    </message>
    <message>
        <source>The program is still waiting for the database server to answer; nothing was done.</source>
        <translation>プログラムはまだデータベースサーバーの応答を待っています。何も行われませんでした。</translation>
    </message>
    <message>
        <source>The server can no longer tell what became of an earlier change whose outcome was unknown: %1 may or may not have been saved, as its record was older than %2 days and was cleaned up. Please check it by hand.</source>
        <translation>結果が不明だった以前の変更がどうなったか、サーバーはもう判断できません: %1 は保存されたかもしれず、されていないかもしれません。その記録は %2 日より古く、削除されました。手作業で確認してください。</translation>
    </message>
    <message>
        <source>Changes of unknown outcome</source>
        <translation>結果が不明な変更</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2). It was set aside as %3, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept.</source>
        <translation>結果がまだ分からない変更を保存するファイル %1 を読み込めませんでした (%2)。%3 として退避しました。その中の変更は照会されません。ファイルを確認してください。このプログラムが保持している変更は保たれています。</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2), nor set aside, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept while it runs.</source>
        <translation>結果がまだ分からない変更を保存するファイル %1 を読み込めず (%2)、退避もできませんでした。その中の変更は照会されません。ファイルを確認してください。このプログラムが保持している変更は、実行中は保たれます。</translation>
    </message>
    <message>
        <source>The changes whose outcome is not known yet could not be written to %1 (%2). The program holds them and looks them up once the server answers, but a program started again would not know of them: please keep it running until then, and have the file checked.</source>
        <translation>結果がまだ分からない変更を %1 に書き込めませんでした (%2)。プログラムはそれらを保持し、サーバーが応答したら照会しますが、再起動したプログラムはそれらを知りません。それまでプログラムを終了せず、ファイルを確認してください。</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>it is not a list of changes</source>
        <translation>変更の一覧ではありません</translation>
    </message>
    <message>
        <source>Nothing was done: %1 was not saved again.</source>
        <translation>何も行われませんでした: %1 は再度保存されていません。</translation>
    </message>
    <message>
        <source>Save again?</source>
        <translation>もう一度保存しますか?</translation>
    </message>
    <message>
        <source>The earlier change of the same records was saved, as you were just told. Should %1 be saved as well?</source>
        <translation>先ほどお知らせしたとおり、同じレコードへの以前の変更は保存されています。%1 も保存しますか?</translation>
    </message>
    <message>
        <source>Waiting for the database server to save %1...</source>
        <translation>データベースサーバーが%1を保存するのを待っています...</translation>
    </message>
</context>
<context>
    <name>TypedDateEntry</name>
    <message>
        <source>&quot;%1&quot; is not a date in the form %2.</source>
        <translation>「%1」は %2 形式の日付ではありません。</translation>
    </message>
</context>
<context>
    <name>VersionWebServiceClient</name>
    <message>
        <source>Version Check</source>
        <translation>バージョン確認</translation>
    </message>
    <message>
        <source>The version service is not reachable. Please try again later.</source>
        <translation>バージョンサービスに接続できません。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>You have a latest version of %1</source>
        <translation>%1 の最新バージョンをお使いです</translation>
    </message>
    <message>
        <source>Latest version ( %1 ) is available for download. Do you want to download it now?</source>
        <translation>最新バージョン ( %1 ) をダウンロードできます。今すぐダウンロードしますか？</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>新しいバージョン</translation>
    </message>
    <message>
        <source>The version service&apos;s host was not found. Please check this computer&apos;s connection to the internet, and try again later.</source>
        <translation>バージョンサービスのホストが見つかりませんでした。このコンピューターのインターネット接続を確認し、後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The version service refused the connection. Please try again later.</source>
        <translation>バージョンサービスが接続を拒否しました。後でもう一度お試しください。</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://www.tillvane.net/tutorials&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; font-style:italic; text-decoration: underline; color:#ff0000;&quot;&gt;Tillvane のチュートリアルを見るにはここをクリック&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>background:transparent;</source>
        <translation>background:transparent;</translation>
    </message>
    <message>
        <source>Do not show me this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Sales, stock, purchases and reports for your shop, on every till of your network.</source>
        <translation>店舗の販売、在庫、仕入、レポートを、ネットワーク内のすべてのレジで。</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>File Written</source>
        <translation>ファイルを書き込みました</translation>
    </message>
    <message>
        <source>The file was written to:
%1

No program could be started to show it; please open it from that folder.</source>
        <translation>ファイルの書き込み先:
%1

表示するプログラムを起動できませんでした。そのフォルダーから開いてください。</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur" sourcelanguage="en">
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
        <translation>ورژن چیک کریں</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SUPPORT: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;سپورٹ: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ویب: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Follow Tillvane on Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;فیس بک: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;فیس بک پر Tillvane کو فالو کریں &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;THIS SOFTWARE IS PROVIDED BY ORBELIN &amp;quot;AS IS&amp;quot;, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE. IN NO EVENT SHALL ORBELIN BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY OR CONSEQUENTIAL DAMAGES ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;یہ سافٹ ویئر ORBELIN کی طرف سے &amp;quot;جیسا ہے&amp;quot; کی بنیاد پر فراہم کیا جاتا ہے، کسی بھی قسم کی صریح یا مضمر ضمانت کے بغیر، بشمول مگر محدود نہیں ڈیزائن، تجارتی موزونیت اور کسی خاص مقصد کے لیے موزونیت کی ضمانتیں۔ کسی بھی صورت میں ORBELIN اس سافٹ ویئر کے استعمال سے کسی بھی طرح پیدا ہونے والے کسی براہ راست، بالواسطہ، ضمنی، خصوصی، مثالی یا نتیجتاً ہونے والے نقصان کا ذمہ دار نہیں ہوگا، چاہے اسے ایسے نقصان کے امکان سے آگاہ کیا گیا ہو۔&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Third Party</source>
        <translation>تھرڈ پارٹی</translation>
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
        <translation>یہ سافٹ ویئر LGPL لائسنس کے تحت Qt لائبریریاں استعمال کرتا ہے۔ Qt LGPL لائسنس کی کاپی انسٹالیشن کے ساتھ فراہم کی گئی ہے۔

Qt:
https://www.qt.io/licensing/open-source-lgpl-obligations
https://www.gnu.org/licenses/lgpl-3.0.html

MariaDB Connector/C، کلائنٹ لائبریری جو ڈیٹا بیس سرور سے جڑتی ہے، GNU Lesser General Public License ورژن 2.1 کے تحت:
https://mariadb.com/kb/en/mariadb-connector-c/
https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html

zint، بارکوڈ علامات کو انکوڈ کرنے والی لائبریری، BSD 3-clause لائسنس کے تحت:
https://zint.org.uk/
https://opensource.org/licenses/BSD-3-Clause

Tango آئیکن تھیم، پروگرام کے زیادہ تر آئیکنز کا ماخذ، جسے اس کے مصنفین نے پبلک ڈومین میں جاری کیا:
http://tango.freedesktop.org/Tango_Icon_Library

پروگرام کی دیگر تصاویر اسی کے لیے بنائی گئی ہیں اور اسی کے لائسنس کے تحت ہیں۔</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>AddEditExpenseDialog</name>
    <message>
        <source>Add/Edit Expense</source>
        <translation>خرچ شامل/ترمیم کریں</translation>
    </message>
    <message>
        <source>Edit Expense Categories...</source>
        <translation>خرچ کی کیٹیگریز میں ترمیم کریں...</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>کیٹیگری</translation>
    </message>
    <message>
        <source>Expense Date</source>
        <translation>خرچ کی تاریخ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Enter expense amount and press Enter </source>
        <translation>خرچ کی رقم درج کریں اور Enter دبائیں </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>تفصیل</translation>
    </message>
    <message>
        <source>Enter here expense description. For example, travel expenses from office to customer&apos;s location. </source>
        <translation>یہاں خرچ کی تفصیل درج کریں۔ مثال کے طور پر، دفتر سے گاہک کے مقام تک سفری اخراجات۔ </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>شامل کریں</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خرابی</translation>
    </message>
    <message>
        <source>Can not find or create the expense category &quot;%1&quot;. The expense is not recorded.</source>
        <translation>خرچ کی کیٹیگری &quot;%1&quot; نہ ملی اور نہ بن سکی۔ خرچ درج نہیں ہوا۔</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <source>Please select expense category</source>
        <translation>براہ کرم خرچ کی کیٹیگری منتخب کریں</translation>
    </message>
    <message>
        <source>Amount is not valid. Example 50%1</source>
        <translation>رقم درست نہیں۔ مثال 50%1</translation>
    </message>
    <message>
        <source>Description is too long: at most %1 characters.</source>
        <translation>تفصیل بہت لمبی ہے: زیادہ سے زیادہ %1 حروف۔</translation>
    </message>
    <message>
        <source>%1%2 updated under %3 category </source>
        <translation>%1%2 کو %3 کیٹیگری میں اپ ڈیٹ کر دیا گیا </translation>
    </message>
    <message>
        <source>%1%2 added under %3 category </source>
        <translation>%1%2 کو %3 کیٹیگری میں شامل کر دیا گیا </translation>
    </message>
    <message>
        <source>Error: Can not update expense record.</source>
        <translation>خرابی: خرچ کا ریکارڈ اپ ڈیٹ نہیں ہو سکا۔</translation>
    </message>
    <message>
        <source>Error: Can not add new expense.</source>
        <translation>خرابی: نیا خرچ شامل نہیں ہو سکا۔</translation>
    </message>
</context>
<context>
    <name>AddEditPOItemDialog</name>
    <message>
        <source>Add Purchase Order Item</source>
        <translation>پرچیز آرڈر آئٹم شامل کریں</translation>
    </message>
    <message>
        <source>Purchase Order Item</source>
        <translation>پرچیز آرڈر آئٹم</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>پروڈکٹس</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>منتخب کریں</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>پروڈکٹ کوڈ</translation>
    </message>
    <message>
        <source>Barcode or Product Code</source>
        <translation>بارکوڈ یا پروڈکٹ کوڈ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter product code and press enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;پروڈکٹ کوڈ درج کریں اور Enter دبائیں&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search Item</source>
        <translation>آئٹم تلاش کریں</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>قیمت خرید</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>بغیر</translation>
    </message>
    <message>
        <source>With</source>
        <translation>سمیت</translation>
    </message>
    <message>
        <source>Order Quantity</source>
        <translation>آرڈر مقدار</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>لائن کا کل</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>آئٹم کی تفصیلات</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>پروڈکٹ کا نام</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>شرح</translation>
    </message>
    <message>
        <source>Per Unit</source>
        <translation>فی یونٹ</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>اسٹاک</translation>
    </message>
    <message>
        <source>Purchased Price</source>
        <translation>قیمت خرید</translation>
    </message>
    <message>
        <source>Total Stock</source>
        <translation>کل اسٹاک</translation>
    </message>
    <message>
        <source>Search Stock...</source>
        <translation>اسٹاک تلاش کریں...</translation>
    </message>
    <message>
        <source>Received Stock Details</source>
        <translation>وصول شدہ اسٹاک کی تفصیلات</translation>
    </message>
    <message>
        <source>Product Code  </source>
        <translation>پروڈکٹ کوڈ  </translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>آرڈر کردہ مقدار</translation>
    </message>
    <message>
        <source>Total Received  </source>
        <translation>کل وصول شدہ  </translation>
    </message>
    <message>
        <source>Received Quantity</source>
        <translation>وصول شدہ مقدار</translation>
    </message>
    <message>
        <source>Enter Received Quantity</source>
        <translation>وصول شدہ مقدار درج کریں</translation>
    </message>
    <message>
        <source>Add to Existing Stock       </source>
        <translation>موجودہ اسٹاک میں شامل کریں       </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If not checked a new stock will created for this product&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;اگر نشان نہ لگایا گیا تو اس پروڈکٹ کے لیے نیا اسٹاک بنایا جائے گا&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select Stock Code</source>
        <translation>اسٹاک کوڈ منتخب کریں</translation>
    </message>
    <message>
        <source>Stock Items Count</source>
        <translation>اسٹاک آئٹمز کی تعداد</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Create New Stock</source>
        <translation>نیا اسٹاک بنائیں</translation>
    </message>
    <message>
        <source>Enter new stock code</source>
        <translation>نیا اسٹاک کوڈ درج کریں</translation>
    </message>
    <message>
        <source>Auto Generate New Stock Code         </source>
        <translation>نیا اسٹاک کوڈ خودکار بنائیں         </translation>
    </message>
    <message>
        <source>Batch  </source>
        <translation>بیچ  </translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>اگر دستیاب ہو تو درج کریں</translation>
    </message>
    <message>
        <source>Has Expiry</source>
        <translation>میعاد ہے</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>اسٹوریج کی جگہ</translation>
    </message>
    <message>
        <source>Sale Price  </source>
        <translation>قیمت فروخت  </translation>
    </message>
    <message>
        <source>Discount  </source>
        <translation>ڈسکاؤنٹ  </translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>ری آرڈر لیول</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>ری آرڈر مقدار</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>آئٹم شامل کریں</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>آئٹم اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <source>Update Stock</source>
        <translation>اسٹاک اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>%1 کے بغیر</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>%1 سمیت</translation>
    </message>
    <message>
        <source>%1 Per Unit</source>
        <translation>%1 فی یونٹ</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 شرح</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>پروڈکٹ تلاش کریں اور Enter دبائیں</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>کوڈ %1 والی کوئی پروڈکٹ نہیں ملی</translation>
    </message>
    <message>
        <source>Please enter valid product code</source>
        <translation>براہ کرم درست پروڈکٹ کوڈ درج کریں</translation>
    </message>
    <message>
        <source>Please enter valid unit price of product item</source>
        <translation>براہ کرم پروڈکٹ آئٹم کی درست یونٹ قیمت درج کریں</translation>
    </message>
    <message>
        <source>Please enter valid order quantity</source>
        <translation>براہ کرم درست آرڈر مقدار درج کریں</translation>
    </message>
    <message>
        <source>Please provide valid product code.</source>
        <translation>براہ کرم درست پروڈکٹ کوڈ فراہم کریں۔</translation>
    </message>
    <message>
        <source>Please select stock or uncheck the box captioned &apos;Add to existing stock&apos;</source>
        <translation>براہ کرم اسٹاک منتخب کریں یا &apos;موجودہ اسٹاک میں شامل کریں&apos; والے خانے سے نشان ہٹا دیں</translation>
    </message>
    <message>
        <source>Error occurred while adding purchase item.</source>
        <translation>پرچیز آئٹم شامل کرتے وقت خرابی پیش آئی۔</translation>
    </message>
    <message>
        <source>Item added to purchase order successfully.</source>
        <translation>آئٹم کامیابی سے پرچیز آرڈر میں شامل ہو گیا۔</translation>
    </message>
    <message>
        <source>Error occurred while updating purchase item.</source>
        <translation>پرچیز آئٹم اپ ڈیٹ کرتے وقت خرابی پیش آئی۔</translation>
    </message>
    <message>
        <source>Purchase item updated successfully.</source>
        <translation>پرچیز آئٹم کامیابی سے اپ ڈیٹ ہو گیا۔</translation>
    </message>
    <message>
        <source>Update Purchase Order Item</source>
        <translation>پرچیز آرڈر آئٹم اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <source>View Purchase Order Item</source>
        <translation>پرچیز آرڈر آئٹم دیکھیں</translation>
    </message>
    <message>
        <source>Receive and Update Stock</source>
        <translation>وصول کریں اور اسٹاک اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>اسٹاک وصول کریں</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to receive ordered items and add to system inventory.&lt;/p&gt; &lt;p&gt;Stock or inventory details provided on this dialog will be used for adding purchase order item to inventory. You can receive full or partial quantities of the purchased items. Additionally you can specify to add received items  to existing stocks or create new stocks.&lt;p&gt;&lt;p&gt;After updating the stock, please do not forget to change the purchase order status to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;, or &lt;b&gt;RECEIVED&lt;/b&gt;. If you have received all the ordered items, and have added them to stock, then change the status to &lt;b&gt;RECEIVED&lt;/b&gt;, otherwise to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Here you can specify either to create a new stock with different price, code, expiry, batch number, or use the existing stock. If specified the existing stock, only the quantity will be updated and rest of the information will not be changed in the inventory. &lt;/p&gt;</source>
        <translation>&lt;p&gt;یہ ڈائیلاگ آرڈر کردہ آئٹمز وصول کرنے اور انہیں سسٹم انوینٹری میں شامل کرنے کے لیے ہے۔&lt;/p&gt; &lt;p&gt;اس ڈائیلاگ میں دی گئی اسٹاک کی تفصیلات پرچیز آرڈر آئٹم کو انوینٹری میں شامل کرنے کے لیے استعمال ہوں گی۔ آپ خریدے گئے آئٹمز کی پوری یا جزوی مقدار وصول کر سکتے ہیں۔ مزید یہ کہ آپ وصول شدہ آئٹمز کو موجودہ اسٹاک میں شامل کرنے یا نیا اسٹاک بنانے کا انتخاب کر سکتے ہیں۔&lt;p&gt;&lt;p&gt;اسٹاک اپ ڈیٹ کرنے کے بعد پرچیز آرڈر کی حیثیت &lt;b&gt;جزوی وصول شدہ&lt;/b&gt; یا &lt;b&gt;وصول شدہ&lt;/b&gt; کرنا نہ بھولیں۔ اگر آپ نے تمام آرڈر کردہ آئٹمز وصول کر کے اسٹاک میں شامل کر لیے ہیں تو حیثیت &lt;b&gt;وصول شدہ&lt;/b&gt; کر دیں، ورنہ &lt;b&gt;جزوی وصول شدہ&lt;/b&gt;&lt;/p&gt;&lt;p&gt;یہاں آپ مختلف قیمت، کوڈ، میعاد یا بیچ نمبر کے ساتھ نیا اسٹاک بنانے یا موجودہ اسٹاک استعمال کرنے کا انتخاب کر سکتے ہیں۔ موجودہ اسٹاک منتخب کرنے پر صرف مقدار اپ ڈیٹ ہوگی اور انوینٹری کی باقی معلومات تبدیل نہیں ہوں گی۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter valid numeric value for received quantity</source>
        <translation>وصول شدہ مقدار کے لیے درست عددی قدر درج کریں</translation>
    </message>
    <message>
        <source>Enter valid alpha numeric stock code</source>
        <translation>درست حروف و اعداد پر مشتمل اسٹاک کوڈ درج کریں</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>خرابی: براہ کرم میعاد ختم ہونے کی درست تاریخ منتخب کریں۔</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>خرابی: براہ کرم قیمت فروخت کی درست قدر درج کریں۔</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>براہ کرم ری آرڈر لیول کے لیے عددی قدر درج کریں۔</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder quantity.</source>
        <translation>براہ کرم ری آرڈر مقدار کے لیے عددی قدر درج کریں۔</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric value 0 to 99%1 99</source>
        <translation>ڈسکاؤنٹ درست نہیں۔ براہ کرم 0 سے 99%1 99 تک عددی قدر درج کریں</translation>
    </message>
    <message>
        <source>Stock Update</source>
        <translation>اسٹاک اپ ڈیٹ</translation>
    </message>
    <message>
        <source>Stock will be adjusted according to details provided. Do you want to proceed</source>
        <translation>فراہم کردہ تفصیلات کے مطابق اسٹاک ایڈجسٹ کیا جائے گا۔ کیا آپ آگے بڑھنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Error: stock code %1 already exists. Please choose some other.</source>
        <translation>خرابی: اسٹاک کوڈ %1 پہلے سے موجود ہے۔ براہ کرم کوئی اور منتخب کریں۔</translation>
    </message>
    <message>
        <source>Error: stock %1 no longer exists. Nothing was received.</source>
        <translation>خرابی: اسٹاک %1 اب موجود نہیں۔ کچھ وصول نہیں ہوا۔</translation>
    </message>
    <message>
        <source>Error: this purchase order item no longer exists. Nothing was received.</source>
        <translation>خرابی: یہ پرچیز آرڈر آئٹم اب موجود نہیں۔ کچھ وصول نہیں ہوا۔</translation>
    </message>
    <message>
        <source>Error occurred while updating the stock.</source>
        <translation>اسٹاک اپ ڈیٹ کرتے وقت خرابی پیش آئی۔</translation>
    </message>
    <message>
        <source>Stock updated successfully.</source>
        <translation>اسٹاک کامیابی سے اپ ڈیٹ ہو گیا۔</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>بیچ</translation>
    </message>
    <message>
        <source>A delivery can not be negative. Please enter the quantity received.</source>
        <translation>ڈیلیوری منفی نہیں ہو سکتی۔ براہ کرم وصول شدہ مقدار درج کریں۔</translation>
    </message>
    <message>
        <source>This brings the quantity received to %1, more than the %2 ordered. Do you want to receive it?</source>
        <translation>اس سے وصول شدہ مقدار %1 ہو جائے گی، جو آرڈر کردہ %2 سے زیادہ ہے۔ کیا آپ اسے وصول کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 بہت لمبا ہے: زیادہ سے زیادہ %2 حروف۔</translation>
    </message>
    <message>
        <source>New stock code</source>
        <translation>نیا اسٹاک کوڈ</translation>
    </message>
    <message>
        <source>Error occurred while saving stock details.</source>
        <translation>اسٹاک کی تفصیلات محفوظ کرتے وقت خرابی پیش آئی۔</translation>
    </message>
    <message>
        <source>unit price</source>
        <translation>یونٹ قیمت</translation>
    </message>
    <message>
        <source>order quantity</source>
        <translation>آرڈر مقدار</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>قیمت فروخت</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>ڈسکاؤنٹ</translation>
    </message>
</context>
<context>
    <name>AddEditProductDialog</name>
    <message>
        <source>Edit Product</source>
        <translation>پروڈکٹ میں ترمیم کریں</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>پروڈکٹ کی تفصیلات</translation>
    </message>
    <message>
        <source>Product Search</source>
        <translation>پروڈکٹ تلاش</translation>
    </message>
    <message>
        <source>Product Code *</source>
        <translation>پروڈکٹ کوڈ *</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter alphanumeric product code&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;حروف و اعداد پر مشتمل پروڈکٹ کوڈ درج کریں&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Product code, barcode, UPC, ISBN etc.</source>
        <translation>پروڈکٹ کوڈ، بارکوڈ، UPC، ISBN وغیرہ</translation>
    </message>
    <message>
        <source>Auto generate product code</source>
        <translation>پروڈکٹ کوڈ خودکار بنائیں</translation>
    </message>
    <message>
        <source>If this checkbox is checked system will generate ID for the product. This ID will be used as product code or barcode.</source>
        <translation>اگر یہ خانہ چیک ہو تو سسٹم پروڈکٹ کے لیے ID بنائے گا۔ یہ ID پروڈکٹ کوڈ یا بارکوڈ کے طور پر استعمال ہوگی۔</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>نام *</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>پروڈکٹ کا نام درج کریں</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>تفصیل</translation>
    </message>
    <message>
        <source>Add description if required</source>
        <translation>ضرورت ہو تو تفصیل شامل کریں</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>سروس آئٹم</translation>
    </message>
    <message>
        <source>Check this box if this item does not have quantity. Example is mobile top up</source>
        <translation>اگر اس آئٹم کی کوئی مقدار نہیں تو یہ خانہ چیک کریں۔ مثال: موبائل ٹاپ اپ</translation>
    </message>
    <message>
        <source>Does not have quantity</source>
        <translation>مقدار نہیں ہے</translation>
    </message>
    <message>
        <source>Category *</source>
        <translation>کیٹیگری *</translation>
    </message>
    <message>
        <source>Manage Categories...</source>
        <translation>کیٹیگریز کا انتظام...</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>ٹیکس کی شرح</translation>
    </message>
    <message>
        <source>Custom Tax Rate  </source>
        <translation>حسب ضرورت ٹیکس شرح  </translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>مزید آپشنز دکھائیں</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>یونٹ کا نام</translation>
    </message>
    <message>
        <source>E.g. Kg or Kilogram</source>
        <translation>مثلاً Kg یا کلوگرام</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>ذیلی یونٹ کا نام</translation>
    </message>
    <message>
        <source>E.g. g or gram</source>
        <translation>مثلاً g یا گرام</translation>
    </message>
    <message>
        <source>Sub Items Per Unit *</source>
        <translation>فی یونٹ ذیلی آئٹمز *</translation>
    </message>
    <message>
        <source>E.g. Enter 1000 if the unit name is Kg</source>
        <translation>مثلاً اگر یونٹ کا نام Kg ہے تو 1000 درج کریں</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>یہ کیا ہے؟</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>یونٹ پرنٹ کریں</translation>
    </message>
    <message>
        <source>Print unit name on receipts and purchase orders</source>
        <translation>رسیدوں اور پرچیز آرڈرز پر یونٹ کا نام پرنٹ کریں</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>تصویر منتخب کریں...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Add Stock...</source>
        <translation>اسٹاک شامل کریں...</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>پروڈکٹ شامل کریں</translation>
    </message>
    <message>
        <source>Update Product</source>
        <translation>پروڈکٹ اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>نیا شامل کریں</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 شرح</translation>
    </message>
    <message>
        <source>Custom %1 Rate  </source>
        <translation>حسب ضرورت %1 شرح  </translation>
    </message>
    <message>
        <source>Tax Rate Disabled</source>
        <translation>ٹیکس کی شرح غیر فعال</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>پروڈکٹ تلاش کریں اور منتخب کرنے کے لیے Enter دبائیں</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>تصاویر کے فولڈر میں تصویر نہیں ملی: </translation>
    </message>
    <message>
        <source>Image not found: </source>
        <translation>تصویر نہیں ملی: </translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>پروڈکٹ تصاویر کا فولڈر</translation>
    </message>
    <message>
        <source>&lt;p&gt;Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;/p&gt;</source>
        <translation>&lt;p&gt;تصاویر کے فولڈر کا راستہ سیٹ نہیں ہے۔ براہ کرم سیٹنگز ڈائیلاگ کھولیں، تصاویر کے فولڈر کا راستہ سیٹ کریں اور اپنی تمام پروڈکٹ تصاویر اس فولڈر میں رکھیں۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product code %1 is invalid.
Allowed alphanumeric and special characters up to 50 characters. </source>
        <translation>پروڈکٹ کوڈ %1 درست نہیں۔
حروف، اعداد اور خاص علامات 50 حروف تک کی اجازت ہے۔ </translation>
    </message>
    <message>
        <source>Product code %1 is already assigned to another product. Please enter some other code.</source>
        <translation>پروڈکٹ کوڈ %1 پہلے سے کسی اور پروڈکٹ کو دیا گیا ہے۔ براہ کرم کوئی اور کوڈ درج کریں۔</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name</source>
        <translation>خرابی: براہ کرم درست پروڈکٹ کا نام درج کریں</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name.</source>
        <translation>خرابی: براہ کرم درست پروڈکٹ کا نام درج کریں۔</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be 1.</source>
        <translation>خرابی: فی یونٹ آئٹمز کی قدر &apos;0&apos; نہیں ہو سکتی۔ کم از کم قدر 1 ہے۔</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be &apos;1&apos;.</source>
        <translation>خرابی: فی یونٹ آئٹمز کی قدر &apos;0&apos; نہیں ہو سکتی۔ کم از کم قدر &apos;1&apos; ہے۔</translation>
    </message>
    <message>
        <source>Error: Tax rate is invalid. Please enter numeric value (0 to 99%1999).</source>
        <translation>خرابی: ٹیکس کی شرح درست نہیں۔ براہ کرم عددی قدر درج کریں (0 سے 99%1999)۔</translation>
    </message>
    <message>
        <source>Error: Please select a product category</source>
        <translation>خرابی: براہ کرم پروڈکٹ کیٹیگری منتخب کریں</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>براہ کرم انتظار کریں...</translation>
    </message>
    <message>
        <source>System Error: Can not add product with code %1</source>
        <translation>سسٹم خرابی: کوڈ %1 والی پروڈکٹ شامل نہیں ہو سکتی</translation>
    </message>
    <message>
        <source>Can not add product with code %1. This code already exists for another product.</source>
        <translation>کوڈ %1 والی پروڈکٹ شامل نہیں ہو سکتی۔ یہ کوڈ پہلے سے کسی اور پروڈکٹ کا ہے۔</translation>
    </message>
    <message>
        <source>New product with code %1 added successfully.</source>
        <translation>کوڈ %1 والی نئی پروڈکٹ کامیابی سے شامل ہو گئی۔</translation>
    </message>
    <message>
        <source>&lt;p&gt;Product has been added to the database with 0 level stock. Now you can update stock or inventory for this product. After pressing &lt;b&gt;&apos;Add Stock&apos;&lt;/b&gt; button, &lt;b&gt;Add/Edit&lt;/b&gt; inventory dialog will be displayed populated with this product data. You can add single or multiple stocks against one product.&lt;/p&gt;&lt;p&gt;Please fill in the inventory or stock information on the dialog that will be displayed now. After entering stock, you can return to this dialog again for adding more products. &lt;b&gt;Please note that you can add multiple stocks against one product with different stock codes or barcodes.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;پروڈکٹ صفر اسٹاک کے ساتھ ڈیٹا بیس میں شامل کر دی گئی ہے۔ اب آپ اس پروڈکٹ کا اسٹاک اپ ڈیٹ کر سکتے ہیں۔ &lt;b&gt;&apos;اسٹاک شامل کریں&apos;&lt;/b&gt; بٹن دبانے کے بعد &lt;b&gt;شامل/ترمیم&lt;/b&gt; انوینٹری ڈائیلاگ اس پروڈکٹ کے ڈیٹا کے ساتھ دکھایا جائے گا۔ آپ ایک پروڈکٹ کے لیے ایک یا متعدد اسٹاک شامل کر سکتے ہیں۔&lt;/p&gt;&lt;p&gt;براہ کرم اب دکھائے جانے والے ڈائیلاگ میں اسٹاک کی معلومات بھریں۔ اسٹاک درج کرنے کے بعد آپ مزید پروڈکٹس شامل کرنے کے لیے اس ڈائیلاگ پر واپس آ سکتے ہیں۔ &lt;b&gt;نوٹ کریں کہ آپ ایک پروڈکٹ کے لیے مختلف اسٹاک کوڈز یا بارکوڈز کے ساتھ متعدد اسٹاک شامل کر سکتے ہیں۔&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;ٹپ: Enter کی شارٹ کٹ&lt;/b&gt; قابل ترمیم فیلڈز میں Enter دبانا شامل کریں یا اپ ڈیٹ بٹن دبانے کے برابر ہے۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>New product with code %1 added, but its stock could not be created. Please add its stock with &quot;Add Stock...&quot;.</source>
        <translation>کوڈ %1 والی نئی پروڈکٹ شامل ہو گئی، لیکن اس کا اسٹاک نہیں بن سکا۔ براہ کرم &quot;اسٹاک شامل کریں...&quot; سے اس کا اسٹاک شامل کریں۔</translation>
    </message>
    <message>
        <source>Error: The product with code %1 no longer exists. Nothing was saved.</source>
        <translation>خرابی: کوڈ %1 والی پروڈکٹ اب موجود نہیں۔ کچھ محفوظ نہیں ہوا۔</translation>
    </message>
    <message>
        <source>System Error: Can not update the product data.</source>
        <translation>سسٹم خرابی: پروڈکٹ کا ڈیٹا اپ ڈیٹ نہیں ہو سکتا۔</translation>
    </message>
    <message>
        <source>Existing product with code %1 updated successfully</source>
        <translation>کوڈ %1 والی موجودہ پروڈکٹ کامیابی سے اپ ڈیٹ ہو گئی</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>پروڈکٹ تصاویر</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please set the path of &lt;b&gt;Product Images Folder&lt;/b&gt; from settings dialog. Place all of your product images in this folder, and select from this folder. You can copy this folder to other computers or devices running Tillvane, and set the path of  &lt;b&gt;Product Images Folder&lt;/b&gt; accordingly on other computers from settings dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;براہ کرم سیٹنگز ڈائیلاگ سے &lt;b&gt;پروڈکٹ تصاویر کا فولڈر&lt;/b&gt; کا راستہ سیٹ کریں۔ اپنی تمام پروڈکٹ تصاویر اس فولڈر میں رکھیں اور اسی فولڈر سے منتخب کریں۔ آپ اس فولڈر کو Tillvane چلانے والے دوسرے کمپیوٹرز یا ڈیوائسز پر کاپی کر سکتے ہیں اور وہاں سیٹنگز ڈائیلاگ سے &lt;b&gt;پروڈکٹ تصاویر کا فولڈر&lt;/b&gt; کا راستہ اسی کے مطابق سیٹ کر سکتے ہیں۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>پروڈکٹ کی تصویر منتخب کریں</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>تصویری فائلیں (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>یونٹ کا نام پرنٹ کریں</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the unit name will be printed with the item quantity on sales receipts and purchase orders.&lt;/p&gt; &lt;p&gt;This is useful for units such as kilogram &lt;b&gt;(Kg), gram(g),liter (L),milliliter(ml), inches(in), meter(m)&lt;/b&gt;. In general, if you are selling  measured quantities then check this box, otherwise leave it unchecked.&lt;/p&gt; </source>
        <translation>&lt;p&gt;اب یونٹ کا نام آئٹم کی مقدار کے ساتھ سیلز رسیدوں اور پرچیز آرڈرز پر پرنٹ ہوگا۔&lt;/p&gt; &lt;p&gt;یہ کلوگرام &lt;b&gt;(Kg)، گرام (g)، لیٹر (L)، ملی لیٹر (ml)، انچ (in)، میٹر (m)&lt;/b&gt; جیسی اکائیوں کے لیے مفید ہے۔ عام طور پر اگر آپ ناپی ہوئی مقداریں بیچتے ہیں تو یہ خانہ چیک کریں، ورنہ خالی چھوڑ دیں۔&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Items Per Unit Help</source>
        <translation>فی یونٹ آئٹمز کی مدد</translation>
    </message>
    <message>
        <source>This information is for pricing calculation of the sub quantity. In most cases this value would be 1. Products such as mobile phones have no sub items, and would be sold as whole item. If the product contains sub items, and you want to sell as sub quantity, enter that amount in this box. For example, if the product is a pack of six bottles, and you want to sell one bottle each, then enter 6 here in this box.  Another example would be a product of 1Kg of sugar, and you want to sell in grams. Then you would enter 1000 in this box.  If customer wants to purchase 1.5Kg of sugar, on the point of sale screen you would enter 1 in the Quantity box and 500 in the  Sub quantity box. </source>
        <translation>یہ معلومات ذیلی مقدار کی قیمت کے حساب کے لیے ہے۔ زیادہ تر صورتوں میں یہ قدر 1 ہوگی۔ موبائل فون جیسی پروڈکٹس کے ذیلی آئٹمز نہیں ہوتے اور وہ پوری آئٹم کے طور پر بکتی ہیں۔ اگر پروڈکٹ میں ذیلی آئٹمز ہیں اور آپ ذیلی مقدار میں بیچنا چاہتے ہیں تو وہ تعداد اس خانے میں درج کریں۔ مثلاً اگر پروڈکٹ چھ بوتلوں کا پیک ہے اور آپ ایک ایک بوتل بیچنا چاہتے ہیں تو یہاں 6 درج کریں۔ ایک اور مثال 1Kg چینی کی پروڈکٹ ہے جسے آپ گرام میں بیچنا چاہتے ہیں، تو اس خانے میں 1000 درج کریں۔ اگر گاہک 1.5Kg چینی خریدنا چاہے تو پوائنٹ آف سیل اسکرین پر مقدار کے خانے میں 1 اور ذیلی مقدار کے خانے میں 500 درج کریں۔ </translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>چھپائیں</translation>
    </message>
    <message>
        <source>Please enter a product code of 1 to 50 characters, or let one be generated.</source>
        <translation>براہ کرم 1 سے 50 حروف کا پروڈکٹ کوڈ درج کریں، یا اسے خودکار بننے دیں۔</translation>
    </message>
    <message>
        <source>System Error: Can not add product %1</source>
        <translation>سسٹم خرابی: پروڈکٹ %1 شامل نہیں ہو سکتی</translation>
    </message>
    <message>
        <source>Can not add product %1. Its generated code already exists for another product.</source>
        <translation>پروڈکٹ %1 شامل نہیں ہو سکتی۔ اس کا بنایا گیا کوڈ پہلے سے کسی دوسری پروڈکٹ کے لیے موجود ہے۔</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>پروڈکٹ کوڈ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>تصویر کی فائل</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 بہت لمبا ہے: زیادہ سے زیادہ %2 حروف۔</translation>
    </message>
</context>
<context>
    <name>AddEditPurchaseOrder</name>
    <message>
        <source>Add/Edit Purchase Order</source>
        <translation>پرچیز آرڈر شامل/ترمیم کریں</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>پرچیز آرڈر</translation>
    </message>
    <message>
        <source>PO Number</source>
        <translation>پرچیز آرڈر نمبر</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>سپلائر کا نام</translation>
    </message>
    <message>
        <source>Vendors...</source>
        <translation>سپلائرز...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>حیثیت</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select according to the status of purchase order. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;پرچیز آرڈر کی حیثیت کے مطابق منتخب کریں۔ &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vendor Email</source>
        <translation>سپلائر کی ای میل</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>بھیجنے کی تاریخ</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>ڈیلیوری کی تاریخ</translation>
    </message>
    <message>
        <source>Check Stock Levels</source>
        <translation>اسٹاک لیول چیک کریں</translation>
    </message>
    <message>
        <source>Search Inventory</source>
        <translation>انوینٹری تلاش کریں</translation>
    </message>
    <message>
        <source>Email Purchase Order</source>
        <translation>پرچیز آرڈر ای میل کریں</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>شپنگ</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>ترسیل بذریعہ</translation>
    </message>
    <message>
        <source>Notes and Timestamp</source>
        <translation>نوٹس اور ٹائم اسٹیمپ</translation>
    </message>
    <message>
        <source>Enter notes here. These will be printed on the purchase order as well.</source>
        <translation>یہاں نوٹس درج کریں۔ یہ پرچیز آرڈر پر بھی پرنٹ ہوں گے۔</translation>
    </message>
    <message>
        <source>Purchase Order Timestamp</source>
        <translation>پرچیز آرڈر کا ٹائم اسٹیمپ</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>ٹائم اسٹیمپ اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <source>Shipping Details</source>
        <translation>شپنگ کی تفصیلات</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>پتا</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>رابطہ</translation>
    </message>
    <message>
        <source>Ship to company shipping address</source>
        <translation>کمپنی کے شپنگ پتے پر بھیجیں</translation>
    </message>
    <message>
        <source>Vendor Details</source>
        <translation>سپلائر کی تفصیلات</translation>
    </message>
    <message>
        <source>Selected Purchase Order Items</source>
        <translation>منتخب پرچیز آرڈر آئٹمز</translation>
    </message>
    <message>
        <source>Add Item...</source>
        <translation>آئٹم شامل کریں...</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>آئٹم حذف کریں</translation>
    </message>
    <message>
        <source>Edit Item...</source>
        <translation>آئٹم میں ترمیم کریں...</translation>
    </message>
    <message>
        <source>Receive Stock...</source>
        <translation>اسٹاک وصول کریں...</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>ذیلی کل</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Sales Tax</source>
        <translation>سیلز ٹیکس</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>کل</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>ادا شدہ رقم</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>ادائیگی کی حیثیت</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>پرنٹ کریں</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>پرنٹ پیش نظارہ</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF کے طور پر محفوظ کریں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>پروڈکٹ کوڈ</translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>آرڈر کردہ مقدار</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>کل وصول شدہ</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>لائن کا کل</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>قیمت فروخت</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>بیچ نمبر</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>میعاد ختم ہونے کی تاریخ</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>اسٹوریج کی جگہ</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>یونٹ کا نام</translation>
    </message>
    <message>
        <source>Stock ID / Barcode</source>
        <translation>اسٹاک ID / بارکوڈ</translation>
    </message>
    <message>
        <source>Unit Price with %1</source>
        <translation>%1 سمیت یونٹ قیمت</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>یونٹ قیمت</translation>
    </message>
    <message>
        <source>Paid amount is not valid. Example 50%1</source>
        <translation>ادا شدہ رقم درست نہیں۔ مثال 50%1</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 بہت لمبا ہے: زیادہ سے زیادہ %2 حروف۔</translation>
    </message>
    <message>
        <source>Error occurred while saving purchase order.</source>
        <translation>پرچیز آرڈر محفوظ کرتے وقت خرابی پیش آئی۔</translation>
    </message>
    <message>
        <source>Purchase order saved successfully.</source>
        <translation>پرچیز آرڈر کامیابی سے محفوظ ہو گیا۔</translation>
    </message>
    <message>
        <source>Close?</source>
        <translation>بند کریں؟</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>کیا آپ تبدیلیاں محفوظ کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>پرچیز آرڈر کا خرچ</translation>
    </message>
    <message>
        <source>&lt;p&gt;This purchase order total will be added to expenses. In the next step expense dialog will be shown with relevant values. Please review the expense and add to expenses.&lt;/p&gt; &lt;p&gt;This is necessary to track expenses related to purchase orders. In expense and financial reports, these expenses will be shown. If the relevant expense category does not exist, please create a new one. &lt;/p&gt;</source>
        <translation>&lt;p&gt;اس پرچیز آرڈر کا کل اخراجات میں شامل کیا جائے گا۔ اگلے مرحلے میں متعلقہ قدروں کے ساتھ خرچ کا ڈائیلاگ دکھایا جائے گا۔ براہ کرم خرچ کا جائزہ لیں اور اسے اخراجات میں شامل کریں۔&lt;/p&gt; &lt;p&gt;یہ پرچیز آرڈرز سے متعلق اخراجات کا حساب رکھنے کے لیے ضروری ہے۔ یہ اخراجات خرچ اور مالی رپورٹس میں دکھائے جائیں گے۔ اگر متعلقہ خرچ کی کیٹیگری موجود نہیں تو براہ کرم نئی بنائیں۔ &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Purchase Order Number: </source>
        <translation>پرچیز آرڈر نمبر: </translation>
    </message>
    <message>
        <source>PURCHASE ORDERS</source>
        <translation>پرچیز آرڈرز</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>اسٹاک وصول کریں</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when ordered items have been delivered partially. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; یہ حیثیت ظاہر کرتی ہے کہ آرڈر کردہ آئٹمز جزوی طور پر ڈیلیور ہوئے ہیں۔ براہ کرم نیچے دی گئی ٹیبل سے پرچیز آرڈر آئٹم منتخب کریں، پھر اسٹاک وصول کریں پر کلک کریں۔ ایک نیا ڈائیلاگ کھلے گا۔ اسٹاک کی تمام تفصیلات مکمل کریں اور اسٹاک اپ ڈیٹ کریں۔&lt;/p&gt; &lt;p&gt;اسٹاک وصول کریں آپ کو موجودہ اسٹاک میں شامل کرنے یا نیا اسٹاک بنانے کے آپشنز دے گا۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when all the items have been delivered. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; یہ حیثیت ظاہر کرتی ہے کہ تمام آئٹمز ڈیلیور ہو چکے ہیں۔ براہ کرم نیچے دی گئی ٹیبل سے پرچیز آرڈر آئٹم منتخب کریں، پھر اسٹاک وصول کریں پر کلک کریں۔ ایک نیا ڈائیلاگ کھلے گا۔ اسٹاک کی تمام تفصیلات مکمل کریں اور اسٹاک اپ ڈیٹ کریں۔&lt;/p&gt; &lt;p&gt;اسٹاک وصول کریں آپ کو موجودہ اسٹاک میں شامل کرنے یا نیا اسٹاک بنانے کے آپشنز دے گا۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>پرچیز آرڈر کی حیثیت</translation>
    </message>
    <message>
        <source>Closed purchase order can not be changed again, but you will be able to view. Do you really want to close this purchase order? </source>
        <translation>بند پرچیز آرڈر دوبارہ تبدیل نہیں ہو سکتا، لیکن آپ اسے دیکھ سکیں گے۔ کیا آپ واقعی یہ پرچیز آرڈر بند کرنا چاہتے ہیں؟ </translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>ٹائم اسٹیمپ</translation>
    </message>
    <message>
        <source>Timestamp updated successfully</source>
        <translation>ٹائم اسٹیمپ کامیابی سے اپ ڈیٹ ہو گیا</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>خرابی پیش آئی۔ ٹائم اسٹیمپ اپ ڈیٹ نہیں ہو سکا</translation>
    </message>
    <message>
        <source>&lt;p&gt;Purchase Order has following states.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DRAFT:&lt;/b&gt; Initially when you create a purchase order. Add items to the order list and set other parameters. You can add any special notes.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SENT:&lt;/b&gt; Change to this state when the purchase order has been sent to the vendor. Please add the total purchase cost to Expenses, so that you can track expenses related to purchase.&lt;/p&gt;&lt;p&gt;&lt;b&gt;PARTIALLY RECEIVED:&lt;/b&gt; Change to this state when the ordered items arrive in partial amounts. Please do not forget to receive stock by clicking on Receive Stock button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RECEIVED:&lt;/b&gt; Change to this state when all the items have been received from the vendor.&lt;/p&gt;&lt;p&gt;&lt;b&gt;CLOSED:&lt;/b&gt; Change to this state when you want to close the purchase order. Once closed, purchase order can not be edited again, and it will become ready only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;پرچیز آرڈر کی درج ذیل حیثیتیں ہیں۔&lt;/p&gt;&lt;p&gt;&lt;b&gt;ڈرافٹ:&lt;/b&gt; جب آپ پہلی بار پرچیز آرڈر بناتے ہیں۔ آرڈر لسٹ میں آئٹمز شامل کریں اور دیگر پیرامیٹرز سیٹ کریں۔ آپ کوئی خاص نوٹس بھی شامل کر سکتے ہیں۔&lt;/p&gt;&lt;p&gt;&lt;b&gt;بھیجا گیا:&lt;/b&gt; جب پرچیز آرڈر سپلائر کو بھیج دیا جائے تو یہ حیثیت منتخب کریں۔ براہ کرم کل خریداری لاگت اخراجات میں شامل کریں تاکہ خریداری سے متعلق اخراجات کا حساب رکھا جا سکے۔&lt;/p&gt;&lt;p&gt;&lt;b&gt;جزوی وصول شدہ:&lt;/b&gt; جب آرڈر کردہ آئٹمز جزوی مقدار میں پہنچیں تو یہ حیثیت منتخب کریں۔ اسٹاک وصول کریں بٹن پر کلک کر کے اسٹاک وصول کرنا نہ بھولیں۔&lt;/p&gt;&lt;p&gt;&lt;b&gt;وصول شدہ:&lt;/b&gt; جب سپلائر سے تمام آئٹمز وصول ہو جائیں تو یہ حیثیت منتخب کریں۔&lt;/p&gt;&lt;p&gt;&lt;b&gt;بند:&lt;/b&gt; جب آپ پرچیز آرڈر بند کرنا چاہیں تو یہ حیثیت منتخب کریں۔ بند ہونے کے بعد پرچیز آرڈر میں دوبارہ ترمیم نہیں ہو سکتی اور یہ صرف پڑھنے کے لیے ہو جائے گا۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>View...</source>
        <translation>دیکھیں...</translation>
    </message>
    <message>
        <source>View Purchase Order</source>
        <translation>پرچیز آرڈر دیکھیں</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>نہیں ملا</translation>
    </message>
    <message>
        <source>Please select vendor for this purchase order</source>
        <translation>براہ کرم اس پرچیز آرڈر کے لیے سپلائر منتخب کریں</translation>
    </message>
    <message>
        <source>Error occurred while deleting purchase item.</source>
        <translation>پرچیز آئٹم حذف کرتے وقت خرابی پیش آئی۔</translation>
    </message>
    <message>
        <source>No item selected. Please select a row or item from the table.</source>
        <translation>کوئی آئٹم منتخب نہیں۔ براہ کرم ٹیبل سے کوئی قطار یا آئٹم منتخب کریں۔</translation>
    </message>
    <message>
        <source>Error: the item prices could not be changed to the new tax mode. Nothing was changed.</source>
        <translation>خرابی: آئٹمز کی قیمتیں نئے ٹیکس موڈ میں تبدیل نہیں ہو سکیں۔ کچھ تبدیل نہیں ہوا۔</translation>
    </message>
    <message>
        <source>PURCHASE ORDER</source>
        <translation>پرچیز آرڈر</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>سپلائر</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>ترسیل کا پتا</translation>
    </message>
    <message>
        <source>P.Order Nr.</source>
        <translation>پرچیز آرڈر نمبر</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>نوٹس</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>ڈرافٹ</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>بھیجا گیا</translation>
    </message>
    <message>
        <source>PARTIALLY RECEIVED</source>
        <translation>جزوی وصول شدہ</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>وصول شدہ</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>بند</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>غیر ادا شدہ</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>جزوی ادا شدہ</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>ادا شدہ</translation>
    </message>
    <message>
        <source>DISABLE %1 FOR PO ITEMS</source>
        <translation>پرچیز آرڈر آئٹمز کے لیے %1 غیر فعال کریں</translation>
    </message>
    <message>
        <source>ENABLE %1 FOR PO ITEMS</source>
        <translation>پرچیز آرڈر آئٹمز کے لیے %1 فعال کریں</translation>
    </message>
    <message>
        <source>Shipping name</source>
        <translation>شپنگ نام</translation>
    </message>
    <message>
        <source>Shipping address</source>
        <translation>شپنگ کا پتا</translation>
    </message>
    <message>
        <source>Shipping contact</source>
        <translation>شپنگ رابطہ</translation>
    </message>
    <message>
        <source>Ship via</source>
        <translation>ترسیل بذریعہ</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>کم اسٹاک کی قدر پورا عدد ہونی چاہیے، جیسے 5۔</translation>
    </message>
    <message>
        <source>The purchase order is sent, but its total was not booked as an expense: your role may not use Expenses. Please ask a user with Expenses to add it.</source>
        <translation>خریداری کا آرڈر بھیج دیا گیا، لیکن اس کی کل رقم خرچ کے طور پر درج نہیں ہوئی: آپ کا کردار اخراجات استعمال نہیں کر سکتا۔ براہ کرم اخراجات والے صارف سے اسے شامل کروائیں۔</translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>Data Export</source>
        <translation>ڈیٹا ایکسپورٹ</translation>
    </message>
    <message>
        <source>Data will be exported to a text file with CSV extension. Data will be delimited either by comma or tab, depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. </source>
        <translation>ڈیٹا CSV ایکسٹینشن والی ٹیکسٹ فائل میں ایکسپورٹ ہوگا۔ سیٹنگز ڈائیلاگ میں انتخاب کے مطابق ڈیٹا کوما یا ٹیب سے الگ ہوگا۔ ایکسپورٹ کے بعد آپ اس فائل کو Excel یا اپنی پسند کے کسی اور پروگرام میں دیکھنے، پرنٹ کرنے یا دیگر کاموں کے لیے کھول سکتے ہیں۔ </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ایکسپورٹ</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>ڈیٹا کامیابی سے فائل %1 میں ایکسپورٹ ہو گیا</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no file was written. Please try again.</source>
        <translation>ڈیٹا بیس سرور سے تمام قطاریں نہیں پڑھی جا سکیں، اس لیے کوئی فائل نہیں لکھی گئی۔ براہ کرم دوبارہ کوشش کریں۔</translation>
    </message>
</context>
<context>
    <name>Backupdialog</name>
    <message>
        <source>Backup</source>
        <translation>بیک اپ</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>منتخب کریں...</translation>
    </message>
    <message>
        <source>Please select destination folder for backup</source>
        <translation>براہ کرم بیک اپ کے لیے منزل کا فولڈر منتخب کریں</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>فولڈر منتخب کریں...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Select EXE</source>
        <translation>EXE منتخب کریں</translation>
    </message>
    <message>
        <source>Exe Files (*.exe)</source>
        <translation>Exe فائلیں (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>تمام فائلیں (*)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>انوینٹری</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>سیلز</translation>
    </message>
    <message>
        <source>Dump tool: mariadb-dump, which comes with the MariaDB client (mysqldump works too). The one found on the PATH is offered; type or select another path.</source>
        <translation>ڈمپ ٹول: mariadb-dump، جو MariaDB کلائنٹ کے ساتھ آتا ہے (mysqldump بھی کام کرتا ہے)۔ PATH پر ملنے والا ٹول پیش کیا جاتا ہے؛ کوئی دوسرا راستہ ٹائپ یا منتخب کریں۔</translation>
    </message>
    <message>
        <source>Path of mariadb-dump, e.g. /usr/bin/mariadb-dump</source>
        <translation>mariadb-dump کا راستہ، مثلاً /usr/bin/mariadb-dump</translation>
    </message>
    <message>
        <source>The dump tool &quot;%1&quot; is not a program that can be started. Please type or select the path of mariadb-dump (or mysqldump).</source>
        <translation>ڈمپ ٹول &quot;%1&quot; ایسا پروگرام نہیں جو چلایا جا سکے۔ براہ کرم mariadb-dump (یا mysqldump) کا راستہ ٹائپ یا منتخب کریں۔</translation>
    </message>
    <message>
        <source>The backup folder &quot;%1&quot; is not an existing folder. Please type its full path or select it.</source>
        <translation>بیک اپ فولڈر &quot;%1&quot; موجودہ فولڈر نہیں ہے۔ براہ کرم اس کا مکمل راستہ لکھیں یا اسے منتخب کریں۔</translation>
    </message>
    <message>
        <source>The dump tool could not be started: %1</source>
        <translation>ڈمپ ٹول شروع نہیں ہو سکا: %1</translation>
    </message>
    <message>
        <source>The dump tool stopped unexpectedly.</source>
        <translation>ڈمپ ٹول غیر متوقع طور پر رک گیا۔</translation>
    </message>
    <message>
        <source>The dump tool ended with exit code %1.</source>
        <translation>ڈمپ ٹول ایگزٹ کوڈ %1 کے ساتھ ختم ہوا۔</translation>
    </message>
    <message>
        <source>The dump tool wrote no backup file.</source>
        <translation>ڈمپ ٹول نے کوئی بیک اپ فائل نہیں لکھی۔</translation>
    </message>
    <message>
        <source>No valid database is selected.</source>
        <translation>کوئی درست ڈیٹا بیس منتخب نہیں ہے۔</translation>
    </message>
    <message>
        <source>%1 database &quot;%2&quot;: %3</source>
        <translation>%1 ڈیٹا بیس &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Backup operation completed successfully. All the data has been saved in SQL file. Please use MySQL Workbench tool for restoring the backup. This tool is freely available from </source>
        <translation>بیک اپ کامیابی سے مکمل ہو گیا۔ تمام ڈیٹا SQL فائل میں محفوظ ہو گیا ہے۔ بیک اپ بحال کرنے کے لیے MySQL Workbench استعمال کریں۔ یہ ٹول یہاں سے مفت دستیاب ہے: </translation>
    </message>
    <message>
        <source>Backup FAILED. These databases were not saved:</source>
        <translation>بیک اپ ناکام ہو گیا۔ یہ ڈیٹا بیس محفوظ نہیں ہوئے:</translation>
    </message>
    <message>
        <source>The backup file &quot;%1&quot; could not be made new (one of that name exists already, or the folder can not be written). Please try again.</source>
        <translation>بیک اپ فائل &quot;%1&quot; نئی نہیں بنائی جا سکی (اس نام کی فائل پہلے سے موجود ہے، یا فولڈر میں لکھا نہیں جا سکتا)۔ براہ کرم دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>The dump tool&apos;s folder of login plugins could not be made. Please try again.</source>
        <translation>ڈمپ ٹول کے لاگ ان پلگ ان کا فولڈر نہیں بن سکا۔ براہ کرم دوبارہ کوشش کریں۔</translation>
    </message>
</context>
<context>
    <name>BarcodeSettings</name>
    <message>
        <source>Barcode Generator</source>
        <translation>بارکوڈ جنریٹر</translation>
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
        <translation>بارکوڈ سیٹنگز</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>بارکوڈ کی قسم</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>بارکوڈ کی چوڑائی</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>بارکوڈ کی اونچائی</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>بارکوڈ کا فاصلہ</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>فونٹ سائز</translation>
    </message>
    <message>
        <source>Printing Mode</source>
        <translation>پرنٹنگ موڈ</translation>
    </message>
    <message>
        <source>Design Mode</source>
        <translation>ڈیزائن موڈ</translation>
    </message>
    <message>
        <source>Print Quantity</source>
        <translation>پرنٹ مقدار</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>فی کوڈ مقدار</translation>
    </message>
    <message>
        <source>Print Layout</source>
        <translation>پرنٹ لے آؤٹ</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>فی صفحہ قطاریں</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>فی صفحہ کالم</translation>
    </message>
    <message>
        <source>Barcode Value</source>
        <translation>بارکوڈ کی قدر</translation>
    </message>
    <message>
        <source>Enter product code or barcode value</source>
        <translation>پروڈکٹ کوڈ یا بارکوڈ کی قدر درج کریں</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>پروڈکٹ کا نام</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>پروڈکٹ کا نام درج کریں</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>قیمت</translation>
    </message>
    <message>
        <source>Enter product price</source>
        <translation>پروڈکٹ کی قیمت درج کریں</translation>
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
        <translation>نام پرنٹ کریں</translation>
    </message>
    <message>
        <source>Print price</source>
        <translation>قیمت پرنٹ کریں</translation>
    </message>
    <message>
        <source>Barcode per line</source>
        <translation>فی لائن بارکوڈ</translation>
    </message>
    <message>
        <source>Product name per line</source>
        <translation>فی لائن پروڈکٹ کا نام</translation>
    </message>
    <message>
        <source>Price per line</source>
        <translation>فی لائن قیمت</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>تصویر کاپی کریں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>بنائیں</translation>
    </message>
    <message>
        <source>&lt;p&gt;Barcode image has been copied to clipboard. You can paste it into a Word, or Excel document or any other program of your choice, such as Paint. This image can be scaled, cropped or modified, and you can create your custom barcode sheet for printing.&lt;/p&gt; &lt;p&gt;If you switch to Printing mode, then you can print to PDF with the same configuration which you have used to design this barcode image.&lt;/p&gt;</source>
        <translation>&lt;p&gt;بارکوڈ کی تصویر کلپ بورڈ پر کاپی ہو گئی ہے۔ آپ اسے Word یا Excel دستاویز یا Paint جیسے کسی بھی پروگرام میں پیسٹ کر سکتے ہیں۔ اس تصویر کا سائز بدلا، کاٹا یا ترمیم کیا جا سکتا ہے، اور آپ پرنٹنگ کے لیے اپنی مرضی کی بارکوڈ شیٹ بنا سکتے ہیں۔&lt;/p&gt; &lt;p&gt;اگر آپ پرنٹنگ موڈ پر جائیں تو اسی کنفیگریشن کے ساتھ PDF پر پرنٹ کر سکتے ہیں جو آپ نے اس بارکوڈ تصویر کو ڈیزائن کرنے میں استعمال کی۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BarCode Generator</source>
        <translation>بارکوڈ جنریٹر</translation>
    </message>
    <message>
        <source>Barcode image has been copied, and you can paste to other documents or work sheets.</source>
        <translation>بارکوڈ کی تصویر کاپی ہو گئی ہے، آپ اسے دوسری دستاویزات یا ورک شیٹس میں پیسٹ کر سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Barcode generator will generate the barcode labels for the values entered in the available box on this screen. A PDF file will be generated containing all the barcode labels. Please save this file for printing. Adobe PDF reader is required for this purpose. Please install PDF reader. It can take few seconds to load the file after barcode generation. You can save this file to a different location, or simply print. After printing the barcodes, you can use these for the inventory or stock items. Barcode scanner will read these barcodes  and feed directly to Point of Sale module. You can use a scissors or a cutter for cutting the sheet into individual barcode labels, which you can paste to your inventory or stock items.</source>
        <translation>بارکوڈ جنریٹر اس اسکرین کے خانے میں درج قدروں کے لیے بارکوڈ لیبل بنائے گا۔ تمام بارکوڈ لیبلز پر مشتمل ایک PDF فائل بنائی جائے گی۔ براہ کرم پرنٹنگ کے لیے یہ فائل محفوظ کریں۔ اس کے لیے Adobe PDF ریڈر درکار ہے، براہ کرم PDF ریڈر انسٹال کریں۔ بارکوڈ بننے کے بعد فائل لوڈ ہونے میں چند سیکنڈ لگ سکتے ہیں۔ آپ یہ فائل کسی اور جگہ محفوظ کر سکتے ہیں یا سیدھا پرنٹ کر سکتے ہیں۔ بارکوڈز پرنٹ کرنے کے بعد آپ انہیں انوینٹری آئٹمز کے لیے استعمال کر سکتے ہیں۔ بارکوڈ اسکینر یہ بارکوڈز پڑھ کر سیدھا پوائنٹ آف سیل ماڈیول میں بھیجے گا۔ آپ قینچی یا کٹر سے شیٹ کو الگ الگ بارکوڈ لیبلز میں کاٹ کر اپنے اسٹاک آئٹمز پر چسپاں کر سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Barcode Label Generator</source>
        <translation>بارکوڈ لیبل جنریٹر</translation>
    </message>
    <message>
        <source>Please enter one or more code values in the box.</source>
        <translation>براہ کرم خانے میں ایک یا زیادہ کوڈ قدریں درج کریں۔</translation>
    </message>
    <message>
        <source>The label sheet could not be written to %1.</source>
        <translation>لیبل شیٹ %1 میں نہیں لکھی جا سکی۔</translation>
    </message>
    <message>
        <source>The stock rows could not be read: %1</source>
        <translation>اسٹاک کی قطاریں پڑھی نہیں جا سکیں: %1</translation>
    </message>
</context>
<context>
    <name>CAddNewItemsBatch</name>
    <message>
        <source>Edit Inventory</source>
        <translation>انوینٹری میں ترمیم کریں</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>پروڈکٹ کی تفصیلات</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>پروڈکٹ کوڈ</translation>
    </message>
    <message>
        <source>Enter product code here</source>
        <translation>یہاں پروڈکٹ کوڈ درج کریں</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Type Product Code here, matching product will be selected&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;یہاں پروڈکٹ کوڈ ٹائپ کریں، مماثل پروڈکٹ منتخب ہو جائے گی&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>تلاش کریں</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>پروڈکٹس</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>منتخب کریں</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>تفصیل</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>کیٹیگری</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>ٹیکس کی شرح</translation>
    </message>
    <message>
        <source>Sub Items </source>
        <translation>ذیلی آئٹمز </translation>
    </message>
    <message>
        <source>Stock Code/Barcode</source>
        <translation>اسٹاک کوڈ/بارکوڈ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter Barcode for this stock of items. One product can have many stocks with different barcodes or codes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;آئٹمز کے اس اسٹاک کا بارکوڈ درج کریں۔ ایک پروڈکٹ کے مختلف بارکوڈز یا کوڈز کے ساتھ کئی اسٹاک ہو سکتے ہیں&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Generate Stock Code</source>
        <translation>اسٹاک کوڈ خودکار بنائیں</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>پروڈکٹ</translation>
    </message>
    <message>
        <source>POS Button Setting</source>
        <translation>POS بٹن سیٹنگ</translation>
    </message>
    <message>
        <source>Show as POS button                   </source>
        <translation>POS بٹن کے طور پر دکھائیں                   </translation>
    </message>
    <message>
        <source>Stock Details</source>
        <translation>اسٹاک کی تفصیلات</translation>
    </message>
    <message>
        <source>SERVICE ITEM AND HAVE NO QUANTITY</source>
        <translation>سروس آئٹم، کوئی مقدار نہیں</translation>
    </message>
    <message>
        <source>Select or Add Stock</source>
        <translation>اسٹاک منتخب یا شامل کریں</translation>
    </message>
    <message>
        <source>Select existing stock from the drop down list, or add new</source>
        <translation>ڈراپ ڈاؤن فہرست سے موجودہ اسٹاک منتخب کریں، یا نیا شامل کریں</translation>
    </message>
    <message>
        <source>Purchase Unit Cost *</source>
        <translation>خریداری یونٹ لاگت *</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>ٹیکس کے بغیر</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>ٹیکس سمیت</translation>
    </message>
    <message>
        <source>Sale Price *</source>
        <translation>قیمت فروخت *</translation>
    </message>
    <message>
        <source>Discount (%)</source>
        <translation>ڈسکاؤنٹ (%)</translation>
    </message>
    <message>
        <source>Quantity *</source>
        <translation>مقدار *</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>ذیلی مقدار</translation>
    </message>
    <message>
        <source>Has Expiry Date</source>
        <translation>میعاد کی تاریخ ہے</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>No Expiry</source>
        <translation>کوئی میعاد نہیں</translation>
    </message>
    <message>
        <source>Vendor*</source>
        <translation>سپلائر*</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>مزید آپشنز دکھائیں</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>ری آرڈر لیول</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If the quantity falls below this level, a new purchase order will be generated automatically&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;اگر مقدار اس لیول سے نیچے گر جائے تو خودکار طور پر نیا پرچیز آرڈر بن جائے گا&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>ری آرڈر مقدار</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>بیچ نمبر</translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>اگر دستیاب ہو تو درج کریں</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>اسٹوریج کی جگہ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>شامل کریں</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <source>Add New Stock</source>
        <translation>نیا اسٹاک شامل کریں</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>پروڈکٹ تلاش کریں اور Enter دبائیں</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>%1 کے بغیر</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>%1 سمیت</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 شرح</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to enter new stock or update existing stocks of products.&lt;/p&gt; &lt;p&gt;Please select a product first by typing the product code, or name, or use the search function. Each product can have multiple stocks. Please select the stock from available stocks list to update, or select &lt;b&gt;&apos;Add New&apos;&lt;/b&gt; for adding new stock. Each stock must be assigned a unique code or barcode. Initially the first stock is assigned the same code as of product, but that can be changed at any time. There could be multiple stocks of one product.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;یہ ڈائیلاگ نیا اسٹاک درج کرنے یا پروڈکٹس کے موجودہ اسٹاک اپ ڈیٹ کرنے کے لیے ہے۔&lt;/p&gt; &lt;p&gt;براہ کرم پہلے پروڈکٹ کوڈ یا نام ٹائپ کر کے، یا تلاش کی سہولت استعمال کر کے پروڈکٹ منتخب کریں۔ ہر پروڈکٹ کے کئی اسٹاک ہو سکتے ہیں۔ اپ ڈیٹ کرنے کے لیے دستیاب اسٹاک کی فہرست سے اسٹاک منتخب کریں، یا نیا اسٹاک شامل کرنے کے لیے &lt;b&gt;&apos;نیا شامل کریں&apos;&lt;/b&gt; منتخب کریں۔ ہر اسٹاک کو منفرد کوڈ یا بارکوڈ دینا ضروری ہے۔ شروع میں پہلے اسٹاک کو پروڈکٹ والا کوڈ دیا جاتا ہے، لیکن اسے کسی بھی وقت تبدیل کیا جا سکتا ہے۔ ایک پروڈکٹ کے کئی اسٹاک ہو سکتے ہیں۔&lt;/p&gt;&lt;p&gt;&lt;b&gt;ٹپ: Enter کی شارٹ کٹ&lt;/b&gt; قابل ترمیم فیلڈز میں Enter دبانا شامل کریں یا اپ ڈیٹ بٹن دبانے کے برابر ہے۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update Inventory item</source>
        <translation>انوینٹری آئٹم اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <source>Error: System could not find product with code ( %1 )</source>
        <translation>خرابی: سسٹم کو کوڈ ( %1 ) والی پروڈکٹ نہیں ملی</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>نہیں ملا</translation>
    </message>
    <message>
        <source>Code %1 is invalid. Please enter valid code of 1 to 50 characters length.</source>
        <translation>کوڈ %1 درست نہیں۔ براہ کرم 1 سے 50 حروف کا درست کوڈ درج کریں۔</translation>
    </message>
    <message>
        <source>Error: Code %1 already exists for another stock. Please choose some other code.</source>
        <translation>خرابی: کوڈ %1 پہلے سے کسی اور اسٹاک کا ہے۔ براہ کرم کوئی اور کوڈ منتخب کریں۔</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>خرابی: براہ کرم میعاد ختم ہونے کی درست تاریخ منتخب کریں۔</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for purchase price.</source>
        <translation>خرابی: براہ کرم قیمت خرید کی درست قدر درج کریں۔</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>خرابی: براہ کرم قیمت فروخت کی درست قدر درج کریں۔</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for quantity.</source>
        <translation>خرابی: براہ کرم مقدار کے لیے عددی قدر درج کریں۔</translation>
    </message>
    <message>
        <source>Error: Quantity can not be negative.</source>
        <translation>خرابی: مقدار منفی نہیں ہو سکتی۔</translation>
    </message>
    <message>
        <source>Please enter numeric value for sub items.</source>
        <translation>براہ کرم ذیلی آئٹمز کے لیے عددی قدر درج کریں۔</translation>
    </message>
    <message>
        <source>Error: Sub quantity can not be negative.</source>
        <translation>خرابی: ذیلی مقدار منفی نہیں ہو سکتی۔</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>براہ کرم ری آرڈر لیول کے لیے عددی قدر درج کریں۔</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for reorder quantity.</source>
        <translation>خرابی: براہ کرم ری آرڈر مقدار کے لیے عددی قدر درج کریں۔</translation>
    </message>
    <message>
        <source>Error: Discount is invalid. Please enter numeric value 0 to 99%199</source>
        <translation>خرابی: ڈسکاؤنٹ درست نہیں۔ براہ کرم 0 سے 99%199 تک عددی قدر درج کریں</translation>
    </message>
    <message>
        <source>Error: Please select vendor from existing list or add new vendor.</source>
        <translation>خرابی: براہ کرم موجودہ فہرست سے سپلائر منتخب کریں یا نیا سپلائر شامل کریں۔</translation>
    </message>
    <message>
        <source>Error: Please select a product first by code or name.</source>
        <translation>خرابی: براہ کرم پہلے کوڈ یا نام سے پروڈکٹ منتخب کریں۔</translation>
    </message>
    <message>
        <source>Stock with code %1 updated successfully</source>
        <translation>کوڈ %1 والا اسٹاک کامیابی سے اپ ڈیٹ ہو گیا</translation>
    </message>
    <message>
        <source>Stock with code %1 added successfully</source>
        <translation>کوڈ %1 والا اسٹاک کامیابی سے شامل ہو گیا</translation>
    </message>
    <message>
        <source>Error occurred while adding or updating the stock</source>
        <translation>اسٹاک شامل یا اپ ڈیٹ کرتے وقت خرابی پیش آئی</translation>
    </message>
    <message>
        <source>Error: The stock of %1 changed meanwhile and is now %2. Nothing was saved; check the quantity and update again.</source>
        <translation>خرابی: اس دوران %1 کا اسٹاک بدل کر اب %2 ہو گیا ہے۔ کچھ محفوظ نہیں ہوا؛ مقدار چیک کریں اور دوبارہ اپ ڈیٹ کریں۔</translation>
    </message>
    <message>
        <source>Error: Stock with code %1 no longer exists. Nothing was saved.</source>
        <translation>خرابی: کوڈ %1 والا اسٹاک اب موجود نہیں۔ کچھ محفوظ نہیں ہوا۔</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>چھپائیں</translation>
    </message>
    <message>
        <source>Please enter a stock code of 1 to 50 characters, or let one be generated.</source>
        <translation>براہ کرم 1 سے 50 حروف کا اسٹاک کوڈ درج کریں، یا اسے خودکار بننے دیں۔</translation>
    </message>
    <message>
        <source>purchase price</source>
        <translation>قیمت خرید</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>قیمت فروخت</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>sub quantity</source>
        <translation>ذیلی مقدار</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>ڈسکاؤنٹ</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>خرابی: %1</translation>
    </message>
</context>
<context>
    <name>CPOS</name>
    <message>
        <source>CHANGE %1</source>
        <translation>بقایا %1</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>پوائنٹ آف سیل</translation>
    </message>
    <message>
        <source>Scanner Code</source>
        <translation>اسکینر کوڈ</translation>
    </message>
    <message>
        <source>Shows whether scanned codes reach the scanner field [Ctrl+B]</source>
        <translation>دکھاتا ہے کہ اسکین شدہ کوڈز اسکینر فیلڈ تک پہنچ رہے ہیں یا نہیں [Ctrl+B]</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Scanner output or type code and press Enter to load</source>
        <translation>اسکینر آؤٹ پٹ، یا کوڈ ٹائپ کر کے لوڈ کرنے کے لیے Enter دبائیں</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>پروڈکٹس</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>منتخب کریں</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>پروڈکٹ</translation>
    </message>
    <message>
        <source>Selected Product</source>
        <translation>منتخب پروڈکٹ</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>قیمت فروخت</translation>
    </message>
    <message>
        <source>Custom Price</source>
        <translation>حسب ضرورت قیمت</translation>
    </message>
    <message>
        <source>Enter Item Code</source>
        <translation>آئٹم کوڈ درج کریں</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Enter an item code [Ctrl+I]</source>
        <translation>آئٹم کوڈ درج کریں [Ctrl+I]</translation>
    </message>
    <message>
        <source>Discount %</source>
        <translation>ڈسکاؤنٹ %</translation>
    </message>
    <message>
        <source>Discount in percent of the line amount</source>
        <translation>لائن کی رقم کے فیصد میں ڈسکاؤنٹ</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>ڈسکاؤنٹ</translation>
    </message>
    <message>
        <source>Discount as an amount for the whole line</source>
        <translation>پوری لائن کے لیے رقم کی صورت میں ڈسکاؤنٹ</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>آئٹم حذف کریں</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete the selected line [Del]</source>
        <translation>منتخب لائن حذف کریں [Del]</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>ذیلی مقدار</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>آئٹم شامل کریں</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Add the item to the sale [Ctrl+Return]</source>
        <translation>آئٹم کو سیل میں شامل کریں [Ctrl+Return]</translation>
    </message>
    <message>
        <source>TAX</source>
        <translation>ٹیکس</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>کل</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>ادا شدہ</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>واجب الادا</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>قسم</translation>
    </message>
    <message>
        <source>RN</source>
        <translation>حوالہ</translation>
    </message>
    <message>
        <source>Product Buttons</source>
        <translation>پروڈکٹ بٹن</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>سب دکھائیں</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Show all product buttons [Home]</source>
        <translation>تمام پروڈکٹ بٹن دکھائیں [Home]</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>کیٹیگریز</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>پچھلا</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Previous page [PgDown]</source>
        <translation>پچھلا صفحہ [PgDown]</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>اگلا</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Next page [PgUp]</source>
        <translation>اگلا صفحہ [PgUp]</translation>
    </message>
    <message>
        <source>Invoice Details</source>
        <translation>انوائس کی تفصیلات</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>انوائس نمبر</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>بھیجنے کی تاریخ</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>ادائیگی کی حیثیت</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>واجب الادا تاریخ</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>ٹائم اسٹیمپ</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>ٹائم اسٹیمپ اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>شپنگ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>پتا</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ای میل</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>رابطہ</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>ترسیل بذریعہ</translation>
    </message>
    <message>
        <source>Ship to customer address</source>
        <translation>گاہک کے پتے پر بھیجیں</translation>
    </message>
    <message>
        <source>NO CUSTOMER SELECTED</source>
        <translation>کوئی گاہک منتخب نہیں</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>نوٹس</translation>
    </message>
    <message>
        <source>Email to Customer...</source>
        <translation>گاہک کو ای میل کریں...</translation>
    </message>
    <message>
        <source>Invoice Search</source>
        <translation>انوائس تلاش</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Receipt Details</source>
        <translation>رسید کی تفصیلات</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>رسید نمبر</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>گاہک</translation>
    </message>
    <message>
        <source>Search Receipt</source>
        <translation>رسید تلاش کریں</translation>
    </message>
    <message>
        <source>Pending Payments</source>
        <translation>زیر التوا ادائیگیاں</translation>
    </message>
    <message>
        <source>Close the sale screen [Ctrl+X]</source>
        <translation>سیل اسکرین بند کریں [Ctrl+X]</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>More options [F1]</source>
        <translation>مزید آپشنز [F1]</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>مزید</translation>
    </message>
    <message>
        <source>Start a new sale [F2]</source>
        <translation>نئی سیل شروع کریں [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>نیا</translation>
    </message>
    <message>
        <source>Print the receipt or invoice [F3]</source>
        <translation>رسید یا انوائس پرنٹ کریں [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>پرنٹ</translation>
    </message>
    <message>
        <source>Receipt or invoice as PDF [F4]</source>
        <translation>رسید یا انوائس بطور PDF [F4]</translation>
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
        <translation>واجب الادا رقم ادا کریں اور محفوظ کریں [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>PAY DUE</source>
        <translation>واجب الادا ادا کریں</translation>
    </message>
    <message>
        <source>Save the payment [F6]</source>
        <translation>ادائیگی محفوظ کریں [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Park the sale as a pending payment [F9]</source>
        <translation>سیل کو زیر التوا ادائیگی کے طور پر روکیں [F9]</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>PAY LATER</source>
        <translation>بعد میں ادائیگی</translation>
    </message>
    <message>
        <source>Return mode [F7]</source>
        <translation>واپسی موڈ [F7]</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>واپسی</translation>
    </message>
    <message>
        <source>Search stock [F8]</source>
        <translation>اسٹاک تلاش کریں [F8]</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>تلاش</translation>
    </message>
    <message>
        <source>Customers [F10]</source>
        <translation>گاہک [F10]</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>CUSTOMERS</source>
        <translation>گاہک</translation>
    </message>
    <message>
        <source>Switch between receipt and invoice mode</source>
        <translation>رسید اور انوائس موڈ کے درمیان تبدیل کریں</translation>
    </message>
    <message>
        <source>RECEIPT
MODE</source>
        <translation>رسید
موڈ</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>موڈ</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>سیلز انوائس</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>سیلز رسید</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>غیر ادا شدہ</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>جزوی ادا شدہ</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>حوالہ نمبر</translation>
    </message>
    <message>
        <source>SALES TAX</source>
        <translation>سیلز ٹیکس</translation>
    </message>
    <message>
        <source>TOTAL %1</source>
        <translation>کل %1</translation>
    </message>
    <message>
        <source>PAID %1</source>
        <translation>ادا شدہ %1</translation>
    </message>
    <message>
        <source>DUE %1</source>
        <translation>واجب الادا %1</translation>
    </message>
    <message>
        <source>Discount %1</source>
        <translation>ڈسکاؤنٹ %1</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>پروڈکٹ تلاش کریں اور منتخب کرنے کے لیے Enter دبائیں</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;POS Settings&lt;/b&gt; You can launch settings dialog from More Options button, or by pressing F1. Please customize according to your use and requirements with the help of settings dialog.&lt;/p&gt;&lt;p&gt;&lt;b&gt;On-Screen Number Pad&lt;/b&gt; For touch screen terminal, we have provided a virtual on-screen number pad. You can show this virtual number pad by clicking on More button (pressing F1), then on Show on-screen number pad button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;POS Shortcut Keys&lt;/b&gt; Different keys are associated with different functions in POS. You can view all shortcut keys by clicking on &lt;b&gt;More&lt;/b&gt; button, or F1, then on &lt;b&gt;Show Shortcut Keys&lt;/b&gt; button. If you press &lt;b&gt;Ctrl+K&lt;/b&gt;, it will also open guide in PDF viewer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Quick Pay Settings: &lt;/b&gt; Please configure quick pay settings from settings dialog or Tools menu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Barcode Scanner: &lt;/b&gt;If you are using barcode scanner, please attach to your computer or device. Point of Sale screen will capture barcodes generated from the scanner. Please configure the scanner according to the instructions provided on POS settings dialog. If you are not using barcode scanner, then you can disable it from POS settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Product Selection: &lt;/b&gt;You can use product buttons with images on the screen for product selection, or type the name of product in product selection box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;POS سیٹنگز&lt;/b&gt; آپ مزید آپشنز بٹن سے یا F1 دبا کر سیٹنگز ڈائیلاگ کھول سکتے ہیں۔ براہ کرم سیٹنگز ڈائیلاگ کی مدد سے اپنے استعمال اور ضروریات کے مطابق ترتیب دیں۔&lt;/p&gt;&lt;p&gt;&lt;b&gt;اسکرین پر نمبر پیڈ&lt;/b&gt; ٹچ اسکرین ٹرمینل کے لیے ہم نے اسکرین پر ورچوئل نمبر پیڈ فراہم کیا ہے۔ آپ مزید بٹن (F1 دبا کر) اور پھر اسکرین پر نمبر پیڈ دکھائیں بٹن پر کلک کر کے اسے دکھا سکتے ہیں۔&lt;/p&gt;&lt;p&gt;&lt;b&gt;POS شارٹ کٹ کیز&lt;/b&gt; POS میں مختلف کیز مختلف افعال سے منسلک ہیں۔ آپ &lt;b&gt;مزید&lt;/b&gt; بٹن یا F1 اور پھر &lt;b&gt;شارٹ کٹ کیز دکھائیں&lt;/b&gt; بٹن پر کلک کر کے تمام شارٹ کٹ کیز دیکھ سکتے ہیں۔ &lt;b&gt;Ctrl+K&lt;/b&gt; دبانے سے بھی گائیڈ PDF ویور میں کھل جائے گی۔&lt;/p&gt;&lt;p&gt;&lt;b&gt;فوری ادائیگی سیٹنگز: &lt;/b&gt; براہ کرم سیٹنگز ڈائیلاگ یا ٹولز مینو سے فوری ادائیگی کی سیٹنگز ترتیب دیں۔&lt;/p&gt;&lt;p&gt;&lt;b&gt;بارکوڈ اسکینر: &lt;/b&gt;اگر آپ بارکوڈ اسکینر استعمال کر رہے ہیں تو اسے اپنے کمپیوٹر یا ڈیوائس سے جوڑیں۔ پوائنٹ آف سیل اسکرین اسکینر سے آنے والے بارکوڈز پکڑے گی۔ براہ کرم POS سیٹنگز ڈائیلاگ میں دی گئی ہدایات کے مطابق اسکینر ترتیب دیں۔ اگر آپ بارکوڈ اسکینر استعمال نہیں کر رہے تو POS سیٹنگز سے اسے غیر فعال کر سکتے ہیں۔&lt;/p&gt;&lt;p&gt;&lt;b&gt;پروڈکٹ کا انتخاب: &lt;/b&gt;آپ پروڈکٹ منتخب کرنے کے لیے اسکرین پر تصویروں والے پروڈکٹ بٹن استعمال کر سکتے ہیں، یا پروڈکٹ انتخاب کے خانے میں پروڈکٹ کا نام ٹائپ کر سکتے ہیں۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Page %1 of %2 </source>
        <translation>صفحہ %1 از %2 </translation>
    </message>
    <message>
        <source>Category Page %1 of %2 </source>
        <translation>کیٹیگری صفحہ %1 از %2 </translation>
    </message>
    <message>
        <source>IMAGE NOT
 FOUND</source>
        <translation>تصویر
 نہیں ملی</translation>
    </message>
    <message>
        <source>UNUSED</source>
        <translation>غیر استعمال شدہ</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>بٹنوں کی ترتیب</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Product Buttons Layout and Size&lt;/b&gt;&lt;br&gt;&lt;br&gt;These buttons are fully customizable. You can hide or show this Product Buttons tab from Settings dialog under Point of Sale settings. There is also an option to change the size of buttons. You can also increase , or decrease the number of rows and columns of buttons. You can open POS settings by pressing More button or F1, then by clicking on POS settings button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;پروڈکٹ بٹنوں کی ترتیب اور سائز&lt;/b&gt;&lt;br&gt;&lt;br&gt;یہ بٹن مکمل طور پر حسب ضرورت بنائے جا سکتے ہیں۔ آپ سیٹنگز ڈائیلاگ میں پوائنٹ آف سیل سیٹنگز کے تحت یہ پروڈکٹ بٹن ٹیب چھپا یا دکھا سکتے ہیں۔ بٹنوں کا سائز بدلنے کا آپشن بھی ہے۔ آپ بٹنوں کی قطاروں اور کالموں کی تعداد بھی بڑھا یا گھٹا سکتے ہیں۔ آپ مزید بٹن یا F1 دبا کر، پھر POS سیٹنگز بٹن پر کلک کر کے POS سیٹنگز کھول سکتے ہیں۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Initializing pole display...</source>
        <translation>پول ڈسپلے شروع ہو رہا ہے...</translation>
    </message>
    <message>
        <source>Could not retrieve data from inventory</source>
        <translation>انوینٹری سے ڈیٹا حاصل نہیں ہو سکا</translation>
    </message>
    <message>
        <source>Error occurred while logging transaction. Please check sales database connection.</source>
        <translation>لین دین درج کرتے وقت خرابی پیش آئی۔ براہ کرم سیلز ڈیٹا بیس کا کنکشن چیک کریں۔</translation>
    </message>
    <message>
        <source>Could not update the stock of %1, so the item was not added. Please check inventory database connection.</source>
        <translation>%1 کا اسٹاک اپ ڈیٹ نہیں ہو سکا، اس لیے آئٹم شامل نہیں ہوا۔ براہ کرم انوینٹری ڈیٹا بیس کا کنکشن چیک کریں۔</translation>
    </message>
    <message>
        <source>Out of stock item sale. Please update stock.</source>
        <translation>اسٹاک سے باہر آئٹم کی فروخت۔ براہ کرم اسٹاک اپ ڈیٹ کریں۔</translation>
    </message>
    <message>
        <source>This item is out of stock</source>
        <translation>یہ آئٹم اسٹاک میں نہیں ہے</translation>
    </message>
    <message>
        <source>This item can only be sold as a whole. Sub Quantity should be 0.</source>
        <translation>یہ آئٹم صرف پورا بیچا جا سکتا ہے۔ ذیلی مقدار 0 ہونی چاہیے۔</translation>
    </message>
    <message>
        <source>Requested quantity is not available. There are %1 items, and %2 sub items in the stock.</source>
        <translation>مطلوبہ مقدار دستیاب نہیں۔ اسٹاک میں %1 آئٹمز اور %2 ذیلی آئٹمز ہیں۔</translation>
    </message>
    <message>
        <source>Please enter valid value for sale price.</source>
        <translation>براہ کرم قیمت فروخت کی درست قدر درج کریں۔</translation>
    </message>
    <message>
        <source>Enter discount either in % or in %1 amount, and not both.</source>
        <translation>ڈسکاؤنٹ یا تو % میں یا %1 رقم میں درج کریں، دونوں میں نہیں۔</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric 0 to 99%199 (%) discount value.</source>
        <translation>ڈسکاؤنٹ درست نہیں۔ براہ کرم 0 سے 99%199 (%) تک ڈسکاؤنٹ کی عددی قدر درج کریں۔</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter valid discount value. Example %1 2%250</source>
        <translation>ڈسکاؤنٹ درست نہیں۔ براہ کرم درست ڈسکاؤنٹ قدر درج کریں۔ مثال %1 2%250</translation>
    </message>
    <message>
        <source>Quantity can not be negative. Please use return mode for returned items.</source>
        <translation>مقدار منفی نہیں ہو سکتی۔ واپس کیے گئے آئٹمز کے لیے واپسی موڈ استعمال کریں۔</translation>
    </message>
    <message>
        <source>Sub quantity can not be negative. Please use return mode for returned items.</source>
        <translation>ذیلی مقدار منفی نہیں ہو سکتی۔ واپس کیے گئے آئٹمز کے لیے واپسی موڈ استعمال کریں۔</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>انڈیکس</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>یونٹ قیمت</translation>
    </message>
    <message>
        <source>Sub Qty</source>
        <translation>ذیلی مقدار</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>لائن کا کل</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>لائن %1</translation>
    </message>
    <message>
        <source>Out of Stock Item</source>
        <translation>اسٹاک سے باہر آئٹم</translation>
    </message>
    <message>
        <source>This item is out of stock. Do you still want to proceed with the sale? Press Yes to proceed, and No to cancel.</source>
        <translation>یہ آئٹم اسٹاک میں نہیں ہے۔ کیا آپ پھر بھی فروخت جاری رکھنا چاہتے ہیں؟ جاری رکھنے کے لیے ہاں اور منسوخ کرنے کے لیے نہیں دبائیں۔</translation>
    </message>
    <message>
        <source>Invoice Mode is selected.</source>
        <translation>انوائس موڈ منتخب ہے۔</translation>
    </message>
    <message>
        <source>INVOICE
MODE</source>
        <translation>انوائس
موڈ</translation>
    </message>
    <message>
        <source>Receipt Mode is selected, and invoice mode disabled.</source>
        <translation>رسید موڈ منتخب ہے اور انوائس موڈ غیر فعال ہے۔</translation>
    </message>
    <message>
        <source>Nothing changed and already saved.</source>
        <translation>کچھ تبدیل نہیں ہوا اور پہلے سے محفوظ ہے۔</translation>
    </message>
    <message>
        <source>There is no sale to save.</source>
        <translation>محفوظ کرنے کے لیے کوئی سیل نہیں۔</translation>
    </message>
    <message>
        <source>Error occurred. Invoice not saved.</source>
        <translation>خرابی پیش آئی۔ انوائس محفوظ نہیں ہوئی۔</translation>
    </message>
    <message>
        <source>Invoice saved.</source>
        <translation>انوائس محفوظ ہو گئی۔</translation>
    </message>
    <message>
        <source>Selected customer : </source>
        <translation>منتخب گاہک : </translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>گاہک کا انتخاب</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Customer Selection: &lt;/b&gt;Customer has been selected. Customer data will be printed on the large size sales invoice or receipt and stored in database.  In case of small tickets or receipts, customer name will be printed. &lt;/p&gt;&lt;p&gt;&lt;b&gt;How to deselect?&lt;/b&gt; This is a toggle button, once pressed remains in that state (selected state). Please press this button again to deselect existing customer and the button will return to it&apos;s normal state.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;گاہک کا انتخاب: &lt;/b&gt;گاہک منتخب ہو گیا ہے۔ گاہک کا ڈیٹا بڑے سائز کی سیلز انوائس یا رسید پر پرنٹ ہوگا اور ڈیٹا بیس میں محفوظ ہوگا۔ چھوٹی رسیدوں کی صورت میں گاہک کا نام پرنٹ ہوگا۔ &lt;/p&gt;&lt;p&gt;&lt;b&gt;انتخاب کیسے ختم کریں؟&lt;/b&gt; یہ ٹوگل بٹن ہے، ایک بار دبانے پر اسی حالت (منتخب حالت) میں رہتا ہے۔ موجودہ گاہک کا انتخاب ختم کرنے کے لیے یہ بٹن دوبارہ دبائیں، بٹن اپنی عام حالت میں واپس آ جائے گا۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Customer deselected.</source>
        <translation>گاہک کا انتخاب ختم کر دیا گیا۔</translation>
    </message>
    <message>
        <source>CUSTOMER SELECTED</source>
        <translation>گاہک منتخب ہے</translation>
    </message>
    <message>
        <source>Invoice timestamp updated successfully</source>
        <translation>انوائس کا ٹائم اسٹیمپ کامیابی سے اپ ڈیٹ ہو گیا</translation>
    </message>
    <message>
        <source>Receipt timestamp updated successfully</source>
        <translation>رسید کا ٹائم اسٹیمپ کامیابی سے اپ ڈیٹ ہو گیا</translation>
    </message>
    <message>
        <source>There is no sale whose timestamp could be updated.</source>
        <translation>کوئی سیل نہیں جس کا ٹائم اسٹیمپ اپ ڈیٹ ہو سکے۔</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>خرابی پیش آئی۔ ٹائم اسٹیمپ اپ ڈیٹ نہیں ہو سکا</translation>
    </message>
    <message>
        <source>No row selected from the sales table.</source>
        <translation>سیلز ٹیبل سے کوئی قطار منتخب نہیں۔</translation>
    </message>
    <message>
        <source>When an Item is deleted which has already been sold, a reverse transaction is executed. It means stock, grand total, tax, discount are adjusted accordingly and item is added back to inventory.  Tillvane updates the inventory in real time, so all these steps are necessary. System executes all these steps automatically in the background. </source>
        <translation>جب کوئی ایسا آئٹم حذف کیا جائے جو پہلے ہی فروخت ہو چکا ہو تو الٹا لین دین کیا جاتا ہے۔ یعنی اسٹاک، مجموعی کل، ٹیکس اور ڈسکاؤنٹ اسی حساب سے ایڈجسٹ ہوتے ہیں اور آئٹم انوینٹری میں واپس شامل ہو جاتا ہے۔ Tillvane انوینٹری کو فوری طور پر اپ ڈیٹ کرتا ہے، اس لیے یہ تمام مراحل ضروری ہیں۔ سسٹم یہ تمام مراحل پس منظر میں خودکار طور پر انجام دیتا ہے۔ </translation>
    </message>
    <message>
        <source>This sale is paid and saved, so its lines can not be deleted. Please use return mode for returned items.</source>
        <translation>یہ سیل ادا اور محفوظ ہو چکی ہے، اس لیے اس کی لائنیں حذف نہیں ہو سکتیں۔ واپس کیے گئے آئٹمز کے لیے واپسی موڈ استعمال کریں۔</translation>
    </message>
    <message>
        <source>This line is no longer stored; it was removed at another till.</source>
        <translation>یہ لائن اب محفوظ نہیں؛ اسے کسی اور کاؤنٹر پر ہٹا دیا گیا۔</translation>
    </message>
    <message>
        <source>No stock found with code %1, so the item was not deleted.</source>
        <translation>کوڈ %1 والا کوئی اسٹاک نہیں ملا، اس لیے آئٹم حذف نہیں ہوا۔</translation>
    </message>
    <message>
        <source>Error occurred while deleting item</source>
        <translation>آئٹم حذف کرتے وقت خرابی پیش آئی</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>واپسی موڈ</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the system is in &lt;b&gt;Items Return&lt;/b&gt; mode. On performing any sale, items will be added back to inventory and total will adjusted. Please press it again to return to &lt;b&gt;Normal Sale&lt;/b&gt; mode.&lt;/p&gt;&lt;p&gt;The item which you want to return can be selected either from product buttons with images, or by typing the name of product/item, or by entering the item/product code. Please make sure the quantity and discounts are same which were set at the time of sale. Returned item will be shown as negative transaction in the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;اب سسٹم &lt;b&gt;آئٹمز واپسی&lt;/b&gt; موڈ میں ہے۔ کوئی بھی سیل کرنے پر آئٹمز انوینٹری میں واپس شامل ہوں گے اور کل رقم ایڈجسٹ ہوگی۔ &lt;b&gt;عام سیل&lt;/b&gt; موڈ پر واپس جانے کے لیے اسے دوبارہ دبائیں۔&lt;/p&gt;&lt;p&gt;جو آئٹم آپ واپس کرنا چاہتے ہیں اسے تصویروں والے پروڈکٹ بٹنوں سے، یا پروڈکٹ/آئٹم کا نام ٹائپ کر کے، یا آئٹم/پروڈکٹ کوڈ درج کر کے منتخب کیا جا سکتا ہے۔ یقینی بنائیں کہ مقدار اور ڈسکاؤنٹ وہی ہوں جو فروخت کے وقت تھے۔ واپس کیا گیا آئٹم سسٹم میں منفی لین دین کے طور پر دکھایا جائے گا۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>براہ کرم انتظار کریں...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>سیٹنگز</translation>
    </message>
    <message>
        <source>In order for settings to take effect, POS will restart now.</source>
        <translation>سیٹنگز لاگو کرنے کے لیے POS اب دوبارہ شروع ہوگا۔</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Tillvane فوری گائیڈ</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Shortcut Keys &amp; Quick Start Guide: &lt;/b&gt; Tillvane POS will now open Quick Start Guide and POS Shortcut Keys in default  PDF viewer. You can print it for your reference. There is also a quick way to open the same document by pressing &lt;b&gt;Ctrl+K&lt;/b&gt; keys combination. Pressing Ctrl and K keys on your keyboard will open the quick start guide.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;شارٹ کٹ کیز &amp; فوری آغاز گائیڈ: &lt;/b&gt; Tillvane POS اب ڈیفالٹ PDF ویور میں فوری آغاز گائیڈ اور POS شارٹ کٹ کیز کھولے گا۔ آپ اسے حوالے کے لیے پرنٹ کر سکتے ہیں۔ یہی دستاویز کھولنے کا ایک فوری طریقہ &lt;b&gt;Ctrl+K&lt;/b&gt; کیز کا مجموعہ دبانا بھی ہے۔ کی بورڈ پر Ctrl اور K کیز دبانے سے فوری آغاز گائیڈ کھل جائے گی۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>ادائیگی</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount. Do you still want to save in this state?</source>
        <translation>ادا شدہ رقم واجب الادا رقم سے کم ہے۔ کیا آپ پھر بھی اسی حالت میں محفوظ کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Error occurred while logging payment information</source>
        <translation>ادائیگی کی معلومات درج کرتے وقت خرابی پیش آئی</translation>
    </message>
    <message>
        <source>Added to Pending Payments</source>
        <translation>زیر التوا ادائیگیوں میں شامل کر دیا گیا</translation>
    </message>
    <message>
        <source>Paid successfully and saved.</source>
        <translation>کامیابی سے ادا اور محفوظ ہو گیا۔</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>ادائیگی</translation>
    </message>
    <message>
        <source>Pay function will replace the current value of paid amount with the due amount, and will complete and save the current sale. If you want to save  the current state with current value, press Save button instead.</source>
        <translation>ادائیگی کا عمل ادا شدہ رقم کی موجودہ قدر کو واجب الادا رقم سے بدل دے گا، اور موجودہ سیل مکمل کر کے محفوظ کر دے گا۔ اگر آپ موجودہ قدر کے ساتھ موجودہ حالت محفوظ کرنا چاہتے ہیں تو اس کے بجائے محفوظ کریں بٹن دبائیں۔</translation>
    </message>
    <message>
        <source>Do you want to proceed with the Pay function? Press Yes to proceed, and No to cancel.</source>
        <translation>کیا آپ ادائیگی کا عمل جاری رکھنا چاہتے ہیں؟ جاری رکھنے کے لیے ہاں اور منسوخ کرنے کے لیے نہیں دبائیں۔</translation>
    </message>
    <message>
        <source>Close POS?</source>
        <translation>POS بند کریں؟</translation>
    </message>
    <message>
        <source>Do you really want to close POS?</source>
        <translation>کیا آپ واقعی POS بند کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Error occurred while reading pending payments.</source>
        <translation>زیر التوا ادائیگیاں پڑھتے وقت خرابی پیش آئی۔</translation>
    </message>
    <message>
        <source>Pending (</source>
        <translation>زیر التوا (</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Nothing to add to pending payment. First create a sale.</source>
        <translation>زیر التوا ادائیگی میں شامل کرنے کو کچھ نہیں۔ پہلے سیل بنائیں۔</translation>
    </message>
    <message>
        <source>No items exist in sale. Nothing to add to pending payment.</source>
        <translation>سیل میں کوئی آئٹم نہیں۔ زیر التوا ادائیگی میں شامل کرنے کو کچھ نہیں۔</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>زیر التوا ادائیگی</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Pay Later&lt;/b&gt; function adds the current sale to pending payment. It is very useful function when you want to hold the payment for one customer, but  want to process the next customer. It is also useful in restaurants and cafes where customer orders first and pays later. You can add each customer order to pending payment, and open later when the customer is ready to pay.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;بعد میں ادائیگی&lt;/b&gt; موجودہ سیل کو زیر التوا ادائیگیوں میں شامل کر دیتی ہے۔ یہ اس وقت بہت مفید ہے جب آپ ایک گاہک کی ادائیگی روک کر اگلے گاہک کو نمٹانا چاہتے ہوں۔ یہ ریسٹورنٹس اور کیفے میں بھی مفید ہے جہاں گاہک پہلے آرڈر دیتا ہے اور بعد میں ادائیگی کرتا ہے۔ آپ ہر گاہک کا آرڈر زیر التوا ادائیگی میں شامل کر سکتے ہیں اور جب گاہک ادائیگی کے لیے تیار ہو تو اسے کھول سکتے ہیں۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error occurred while creating pending payment.</source>
        <translation>زیر التوا ادائیگی بناتے وقت خرابی پیش آئی۔</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>ادائیگی کا حوالہ</translation>
    </message>
    <message>
        <source>Payment_</source>
        <translation>ادائیگی_</translation>
    </message>
    <message>
        <source>This sale is no longer pending: another till has taken it.</source>
        <translation>یہ سیل اب زیر التوا نہیں: کسی اور کاؤنٹر نے اسے لے لیا ہے۔</translation>
    </message>
    <message>
        <source>Error occurred while taking the pending payment. Please check sales database connection.</source>
        <translation>زیر التوا ادائیگی لیتے وقت خرابی پیش آئی۔ براہ کرم سیلز ڈیٹا بیس کا کنکشن چیک کریں۔</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF پر پرنٹ کریں</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>براہ کرم سیٹنگز ڈائیلاگ سے پوائنٹ آف سیل پرنٹر کی سیٹنگز تبدیل کریں۔ آپ ڈیسک ٹاپ پرنٹر یا رسید پرنٹر پر تبدیل کر سکتے ہیں۔ فی الحال یہ PDF فائل پر پرنٹ کرنے کے لیے ترتیب دیا گیا ہے۔ یقینی بنائیں کہ Adobe Reader انسٹال ہے، جو PDF رسید دیکھنے کے لیے ضروری ہے۔ آپ مزید بٹن یا F1 اور پھر سیٹنگز بٹن پر کلک کر کے سیٹنگز ڈائیلاگ کھول سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>ثانوی پرنٹ بطور PDF</translation>
    </message>
    <message>
        <source>Secondary printer is used for printing simultaneously to another printer. Whenever you print a receipt, depending upon the printer settings, a second print will be sent to secondary printer. This feature is useful in restaurants when you need to print simultaneously to kitchen printer. Please change Secondary POS printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>ثانوی پرنٹر بیک وقت دوسرے پرنٹر پر پرنٹ کرنے کے لیے استعمال ہوتا ہے۔ جب بھی آپ رسید پرنٹ کرتے ہیں، پرنٹر سیٹنگز کے مطابق دوسرا پرنٹ ثانوی پرنٹر کو بھیجا جائے گا۔ یہ سہولت ریسٹورنٹس میں مفید ہے جب آپ کو بیک وقت کچن پرنٹر پر پرنٹ کرنا ہو۔ براہ کرم سیٹنگز ڈائیلاگ سے ثانوی POS پرنٹر کی سیٹنگز تبدیل کریں۔ آپ ڈیسک ٹاپ پرنٹر یا رسید پرنٹر پر تبدیل کر سکتے ہیں۔ فی الحال یہ PDF فائل پر پرنٹ کرنے کے لیے ترتیب دیا گیا ہے۔ یقینی بنائیں کہ Adobe Reader انسٹال ہے، جو PDF رسید دیکھنے کے لیے ضروری ہے۔ آپ مزید بٹن یا F1 اور پھر سیٹنگز بٹن پر کلک کر کے سیٹنگز ڈائیلاگ کھول سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>پرنٹ کی سمت</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Receipt Settings:&lt;/b&gt; You can change the receipt settings from Settings dialog. Default settings are for 3 inch or 76.2 mm size paper. You might have to change your thermal printing settings as well. Please make sure you select document printing mode on your thermal printer, and not as page by page printing. Tillvane prints receipt as a document. Settings dialog can be opened by clicking on More button and then on Settings option. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Logo Printing on Receipt:&lt;/b&gt; You can also set whether to print logo on small receipt from the settings dialog. You can also set the size of this logo on receipt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Receipt Printing Direction:&lt;/b&gt; You can change the direction of printing from Settings dialog under Small Receipt settings from Settings dialog. You can choose &lt;b&gt;Upside Down&lt;/b&gt; or &lt;b&gt;Upside Up&lt;/b&gt;. Your selection will effect the printing via receipt printer and the way it comes out of the printer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;رسید کی سیٹنگز:&lt;/b&gt; آپ سیٹنگز ڈائیلاگ سے رسید کی سیٹنگز تبدیل کر سکتے ہیں۔ ڈیفالٹ سیٹنگز 3 انچ یا 76.2 mm سائز کے کاغذ کے لیے ہیں۔ آپ کو اپنی تھرمل پرنٹنگ سیٹنگز بھی تبدیل کرنی پڑ سکتی ہیں۔ یقینی بنائیں کہ آپ اپنے تھرمل پرنٹر پر دستاویز پرنٹنگ موڈ منتخب کریں، صفحہ بہ صفحہ پرنٹنگ نہیں۔ Tillvane رسید کو ایک دستاویز کے طور پر پرنٹ کرتا ہے۔ سیٹنگز ڈائیلاگ مزید بٹن اور پھر سیٹنگز آپشن پر کلک کر کے کھولا جا سکتا ہے۔ &lt;/p&gt;&lt;p&gt;&lt;b&gt;رسید پر لوگو پرنٹ کرنا:&lt;/b&gt; آپ سیٹنگز ڈائیلاگ سے یہ بھی طے کر سکتے ہیں کہ چھوٹی رسید پر لوگو پرنٹ ہو یا نہیں، اور رسید پر لوگو کا سائز بھی سیٹ کر سکتے ہیں۔&lt;/p&gt;&lt;p&gt;&lt;b&gt;رسید پرنٹنگ کی سمت:&lt;/b&gt; آپ سیٹنگز ڈائیلاگ میں چھوٹی رسید کی سیٹنگز کے تحت پرنٹنگ کی سمت تبدیل کر سکتے ہیں۔ آپ &lt;b&gt;الٹی سمت&lt;/b&gt; یا &lt;b&gt;سیدھی سمت&lt;/b&gt; منتخب کر سکتے ہیں۔ آپ کا انتخاب رسید پرنٹر کی پرنٹنگ اور پرنٹر سے رسید نکلنے کے انداز پر اثر ڈالے گا۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PDF Print</source>
        <translation>PDF پرنٹ</translation>
    </message>
    <message>
        <source>File %1 is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>فائل %1 پہلے سے کھلی یا لاک ہے۔ براہ کرم یہ PDF فائل بند کر کے دوبارہ پرنٹ کریں۔</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Email to Customer: &lt;/b&gt; System will now generate a PDF document with unique name. It will also open default Email client on your machine  with a ready to send message and attach this PDF document with this email as well. This feature works with Microsoft Outlook and many other email clients. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Location of Generated PDFs: &lt;/b&gt; PDF documents will be generated in following directory by default.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;گاہک کو ای میل: &lt;/b&gt; سسٹم اب منفرد نام کے ساتھ ایک PDF دستاویز بنائے گا۔ یہ آپ کی مشین پر ڈیفالٹ ای میل کلائنٹ بھی کھولے گا جس میں بھیجنے کے لیے تیار پیغام ہوگا اور یہ PDF دستاویز اس ای میل کے ساتھ منسلک ہوگی۔ یہ سہولت Microsoft Outlook اور بہت سے دوسرے ای میل کلائنٹس کے ساتھ کام کرتی ہے۔ &lt;/p&gt;&lt;p&gt;&lt;b&gt;بنائی گئی PDFs کا مقام: &lt;/b&gt; PDF دستاویزات بطور ڈیفالٹ درج ذیل ڈائریکٹری میں بنائی جائیں گی۔&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No customer selected.</source>
        <translation>کوئی گاہک منتخب نہیں۔</translation>
    </message>
    <message>
        <source>Please start new invoice first.</source>
        <translation>براہ کرم پہلے نئی انوائس شروع کریں۔</translation>
    </message>
    <message>
        <source>Please start new receipt first.</source>
        <translation>براہ کرم پہلے نئی رسید شروع کریں۔</translation>
    </message>
    <message>
        <source>Generating PDF file...</source>
        <translation>PDF فائل بن رہی ہے...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>ای میل کلائنٹ کھل رہا ہے...</translation>
    </message>
    <message>
        <source>Sale %1 was not found.</source>
        <translation>سیل %1 نہیں ملی۔</translation>
    </message>
    <message>
        <source>Error occurred while reading the sale. Please check sales database connection.</source>
        <translation>سیل پڑھتے وقت خرابی پیش آئی۔ براہ کرم سیلز ڈیٹا بیس کا کنکشن چیک کریں۔</translation>
    </message>
    <message>
        <source>This is not a valid invoice.</source>
        <translation>یہ درست انوائس نہیں ہے۔</translation>
    </message>
    <message>
        <source>This is not a valid receipt, but an invoice.</source>
        <translation>یہ درست رسید نہیں بلکہ انوائس ہے۔</translation>
    </message>
    <message>
        <source>Pending invoice opened</source>
        <translation>زیر التوا انوائس کھل گئی</translation>
    </message>
    <message>
        <source>Pending payment opened</source>
        <translation>زیر التوا ادائیگی کھل گئی</translation>
    </message>
    <message>
        <source>Invoice opened</source>
        <translation>انوائس کھل گئی</translation>
    </message>
    <message>
        <source>Sales receipt has been opened.</source>
        <translation>سیلز رسید کھل گئی ہے۔</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>کوڈ %1 والی کوئی پروڈکٹ نہیں ملی</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>کوڈ درج کریں</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>پروڈکٹ کوڈ</translation>
    </message>
    <message>
        <source>No product selected. Please select by typing name or entering code.</source>
        <translation>کوئی پروڈکٹ منتخب نہیں۔ براہ کرم نام ٹائپ کر کے یا کوڈ درج کر کے منتخب کریں۔</translation>
    </message>
    <message>
        <source>Other tills sold from the same stock at the same moment, so %1 was not added. Please enter it again.</source>
        <translation>دوسرے کاؤنٹرز نے اسی لمحے اسی اسٹاک سے فروخت کی، اس لیے %1 شامل نہیں ہوا۔ براہ کرم دوبارہ درج کریں۔</translation>
    </message>
    <message>
        <source>The sale price can not be below 0.</source>
        <translation>قیمت فروخت 0 سے کم نہیں ہو سکتی۔</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and 100 %.</source>
        <translation>ڈسکاؤنٹ 0 اور 100 % کے درمیان ہونا چاہیے۔</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and the line&apos;s amount of %1 %2.</source>
        <translation>ڈسکاؤنٹ 0 اور لائن کی رقم %1 %2 کے درمیان ہونا چاہیے۔</translation>
    </message>
    <message>
        <source>RETURN MODE: items entered now are refunds. Press F7 to end it.</source>
        <translation>واپسی موڈ: اب درج کیے گئے آئٹمز کی رقم واپس کی جائے گی۔ اسے ختم کرنے کے لیے F7 دبائیں۔</translation>
    </message>
    <message>
        <source>Return mode is off: items entered now are sold.</source>
        <translation>واپسی موڈ بند ہے: اب درج کیے گئے آئٹمز فروخت ہوں گے۔</translation>
    </message>
    <message>
        <source>No stock found with code %1</source>
        <translation>کوڈ %1 کا کوئی اسٹاک نہیں ملا</translation>
    </message>
    <message>
        <source>Stock code %1 is invalid.</source>
        <translation>اسٹاک کوڈ %1 درست نہیں ہے۔</translation>
    </message>
    <message>
        <source>Quantity is invalid. Please enter numeric quantity value.</source>
        <translation>مقدار درست نہیں ہے۔ براہ کرم عددی مقدار درج کریں۔</translation>
    </message>
    <message>
        <source>Sub items is invalid. Please enter numeric sub items value.</source>
        <translation>ذیلی اشیاء درست نہیں ہیں۔ براہ کرم ذیلی اشیاء کی عددی تعداد درج کریں۔</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>اجازت</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request Sales Management permissions.</source>
        <translation>آپ کو یہ فنکشن استعمال کرنے کی اجازت نہیں ہے۔ براہ کرم Tillvane کے ایڈمنسٹریٹر (ADMINISTRATOR) صارف سے رابطہ کریں اور سیلز مینجمنٹ کی اجازت طلب کریں۔</translation>
    </message>
    <message>
        <source>Nothing changed since last save.</source>
        <translation>آخری بار محفوظ کرنے کے بعد سے کچھ نہیں بدلا۔</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount</source>
        <translation>ادا شدہ رقم واجب الادا رقم سے کم ہے</translation>
    </message>
    <message>
        <source>A line needs a quantity: enter at least one item or sub item.</source>
        <translation>ایک سطر کو مقدار درکار ہے: کم از کم ایک آئٹم یا ذیلی آئٹم درج کریں۔</translation>
    </message>
    <message>
        <source>A line holds at most %1 units of %2.</source>
        <translation>ایک سطر میں %2 کی زیادہ سے زیادہ %1 اکائیاں آ سکتی ہیں۔</translation>
    </message>
    <message>
        <source>Prices and line amounts must be numbers below %1.</source>
        <translation>قیمتیں اور سطر کی رقمیں %1 سے کم اعداد ہونی چاہئیں۔</translation>
    </message>
    <message>
        <source>The stored lines of this sale come to %1, not to the total that was to be saved. The stored lines are shown now: please check them and save again.</source>
        <translation>اس فروخت کی محفوظ سطروں کا مجموعہ %1 ہے، وہ مجموعہ نہیں جو محفوظ ہونا تھا۔ محفوظ سطریں اب دکھائی جا رہی ہیں: براہ کرم انہیں جانچیں اور دوبارہ محفوظ کریں۔</translation>
    </message>
    <message>
        <source>REFUND %1</source>
        <translation>رقم کی واپسی %1</translation>
    </message>
    <message>
        <source>Page %1 of %2+ </source>
        <translation>صفحہ %1 از %2+ </translation>
    </message>
    <message>
        <source>Category Page %1 of %2+ </source>
        <translation>کیٹیگری صفحہ %1 از %2+ </translation>
    </message>
    <message>
        <source>%1 was not done: close the open box first.</source>
        <translation>%1 نہیں کیا گیا: پہلے کھلی ہوئی ونڈو بند کریں۔</translation>
    </message>
    <message>
        <source>The discount is for the next item entered; it does not change the selected line. To change that line, delete it and enter it again with the discount.</source>
        <translation>رعایت اگلے درج کیے جانے والے آئٹم کے لیے ہے؛ یہ منتخب لائن کو تبدیل نہیں کرتی۔ اس لائن کو بدلنے کے لیے اسے حذف کریں اور رعایت کے ساتھ دوبارہ درج کریں۔</translation>
    </message>
    <message>
        <source>A line holds at most %1 sub items.</source>
        <translation>ایک سطر میں زیادہ سے زیادہ %1 ذیلی اکائیاں ہوتی ہیں۔</translation>
    </message>
    <message>
        <source>A typed price must be below %1.</source>
        <translation>لکھی گئی قیمت %1 سے کم ہونی چاہیے۔</translation>
    </message>
    <message>
        <source>The click was not done: close the open box first.</source>
        <translation>کلک پر عمل نہیں ہوا: پہلے کھلی ہوئی ونڈو بند کریں۔</translation>
    </message>
    <message>
        <source>Sale %1 is paid and saved: its receipt can be printed, and the next item starts a new sale.</source>
        <translation>فروخت %1 کی ادائیگی ہو گئی اور محفوظ ہے: اس کی رسید چھاپی جا سکتی ہے، اور اگلی چیز نئی فروخت شروع کرے گی۔</translation>
    </message>
    <message>
        <source>Sale %1 is parked: the next item starts a new sale.</source>
        <translation>فروخت %1 روکی گئی ہے: اگلی چیز نئی فروخت شروع کرے گی۔</translation>
    </message>
    <message>
        <source>Sale %1 is still parked, so nothing was done. Take it back from the pending payments to go on with it.</source>
        <translation>فروخت %1 ابھی تک روکی ہوئی ہے، اس لیے کچھ نہیں کیا گیا۔ اسے جاری رکھنے کے لیے زیر التوا ادائیگیوں سے واپس لیں۔</translation>
    </message>
    <message>
        <source>Ph: 1111-8888-3333</source>
        <translation>فون: 1111-8888-3333</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>قیمت فروخت</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>ڈسکاؤنٹ</translation>
    </message>
    <message>
        <source>tax rate</source>
        <translation>ٹیکس کی شرح</translation>
    </message>
    <message>
        <source>Stock %1 can not be sold: %2 Please correct it in the inventory.</source>
        <translation>اسٹاک %1 فروخت نہیں کیا جا سکتا: %2 براہ کرم اسے انوینٹری میں درست کریں۔</translation>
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
        <translation>صاف کریں</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>سب صاف کریں</translation>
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
        <translation>کیلکولیٹر</translation>
    </message>
</context>
<context>
    <name>CompanyPage</name>
    <message>
        <source>Company or Business Information</source>
        <translation>کمپنی یا کاروبار کی معلومات</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>کمپنی کا نام</translation>
    </message>
    <message>
        <source>Company Address</source>
        <translation>کمپنی کا پتا</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>فون نمبر</translation>
    </message>
    <message>
        <source>Store Name or ID</source>
        <translation>اسٹور کا نام یا ID</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>ٹرمینل ID</translation>
    </message>
    <message>
        <source>Print company information on reports and invoices</source>
        <translation>رپورٹس اور انوائسز پر کمپنی کی معلومات پرنٹ کریں</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>کمپنی کا لوگو</translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation>لوگو کا راستہ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>منتخب کریں</translation>
    </message>
    <message>
        <source>Logo Size</source>
        <translation>لوگو کا سائز</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Print company logo on reports and invoices</source>
        <translation>رپورٹس اور انوائسز پر کمپنی کا لوگو پرنٹ کریں</translation>
    </message>
    <message>
        <source>Shipping Details for Purchase Order</source>
        <translation>پرچیز آرڈر کے لیے شپنگ کی تفصیلات</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>شپنگ کا پتا</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>رابطہ نمبر</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>پروڈکٹ کی تصویر منتخب کریں</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>تصویری فائلیں (*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>CreateSalesDatabaseDialog</name>
    <message>
        <source>Sales Database</source>
        <translation>سیلز ڈیٹا بیس</translation>
    </message>
    <message>
        <source>Sales Database Name</source>
        <translation>سیلز ڈیٹا بیس کا نام</translation>
    </message>
    <message>
        <source>Receipt or Invoice Starting Serial Number</source>
        <translation>رسید یا انوائس کا ابتدائی سیریل نمبر</translation>
    </message>
    <message>
        <source>The serial number shown on sales receipts or invoices will start from this number.</source>
        <translation>سیلز رسیدوں یا انوائسز پر دکھایا جانے والا سیریل نمبر اسی نمبر سے شروع ہوگا۔</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>ڈیٹا بیس کا نام</translation>
    </message>
    <message>
        <source>Database name is empty. Please enter name for sales database.</source>
        <translation>ڈیٹا بیس کا نام خالی ہے۔ براہ کرم سیلز ڈیٹا بیس کا نام درج کریں۔</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>سیریل</translation>
    </message>
    <message>
        <source>Please enter valid numeric value greater than zero for the serial number.</source>
        <translation>براہ کرم سیریل نمبر کے لیے صفر سے بڑی درست عددی قدر درج کریں۔</translation>
    </message>
    <message>
        <source>Please enter numeric value greater than zero for the serial number.</source>
        <translation>براہ کرم سیریل نمبر کے لیے صفر سے بڑی عددی قدر درج کریں۔</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency Symbol</source>
        <translation>کرنسی کی علامت</translation>
    </message>
    <message>
        <source>Sub Currency Digits (Digits After Decimal Mark)</source>
        <translation>ذیلی کرنسی ہندسے (اعشاریہ کے بعد ہندسے)</translation>
    </message>
    <message>
        <source>Sub Currency Digits for Final Amounts at Point of Sale  </source>
        <translation>پوائنٹ آف سیل پر حتمی رقوم کے لیے ذیلی کرنسی ہندسے  </translation>
    </message>
    <message>
        <source>Final amounts will be rounded off according to this setting at Point of Sale</source>
        <translation>پوائنٹ آف سیل پر حتمی رقوم اس سیٹنگ کے مطابق راؤنڈ کی جائیں گی</translation>
    </message>
    <message>
        <source>Decimal Mark and Thousand Separator</source>
        <translation>اعشاریہ علامت اور ہزار کا جداکار</translation>
    </message>
    <message>
        <source>Select Language Formatting</source>
        <translation>زبان کی فارمیٹنگ منتخب کریں</translation>
    </message>
    <message>
        <source>Decimal mark and thousand separator are not same in different languages and countries. Please select the language formatting from the following list to format the currency amounts and quantities.</source>
        <translation>اعشاریہ علامت اور ہزار کا جداکار مختلف زبانوں اور ممالک میں ایک جیسے نہیں ہوتے۔ براہ کرم رقوم اور مقداروں کی فارمیٹنگ کے لیے درج ذیل فہرست سے زبان کی فارمیٹنگ منتخب کریں۔</translation>
    </message>
    <message>
        <source>SAMPLE AMOUNT 12345678.32 WILL BE SHOWN AS %1 </source>
        <translation>نمونہ رقم 12345678.32 اس طرح دکھائی جائے گی: %1 </translation>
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
        <translation>ذیلی کرنسی ہندسے 1 یا اس سے زیادہ کا پورا عدد ہونا چاہیے، جیسے 2؛ &quot;%1&quot; ایسا نہیں ہے۔</translation>
    </message>
    <message>
        <source>Sub currency digits for final amounts must be a whole number of 0 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>حتمی رقوم کے لیے ذیلی کرنسی ہندسے 0 یا اس سے زیادہ کا پورا عدد ہونا چاہیے، جیسے 2؛ &quot;%1&quot; ایسا نہیں ہے۔</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>کرنسی سیٹنگز</translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <source>&apos;%1&apos; is not a valid database name. A database name holds 1 to 64 of the letters A to Z and a to z, the digits 0 to 9 and &apos;_&apos;.</source>
        <translation>&apos;%1&apos; درست ڈیٹا بیس نام نہیں ہے۔ ڈیٹا بیس نام میں A سے Z اور a سے z تک حروف، 0 سے 9 تک ہندسے اور &apos;_&apos; میں سے 1 سے 64 علامات ہوتی ہیں۔</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خرابی</translation>
    </message>
    <message>
        <source>Can not connect to &apos;%1&apos;</source>
        <translation>&apos;%1&apos; سے کنیکٹ نہیں ہو سکا</translation>
    </message>
    <message>
        <source> Please make sure MySql server is running. Select a valid database for this version, or create a new.</source>
        <translation> براہ کرم یقینی بنائیں کہ MySql سرور چل رہا ہے۔ اس ورژن کے لیے درست ڈیٹا بیس منتخب کریں، یا نیا بنائیں۔</translation>
    </message>
    <message>
        <source>The first receipt number &apos;%1&apos; is not valid. Please enter a whole number of digits only, not above %2.</source>
        <translation>پہلا رسید نمبر &apos;%1&apos; درست نہیں۔ براہ کرم صرف ہندسوں پر مشتمل پورا عدد درج کریں جو %2 سے زیادہ نہ ہو۔</translation>
    </message>
    <message>
        <source>The database creation script could not be read.</source>
        <translation>ڈیٹا بیس بنانے کی اسکرپٹ پڑھی نہیں جا سکی۔</translation>
    </message>
    <message>
        <source>Sales Database Upgrade</source>
        <translation>سیلز ڈیٹا بیس اپ گریڈ</translation>
    </message>
    <message>
        <source>Active sales database has been upgraded successfully.</source>
        <translation>فعال سیلز ڈیٹا بیس کامیابی سے اپ گریڈ ہو گیا۔</translation>
    </message>
    <message>
        <source>Database Upgrade</source>
        <translation>ڈیٹا بیس اپ گریڈ</translation>
    </message>
    <message>
        <source>Selected inventory database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>منتخب انوینٹری ڈیٹا بیس تازہ ترین ورژن میں اپ گریڈ کیا جائے گا، اور ڈیٹا بیس کے سائز کے لحاظ سے اس میں کئی منٹ لگ سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Selected sales database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>منتخب سیلز ڈیٹا بیس تازہ ترین ورژن میں اپ گریڈ کیا جائے گا، اور ڈیٹا بیس کے سائز کے لحاظ سے اس میں کئی منٹ لگ سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Main Database Upgrade</source>
        <translation>مرکزی ڈیٹا بیس اپ گریڈ</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. There is a new function in this version. You can set the security questions for ADMINISTRATOR user from Users dialog. This will help you to login in the case of forgotten password. Please set the security questions now.</source>
        <translation>آپ کا مرکزی انوینٹری ڈیٹا بیس کامیابی سے اپ گریڈ ہو گیا ہے۔ اس ورژن میں ایک نئی سہولت ہے: آپ یوزرز ڈائیلاگ سے ADMINISTRATOR یوزر کے لیے سیکیورٹی سوالات سیٹ کر سکتے ہیں۔ پاس ورڈ بھول جانے کی صورت میں اس سے لاگ اِن کرنے میں مدد ملے گی۔ براہ کرم ابھی سیکیورٹی سوالات سیٹ کریں۔</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. We have added payment status field in purchase order. Please review your purchase order and update payment status and paid amount fields of purchase orders. </source>
        <translation>آپ کا مرکزی انوینٹری ڈیٹا بیس کامیابی سے اپ گریڈ ہو گیا ہے۔ ہم نے پرچیز آرڈر میں ادائیگی کی حیثیت کا فیلڈ شامل کیا ہے۔ براہ کرم اپنے پرچیز آرڈرز کا جائزہ لیں اور ان کی ادائیگی کی حیثیت اور ادا شدہ رقم کے فیلڈز اپ ڈیٹ کریں۔ </translation>
    </message>
    <message>
        <source>The passwords of these users could not be carried over: %1. They can not log in until an ADMINISTRATOR user sets a new password for each of them in the Users dialog. An ADMINISTRATOR user&apos;s password can be set at the login screen (&quot;Set Administrator Password...&quot;) by whoever types a login to the database server that may write this database.</source>
        <translation>ان صارفین کے پاس ورڈ منتقل نہیں ہو سکے: %1۔ وہ تب تک لاگ ان نہیں کر سکتے جب تک کوئی ADMINISTRATOR صارف صارفین کے ڈائیلاگ میں ہر ایک کا نیا پاس ورڈ مقرر نہ کرے۔ ADMINISTRATOR صارف کا پاس ورڈ لاگ ان اسکرین پر (&quot;ایڈمنسٹریٹر پاس ورڈ مقرر کریں...&quot;) وہ شخص مقرر کر سکتا ہے جو ڈیٹا بیس سرور کا ایسا لاگ ان لکھے جو اس ڈیٹا بیس میں لکھ سکتا ہو۔</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid database for this version. Select a valid database for this version, or create a new.</source>
        <translation>&apos;%1&apos; اس ورژن کے لیے درست ڈیٹا بیس نہیں ہے۔ اس ورژن کے لیے درست ڈیٹا بیس منتخب کریں، یا نیا بنائیں۔</translation>
    </message>
    <message>
        <source>The database server is running, but it refused &apos;%1&apos;: %2</source>
        <translation>ڈیٹا بیس سرور چل رہا ہے، لیکن اس نے &apos;%1&apos; کو مسترد کر دیا: %2</translation>
    </message>
    <message>
        <source>The database no longer stands at version %1: another program may have upgraded it meanwhile.</source>
        <translation>ڈیٹا بیس اب ورژن %1 پر نہیں ہے: ہو سکتا ہے کسی دوسرے پروگرام نے اس دوران اسے اپ گریڈ کر دیا ہو۔</translation>
    </message>
    <message>
        <source>The categories and tax rates of the sold lines are read from the inventory database of their products.</source>
        <translation>فروخت شدہ لائنوں کی کیٹیگریز اور ٹیکس کی شرحیں ان کی پروڈکٹس کے انوینٹری ڈیٹا بیس سے پڑھی جاتی ہیں۔</translation>
    </message>
    <message>
        <source>Choose the inventory database these sales belong to as the active one, then open this sales database again.</source>
        <translation>جس انوینٹری ڈیٹا بیس سے یہ سیلز تعلق رکھتی ہیں اسے فعال کے طور پر منتخب کریں، پھر یہ سیلز ڈیٹا بیس دوبارہ کھولیں۔</translation>
    </message>
    <message>
        <source>No inventory database is chosen.</source>
        <translation>کوئی انوینٹری ڈیٹا بیس منتخب نہیں ہے۔</translation>
    </message>
    <message>
        <source>The server holds no inventory database &apos;%1&apos;.</source>
        <translation>سرور پر کوئی انوینٹری ڈیٹا بیس &apos;%1&apos; نہیں ہے۔</translation>
    </message>
    <message>
        <source>The inventory database &apos;%1&apos; holds none of the products sold.</source>
        <translation>انوینٹری ڈیٹا بیس &apos;%1&apos; میں فروخت شدہ پروڈکٹس میں سے کوئی بھی نہیں ہے۔</translation>
    </message>
    <message>
        <source>Upgrading the database &apos;%1&apos;: step %2 of %3, from %4 to %5. Please wait...</source>
        <translation>ڈیٹا بیس &apos;%1&apos; اپ گریڈ ہو رہا ہے: مرحلہ %2 از %3، %4 سے %5 تک۔ براہ کرم انتظار کریں...</translation>
    </message>
    <message>
        <source>The database is being upgraded.</source>
        <translation>ڈیٹا بیس اپ گریڈ ہو رہا ہے۔</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; could not be upgraded: step %2 of %3, from %4 to %5, failed: %6

The database stays at version %4 and can not be used by this version of the program. Nothing of the failed step counts: it runs again from its start when the database is opened next.</source>
        <translation>ڈیٹا بیس &apos;%1&apos; اپ گریڈ نہیں ہو سکا: مرحلہ %2 از %3، %4 سے %5 تک، ناکام ہو گیا: %6

ڈیٹا بیس ورژن %4 پر ہی رہتا ہے اور پروگرام کے اس ورژن سے استعمال نہیں ہو سکتا۔ ناکام مرحلے کا کچھ بھی شمار نہیں ہوتا: اگلی بار ڈیٹا بیس کھولنے پر یہ شروع سے دوبارہ چلے گا۔</translation>
    </message>
    <message>
        <source>A password could not be hashed.</source>
        <translation>ایک پاس ورڈ ہیش نہیں ہو سکا۔</translation>
    </message>
    <message>
        <source>Sales stored without a time: %1. They now carry the time %2, outside every period the reports ask for, as they were before.</source>
        <translation>بغیر وقت کے محفوظ کی گئی سیلز: %1۔ اب ان پر وقت %2 ہے، رپورٹس کے مانگے گئے ہر دورانیے سے باہر، جیسا کہ پہلے تھا۔</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 اور %2 مزید</translation>
    </message>
    <message>
        <source>Users whose role this version did not know: %1. Each such role is kept under its own name and may use no module: its users can log in but use nothing until an ADMINISTRATOR user gives the role its modules in Manage Roles. The roles and their users: %2.</source>
        <translation>ایسے صارفین جن کا کردار یہ ورژن نہیں جانتا تھا: %1۔ ہر ایسا کردار اپنے ہی نام سے رکھا گیا ہے اور کوئی ماڈیول استعمال نہیں کر سکتا: اس کے صارفین لاگ ان کر سکتے ہیں مگر کچھ استعمال نہیں کر سکتے جب تک کوئی ADMINISTRATOR صارف کردار کے انتظام میں اس کردار کو اس کے ماڈیول نہ دے۔ کردار اور ان کے صارفین: %2۔</translation>
    </message>
    <message>
        <source>Purchase orders whose status this version did not know: %1. They are drafts now, which change no stock: please review them and set their status. The orders and their old statuses: %2.</source>
        <translation>ایسے خریداری آرڈر جن کی حالت یہ ورژن نہیں جانتا تھا: %1۔ اب وہ مسودے ہیں جو کوئی اسٹاک نہیں بدلتے: براہ کرم ان کا جائزہ لیں اور ان کی حالت مقرر کریں۔ آرڈر اور ان کی پرانی حالتیں: %2۔</translation>
    </message>
</context>
<context>
    <name>EditorSupport</name>
    <message>
        <source>No price without tax gives %1 with tax at %2 %: %3 will be charged.</source>
        <translation>ٹیکس کے بغیر کوئی قیمت %2 % ٹیکس کے ساتھ %1 نہیں بنتی: %3 وصول کیے جائیں گے۔</translation>
    </message>
</context>
<context>
    <name>EmailDraft</name>
    <message>
        <source>No e-mail was prepared: the address or the subject holds a line break. Please correct the e-mail address.</source>
        <translation>کوئی ای میل تیار نہیں کی گئی: پتے یا موضوع میں لائن بریک ہے۔ براہ کرم ای میل پتا درست کریں۔</translation>
    </message>
    <message>
        <source>No mail program opened the e-mail. Its draft, with the PDF attached, was written to %1: open it with your mail program.</source>
        <translation>کسی میل پروگرام نے ای میل نہیں کھولی۔ منسلک PDF کے ساتھ اس کا مسودہ %1 میں لکھا گیا: اسے اپنے میل پروگرام سے کھولیں۔</translation>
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
        <translation>یہ پیغام دوبارہ نہ دکھائیں      </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>ExpenseManagement</name>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>اخراجات کا انتظام</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>نیا شامل کریں...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>ترمیم کریں...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>پرنٹ کریں</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF کے طور پر محفوظ کریں</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ایکسپورٹ</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>تلاش چھپائیں یا دکھائیں</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>کیٹیگری</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>تفصیل</translation>
    </message>
    <message>
        <source>Expense Date   </source>
        <translation>خرچ کی تاریخ   </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>تلاش کریں</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>سب دکھائیں</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>اخراجات</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>ڈیٹا ٹیبل کی ترتیب فعال کریں</translation>
    </message>
    <message>
        <source>Dated</source>
        <translation>بتاریخ</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>تفصیل</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>خرچ حذف کریں</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected expense(s)?</source>
        <translation>کیا آپ واقعی %1 منتخب اخراجات حذف کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>%1 of %2 selected expense(s) could not be deleted.</source>
        <translation>%2 منتخب اخراجات میں سے %1 حذف نہیں ہو سکے۔</translation>
    </message>
    <message>
        <source>EXPENSES REPORT</source>
        <translation>اخراجات رپورٹ</translation>
    </message>
</context>
<context>
    <name>ExpenseStore</name>
    <message>
        <source>An expense can not be negative: enter the amount spent, 0 or more.</source>
        <translation>خرچ منفی نہیں ہو سکتا: خرچ کی گئی رقم درج کریں، 0 یا زیادہ۔</translation>
    </message>
    <message>
        <source>An expense must be below %1.</source>
        <translation>خرچ %1 سے کم ہونا چاہیے۔</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Regional Settings</source>
        <translation>علاقائی سیٹنگز</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>تاریخ کا فارمیٹ</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>وقت کا فارمیٹ</translation>
    </message>
    <message>
        <source>User Interface Language</source>
        <translation>یوزر انٹرفیس کی زبان</translation>
    </message>
    <message>
        <source>Data Delimiter for Import and Export</source>
        <translation>امپورٹ اور ایکسپورٹ کے لیے ڈیٹا جداکار</translation>
    </message>
    <message>
        <source>CSV File Data Delimiter</source>
        <translation>CSV فائل ڈیٹا جداکار</translation>
    </message>
    <message>
        <source>Scaling (Size of text and other user interface items)</source>
        <translation>اسکیلنگ (متن اور دیگر یوزر انٹرفیس عناصر کا سائز)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>دستی</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Display Theme</source>
        <translation>ڈسپلے تھیم</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>ڈارک تھیم</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>لائٹ تھیم</translation>
    </message>
    <message>
        <source>No Theme</source>
        <translation>کوئی تھیم نہیں</translation>
    </message>
    <message>
        <source>Sub Items Mode</source>
        <translation>ذیلی آئٹمز موڈ</translation>
    </message>
    <message>
        <source>Enable this option if you want to sell and manage sub quantities. This mode is useful if you want to sell in denominations. For example 500g out of pack of 1000g, or one bottle out of a pack of six bottles.</source>
        <translation>اگر آپ ذیلی مقداریں بیچنا اور ان کا انتظام کرنا چاہتے ہیں تو یہ آپشن فعال کریں۔ یہ موڈ کھلا بیچنے کے لیے مفید ہے۔ مثلاً 1000g کے پیک میں سے 500g، یا چھ بوتلوں کے پیک میں سے ایک بوتل۔</translation>
    </message>
    <message>
        <source>Enable Sub Items Mode     </source>
        <translation>ذیلی آئٹمز موڈ فعال کریں     </translation>
    </message>
    <message>
        <source> What is this? </source>
        <translation> یہ کیا ہے؟ </translation>
    </message>
    <message>
        <source>Auto Complete Search</source>
        <translation>خودکار مکمل تلاش</translation>
    </message>
    <message>
        <source>Matches start with the search term</source>
        <translation>نتائج تلاش کے لفظ سے شروع ہوں</translation>
    </message>
    <message>
        <source>Matches contain the search term</source>
        <translation>نتائج میں تلاش کا لفظ شامل ہو</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>کاما</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>سیمی کولن</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 گھنٹے</translation>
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
        <translation>زبان کی تبدیلی</translation>
    </message>
    <message>
        <source>Language setting has been changed.  In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>زبان کی سیٹنگ تبدیل ہو گئی ہے۔ تبدیلیاں لاگو کرنے کے لیے Tillvane اب دوبارہ شروع ہوگا۔ خودکار دوبارہ شروع کرنے کے لیے ہاں، یا بعد میں خود دوبارہ شروع کرنے کے لیے نہیں دبائیں۔</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>اسکیلنگ</translation>
    </message>
    <message>
        <source>Scaling mode has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>اسکیلنگ موڈ تبدیل ہو گیا ہے۔ تبدیلیاں لاگو کرنے کے لیے Tillvane اب دوبارہ شروع ہوگا۔ خودکار دوبارہ شروع کرنے کے لیے ہاں، یا بعد میں خود دوبارہ شروع کرنے کے لیے نہیں دبائیں۔</translation>
    </message>
    <message>
        <source>Scaling factor has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>اسکیلنگ فیکٹر تبدیل ہو گیا ہے۔ تبدیلیاں لاگو کرنے کے لیے Tillvane اب دوبارہ شروع ہوگا۔ خودکار دوبارہ شروع کرنے کے لیے ہاں، یا بعد میں خود دوبارہ شروع کرنے کے لیے نہیں دبائیں۔</translation>
    </message>
    <message>
        <source>Sub Items Help</source>
        <translation>ذیلی آئٹمز کی مدد</translation>
    </message>
    <message>
        <source>&lt;p&gt;This mode is useful when you need to have fine control over the product quantities being sold. Enable this mode if you want to sell sub quantities.&lt;/p&gt; &lt;p&gt;For example, if you are adding pack of 12 bottles of coke as a product, and want to sell both individual bottles and pack of 12 bottles. If this mode is  enabled, the price for one bottle will be calculated automatically, and system will allow you to enter amount of bottles as sub quantity. &lt;/p&gt; &lt;p&gt;Another example would be selling items which require price calculation from weight. For example you can add the  price of 1Kg of sugar in the system. If this mode is enabled then price of sugar in grams will be calculated  automatically by the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;یہ موڈ اس وقت مفید ہے جب آپ کو فروخت ہونے والی پروڈکٹ کی مقداروں پر باریک کنٹرول چاہیے۔ اگر آپ ذیلی مقداریں بیچنا چاہتے ہیں تو یہ موڈ فعال کریں۔&lt;/p&gt; &lt;p&gt;مثلاً اگر آپ کولا کی 12 بوتلوں کا پیک بطور پروڈکٹ شامل کر رہے ہیں اور الگ بوتلیں اور 12 بوتلوں کا پیک دونوں بیچنا چاہتے ہیں۔ اگر یہ موڈ فعال ہو تو ایک بوتل کی قیمت خودکار طور پر حساب ہو جائے گی اور سسٹم آپ کو بوتلوں کی تعداد ذیلی مقدار کے طور پر درج کرنے دے گا۔ &lt;/p&gt; &lt;p&gt;ایک اور مثال ایسے آئٹمز کی فروخت ہے جن کی قیمت وزن سے حساب ہوتی ہے۔ مثلاً آپ سسٹم میں 1Kg چینی کی قیمت شامل کر سکتے ہیں۔ اگر یہ موڈ فعال ہو تو گرام میں چینی کی قیمت سسٹم خودکار طور پر حساب کرے گا۔&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Overview</source>
        <translation>جائزہ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current User&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;موجودہ یوزر&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Company Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;کمپنی کا نام&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Store ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;اسٹور ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Currency Symbol&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;کرنسی کی علامت&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Sales Tax Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;سیلز ٹیکس کا نام&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Terminal ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;ٹرمینل ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inventory Overview</source>
        <translation>انوینٹری کا جائزہ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Vendors&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;کل سپلائرز&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Products&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;کل پروڈکٹس&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Inventory Items&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;کل انوینٹری آئٹمز&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Purchased Inventory Value&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;خریدی گئی انوینٹری کی مالیت&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Customers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;کل گاہک&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Purchase Orders&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;کل پرچیز آرڈرز&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sales Overview</source>
        <translation>سیلز کا جائزہ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current Day Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;آج کی سیلز&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Yesterday Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;کل کی سیلز&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Last 7 Days Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;پچھلے 7 دن کی سیلز&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>فوری رسائی</translation>
    </message>
    <message>
        <source>Add Products</source>
        <translation>پروڈکٹس شامل کریں</translation>
    </message>
    <message>
        <source>Add Inventory</source>
        <translation>انوینٹری شامل کریں</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>بیک اپ</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>ڈیٹا بیسز</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>یوزرز</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>سپلائرز</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>گاہک</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>سیٹنگز</translation>
    </message>
    <message>
        <source>NOT SET</source>
        <translation>سیٹ نہیں</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>دستیاب نہیں</translation>
    </message>
    <message>
        <source>Module Permission</source>
        <translation>ماڈیول کی اجازت</translation>
    </message>
    <message>
        <source>You are not allowed to access system reports. Please contact ADMINISTRATOR user of Tillvane and request reports management permissions.</source>
        <translation>آپ کو سسٹم رپورٹس دیکھنے کی اجازت نہیں ہے۔ براہ کرم Tillvane کے ایڈمنسٹریٹر (ADMINISTRATOR) صارف سے رابطہ کریں اور رپورٹس مینجمنٹ کی اجازت طلب کریں۔</translation>
    </message>
</context>
<context>
    <name>InventoryExportOptions</name>
    <message>
        <source>Inventory Export Options</source>
        <translation>انوینٹری ایکسپورٹ آپشنز</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without tax</source>
        <translation>براہ کرم بتائیں کہ آپ خرید و فروخت کی قیمتیں ٹیکس سمیت ایکسپورٹ کرنا چاہتے ہیں یا ٹیکس کے بغیر</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>قیمت خرید</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>ٹیکس سمیت</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>ٹیکس کے بغیر</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>قیمت فروخت</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without %1</source>
        <translation>براہ کرم بتائیں کہ آپ خرید و فروخت کی قیمتیں %1 سمیت ایکسپورٹ کرنا چاہتے ہیں یا اس کے بغیر</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>%1 سمیت</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>%1 کے بغیر</translation>
    </message>
</context>
<context>
    <name>InventoryImporter</name>
    <message>
        <source>Import</source>
        <translation>امپورٹ</translation>
    </message>
    <message>
        <source>PRODUCTS, INVENTORY OR STOCK IMPORT AND UPDATE</source>
        <translation>پروڈکٹس، انوینٹری یا اسٹاک کی امپورٹ اور اپ ڈیٹ</translation>
    </message>
    <message>
        <source>STEP 1                  </source>
        <translation>مرحلہ 1                  </translation>
    </message>
    <message>
        <source>Generate CSV (Comma Separated) template, or sample file by clicking on following buttons.</source>
        <translation>درج ذیل بٹنوں پر کلک کر کے CSV (کاما سے الگ) ٹیمپلیٹ یا نمونہ فائل بنائیں۔</translation>
    </message>
    <message>
        <source>Generate Sample Import CSV File</source>
        <translation>نمونہ امپورٹ CSV فائل بنائیں</translation>
    </message>
    <message>
        <source>Generate Import/Update Template</source>
        <translation>امپورٹ/اپ ڈیٹ ٹیمپلیٹ بنائیں</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مدد</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>مرحلہ 2</translation>
    </message>
    <message>
        <source>Open the generated file template from STEP 1 in Excel, or some other program of your choice. Fill in the information, and save it as CSV file (plain text file without any formatting). You should be able to open this file in notepad or some other text editor as well. Please note that only two columns are required - category and product name. Please complete other information according to your requirements. If the products and stocks already exists with the product code and stock code provided, these will be updated. Otherwise new products and stocks will be added.</source>
        <translation>مرحلہ 1 میں بنایا گیا فائل ٹیمپلیٹ Excel یا اپنی پسند کے کسی اور پروگرام میں کھولیں۔ معلومات بھریں اور اسے CSV فائل (بغیر فارمیٹنگ کی سادہ متن فائل) کے طور پر محفوظ کریں۔ آپ کو یہ فائل نوٹ پیڈ یا کسی اور ٹیکسٹ ایڈیٹر میں بھی کھولنے کے قابل ہونا چاہیے۔ براہ کرم نوٹ کریں کہ صرف دو کالم لازمی ہیں: کیٹیگری اور پروڈکٹ کا نام۔ باقی معلومات اپنی ضروریات کے مطابق مکمل کریں۔ اگر دیے گئے پروڈکٹ کوڈ اور اسٹاک کوڈ والی پروڈکٹس اور اسٹاک پہلے سے موجود ہوں تو وہ اپ ڈیٹ ہو جائیں گے، ورنہ نئی پروڈکٹس اور اسٹاک شامل ہو جائیں گے۔</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>مرحلہ 3</translation>
    </message>
    <message>
        <source>Open the saved file in STEP 2 by clicking on import button. All the data will added or updated</source>
        <translation>امپورٹ بٹن پر کلک کر کے مرحلہ 2 میں محفوظ کی گئی فائل کھولیں۔ تمام ڈیٹا شامل یا اپ ڈیٹ ہو جائے گا</translation>
    </message>
    <message>
        <source>Import CSV File</source>
        <translation>CSV فائل امپورٹ کریں</translation>
    </message>
    <message>
        <source>Open CSV Delimiter Settings</source>
        <translation>CSV جداکار کی سیٹنگز کھولیں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Import File Format</source>
        <translation>امپورٹ فائل فارمیٹ</translation>
    </message>
    <message>
        <source>&lt;p&gt;This utility is for importing existing data in spread sheet in the &lt;b&gt;CSV&lt;/b&gt; format, and updating products and inventory data.&lt;/p&gt;&lt;p&gt;Please enter the data in file according to your requirements and whatever is available. Only two fields are required, &lt;b&gt;category&lt;/b&gt; and &lt;b&gt;product name&lt;/b&gt;. If no product code is provided, a new product code will be assigned to product automatically, same is the case for stock code. If no stock code is provided a new code will be generated and assigned to stock. If the code is provided (both for product and stock), and the code already exists in the system, system will update the existing product and stock data.&lt;/p&gt;&lt;p&gt;For the sales and purchase prices two columns are provided. One column is for &lt;b&gt;including %1&lt;/b&gt; prices and the other &lt;b&gt;with %1&lt;/b&gt; prices. You do not need to fill both columns. Fill the column with prices either with %1 or without %1, whichever is available and suits your requirements and leave the other column empty.&lt;/p&gt;&lt;p&gt;For &lt;b&gt;service item&lt;/b&gt; column, enter y, or n and same is the case for &lt;b&gt;print unit name&lt;/b&gt; column if you want to print the unit name of the product on receipts.&lt;/p&gt;&lt;p&gt;System will fill other information with the default values. You can also generate a sample CSV file with some data and experiment with the import utility.&lt;/p&gt;</source>
        <translation>&lt;p&gt;یہ یوٹیلٹی &lt;b&gt;CSV&lt;/b&gt; فارمیٹ کی اسپریڈ شیٹ میں موجود ڈیٹا امپورٹ کرنے اور پروڈکٹس اور انوینٹری کا ڈیٹا اپ ڈیٹ کرنے کے لیے ہے۔&lt;/p&gt;&lt;p&gt;براہ کرم اپنی ضروریات اور دستیاب معلومات کے مطابق فائل میں ڈیٹا درج کریں۔ صرف دو فیلڈز لازمی ہیں، &lt;b&gt;کیٹیگری&lt;/b&gt; اور &lt;b&gt;پروڈکٹ کا نام&lt;/b&gt;۔ اگر پروڈکٹ کوڈ نہ دیا جائے تو پروڈکٹ کو خودکار طور پر نیا کوڈ دے دیا جائے گا، اور اسٹاک کوڈ کا بھی یہی معاملہ ہے۔ اگر اسٹاک کوڈ نہ دیا جائے تو نیا کوڈ بنا کر اسٹاک کو دے دیا جائے گا۔ اگر کوڈ دیا گیا ہو (پروڈکٹ اور اسٹاک دونوں کے لیے) اور وہ پہلے سے سسٹم میں موجود ہو تو سسٹم موجودہ پروڈکٹ اور اسٹاک کا ڈیٹا اپ ڈیٹ کر دے گا۔&lt;/p&gt;&lt;p&gt;فروخت اور خرید کی قیمتوں کے لیے دو کالم دیے گئے ہیں۔ ایک کالم &lt;b&gt;%1 شامل&lt;/b&gt; قیمتوں کے لیے اور دوسرا &lt;b&gt;%1 کے ساتھ&lt;/b&gt; قیمتوں کے لیے ہے۔ دونوں کالم بھرنے کی ضرورت نہیں۔ جو دستیاب ہو اور آپ کی ضرورت کے مطابق ہو، %1 سمیت یا %1 کے بغیر قیمتوں والا کالم بھریں اور دوسرا کالم خالی چھوڑ دیں۔&lt;/p&gt;&lt;p&gt;&lt;b&gt;سروس آئٹم&lt;/b&gt; کالم میں y یا n درج کریں، اور اگر آپ رسیدوں پر پروڈکٹ کا یونٹ نام پرنٹ کرنا چاہتے ہیں تو &lt;b&gt;یونٹ کا نام پرنٹ کریں&lt;/b&gt; کالم کا بھی یہی معاملہ ہے۔&lt;/p&gt;&lt;p&gt;سسٹم دیگر معلومات ڈیفالٹ قدروں سے بھر دے گا۔ آپ کچھ ڈیٹا کے ساتھ نمونہ CSV فائل بنا کر امپورٹ یوٹیلٹی کو آزما بھی سکتے ہیں۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Import Inventory</source>
        <translation>انوینٹری امپورٹ کریں</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فائل کھولیں</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>ڈیٹا فائلیں (*.txt *.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>فائل %1 نہیں کھل سکی: %2</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>امپورٹ شروع ہو گیا ہے۔ براہ کرم انتظار کریں...   </translation>
    </message>
    <message>
        <source>&lt;p&gt;A barcode scanner at the till reads the &lt;b&gt;stock code&lt;/b&gt;: put the barcode printed on the goods (their EAN or UPC) in the &lt;b&gt;stock code&lt;/b&gt; column. A product code scanned at the till finds no item.&lt;/p&gt;</source>
        <translation>&lt;p&gt;کاؤنٹر پر بارکوڈ اسکینر &lt;b&gt;اسٹاک کوڈ&lt;/b&gt; پڑھتا ہے: سامان پر چھپا ہوا بارکوڈ (اس کا EAN یا UPC) &lt;b&gt;اسٹاک کوڈ&lt;/b&gt; کے کالم میں لکھیں۔ کاؤنٹر پر اسکین کیا گیا پروڈکٹ کوڈ کوئی آئٹم نہیں ڈھونڈتا۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numbers are written as the export writes them: with &lt;b&gt;%1&lt;/b&gt; as the decimal mark and no thousands marks, for example &lt;b&gt;%2&lt;/b&gt;. A line with a number in any other form is refused and listed in the log. A value that holds the delimiter, a quote or a line break is put between double quotes, a quote inside it doubled.&lt;/p&gt;</source>
        <translation>&lt;p&gt;نمبر اسی طرح لکھے جاتے ہیں جیسے ایکسپورٹ انہیں لکھتا ہے: &lt;b&gt;%1&lt;/b&gt; اعشاری علامت کے طور پر اور ہزاروں کی علامت کے بغیر، مثلاً &lt;b&gt;%2&lt;/b&gt;۔ کسی اور شکل میں نمبر والی سطر مسترد کر کے لاگ میں درج کی جاتی ہے۔ جس قدر میں ڈیلیمیٹر، کوٹ یا لائن بریک ہو اسے دوہرے کوٹس میں رکھا جاتا ہے، اور اس کے اندر کا کوٹ دوہرا کیا جاتا ہے۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;CSV file stands for &lt;b&gt;comma separate values&lt;/b&gt;, and normally comma(,) acts as data delimiter. In Tillvane you can choose comma(,) or semicolon (;) or (Tab) character as  data delimiters. This can be changed from Settings dialog under general settings. &lt;/p&gt; &lt;p&gt;According to your current settings your delimiter is set to &lt;b&gt;%1&lt;/b&gt; . This means your import file should have values separated by &lt;b&gt;%2&lt;/b&gt; delimiter.&lt;/p&gt; &lt;p&gt;Number of columns in the CSV file depend on whether you have selected &lt;b&gt;Sub Items Mode&lt;/b&gt; under general settings page of Settings dialog. According to your current selection, there  should be &lt;b&gt;%3&lt;/b&gt; columns in the CSV file; a file of %4 columns, written by a till with the other setting, is read too. Please make sure your import file conforms to these rules, otherwise the lines that do not are refused and listed in the log. &lt;/p&gt;</source>
        <translation>&lt;p&gt;CSV فائل کا مطلب ہے &lt;b&gt;کاما سے الگ کی گئی قدریں&lt;/b&gt;، اور عام طور پر کاما (,) ڈیٹا جداکار کا کام کرتا ہے۔ Tillvane میں آپ کاما (,)، سیمی کولن (;) یا (Tab) کریکٹر کو ڈیٹا جداکار کے طور پر منتخب کر سکتے ہیں۔ اسے سیٹنگز ڈائیلاگ میں جنرل سیٹنگز سے تبدیل کیا جا سکتا ہے۔ &lt;/p&gt; &lt;p&gt;آپ کی موجودہ سیٹنگز کے مطابق آپ کا جداکار &lt;b&gt;%1&lt;/b&gt; ہے۔ یعنی آپ کی امپورٹ فائل میں قدریں &lt;b&gt;%2&lt;/b&gt; جداکار سے الگ ہونی چاہئیں۔&lt;/p&gt; &lt;p&gt;CSV فائل میں کالموں کی تعداد اس پر منحصر ہے کہ آپ نے سیٹنگز ڈائیلاگ کے جنرل سیٹنگز صفحے پر &lt;b&gt;ذیلی آئٹمز موڈ&lt;/b&gt; منتخب کیا ہے یا نہیں۔ آپ کے موجودہ انتخاب کے مطابق CSV فائل میں &lt;b&gt;%3&lt;/b&gt; کالم ہونے چاہئیں؛ دوسری سیٹنگ والے ٹِل کی لکھی ہوئی %4 کالموں کی فائل بھی پڑھی جاتی ہے۔ براہ کرم یقینی بنائیں کہ آپ کی امپورٹ فائل ان اصولوں کے مطابق ہو، ورنہ جو سطریں مطابق نہ ہوں وہ مسترد کر کے لاگ میں درج کی جاتی ہیں۔ &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>InventoryManagement</name>
    <message>
        <source>Manage Inventory</source>
        <translation>انوینٹری کا انتظام کریں</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>انوینٹری کا انتظام</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>تلاش چھپائیں یا دکھائیں</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>پروڈکٹ کا نام</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>اسٹاک کوڈ</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>پروڈکٹ کوڈ</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>کیٹیگری</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>سپلائر</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>مقام</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>بیچ نمبر</translation>
    </message>
    <message>
        <source>Expiry Date    </source>
        <translation>میعاد ختم ہونے کی تاریخ    </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>تلاش کریں</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>سب دکھائیں</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>انوینٹری</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>ڈیٹا ٹیبل کی ترتیب فعال کریں</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>تصویر دکھائیں</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>منتخب کریں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>نیا شامل کریں...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>ترمیم کریں...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Move...</source>
        <translation>منتقل کریں...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>پرنٹ کریں</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF کے طور پر محفوظ کریں</translation>
    </message>
    <message>
        <source>  Generate Barcodes  </source>
        <translation>  بارکوڈز بنائیں  </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ایکسپورٹ</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>امپورٹ</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>پروڈکٹ</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>میعاد</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>اسٹوریج کی جگہ</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>ذیلی مقدار</translation>
    </message>
    <message>
        <source>Purchase Unit Cost</source>
        <translation>خریداری یونٹ لاگت</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>%1 کے بغیر قیمت فروخت</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>قیمت فروخت</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>ڈسکاؤنٹ</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>ری آرڈر لیول</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>ری آرڈر مقدار</translation>
    </message>
    <message>
        <source>SELECT ANY ROW AND DOUBLE CLICK OR PRESS SELECT BUTTON.</source>
        <translation>کوئی بھی قطار منتخب کر کے ڈبل کلک کریں یا منتخب کریں بٹن دبائیں۔</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>براہ کرم انتظار کریں...</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>آئٹم میں ترمیم کریں</translation>
    </message>
    <message>
        <source>No item selected. Please select from the above table</source>
        <translation>کوئی آئٹم منتخب نہیں۔ براہ کرم اوپر والی ٹیبل سے منتخب کریں</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>آئٹم حذف کریں</translation>
    </message>
    <message>
        <source>Delete Inventory Item</source>
        <translation>انوینٹری آئٹم حذف کریں</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected stock item(s)?</source>
        <translation>کیا آپ واقعی %1 منتخب اسٹاک آئٹمز حذف کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>%1 of the selected stock item(s) could not be deleted.</source>
        <translation>منتخب اسٹاک آئٹمز میں سے %1 حذف نہیں ہو سکے۔</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>نہیں ملا</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>کالم چھپائیں یا دکھائیں</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;کالم چھپائیں یا دکھائیں&lt;/b&gt; اگر آپ ٹیبل کے کسی بھی حصے پر دائیں کلک کریں تو ایک مینو دکھایا جائے گا۔ اس مینو سے آپ بہتر نظر کے لیے آسانی سے کالم چھپا یا دکھا سکتے ہیں&lt;/p&gt;</translation>
    </message>
    <message>
        <source>INVENTORY REPORT</source>
        <translation>انوینٹری رپورٹ</translation>
    </message>
    <message>
        <source>SEARCH STOCK</source>
        <translation>اسٹاک تلاش کریں</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 کو %2 سے %3 تک کا پورا عدد ہونا چاہیے۔</translation>
    </message>
    <message>
        <source>%1 must be a whole number of %2 or more.</source>
        <translation>%1 کو %2 یا اس سے زیادہ کا پورا عدد ہونا چاہیے۔</translation>
    </message>
    <message>
        <source>The labels do not fit across the page: %1 columns of %2 pixels need %3 pixels, the page is %4 pixels wide.</source>
        <translation>لیبل صفحے کی چوڑائی میں نہیں سماتے: %2 پکسل کے %1 کالموں کو %3 پکسل چاہییں، صفحہ %4 پکسل چوڑا ہے۔</translation>
    </message>
    <message>
        <source>The labels do not fit down the page: %1 rows of %2 pixels need %3 pixels, the page is %4 pixels high.</source>
        <translation>لیبل صفحے کی لمبائی میں نہیں سماتے: %2 پکسل کی %1 قطاروں کو %3 پکسل چاہییں، صفحہ %4 پکسل اونچا ہے۔</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>بارکوڈ کی چوڑائی</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>بارکوڈ کی اونچائی</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>بارکوڈ کا فاصلہ</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>فونٹ سائز</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>فی کوڈ مقدار</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>فی صفحہ قطاریں</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>فی صفحہ کالم</translation>
    </message>
    <message>
        <source>%1 codes of %2 labels each make %3 labels; at most %4 can be printed at once.</source>
        <translation>%2 لیبل فی کوڈ کے حساب سے %1 کوڈز کے %3 لیبل بنتے ہیں؛ ایک وقت میں زیادہ سے زیادہ %4 پرنٹ ہو سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Barcode Height must be more than %1 to leave room for the symbol under the name and price lines.</source>
        <translation>بارکوڈ کی اونچائی %1 سے زیادہ ہونی چاہیے تاکہ نام اور قیمت کی لائنوں کے نیچے علامت کے لیے جگہ رہے۔</translation>
    </message>
</context>
<context>
    <name>ListScreen</name>
    <message>
        <source>Hide and Show Columns...</source>
        <translation>کالم چھپائیں اور دکھائیں...</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>براہ کرم وہ تمام کالم نام چیک کریں جو آپ دکھانا چاہتے ہیں</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>کالم چھپائیں/دکھائیں</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>تصویر دکھائیں</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>لاگ اِن</translation>
    </message>
    <message>
        <source>MySQL Server</source>
        <translation>MySQL سرور</translation>
    </message>
    <message>
        <source>Connection Settings...</source>
        <translation>کنکشن سیٹنگز...</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>یوزر نام</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>یوزر نام درج کریں</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>پاس ورڈ</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>پاس ورڈ درج کریں</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Forgot Password?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;پاس ورڈ بھول گئے؟&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Change Main Inventory Database...</source>
        <translation>مرکزی انوینٹری ڈیٹا بیس تبدیل کریں...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>مدد...</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the main inventory database which is currently active by pressing the button on left. Inventory database is the main database against which your login credentials will be verified. On pressing the button on left, another dialog will be displayed. You will be able to select other existing Tillvane inventory database located on your database server on your local PC, other PC on network, or even in the cloud..&lt;/p&gt;</source>
        <translation>&lt;p&gt;آپ بائیں جانب والا بٹن دبا کر موجودہ فعال مرکزی انوینٹری ڈیٹا بیس تبدیل کر سکتے ہیں۔ انوینٹری ڈیٹا بیس وہ مرکزی ڈیٹا بیس ہے جس کے مقابل آپ کی لاگ اِن معلومات کی تصدیق ہوتی ہے۔ بائیں جانب والا بٹن دبانے پر ایک اور ڈائیلاگ دکھایا جائے گا۔ آپ اپنے مقامی PC، نیٹ ورک کے کسی اور PC یا حتیٰ کہ کلاؤڈ میں موجود ڈیٹا بیس سرور پر کوئی اور موجودہ Tillvane انوینٹری ڈیٹا بیس منتخب کر سکیں گے۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password Recovery</source>
        <translation>پاس ورڈ کی بحالی</translation>
    </message>
    <message>
        <source>Enter your username</source>
        <translation>اپنا یوزر نام درج کریں</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خرابی</translation>
    </message>
    <message>
        <source>This user does not exist in the system.</source>
        <translation>یہ یوزر سسٹم میں موجود نہیں۔</translation>
    </message>
    <message>
        <source>Please contact ADMINISTRATOR user of Tillvane for resetting your password. Only ADMINISTRATOR user has privileges to change or reset user&apos;s password.</source>
        <translation>پاس ورڈ ری سیٹ کرنے کے لیے براہ کرم Tillvane کے ADMINISTRATOR یوزر سے رابطہ کریں۔ صرف ADMINISTRATOR یوزر کو یوزر کا پاس ورڈ تبدیل یا ری سیٹ کرنے کا اختیار ہے۔</translation>
    </message>
    <message>
        <source>You will asked to answer the security questions which you set at the time of user creation. On successful verification, you will be logged into the system.</source>
        <translation>آپ سے وہ سیکیورٹی سوالات پوچھے جائیں گے جو آپ نے یوزر بناتے وقت سیٹ کیے تھے۔ کامیاب تصدیق پر آپ سسٹم میں لاگ اِن ہو جائیں گے۔</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>تصدیق کریں</translation>
    </message>
    <message>
        <source>Please enter valid User Name or Password</source>
        <translation>براہ کرم درست صارف نام یا پاس ورڈ درج کریں</translation>
    </message>
    <message>
        <source>Login failed. Please try again</source>
        <translation>لاگ ان ناکام ہو گیا۔ براہ کرم دوبارہ کوشش کریں</translation>
    </message>
    <message>
        <source>The users can not be read from the inventory database. Please check the database server</source>
        <translation>انوینٹری ڈیٹا بیس سے صارفین کو پڑھا نہیں جا سکتا۔ براہ کرم ڈیٹا بیس سرور چیک کریں</translation>
    </message>
    <message>
        <source>Set Administrator Password...</source>
        <translation>ایڈمنسٹریٹر پاس ورڈ مقرر کریں...</translation>
    </message>
    <message>
        <source>Set Administrator Password</source>
        <translation>ایڈمنسٹریٹر پاس ورڈ مقرر کریں</translation>
    </message>
    <message>
        <source>The ADMINISTRATOR user&apos;s login name, and the new password twice.</source>
        <translation>ADMINISTRATOR صارف کا لاگ ان نام، اور نیا پاس ورڈ دو بار۔</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>لاگ اِن نام</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>پاس ورڈ دوبارہ</translation>
    </message>
    <message>
        <source>Setting an ADMINISTRATOR user&apos;s password needs a login to the database server that may write the inventory database.</source>
        <translation>ADMINISTRATOR صارف کا پاس ورڈ مقرر کرنے کے لیے ڈیٹا بیس سرور کا ایسا لاگ ان درکار ہے جو انوینٹری ڈیٹا بیس میں لکھ سکتا ہو۔</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>کوئی ڈیٹا فراہم نہیں کیا گیا۔ براہ کرم درست ڈیٹا درج کریں۔</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>پاس ورڈ &apos;پاس ورڈ دوبارہ&apos; سے میل نہیں کھاتا۔ براہ کرم قدر دوبارہ چیک کریں۔</translation>
    </message>
    <message>
        <source>The new password is set. Please log in with it.</source>
        <translation>نیا پاس ورڈ مقرر ہو گیا۔ براہ کرم اس سے لاگ ان کریں۔</translation>
    </message>
    <message>
        <source>The inventory database has no ADMINISTRATOR user of this login name. Nothing was changed.</source>
        <translation>انوینٹری ڈیٹا بیس میں اس لاگ ان نام کا کوئی ADMINISTRATOR صارف نہیں۔ کچھ تبدیل نہیں ہوا۔</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database. Nothing was changed.</source>
        <translation>ڈیٹا بیس سرور کا یہ لاگ ان انوینٹری ڈیٹا بیس میں نہیں لکھ سکتا۔ کچھ تبدیل نہیں ہوا۔</translation>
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
        <translation>یوزر(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Products</source>
        <translation>پروڈکٹس(&amp;P)</translation>
    </message>
    <message>
        <source>P&amp;urchase</source>
        <translation>خریداری(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Sales</source>
        <translation>سیلز(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>انوینٹری(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Expenses</source>
        <translation>اخراجات(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>رپورٹس(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ٹولز(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>منظر(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مدد(&amp;H)</translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>مرکزی ٹول بار</translation>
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
        <translation>ٹولز</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>انوینٹری</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>پروڈکٹس</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>خریداری</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>اخراجات</translation>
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
        <translation>نیویگیٹر</translation>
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
        <translation>پوائنٹ آف سیل</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>پروڈکٹ کا انتظام</translation>
    </message>
    <message>
        <source>Inventory Management</source>
        <translation>انوینٹری کا انتظام</translation>
    </message>
    <message>
        <source>Purchase Management</source>
        <translation>خریداری کا انتظام</translation>
    </message>
    <message>
        <source>Sales Management</source>
        <translation>سیلز کا انتظام</translation>
    </message>
    <message>
        <source>Expense Management</source>
        <translation>اخراجات کا انتظام</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>رپورٹس</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : OFF</source>
        <translation>انوینٹری ڈیٹا بیس

حیثیت : بند</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : OFF</source>
        <translation>سیلز ڈیٹا بیس

حیثیت : بند</translation>
    </message>
    <message>
        <source>&amp;Login...</source>
        <translation>لاگ اِن(&amp;L)...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>لاگ اِن</translation>
    </message>
    <message>
        <source>L&amp;ogout</source>
        <translation>لاگ آؤٹ(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>ہوم(&amp;H)</translation>
    </message>
    <message>
        <source>Manage &amp;Users...</source>
        <translation>یوزرز کا انتظام(&amp;U)...</translation>
    </message>
    <message>
        <source>Manage &amp;Roles...</source>
        <translation>رولز کا انتظام(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Launch POS...</source>
        <translation>POS کھولیں(&amp;L)...</translation>
    </message>
    <message>
        <source>Launch POS</source>
        <translation>POS کھولیں</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>باہر نکلیں(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Manage Products</source>
        <translation>پروڈکٹس کا انتظام(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Product...</source>
        <translation>نئی پروڈکٹ شامل کریں(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Manage Purchase</source>
        <translation>خریداری کا انتظام(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Purchase Order</source>
        <translation>نیا پرچیز آرڈر شامل کریں(&amp;A)</translation>
    </message>
    <message>
        <source>Manage Sales</source>
        <translation>سیلز کا انتظام</translation>
    </message>
    <message>
        <source>&amp;Manage Inventory</source>
        <translation>انوینٹری کا انتظام(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Batch...</source>
        <translation>نیا بیچ شامل کریں(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Import Inventory...</source>
        <translation>انوینٹری امپورٹ کریں(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export Inventory...</source>
        <translation>انوینٹری ایکسپورٹ کریں(&amp;E)...</translation>
    </message>
    <message>
        <source>Manage &amp;Expenses...</source>
        <translation>اخراجات کا انتظام(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Add Expense</source>
        <translation>خرچ شامل کریں(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Reports Management</source>
        <translation>رپورٹس کا انتظام(&amp;R)</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>بارکوڈ جنریٹر</translation>
    </message>
    <message>
        <source>Manage &amp;Categories...</source>
        <translation>کیٹیگریز کا انتظام(&amp;C)...</translation>
    </message>
    <message>
        <source>Manage &amp;Vendors...</source>
        <translation>سپلائرز کا انتظام(&amp;V)...</translation>
    </message>
    <message>
        <source>Manage Cus&amp;tomers...</source>
        <translation>گاہکوں کا انتظام(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>سیٹنگز(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>بیک اپ(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Databases...</source>
        <translation>ڈیٹا بیسز(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;MySQL Server...</source>
        <translation>MySQL سرور(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Quick Pay Settings...</source>
        <translation>فوری ادائیگی سیٹنگز(&amp;Q)...</translation>
    </message>
    <message>
        <source>&amp;Hide Navigator</source>
        <translation>نیویگیٹر چھپائیں(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Navigator</source>
        <translation>نیویگیٹر دکھائیں(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>لائٹ تھیم(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>ڈارک تھیم(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;No Theme</source>
        <translation>کوئی تھیم نہیں(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Support...</source>
        <translation>سپورٹ(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>یوزر مینوئل(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Tutorials...</source>
        <translation>ٹیوٹوریلز(&amp;T)...</translation>
    </message>
    <message>
        <source>About &amp;Tillvane...</source>
        <translation>Tillvane کے بارے میں(&amp;T)...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>براہ کرم انتظار کریں...</translation>
    </message>
    <message>
        <source>Initializing settings...</source>
        <translation>سیٹنگز شروع ہو رہی ہیں...</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>لاگ اِن/لاگ آؤٹ</translation>
    </message>
    <message>
        <source>No Inventory Database Active. Please Create a new database, or select already existing database from &quot;Databases&quot; option</source>
        <translation>کوئی فعال انوینٹری ڈیٹا بیس نہیں۔ براہ کرم نیا ڈیٹا بیس بنائیں، یا &quot;ڈیٹا بیسز&quot; آپشن سے پہلے سے موجود ڈیٹا بیس منتخب کریں</translation>
    </message>
    <message>
        <source>&lt;p&gt;Login is disabled at the moment as no &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user exists. Please add &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user from the &lt;b&gt;Users&lt;/b&gt; dialog to enable this function.</source>
        <translation>&lt;p&gt;لاگ اِن فی الحال غیر فعال ہے کیونکہ کوئی &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; یوزر موجود نہیں۔ یہ سہولت فعال کرنے کے لیے براہ کرم &lt;b&gt;یوزرز&lt;/b&gt; ڈائیلاگ سے &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; یوزر شامل کریں۔</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : ON</source>
        <translation>انوینٹری ڈیٹا بیس

حیثیت : چالو</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : ON</source>
        <translation>سیلز ڈیٹا بیس

حیثیت : چالو</translation>
    </message>
    <message>
        <source>Change &amp;Database...</source>
        <translation>&amp;ڈیٹا بیس تبدیل کریں...</translation>
    </message>
    <message>
        <source>Choose another inventory database with the database server&apos;s login</source>
        <translation>ڈیٹا بیس سرور کے لاگ ان سے دوسرا انوینٹری ڈیٹا بیس منتخب کریں</translation>
    </message>
    <message>
        <source>The settings of this computer start afresh, but the database server holds the databases of a shop. The first start&apos;s settings need a login to the database server; without it, please log in as a user of the shop.</source>
        <translation>اس کمپیوٹر کی ترتیبات نئے سرے سے شروع ہو رہی ہیں، لیکن ڈیٹا بیس سرور میں ایک دکان کے ڈیٹا بیس موجود ہیں۔ پہلی شروعات کی ترتیبات کے لیے ڈیٹا بیس سرور کا لاگ ان درکار ہے؛ اس کے بغیر براہ کرم دکان کے صارف کے طور پر لاگ ان کریں۔</translation>
    </message>
    <message>
        <source>First Start</source>
        <translation>پہلی شروعات</translation>
    </message>
    <message>
        <source>Welcome to Tillvane Network. This is its first start on this computer.

The settings open now at the database server&apos;s page: enter the server&apos;s address and login (Server Connection...), then create or choose the inventory and sales databases (Manage Databases...). The other settings can wait.

After that, the program asks for its first ADMINISTRATOR user, who then logs in.</source>
        <translation>Tillvane Network میں خوش آمدید۔ یہ اس کمپیوٹر پر اس کی پہلی شروعات ہے۔

ترتیبات اب ڈیٹا بیس سرور کے صفحے پر کھل رہی ہیں: سرور کا پتا اور لاگ ان درج کریں (سرور کنکشن...)، پھر انوینٹری اور فروخت کے ڈیٹا بیس بنائیں یا منتخب کریں (ڈیٹا بیس کا انتظام...)۔ باقی ترتیبات انتظار کر سکتی ہیں۔

اس کے بعد پروگرام اپنا پہلا ADMINISTRATOR صارف مانگتا ہے، جو پھر لاگ ان کرتا ہے۔</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server at %1, port %2 can not be reached. Please make sure it is running, or correct the connection settings.</source>
        <translation>اس کمپیوٹر پر کوئی انوینٹری ڈیٹا بیس منتخب نہیں، اور ڈیٹا بیس سرور %1، پورٹ %2 تک رسائی نہیں ہو سکتی۔ براہ کرم یقینی بنائیں کہ یہ چل رہا ہے، یا کنکشن کی ترتیبات درست کریں۔</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server holds the databases of a shop. Please choose the inventory database with the database server&apos;s login.</source>
        <translation>اس کمپیوٹر پر کوئی انوینٹری ڈیٹا بیس منتخب نہیں، اور ڈیٹا بیس سرور میں ایک دکان کے ڈیٹا بیس موجود ہیں۔ براہ کرم ڈیٹا بیس سرور کے لاگ ان سے انوینٹری ڈیٹا بیس منتخب کریں۔</translation>
    </message>
    <message>
        <source>This inventory database has just got its first ADMINISTRATOR user: the program opens after that ADMINISTRATOR has logged in once.</source>
        <translation>اس انوینٹری ڈیٹا بیس کو ابھی اس کا پہلا ADMINISTRATOR صارف ملا ہے: پروگرام تب کھلتا ہے جب وہ ADMINISTRATOR ایک بار لاگ ان کر لے۔</translation>
    </message>
    <message>
        <source>The inventory database %1 has no ADMINISTRATOR user, but it holds a shop&apos;s data or the database server holds other inventory databases. Making its first ADMINISTRATOR user needs a login to the database server that may write it; &quot;Change Database...&quot; in the User menu chooses another one.</source>
        <translation>انوینٹری ڈیٹا بیس %1 میں کوئی ADMINISTRATOR صارف نہیں، لیکن اس میں کسی دکان کا ڈیٹا ہے یا ڈیٹا بیس سرور میں دوسرے انوینٹری ڈیٹا بیس موجود ہیں۔ اس کا پہلا ADMINISTRATOR صارف بنانے کے لیے ڈیٹا بیس سرور کا ایسا لاگ ان درکار ہے جو اس میں لکھ سکے؛ صارف مینو میں &quot;ڈیٹا بیس تبدیل کریں...&quot; دوسرا منتخب کرتا ہے۔</translation>
    </message>
</context>
<context>
    <name>ManageCategories</name>
    <message>
        <source>Manage Categories</source>
        <translation>کیٹیگریز کا انتظام</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>شامل کریں(&amp;A)</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>اپ ڈیٹ کریں(&amp;U)</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>حذف کریں(&amp;D)</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>بند کریں(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>پرنٹ(&amp;P)</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>&amp;Save As PDF</source>
        <translation>PDF کے طور پر محفوظ کریں(&amp;S)</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>ایکسپورٹ(&amp;E)</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Product Categories</source>
        <translation>پروڈکٹ کیٹیگریز</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>اخراجات کی کیٹیگریز</translation>
    </message>
    <message>
        <source>PRODUCT CATEGORIES</source>
        <translation>پروڈکٹ کیٹیگریز</translation>
    </message>
    <message>
        <source>EXPENSE CATEGORIES</source>
        <translation>اخراجات کی کیٹیگریز</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خرابی</translation>
    </message>
    <message>
        <source>Category could not be added.</source>
        <translation>کیٹیگری شامل نہیں ہو سکی۔</translation>
    </message>
    <message>
        <source>Category could not be renamed.</source>
        <translation>کیٹیگری کا نام تبدیل نہیں ہو سکا۔</translation>
    </message>
    <message>
        <source>Category could not be deleted.</source>
        <translation>کیٹیگری حذف نہیں ہو سکی۔</translation>
    </message>
    <message>
        <source>Category can not be deleted because records exist for this category in the system</source>
        <translation>کیٹیگری حذف نہیں ہو سکتی کیونکہ سسٹم میں اس کیٹیگری کے ریکارڈ موجود ہیں</translation>
    </message>
    <message>
        <source>Category already exists in the system</source>
        <translation>کیٹیگری پہلے سے سسٹم میں موجود ہے</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 بہت لمبا ہے: زیادہ سے زیادہ %2 حروف۔</translation>
    </message>
</context>
<context>
    <name>ManageCustomers</name>
    <message>
        <source>Manage Customers</source>
        <translation>گاہکوں کا انتظام</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>فلٹر</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>نام، پتے، ای میل یا رابطے کی بنیاد پر فلٹر کریں</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>نتائج فلٹر کریں</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>ڈیٹا ٹیبل کی ترتیب فعال کریں</translation>
    </message>
    <message>
        <source>QFrame{border: none;}</source>
        <translation>QFrame{border: none;}</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>پتا</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ای میل</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>رابطہ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>شامل کریں</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>منتخب کریں</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>پرنٹ کریں</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF کے طور پر محفوظ کریں</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ایکسپورٹ</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>امپورٹ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>پتا</translation>
    </message>
    <message>
        <source>The e-mail</source>
        <translation>ای میل</translation>
    </message>
    <message>
        <source>The contact number</source>
        <translation>رابطہ نمبر</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be imported.</source>
        <translation>
            <numerusform>%n لائن امپورٹ نہیں ہو سکی۔</numerusform>
            <numerusform>%n لائنیں امپورٹ نہیں ہو سکیں۔</numerusform>
        </translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON A ROW OR USE SELECT BUTTON TO SELECT</source>
        <translation>منتخب کرنے کے لیے قطار پر ڈبل کلک کریں یا منتخب کریں بٹن استعمال کریں</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>گاہک ID</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>رابطہ نمبر</translation>
    </message>
    <message>
        <source>Customer could not be added.</source>
        <translation>گاہک شامل نہیں ہو سکا۔</translation>
    </message>
    <message>
        <source>Customer could not be updated.</source>
        <translation>گاہک اپ ڈیٹ نہیں ہو سکا۔</translation>
    </message>
    <message>
        <source>Customer could not be deleted.</source>
        <translation>گاہک حذف نہیں ہو سکا۔</translation>
    </message>
    <message>
        <source>CUSTOMERS REPORT</source>
        <translation>گاہکوں کی رپورٹ</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>گاہکوں کی امپورٹ</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing customer data. This file should be exactly in the same format as generated by the Export function of customers data. You can use this file to update existing customer data, or add new customers to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting customer data to CSV file. Same format will be used for importing customer data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;اگلے مرحلے میں آپ سے گاہکوں کے ڈیٹا پر مشتمل CSV فائل مانگی جائے گی۔ یہ فائل بالکل اسی فارمیٹ میں ہونی چاہیے جو گاہکوں کے ڈیٹا کی ایکسپورٹ سہولت بناتی ہے۔ آپ اس فائل سے موجودہ گاہکوں کا ڈیٹا اپ ڈیٹ کر سکتے ہیں یا سسٹم میں نئے گاہک شامل کر سکتے ہیں۔&lt;p&gt; &lt;p&gt;&lt;b&gt;امپورٹ ٹیمپلیٹ:&lt;/b&gt; آپ پہلے گاہکوں کا ڈیٹا CSV فائل میں ایکسپورٹ کر کے امپورٹ ٹیمپلیٹ بنا سکتے ہیں۔ گاہکوں کا ڈیٹا امپورٹ کرنے کے لیے یہی فارمیٹ استعمال ہوگا۔&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فائل کھولیں</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>ڈیٹا فائلیں (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>امپورٹ شروع ہو گیا ہے۔ براہ کرم انتظار کریں...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>ریکارڈ %1 پر کارروائی ہو رہی ہے</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>انڈیکس %1 پر غلط لائن</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>امپورٹ/اپ ڈیٹ</translation>
    </message>
    <message>
        <source>Lines after the header: %1.</source>
        <translation>ہیڈر کے بعد کی سطریں: %1۔</translation>
    </message>
</context>
<context>
    <name>ManageDatabases</name>
    <message>
        <source>Create Databases</source>
        <translation>ڈیٹا بیسز بنائیں</translation>
    </message>
    <message>
        <source>Active Inventory Database</source>
        <translation>فعال انوینٹری ڈیٹا بیس</translation>
    </message>
    <message>
        <source>No inventory database selected</source>
        <translation>کوئی انوینٹری ڈیٹا بیس منتخب نہیں</translation>
    </message>
    <message>
        <source>Select existing inventory database</source>
        <translation>موجودہ انوینٹری ڈیٹا بیس منتخب کریں</translation>
    </message>
    <message>
        <source>Create New Inventory Database</source>
        <translation>نیا انوینٹری ڈیٹا بیس بنائیں</translation>
    </message>
    <message>
        <source>Inventory Database </source>
        <translation>انوینٹری ڈیٹا بیس </translation>
    </message>
    <message>
        <source>Active Sales Database</source>
        <translation>فعال سیلز ڈیٹا بیس</translation>
    </message>
    <message>
        <source>No sales database selected</source>
        <translation>کوئی سیلز ڈیٹا بیس منتخب نہیں</translation>
    </message>
    <message>
        <source>Select existing sales database</source>
        <translation>موجودہ سیلز ڈیٹا بیس منتخب کریں</translation>
    </message>
    <message>
        <source>Create New Sales Database</source>
        <translation>نیا سیلز ڈیٹا بیس بنائیں</translation>
    </message>
    <message>
        <source>    Sales Database     </source>
        <translation>    سیلز ڈیٹا بیس     </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>MySqlServer...</source>
        <translation>MySQL سرور...</translation>
    </message>
    <message>
        <source>A database name may hold only the letters A to Z and a to z, the digits 0 to 9 and the underscore, and at most 64 characters.</source>
        <translation>ڈیٹا بیس کے نام میں صرف A سے Z اور a سے z تک حروف، 0 سے 9 تک ہندسے اور انڈر اسکور ہو سکتے ہیں، اور زیادہ سے زیادہ 64 حروف۔</translation>
    </message>
    <message>
        <source>Change Database</source>
        <translation>ڈیٹا بیس تبدیل کریں</translation>
    </message>
    <message>
        <source>No Active Sales Database</source>
        <translation>کوئی فعال سیلز ڈیٹا بیس نہیں</translation>
    </message>
    <message>
        <source>No Active Inventory Database</source>
        <translation>کوئی فعال انوینٹری ڈیٹا بیس نہیں</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this dialog you can create new &lt;b&gt;inventory&lt;/b&gt; and &lt;b&gt;sales&lt;/b&gt; databases, or choose existing ones from the lists.&lt;/p&gt;&lt;p&gt;Several computers and tablets running Tillvane Network can share one MySQL server and work on the same databases.&lt;/p&gt;&lt;p&gt;The MySQL server is free. It can run on this computer, on a dedicated computer of your network or in the cloud.&lt;/p&gt;</source>
        <translation>&lt;p&gt;اس ڈائیلاگ میں آپ نئے &lt;b&gt;انوینٹری&lt;/b&gt; اور &lt;b&gt;سیلز&lt;/b&gt; ڈیٹا بیس بنا سکتے ہیں، یا فہرستوں سے موجودہ ڈیٹا بیس منتخب کر سکتے ہیں۔&lt;/p&gt;&lt;p&gt;Tillvane Network چلانے والے کئی کمپیوٹرز اور ٹیبلٹس ایک MySQL سرور شیئر کر کے ایک ہی ڈیٹا بیسز پر کام کر سکتے ہیں۔&lt;/p&gt;&lt;p&gt;MySQL سرور مفت ہے۔ یہ اس کمپیوٹر پر، آپ کے نیٹ ورک کے کسی مخصوص کمپیوٹر پر یا کلاؤڈ میں چل سکتا ہے۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>ڈیٹا بیسز</translation>
    </message>
    <message>
        <source>Inventory Database</source>
        <translation>انوینٹری ڈیٹا بیس</translation>
    </message>
    <message>
        <source>Seems like this is not a valid inventory database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>لگتا ہے یہ اس ورژن کے لیے درست انوینٹری ڈیٹا بیس نہیں ہے۔ فہرست سے ڈیٹا بیس منتخب کریں، اور یقینی بنائیں کہ MySql سرور چل رہا ہے۔</translation>
    </message>
    <message>
        <source>Sales Database</source>
        <translation>سیلز ڈیٹا بیس</translation>
    </message>
    <message>
        <source>Seems like this is not a valid sales database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>لگتا ہے یہ اس ورژن کے لیے درست سیلز ڈیٹا بیس نہیں ہے۔ فہرست سے ڈیٹا بیس منتخب کریں، اور یقینی بنائیں کہ MySql سرور چل رہا ہے۔</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>ڈیٹا بیس خرابی</translation>
    </message>
    <message>
        <source>Can not connect to MySql Server.</source>
        <translation>MySql سرور سے کنیکٹ نہیں ہو سکا۔</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>ڈیٹا بیس کا نام</translation>
    </message>
    <message>
        <source>Inventory Database Name</source>
        <translation>انوینٹری ڈیٹا بیس کا نام</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>ڈیٹا بیس</translation>
    </message>
    <message>
        <source>New Inventory Database opened successfully</source>
        <translation>نیا انوینٹری ڈیٹا بیس کامیابی سے کھل گیا</translation>
    </message>
    <message>
        <source>New Sales Database opened successfully</source>
        <translation>نیا سیلز ڈیٹا بیس کامیابی سے کھل گیا</translation>
    </message>
    <message>
        <source>The database server login typed for this choice may not write the inventory database %1 (its products, stock and users). It was not chosen.</source>
        <translation>اس انتخاب کے لیے ٹائپ کیا گیا ڈیٹا بیس سرور لاگ ان انوینٹری ڈیٹا بیس %1 (اس کی مصنوعات، اسٹاک اور صارفین) میں نہیں لکھ سکتا۔ اسے منتخب نہیں کیا گیا۔</translation>
    </message>
    <message>
        <source>The database server is running, but it refused this computer&apos;s login: %1</source>
        <translation>ڈیٹا بیس سرور چل رہا ہے، لیکن اس نے اس کمپیوٹر کا لاگ ان مسترد کر دیا: %1</translation>
    </message>
</context>
<context>
    <name>ManageRoles</name>
    <message>
        <source>Manage Roles</source>
        <translation>رولز کا انتظام</translation>
    </message>
    <message>
        <source>Set Permissions...</source>
        <translation>اجازتیں سیٹ کریں...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>شامل کریں(&amp;A)</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>اپ ڈیٹ کریں(&amp;U)</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>حذف کریں(&amp;D)</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>بند کریں(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>POINT OF SALE</source>
        <translation>پوائنٹ آف سیل</translation>
    </message>
    <message>
        <source>PRODUCT MANAGEMENT</source>
        <translation>پروڈکٹ کا انتظام</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>انوینٹری کا انتظام</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>سیلز کا انتظام</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>خریداری کا انتظام</translation>
    </message>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>اخراجات کا انتظام</translation>
    </message>
    <message>
        <source>ROLES MANAGEMENT</source>
        <translation>رولز کا انتظام</translation>
    </message>
    <message>
        <source>CATEGORIES MANAGEMENT</source>
        <translation>کیٹیگریز کا انتظام</translation>
    </message>
    <message>
        <source>REPORTS MANAGEMENT</source>
        <translation>رپورٹس کا انتظام</translation>
    </message>
    <message>
        <source>CUSTOMERS MANAGEMENT</source>
        <translation>گاہکوں کا انتظام</translation>
    </message>
    <message>
        <source>VENDORS MANAGEMENT</source>
        <translation>سپلائرز کا انتظام</translation>
    </message>
    <message>
        <source>USERS MANAGEMENT</source>
        <translation>یوزرز کا انتظام</translation>
    </message>
    <message>
        <source>DATABASE MANAGEMENT</source>
        <translation>ڈیٹا بیس کا انتظام</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>سیٹنگز</translation>
    </message>
    <message>
        <source>BARCODE GENERATOR</source>
        <translation>بارکوڈ جنریٹر</translation>
    </message>
    <message>
        <source>BACKUP</source>
        <translation>بیک اپ</translation>
    </message>
    <message>
        <source>SALES &amp; INVENTORY OVERVIEW</source>
        <translation>سیلز &amp; انوینٹری کا جائزہ</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>رولز</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خرابی</translation>
    </message>
    <message>
        <source>Role already exists in the system</source>
        <translation>رول پہلے سے سسٹم میں موجود ہے</translation>
    </message>
    <message>
        <source>No role selected. Please select a role first.</source>
        <translation>کوئی رول منتخب نہیں۔ براہ کرم پہلے رول منتخب کریں۔</translation>
    </message>
    <message>
        <source>This role can not be added to the system.</source>
        <translation>یہ رول سسٹم میں شامل نہیں ہو سکتا۔</translation>
    </message>
    <message>
        <source>Update Role</source>
        <translation>رول اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <source>This is system role and can not be edited.</source>
        <translation>یہ سسٹم رول ہے اور اس میں ترمیم نہیں ہو سکتی۔</translation>
    </message>
    <message>
        <source>This role can not be updated.</source>
        <translation>یہ رول اپ ڈیٹ نہیں ہو سکتا۔</translation>
    </message>
    <message>
        <source>Delete Role</source>
        <translation>رول حذف کریں</translation>
    </message>
    <message>
        <source>This is system role and can not be deleted.</source>
        <translation>یہ سسٹم رول ہے اور حذف نہیں ہو سکتا۔</translation>
    </message>
    <message>
        <source>Role can not be deleted because users exist for this role in the system</source>
        <translation>رول حذف نہیں ہو سکتا کیونکہ سسٹم میں اس رول کے یوزرز موجود ہیں</translation>
    </message>
    <message>
        <source>This role can not be deleted.</source>
        <translation>یہ رول حذف نہیں ہو سکتا۔</translation>
    </message>
    <message>
        <source>Set Permissions</source>
        <translation>اجازتیں سیٹ کریں</translation>
    </message>
    <message>
        <source>This is system role and has access to all modules.</source>
        <translation>یہ سسٹم رول ہے اور اسے تمام ماڈیولز تک رسائی ہے۔</translation>
    </message>
    <message>
        <source>Please check all the modules which are allowed for this role</source>
        <translation>براہ کرم وہ تمام ماڈیولز چیک کریں جن کی اس رول کو اجازت ہے</translation>
    </message>
    <message>
        <source>Module Permissions</source>
        <translation>ماڈیول کی اجازتیں</translation>
    </message>
    <message>
        <source>The permissions of this role can not be saved.</source>
        <translation>اس رول کی اجازتیں محفوظ نہیں ہو سکتیں۔</translation>
    </message>
    <message>
        <source>Role name</source>
        <translation>کردار کا نام</translation>
    </message>
</context>
<context>
    <name>ManageUsers</name>
    <message>
        <source>Manage Users</source>
        <translation>یوزرز کا انتظام</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>پہلا نام</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>آخری نام</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>لاگ اِن نام</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>پاس ورڈ</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>پاس ورڈ دوبارہ</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>رول</translation>
    </message>
    <message>
        <source>Edit Password Recovery Questions...</source>
        <translation>پاس ورڈ بحالی کے سوالات میں ترمیم کریں...</translation>
    </message>
    <message>
        <source>Roles and Permissions Management...</source>
        <translation>رولز اور اجازتوں کا انتظام...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>شامل کریں</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خرابی</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>پاس ورڈ &apos;پاس ورڈ دوبارہ&apos; سے میل نہیں کھاتا۔ براہ کرم قدر دوبارہ چیک کریں۔</translation>
    </message>
    <message>
        <source>Please make a note of your password. In the next LOGIN session you would need to enter this password. Please also set password recovery questions and answers for this user.</source>
        <translation>براہ کرم اپنا پاس ورڈ نوٹ کر لیں۔ اگلے لاگ اِن میں آپ کو یہ پاس ورڈ درج کرنا ہوگا۔ براہ کرم اس یوزر کے لیے پاس ورڈ بحالی کے سوالات اور جوابات بھی سیٹ کریں۔</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>کوئی ڈیٹا فراہم نہیں کیا گیا۔ براہ کرم درست ڈیٹا درج کریں۔</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>یوزر نام</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other user name.</source>
        <translation>یہ یوزر پہلے سے سسٹم میں موجود ہے۔ براہ کرم کوئی اور یوزر نام منتخب کریں۔</translation>
    </message>
    <message>
        <source>This user can not be added to system</source>
        <translation>یہ یوزر سسٹم میں شامل نہیں ہو سکتا</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>یوزر رول</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the assigned permissions of this role by clicking on &lt;b&gt;&apos;Roles &amp; Permissions Management&apos;&lt;/b&gt; button.&lt;/p&gt; &lt;p&gt;This user will have access to only permitted modules assigned to this user role. Users with the &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; role, or any other user with Role Management permission can change permissions. &lt;/p&gt;&lt;p&gt;Please also set the password recovery questions and answers for the ADMINISTRATOR user. In case you forget the password of ADMINISTRATOR user, you would be able to reset. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;آپ &lt;b&gt;&apos;رولز &amp; اجازتوں کا انتظام&apos;&lt;/b&gt; بٹن پر کلک کر کے اس رول کی دی گئی اجازتیں تبدیل کر سکتے ہیں۔&lt;/p&gt; &lt;p&gt;اس یوزر کو صرف انہی ماڈیولز تک رسائی ہوگی جن کی اس کے یوزر رول کو اجازت ہے۔ &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; رول والے یوزرز، یا رول مینجمنٹ کی اجازت رکھنے والا کوئی بھی یوزر اجازتیں تبدیل کر سکتا ہے۔ &lt;/p&gt;&lt;p&gt;براہ کرم ADMINISTRATOR یوزر کے لیے پاس ورڈ بحالی کے سوالات اور جوابات بھی سیٹ کریں۔ اگر آپ ADMINISTRATOR یوزر کا پاس ورڈ بھول جائیں تو آپ اسے ری سیٹ کر سکیں گے۔ باقی تمام یوزرز کے پاس ورڈ ADMINISTRATOR یوزر ری سیٹ کر سکتا ہے۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>یوزر اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please select a user from the table first and then update the data.&lt;/p&gt;&lt;p&gt;If you do not want to change the password of selected user, then leave it empty. In case you want to change the password of existing user, then please enter new password as well.&lt;/p&gt;.</source>
        <translation>&lt;p&gt;براہ کرم پہلے ٹیبل سے یوزر منتخب کریں اور پھر ڈیٹا اپ ڈیٹ کریں۔&lt;/p&gt;&lt;p&gt;اگر آپ منتخب یوزر کا پاس ورڈ تبدیل نہیں کرنا چاہتے تو اسے خالی چھوڑ دیں۔ اگر موجودہ یوزر کا پاس ورڈ تبدیل کرنا چاہتے ہیں تو نیا پاس ورڈ بھی درج کریں۔&lt;/p&gt;.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data. If you do not want to change the password, please leave it empty.</source>
        <translation>کوئی ڈیٹا فراہم نہیں کیا گیا۔ براہ کرم درست ڈیٹا درج کریں۔ اگر آپ پاس ورڈ تبدیل نہیں کرنا چاہتے تو اسے خالی چھوڑ دیں۔</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other.</source>
        <translation>یہ یوزر پہلے سے سسٹم میں موجود ہے۔ براہ کرم کوئی اور منتخب کریں۔</translation>
    </message>
    <message>
        <source>This user can not be updated</source>
        <translation>یہ یوزر اپ ڈیٹ نہیں ہو سکتا</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>یوزر حذف کریں</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this user from system?</source>
        <translation>کیا آپ واقعی اس یوزر کو سسٹم سے ہٹانا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>User deleted from the system.</source>
        <translation>یوزر سسٹم سے حذف ہو گیا۔</translation>
    </message>
    <message>
        <source>This user can not be deleted from the system.</source>
        <translation>یہ یوزر سسٹم سے حذف نہیں ہو سکتا۔</translation>
    </message>
    <message>
        <source>Recovery Questions</source>
        <translation>بحالی کے سوالات</translation>
    </message>
    <message>
        <source>Please select the user first from the above table. The  user must be of ADMINISTRATOR type. You can set recovery questions only for ADMINISTRATOR type user, While ADMINISTRATOR type user can set password for all other users.</source>
        <translation>براہ کرم پہلے اوپر والی ٹیبل سے یوزر منتخب کریں۔ یوزر ADMINISTRATOR قسم کا ہونا چاہیے۔ آپ بحالی کے سوالات صرف ADMINISTRATOR قسم کے یوزر کے لیے سیٹ کر سکتے ہیں، جبکہ ADMINISTRATOR قسم کا یوزر باقی تمام یوزرز کے پاس ورڈ سیٹ کر سکتا ہے۔</translation>
    </message>
    <message>
        <source>&lt;p&gt;Log in as this ADMINISTRATOR user now.&lt;/p&gt;&lt;p&gt;Then please set the password recovery questions and answers of this user in &lt;b&gt;Users&lt;/b&gt;: select the user and press &lt;b&gt;&apos;Edit Password Recovery Questions...&apos;&lt;/b&gt;. In case you forget the password of the ADMINISTRATOR user, you would be able to reset it. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;اب اس ADMINISTRATOR صارف کے طور پر لاگ ان کریں۔&lt;/p&gt;&lt;p&gt;پھر براہ کرم &lt;b&gt;صارفین&lt;/b&gt; میں اس صارف کے پاس ورڈ کی بحالی کے سوالات اور جوابات مقرر کریں: صارف منتخب کریں اور &lt;b&gt;&apos;پاس ورڈ بحالی کے سوالات میں ترمیم کریں...&apos;&lt;/b&gt; دبائیں۔ اگر آپ ADMINISTRATOR صارف کا پاس ورڈ بھول جائیں تو اسے دوبارہ مقرر کر سکیں گے۔ باقی تمام صارفین کے پاس ورڈ ADMINISTRATOR صارف دوبارہ مقرر کر سکتا ہے۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user: it keeps the ADMINISTRATOR role, or nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>یہ آخری ADMINISTRATOR صارف ہے: یہ ADMINISTRATOR کا کردار رکھتا ہے، ورنہ کوئی بھی صارفین کا انتظام نہیں کر سکے گا۔ براہ کرم پہلے کسی دوسرے صارف کو ADMINISTRATOR کا کردار دیں۔</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user, and it is not deleted: nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>یہ آخری ADMINISTRATOR صارف ہے، اور اسے حذف نہیں کیا گیا: کوئی بھی صارفین کا انتظام نہیں کر سکے گا۔ براہ کرم پہلے کسی دوسرے صارف کو ADMINISTRATOR کا کردار دیں۔</translation>
    </message>
</context>
<context>
    <name>ManageVendors</name>
    <message>
        <source>Manage Vendors</source>
        <translation>سپلائرز کا انتظام</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>پتا</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ای میل</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>رابطہ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>شامل کریں</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>فلٹر</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>نام، پتے، ای میل یا رابطے کی بنیاد پر فلٹر کریں</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>نتائج فلٹر کریں</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>ڈیٹا ٹیبل کی ترتیب فعال کریں</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>پرنٹ کریں</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF کے طور پر محفوظ کریں</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ایکسپورٹ</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>امپورٹ</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>سپلائر ID</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>رابطہ نمبر</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خرابی</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 بہت لمبا ہے: زیادہ سے زیادہ %2 حروف۔</translation>
    </message>
    <message>
        <source>Can not add this vendor.</source>
        <translation>یہ سپلائر شامل نہیں ہو سکتا۔</translation>
    </message>
    <message>
        <source>Can not update this as this is default system vendor for no selection.</source>
        <translation>اسے اپ ڈیٹ نہیں کیا جا سکتا کیونکہ یہ کوئی انتخاب نہ ہونے کی صورت میں سسٹم کا ڈیفالٹ سپلائر ہے۔</translation>
    </message>
    <message>
        <source>Can not update this vendor.</source>
        <translation>یہ سپلائر اپ ڈیٹ نہیں ہو سکتا۔</translation>
    </message>
    <message>
        <source>Can not delete this as this is default system vendor for no selection.</source>
        <translation>اسے حذف نہیں کیا جا سکتا کیونکہ یہ کوئی انتخاب نہ ہونے کی صورت میں سسٹم کا ڈیفالٹ سپلائر ہے۔</translation>
    </message>
    <message>
        <source>Can not delete this vendor as stock Items exist from this vendor.</source>
        <translation>اس سپلائر کو حذف نہیں کیا جا سکتا کیونکہ اس کے اسٹاک آئٹمز موجود ہیں۔</translation>
    </message>
    <message>
        <source>Can not delete this vendor as purchase orders exist for this vendor.</source>
        <translation>اس سپلائر کو حذف نہیں کیا جا سکتا کیونکہ اس کے پرچیز آرڈرز موجود ہیں۔</translation>
    </message>
    <message>
        <source>Can not delete this vendor.</source>
        <translation>یہ سپلائر حذف نہیں ہو سکتا۔</translation>
    </message>
    <message>
        <source>VENDORS REPORT</source>
        <translation>سپلائرز کی رپورٹ</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>سپلائرز کی امپورٹ</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing vendors data. This file should be exactly in the same format as generated by the Export function of vendors data. You can use this file to update existing vendor data, or add new vendors to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting vendor data to CSV file. Same format will be used for importing vendor data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;اگلے مرحلے میں آپ سے سپلائرز کے ڈیٹا پر مشتمل CSV فائل مانگی جائے گی۔ یہ فائل بالکل اسی فارمیٹ میں ہونی چاہیے جو سپلائرز کے ڈیٹا کی ایکسپورٹ سہولت بناتی ہے۔ آپ اس فائل سے موجودہ سپلائرز کا ڈیٹا اپ ڈیٹ کر سکتے ہیں یا سسٹم میں نئے سپلائرز شامل کر سکتے ہیں۔&lt;p&gt; &lt;p&gt;&lt;b&gt;امپورٹ ٹیمپلیٹ:&lt;/b&gt; آپ پہلے سپلائرز کا ڈیٹا CSV فائل میں ایکسپورٹ کر کے امپورٹ ٹیمپلیٹ بنا سکتے ہیں۔ سپلائرز کا ڈیٹا امپورٹ کرنے کے لیے یہی فارمیٹ استعمال ہوگا۔&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فائل کھولیں</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>ڈیٹا فائلیں (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>امپورٹ شروع ہو گیا ہے۔ براہ کرم انتظار کریں...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>ریکارڈ %1 پر کارروائی ہو رہی ہے</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>انڈیکس %1 پر غلط لائن</translation>
    </message>
    <message>
        <source>Import/Update operation completed.</source>
        <translation>امپورٹ/اپ ڈیٹ مکمل ہو گیا۔</translation>
    </message>
    <message>
        <source>%1 of %2 lines could not be imported (lines %3).</source>
        <translation>%2 میں سے %1 لائنیں امپورٹ نہیں ہو سکیں (لائنیں %3)۔</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>امپورٹ/اپ ڈیٹ</translation>
    </message>
</context>
<context>
    <name>MessageSettings</name>
    <message>
        <source>Print to PDF</source>
        <translation>PDF پر پرنٹ کریں</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Tillvane فوری گائیڈ</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>واپسی موڈ</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>لاگ اِن/لاگ آؤٹ</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>پروڈکٹ تصاویر</translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>گاہک کا انتخاب</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>سیل کی تفصیلات</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>پوائنٹ آف سیل</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>پروڈکٹ کا انتظام</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>پرچیز آرڈر</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>پروڈکٹ شامل کریں</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>یونٹ کا نام پرنٹ کریں</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>ڈیٹا بیسز</translation>
    </message>
    <message>
        <source>Edit Inventory</source>
        <translation>انوینٹری میں ترمیم کریں</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>ڈیٹا ایکسپورٹ</translation>
    </message>
    <message>
        <source>Server Settings</source>
        <translation>سرور سیٹنگز</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>بارکوڈ جنریٹر</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>پرچیز آرڈر کا خرچ</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>آئٹم حذف کریں</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>سیلز رپورٹ</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>یوزر رول</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>انوینٹری ایکسپورٹ</translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>پروڈکٹ تصاویر کا فولڈر</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>یوزر اپ ڈیٹ کریں</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>گاہکوں کی امپورٹ</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>سپلائرز کی امپورٹ</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>اسٹاک وصول کریں</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>زیر التوا ادائیگی</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>کالم چھپائیں یا دکھائیں</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>پرنٹ کی سمت</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>بٹنوں کی ترتیب</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ای میل</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>ثانوی پرنٹ بطور PDF</translation>
    </message>
</context>
<context>
    <name>ModuleGate</name>
    <message>
        <source>Module Permission</source>
        <translation>ماڈیول کی اجازت</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request desired permissions.</source>
        <translation>آپ کو یہ فنکشن استعمال کرنے کی اجازت نہیں ہے۔ براہ کرم Tillvane کے ایڈمنسٹریٹر (ADMINISTRATOR) صارف سے رابطہ کریں اور مطلوبہ اجازتیں طلب کریں۔</translation>
    </message>
</context>
<context>
    <name>MorePOSOptions</name>
    <message>
        <source>More Options</source>
        <translation>مزید آپشنز</translation>
    </message>
    <message>
        <source>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</source>
        <translation>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</translation>
    </message>
    <message>
        <source>View Shortcut Keys &amp;&amp; Guide</source>
        <translation>شارٹ کٹ کیز &amp;&amp; گائیڈ دیکھیں</translation>
    </message>
    <message>
        <source>Show On-Screen Number Pad</source>
        <translation>اسکرین پر نمبر پیڈ دکھائیں</translation>
    </message>
    <message>
        <source>Show Calculator</source>
        <translation>کیلکولیٹر دکھائیں</translation>
    </message>
    <message>
        <source>Show Settings Dialog</source>
        <translation>سیٹنگز ڈائیلاگ دکھائیں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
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
        <translation>اسٹاک منتقل کریں</translation>
    </message>
    <message>
        <source>Source Stock Code</source>
        <translation>ماخذ اسٹاک کوڈ</translation>
    </message>
    <message>
        <source>Source Quantity</source>
        <translation>ماخذ مقدار</translation>
    </message>
    <message>
        <source>Quantity To Move</source>
        <translation>منتقل کرنے کی مقدار</translation>
    </message>
    <message>
        <source>Move To Existing Stock</source>
        <translation>موجودہ اسٹاک میں منتقل کریں</translation>
    </message>
    <message>
        <source>Destination Stock Code</source>
        <translation>منزل اسٹاک کوڈ</translation>
    </message>
    <message>
        <source>Select Destination Stock</source>
        <translation>منزل اسٹاک منتخب کریں</translation>
    </message>
    <message>
        <source>New Stock Code</source>
        <translation>نیا اسٹاک کوڈ</translation>
    </message>
    <message>
        <source>Auto Generate</source>
        <translation>خودکار بنائیں</translation>
    </message>
    <message>
        <source>Destination Location</source>
        <translation>منزل کا مقام</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>منتقل کریں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Error: Source and Destination stocks are same.</source>
        <translation>خرابی: ماخذ اور منزل اسٹاک ایک ہی ہیں۔</translation>
    </message>
    <message>
        <source>Error: Destination stock is not of same product type as of source stock.</source>
        <translation>خرابی: منزل اسٹاک ماخذ اسٹاک والی پروڈکٹ کا نہیں ہے۔</translation>
    </message>
    <message>
        <source>Error: Please enter a quantity greater than 0.</source>
        <translation>خرابی: براہ کرم 0 سے بڑی مقدار درج کریں۔</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value.</source>
        <translation>خرابی: براہ کرم درست مقدار درج کریں۔</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value less than or equal to source stock.</source>
        <translation>خرابی: براہ کرم ماخذ اسٹاک سے کم یا برابر درست مقدار درج کریں۔</translation>
    </message>
    <message>
        <source>%1 Stock items moved successfully to destination stock.</source>
        <translation>%1 اسٹاک آئٹمز کامیابی سے منزل اسٹاک میں منتقل ہو گئے۔</translation>
    </message>
    <message>
        <source>%1 Stock items mvoved successfully to destination stock.</source>
        <translation>%1 اسٹاک آئٹمز کامیابی سے منزل اسٹاک میں منتقل ہو گئے۔</translation>
    </message>
    <message>
        <source>Error: Destination stock value is empty. Please enter valid value, or select auto generate.</source>
        <translation>خرابی: منزل اسٹاک کی قدر خالی ہے۔ براہ کرم درست قدر درج کریں، یا خودکار بنائیں منتخب کریں۔</translation>
    </message>
    <message>
        <source>Error: Destination stock value already assigned to some other stock. Please choose some other, or select auto generate.</source>
        <translation>خرابی: منزل اسٹاک کی قدر پہلے سے کسی اور اسٹاک کو دی گئی ہے۔ براہ کرم کوئی اور منتخب کریں، یا خودکار بنائیں منتخب کریں۔</translation>
    </message>
    <message>
        <source>Error: The source stock no longer exists.</source>
        <translation>خرابی: ماخذ اسٹاک اب موجود نہیں۔</translation>
    </message>
    <message>
        <source>Error: The stock could not be moved. Nothing was changed.</source>
        <translation>خرابی: اسٹاک منتقل نہیں ہو سکا۔ کچھ تبدیل نہیں ہوا۔</translation>
    </message>
    <message>
        <source>Type a stock code or select one</source>
        <translation>اسٹاک کوڈ ٹائپ کریں یا منتخب کریں</translation>
    </message>
    <message>
        <source>Error: Please select or type destination stock.</source>
        <translation>خرابی: براہ کرم منزل اسٹاک منتخب یا ٹائپ کریں۔</translation>
    </message>
    <message>
        <source>Error: No stock of the source&apos;s product has the code %1. Please select or type another destination stock.</source>
        <translation>خرابی: سورس پروڈکٹ کے کسی اسٹاک کا کوڈ %1 نہیں ہے۔ براہ کرم کوئی دوسرا منزل اسٹاک منتخب یا ٹائپ کریں۔</translation>
    </message>
    <message>
        <source>Error: A stock code can hold at most %1 characters, a storage location %2.</source>
        <translation>خرابی: اسٹاک کوڈ میں زیادہ سے زیادہ %1 حروف اور ذخیرہ کی جگہ میں %2 حروف ہو سکتے ہیں۔</translation>
    </message>
</context>
<context>
    <name>MySqlPage</name>
    <message>
        <source>MySql Server Connection</source>
        <translation>MySql سرور کنکشن</translation>
    </message>
    <message>
        <source>Server Connection...</source>
        <translation>سرور کنکشن...</translation>
    </message>
    <message>
        <source>MySql Databases</source>
        <translation>MySql ڈیٹا بیسز</translation>
    </message>
    <message>
        <source>Manage Databases...</source>
        <translation>ڈیٹا بیسز کا انتظام...</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>Number Pad</source>
        <translation>نمبر پیڈ</translation>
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
        <translation>واپس</translation>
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
        <translation>0 سے کم نہیں ہو سکتی</translation>
    </message>
    <message>
        <source>must be below %1</source>
        <translation>%1 سے کم ہونی چاہیے</translation>
    </message>
    <message>
        <source>must lie between 0 and 100 %</source>
        <translation>0 اور 100 % کے درمیان ہونی چاہیے</translation>
    </message>
    <message>
        <source>must be 0 or more and below 100 %</source>
        <translation>0 یا زیادہ اور 100 % سے کم ہونی چاہیے</translation>
    </message>
    <message>
        <source>must lie between 0 and %1</source>
        <translation>0 اور %1 کے درمیان ہونی چاہیے</translation>
    </message>
    <message>
        <source>The %1 %2 %3.</source>
        <translation>%1 کی قدر %2 %3۔</translation>
    </message>
</context>
<context>
    <name>PagedQueryModel</name>
    <message>
        <source>No index orders this column: sorted by it, each page of a large list reads every row and can take seconds.</source>
        <translation>کوئی انڈیکس اس کالم کو ترتیب نہیں دیتا: اس کے لحاظ سے ترتیب دینے پر بڑی فہرست کا ہر صفحہ تمام قطاریں پڑھتا ہے اور اس میں کئی سیکنڈ لگ سکتے ہیں۔</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Paid amount is not valid. Example 50%175</source>
        <translation>ادا شدہ رقم درست نہیں۔ مثال 50%175</translation>
    </message>
</context>
<context>
    <name>PaymentTypes</name>
    <message>
        <source>CASH</source>
        <translation>نقد</translation>
    </message>
    <message>
        <source>CREDIT CARD</source>
        <translation>کریڈٹ کارڈ</translation>
    </message>
    <message>
        <source>DEBIT CARD</source>
        <translation>ڈیبٹ کارڈ</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>چیک</translation>
    </message>
    <message>
        <source>BANK TRANSFER</source>
        <translation>بینک ٹرانسفر</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>دیگر</translation>
    </message>
</context>
<context>
    <name>PendingPayments</name>
    <message>
        <source>parking sale %1 as &quot;%2&quot;</source>
        <translation>فروخت %1 کو &quot;%2&quot; کے نام سے روکنا</translation>
    </message>
    <message>
        <source>taking back parked sale %1</source>
        <translation>روکی گئی فروخت %1 واپس لینا</translation>
    </message>
</context>
<context>
    <name>PoleDisplay</name>
    <message>
        <source>Test</source>
        <translation>ٹیسٹ</translation>
    </message>
    <message>
        <source>Error occurred while opening serial port. Please check all parameters and try again.</source>
        <translation>سیریل پورٹ کھولتے وقت خرابی پیش آئی۔ براہ کرم تمام پیرامیٹرز چیک کر کے دوبارہ کوشش کریں۔</translation>
    </message>
</context>
<context>
    <name>PoleDisplayPage</name>
    <message>
        <source>Enable or Disable Pole Display</source>
        <translation>پول ڈسپلے فعال یا غیر فعال کریں</translation>
    </message>
    <message>
        <source>Check this box to enable pole display in POS</source>
        <translation>POS میں پول ڈسپلے فعال کرنے کے لیے یہ خانہ چیک کریں</translation>
    </message>
    <message>
        <source>Display Pole Port Settings</source>
        <translation>پول ڈسپلے پورٹ سیٹنگز</translation>
    </message>
    <message>
        <source>Port name</source>
        <translation>پورٹ کا نام</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>بٹس فی سیکنڈ</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>ڈیٹا بٹس</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>پیریٹی</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>اسٹاپ بٹس</translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation>فلو کنٹرول</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>پول ڈسپلے</translation>
    </message>
    <message>
        <source>Command Set</source>
        <translation>کمانڈ سیٹ</translation>
    </message>
    <message>
        <source>Line Count of Display</source>
        <translation>ڈسپلے کی لائنوں کی تعداد</translation>
    </message>
    <message>
        <source>Line Character Count</source>
        <translation>لائن میں حروف کی تعداد</translation>
    </message>
    <message>
        <source>Welcome Message</source>
        <translation>خوش آمدید پیغام</translation>
    </message>
    <message>
        <source>45 characters long message.</source>
        <translation>45 حروف کا پیغام۔</translation>
    </message>
    <message>
        <source>Display Welcome Message</source>
        <translation>خوش آمدید پیغام دکھائیں</translation>
    </message>
    <message>
        <source>Test Pole Display</source>
        <translation>پول ڈسپلے ٹیسٹ کریں</translation>
    </message>
    <message>
        <source>On pressing the Display Text, system will try to connect to pole display according to port settings provided above. Text shown on following lines will be sent to pole display.</source>
        <translation>متن دکھائیں دبانے پر سسٹم اوپر دی گئی پورٹ سیٹنگز کے مطابق پول ڈسپلے سے کنیکٹ ہونے کی کوشش کرے گا۔ درج ذیل لائنوں میں دکھایا گیا متن پول ڈسپلے کو بھیجا جائے گا۔</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>پہلی لائن</translation>
    </message>
    <message>
        <source>Paid:          60.50</source>
        <translation>Paid:          60.50</translation>
    </message>
    <message>
        <source>Enter here sample paid amount</source>
        <translation>یہاں نمونہ ادا شدہ رقم درج کریں</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>دوسری لائن</translation>
    </message>
    <message>
        <source>Due:           39.50</source>
        <translation>Due:           39.50</translation>
    </message>
    <message>
        <source>Enter here sample due amount</source>
        <translation>یہاں نمونہ واجب الادا رقم درج کریں</translation>
    </message>
    <message>
        <source>Display Text</source>
        <translation>متن دکھائیں</translation>
    </message>
    <message>
        <source>Clear Display</source>
        <translation>ڈسپلے صاف کریں</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>ٹیسٹ</translation>
    </message>
    <message>
        <source>The command set of the pole display is unknown. Please choose a command set.</source>
        <translation>پول ڈسپلے کا کمانڈ سیٹ نامعلوم ہے۔ براہ کرم کمانڈ سیٹ منتخب کریں۔</translation>
    </message>
</context>
<context>
    <name>PosPage</name>
    <message>
        <source>Out of Stock Item Sale</source>
        <translation>اسٹاک سے باہر آئٹم کی فروخت</translation>
    </message>
    <message>
        <source>Allow sale even if the item is out of stock</source>
        <translation>آئٹم اسٹاک میں نہ ہو تب بھی فروخت کی اجازت دیں</translation>
    </message>
    <message>
        <source>Show warning message box while selling out of stock item</source>
        <translation>اسٹاک سے باہر آئٹم بیچتے وقت انتباہی پیغام دکھائیں</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>پرچیز آرڈرز</translation>
    </message>
    <message>
        <source>Auto generate purchase orders for items reaching reorder level</source>
        <translation>ری آرڈر لیول تک پہنچنے والے آئٹمز کے لیے پرچیز آرڈرز خودکار بنائیں</translation>
    </message>
    <message>
        <source>Product Selection</source>
        <translation>پروڈکٹ کا انتخاب</translation>
    </message>
    <message>
        <source>Enable product selection by typing name of product item</source>
        <translation>پروڈکٹ آئٹم کا نام ٹائپ کر کے پروڈکٹ کا انتخاب فعال کریں</translation>
    </message>
    <message>
        <source>Enable barcode scanner input (if scanner is connected)</source>
        <translation>بارکوڈ اسکینر ان پٹ فعال کریں (اگر اسکینر منسلک ہو)</translation>
    </message>
    <message>
        <source>Reset Quantity and Discount Values</source>
        <translation>مقدار اور ڈسکاؤنٹ کی قدریں ری سیٹ کریں</translation>
    </message>
    <message>
        <source>Reset values to defaults after each transaction</source>
        <translation>ہر لین دین کے بعد قدریں ڈیفالٹ پر ری سیٹ کریں</translation>
    </message>
    <message>
        <source>Hide or Show Product Buttons with  Images</source>
        <translation>تصویروں والے پروڈکٹ بٹن چھپائیں یا دکھائیں</translation>
    </message>
    <message>
        <source>Show product buttons with images on POS screen</source>
        <translation>POS اسکرین پر تصویروں والے پروڈکٹ بٹن دکھائیں</translation>
    </message>
    <message>
        <source>Product Buttons with Images Size</source>
        <translation>تصویروں والے پروڈکٹ بٹنوں کا سائز</translation>
    </message>
    <message>
        <source>Number of Rows &amp; Columns</source>
        <translation>قطاروں &amp; کالموں کی تعداد</translation>
    </message>
    <message>
        <source>If you change number of rows and columns, please adjust the size of POS button as well.</source>
        <translation>اگر آپ قطاروں اور کالموں کی تعداد تبدیل کریں تو براہ کرم POS بٹن کا سائز بھی ایڈجسٹ کریں۔</translation>
    </message>
    <message>
        <source>Product Button with Image Size</source>
        <translation>تصویر والے پروڈکٹ بٹن کا سائز</translation>
    </message>
    <message>
        <source>This setting will change the size of POS buttons on Point of Sale screen</source>
        <translation>یہ سیٹنگ پوائنٹ آف سیل اسکرین پر POS بٹنوں کا سائز تبدیل کرے گی</translation>
    </message>
    <message>
        <source>Default Sales Mode</source>
        <translation>ڈیفالٹ سیلز موڈ</translation>
    </message>
    <message>
        <source>Sales Receipt Mode</source>
        <translation>سیلز رسید موڈ</translation>
    </message>
    <message>
        <source>Sales Invoice Mode</source>
        <translation>سیلز انوائس موڈ</translation>
    </message>
    <message>
        <source>Receipt Title</source>
        <translation>رسید کا عنوان</translation>
    </message>
    <message>
        <source>Invoice Title</source>
        <translation>انوائس کا عنوان</translation>
    </message>
    <message>
        <source>Quick Pay Settings</source>
        <translation>فوری ادائیگی سیٹنگز</translation>
    </message>
    <message>
        <source>Configure Quick Pay Shortcuts...</source>
        <translation>فوری ادائیگی شارٹ کٹس ترتیب دیں...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>مدد...</translation>
    </message>
    <message>
        <source>Barcode Scanner</source>
        <translation>بارکوڈ اسکینر</translation>
    </message>
    <message>
        <source>Scanner Prefix : Ctrl-B with hex or decimal value 02. It is also called STX character.
Scanner Suffix : Carriage Return, Enter, or Line Feed character at the end of code. Please consult scanner&apos;s manual to program this function.</source>
        <translation>اسکینر پری فکس : Ctrl-B جس کی ہیکس یا اعشاری قدر 02 ہے۔ اسے STX کریکٹر بھی کہتے ہیں۔
اسکینر سفکس : کوڈ کے آخر میں Carriage Return، Enter، یا Line Feed کریکٹر۔ اس سہولت کی پروگرامنگ کے لیے اسکینر کا مینوئل دیکھیں۔</translation>
    </message>
    <message>
        <source>More Help...</source>
        <translation>مزید مدد...</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>کیش دراز</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>کیش دراز رسید پرنٹر سے منسلک کی جا سکتی ہے اور رسید پرنٹر ڈرائیور کے ذریعے ترتیب دی جا سکتی ہے۔ براہ کرم رسید پرنٹر کا مینوئل اور پرنٹر ڈرائیور کی سیٹنگز دیکھیں۔ </translation>
    </message>
    <message>
        <source>Promotional Message</source>
        <translation>تشہیری پیغام</translation>
    </message>
    <message>
        <source>For multi-line message, please split the message into multiple lines .</source>
        <translation>کئی لائنوں والے پیغام کے لیے براہ کرم پیغام کو متعدد لائنوں میں تقسیم کریں۔</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>سیلز انوائس</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>سیلز رسید</translation>
    </message>
    <message>
        <source>Barcode Scanner Help</source>
        <translation>بارکوڈ اسکینر کی مدد</translation>
    </message>
    <message>
        <source>If you want to use barcode scanner, please configure following prefix and suffix on scanner. POS screen will catch all the codes sent by scanner. You can always set the input focus to scanner input field by pressing Ctrl+B on your key board.&lt;br&gt;&lt;b&gt;Scanner Prefix&lt;/b&gt; : Ctrl-B with hex or decimal value 02. It is also called STX character. This is necessary to focus the cursor in the scanner input field.&lt;br&gt;&lt;b&gt;Scanner Suffix&lt;/b&gt; : Please add Carriage Return, Enter key, or new line character at the end of code. The new line characters (CRLF) are coded as 0x0D (13 decimal) and 0x0A (10 decimal).After this configuration you can test the scanner with any editor. Please consult your scanner&apos;s manual to program this function. Each scanned code should appear on a separate line. Ctrl-B shortcut (pressing keyboard key B and Ctrl at the same time) will move the cursor to scanner input field if the focus is not set to input field. Prefix on the scanner will do the same job as well.</source>
        <translation>اگر آپ بارکوڈ اسکینر استعمال کرنا چاہتے ہیں تو براہ کرم اسکینر پر درج ذیل پری فکس اور سفکس ترتیب دیں۔ POS اسکرین اسکینر سے بھیجے گئے تمام کوڈز پکڑے گی۔ آپ کی بورڈ پر Ctrl+B دبا کر کسی بھی وقت ان پٹ فوکس اسکینر ان پٹ فیلڈ پر لا سکتے ہیں۔&lt;br&gt;&lt;b&gt;اسکینر پری فکس&lt;/b&gt; : Ctrl-B جس کی ہیکس یا اعشاری قدر 02 ہے۔ اسے STX کریکٹر بھی کہتے ہیں۔ یہ کرسر کو اسکینر ان پٹ فیلڈ پر لانے کے لیے ضروری ہے۔&lt;br&gt;&lt;b&gt;اسکینر سفکس&lt;/b&gt; : براہ کرم کوڈ کے آخر میں Carriage Return، Enter کی یا نئی لائن کا کریکٹر شامل کریں۔ نئی لائن کے کریکٹرز (CRLF) کو 0x0D (اعشاری 13) اور 0x0A (اعشاری 10) کے طور پر کوڈ کیا جاتا ہے۔ اس ترتیب کے بعد آپ کسی بھی ایڈیٹر میں اسکینر ٹیسٹ کر سکتے ہیں۔ اس سہولت کی پروگرامنگ کے لیے اپنے اسکینر کا مینوئل دیکھیں۔ ہر اسکین شدہ کوڈ الگ لائن پر آنا چاہیے۔ اگر فوکس ان پٹ فیلڈ پر نہ ہو تو Ctrl-B شارٹ کٹ (کی بورڈ کی B اور Ctrl ایک ساتھ دبانا) کرسر کو اسکینر ان پٹ فیلڈ پر لے جائے گی۔ اسکینر پر پری فکس بھی یہی کام کرے گا۔</translation>
    </message>
    <message>
        <source>Quick Pay Help</source>
        <translation>فوری ادائیگی کی مدد</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quick Pay Shortcuts&lt;/b&gt; are key combinations to enter the paid amount quickly without typing the actual amount. You can associate different amounts to nine available shortcuts. On pressing these key combinations, the respective amount will be entered in the paid box on POS screen, and transaction will be saved. This eliminates the need to actually type the paid amount, and it saves a lot of time on a busy day. You can configure these shortcuts by clicking on the left button. &lt;br&gt; &lt;br&gt;&lt;b&gt;Example&lt;/b&gt;&lt;br&gt;Consider Ctrl+1 key combination (pressing key 1 while ctrl key is already pressed) is assigned to an amount equal to 10. On POS screen after adding items to sale, the final step is to enter the paid amount and save the transaction. It involves some typing and pressing the buttons. If you press Ctrl+1, then 10 will be entered in the paid box and the transaction will be saved automatically. If the invoice mode is enabled, the invoice status (NOT PAID, PARTIALLY PAID, or PAID) will be updated accordingly. </source>
        <translation>&lt;b&gt;فوری ادائیگی شارٹ کٹس&lt;/b&gt; کیز کے مجموعے ہیں جن سے اصل رقم ٹائپ کیے بغیر ادا شدہ رقم تیزی سے درج کی جاتی ہے۔ آپ نو دستیاب شارٹ کٹس کے ساتھ مختلف رقوم منسلک کر سکتے ہیں۔ یہ کیز دبانے پر متعلقہ رقم POS اسکرین پر ادا شدہ خانے میں درج ہو جائے گی اور لین دین محفوظ ہو جائے گا۔ اس سے ادا شدہ رقم ٹائپ کرنے کی ضرورت ختم ہو جاتی ہے اور مصروف دن میں بہت وقت بچتا ہے۔ آپ بائیں بٹن پر کلک کر کے یہ شارٹ کٹس ترتیب دے سکتے ہیں۔ &lt;br&gt; &lt;br&gt;&lt;b&gt;مثال&lt;/b&gt;&lt;br&gt;فرض کریں Ctrl+1 کیز کا مجموعہ (ctrl کی دبائے رکھتے ہوئے 1 کی دبانا) 10 کی رقم کے لیے مقرر ہے۔ POS اسکرین پر سیل میں آئٹمز شامل کرنے کے بعد آخری مرحلہ ادا شدہ رقم درج کر کے لین دین محفوظ کرنا ہے، جس میں کچھ ٹائپنگ اور بٹن دبانا شامل ہے۔ اگر آپ Ctrl+1 دبائیں تو ادا شدہ خانے میں 10 درج ہو جائے گا اور لین دین خودکار طور پر محفوظ ہو جائے گا۔ اگر انوائس موڈ فعال ہو تو انوائس کی حیثیت (غیر ادا شدہ، جزوی ادا شدہ، یا ادا شدہ) اسی کے مطابق اپ ڈیٹ ہو جائے گی۔ </translation>
    </message>
</context>
<context>
    <name>PrintingPage</name>
    <message>
        <source>Default POS and Report Printers</source>
        <translation>ڈیفالٹ POS اور رپورٹ پرنٹرز</translation>
    </message>
    <message>
        <source>Report Printer</source>
        <translation>رپورٹ پرنٹر</translation>
    </message>
    <message>
        <source>Point of Sale Main Printer        </source>
        <translation>پوائنٹ آف سیل کا مرکزی پرنٹر        </translation>
    </message>
    <message>
        <source>Secondary POS Printer</source>
        <translation>ثانوی POS پرنٹر</translation>
    </message>
    <message>
        <source>Auto print to secondary printer when printing to main POS printer</source>
        <translation>مرکزی POS پرنٹر پر پرنٹ کرتے وقت ثانوی پرنٹر پر خودکار پرنٹ کریں</translation>
    </message>
    <message>
        <source>Point of Sale Secondary Printer</source>
        <translation>پوائنٹ آف سیل کا ثانوی پرنٹر</translation>
    </message>
    <message>
        <source>Point of Sale Printing</source>
        <translation>پوائنٹ آف سیل پرنٹنگ</translation>
    </message>
    <message>
        <source>Select appropriate printer according to the selected size from above settings. For example, if the ticket size is selected then the point sale printer should be a receipt printer. </source>
        <translation>اوپر کی سیٹنگز میں منتخب سائز کے مطابق مناسب پرنٹر منتخب کریں۔ مثلاً اگر ٹکٹ سائز منتخب ہے تو پوائنٹ آف سیل پرنٹر رسید پرنٹر ہونا چاہیے۔ </translation>
    </message>
    <message>
        <source>Large Size Receipt (e.g. A4)</source>
        <translation>بڑے سائز کی رسید (مثلاً A4)</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Size </source>
        <translation>چھوٹی رسید یا ٹکٹ سائز </translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF پر پرنٹ کریں</translation>
    </message>
</context>
<context>
    <name>ProductImagesPage</name>
    <message>
        <source>Product Images Folder</source>
        <translation>پروڈکٹ تصاویر کا فولڈر</translation>
    </message>
    <message>
        <source>Please place all of your product images in one folder and select this folder by clicking on &apos;Select&apos; folder. If you would like to run Tillvane on other computers or devices, please copy this folder to other computers or devices and set the path to this folder.</source>
        <translation>براہ کرم اپنی تمام پروڈکٹ تصاویر ایک فولڈر میں رکھیں اور &apos;منتخب کریں&apos; پر کلک کر کے یہ فولڈر منتخب کریں۔ اگر آپ Tillvane دوسرے کمپیوٹرز یا ڈیوائسز پر چلانا چاہتے ہیں تو یہ فولڈر ان پر کاپی کریں اور اس فولڈر کا راستہ سیٹ کریں۔</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>منتخب کریں</translation>
    </message>
    <message>
        <source>Set path to product images folder</source>
        <translation>پروڈکٹ تصاویر کے فولڈر کا راستہ سیٹ کریں</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>پروڈکٹ تصاویر</translation>
    </message>
    <message>
        <source>Please place all of the product images in this folder. Copy this folder to each computer or device running Tillvane Network, and set this field pointing to this folder on each computer or device.</source>
        <translation>براہ کرم تمام پروڈکٹ تصاویر اس فولڈر میں رکھیں۔ یہ فولڈر Tillvane Network چلانے والے ہر کمپیوٹر یا ڈیوائس پر کاپی کریں، اور ہر کمپیوٹر یا ڈیوائس پر اس فیلڈ کو اسی فولڈر کی طرف سیٹ کریں۔</translation>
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
        <translation>پروڈکٹ کا انتظام</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>تلاش چھپائیں یا دکھائیں</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>کیٹیگری</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>پروڈکٹ کوڈ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>تلاش کریں</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>سب دکھائیں</translation>
    </message>
    <message>
        <source>Product Items</source>
        <translation>پروڈکٹ آئٹمز</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>پروڈکٹس</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>ڈیٹا ٹیبل کی ترتیب فعال کریں</translation>
    </message>
    <message>
        <source>Stock / Inventory</source>
        <translation>اسٹاک / انوینٹری</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>تصویر دکھائیں</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>نیا شامل کریں...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>ترمیم کریں...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>پرنٹ کریں</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF کے طور پر محفوظ کریں</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ایکسپورٹ</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>امپورٹ</translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON TABLE ROW TO SELECT THE PRODUCT</source>
        <translation>پروڈکٹ منتخب کرنے کے لیے ٹیبل کی قطار پر ڈبل کلک کریں</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>پروڈکٹ کا نام</translation>
    </message>
    <message>
        <source>Items Per Unit</source>
        <translation>فی یونٹ آئٹمز</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>تفصیل</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>یونٹ کا نام</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>ذیلی یونٹ کا نام</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>یونٹ پرنٹ کریں</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>سروس آئٹم</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 شرح</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>سپلائر</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>اسٹاک کوڈ</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>بیچ نمبر</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>میعاد ختم ہونے کی تاریخ</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>اسٹوریج کی جگہ</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>خریداری لاگت</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>%1 کے بغیر قیمت فروخت</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>ذیلی مقدار</translation>
    </message>
    <message>
        <source>POS Button</source>
        <translation>POS بٹن</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>ڈسکاؤنٹ</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>ری آرڈر لیول</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>ری آرڈر مقدار</translation>
    </message>
    <message>
        <source>&lt;b&gt;IMPORTANT:&lt;/b&gt; Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;br&gt;&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.</source>
        <translation>&lt;b&gt;اہم:&lt;/b&gt; تصاویر کے فولڈر کا راستہ سیٹ نہیں ہے۔ براہ کرم سیٹنگز ڈائیلاگ کھولیں، تصاویر کے فولڈر کا راستہ سیٹ کریں اور اپنی تمام پروڈکٹ تصاویر اس فولڈر میں رکھیں۔&lt;br&gt;&lt;b&gt;ٹپ:&lt;/b&gt; پروڈکٹ کا ڈیٹا کھولنے یا ترمیم کرنے کے لیے کسی بھی قطار پر ڈبل کلک کریں۔&lt;/b&gt;&lt;br&gt; امپورٹ یوٹیلٹی نئی پروڈکٹس امپورٹ کرنے یا موجودہ پروڈکٹس اپ ڈیٹ کرنے کے لیے استعمال ہو سکتی ہے۔ CSV فائل میں پروڈکٹ کی معلومات اپ ڈیٹ کریں اور امپورٹ بٹن پر کلک کریں۔ تمام پروڈکٹس اور انوینٹری نئی معلومات سے اپ ڈیٹ ہو جائیں گی۔ آپ یہ CSV فائل Excel یا اپنی پسند کے کسی اور پروگرام میں کھول کر ترمیم کر سکتے ہیں۔</translation>
    </message>
    <message>
        <source>&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.&lt;br&gt;&lt;b&gt;STOCK EDITING&lt;/b&gt; After selecting the product on products tab, corresponding stock or inventory for the selected product will appear on the second tab. Add, Edit, and Delete buttons will function according to the selected tab.&lt;br&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;br&gt;&lt;b&gt;ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same pressing search button.</source>
        <translation>&lt;b&gt;ٹپ:&lt;/b&gt; پروڈکٹ کا ڈیٹا کھولنے یا ترمیم کرنے کے لیے کسی بھی قطار پر ڈبل کلک کریں۔&lt;/b&gt;&lt;br&gt; امپورٹ یوٹیلٹی نئی پروڈکٹس امپورٹ کرنے یا موجودہ پروڈکٹس اپ ڈیٹ کرنے کے لیے استعمال ہو سکتی ہے۔ CSV فائل میں پروڈکٹ کی معلومات اپ ڈیٹ کریں اور امپورٹ بٹن پر کلک کریں۔ تمام پروڈکٹس اور انوینٹری نئی معلومات سے اپ ڈیٹ ہو جائیں گی۔ آپ یہ CSV فائل Excel یا اپنی پسند کے کسی اور پروگرام میں کھول کر ترمیم کر سکتے ہیں۔&lt;br&gt;&lt;b&gt;اسٹاک میں ترمیم&lt;/b&gt; پروڈکٹس ٹیب پر پروڈکٹ منتخب کرنے کے بعد منتخب پروڈکٹ کا اسٹاک دوسرے ٹیب پر ظاہر ہوگا۔ شامل کریں، ترمیم کریں اور حذف کریں بٹن منتخب ٹیب کے مطابق کام کریں گے۔&lt;br&gt;&lt;b&gt;کالم چھپائیں یا دکھائیں&lt;/b&gt; اگر آپ ٹیبل کے کسی بھی حصے پر دائیں کلک کریں تو ایک مینو دکھایا جائے گا۔ اس مینو سے آپ بہتر نظر کے لیے آسانی سے کالم چھپا یا دکھا سکتے ہیں&lt;br&gt;&lt;b&gt;Enter کی شارٹ کٹ&lt;/b&gt; تلاش والے فیلڈز میں Enter دبانا تلاش بٹن دبانے کے برابر ہے۔</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>پروڈکٹ کا انتظام</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>تصاویر کے فولڈر میں تصویر نہیں ملی: </translation>
    </message>
    <message>
        <source>SELECT PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>پروڈکٹس ٹیب سے پروڈکٹ منتخب کریں، پھر اسٹاک میں ترمیم کے لیے انوینٹری ٹیب پر کلک کریں۔</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>براہ کرم انتظار کریں...</translation>
    </message>
    <message>
        <source>SELECT A PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>پروڈکٹس ٹیب سے کوئی پروڈکٹ منتخب کریں، پھر اسٹاک میں ترمیم کے لیے انوینٹری ٹیب پر کلک کریں۔</translation>
    </message>
    <message>
        <source>SELECT THE STOCK FROM INVENTORY TAB TO EDIT</source>
        <translation>ترمیم کے لیے انوینٹری ٹیب سے اسٹاک منتخب کریں</translation>
    </message>
    <message>
        <source>PLEASE SELECT PRODUCTS TO DELETE</source>
        <translation>براہ کرم حذف کرنے کے لیے پروڈکٹس منتخب کریں</translation>
    </message>
    <message>
        <source>Delete Product</source>
        <translation>پروڈکٹ حذف کریں</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected products?</source>
        <translation>کیا آپ واقعی [%1] منتخب پروڈکٹس حذف کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خرابی</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because inventory exists against this product. Please delete stock first from inventory tab and then delete product.</source>
        <translation>کوڈ [%1] والی پروڈکٹ حذف نہیں ہو سکتی کیونکہ اس پروڈکٹ کا اسٹاک موجود ہے۔ براہ کرم پہلے انوینٹری ٹیب سے اسٹاک حذف کریں اور پھر پروڈکٹ حذف کریں۔</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because purchase order exists against this product. Please delete purchase order for this product and then delete product.</source>
        <translation>کوڈ [%1] والی پروڈکٹ حذف نہیں ہو سکتی کیونکہ اس پروڈکٹ کا پرچیز آرڈر موجود ہے۔ براہ کرم اس پروڈکٹ کا پرچیز آرڈر حذف کریں اور پھر پروڈکٹ حذف کریں۔</translation>
    </message>
    <message>
        <source>Can not delete this product due to some system error.</source>
        <translation>کسی سسٹم خرابی کی وجہ سے یہ پروڈکٹ حذف نہیں ہو سکتی۔</translation>
    </message>
    <message>
        <source>PLEASE SELECT STOCK TO DELETE</source>
        <translation>براہ کرم حذف کرنے کے لیے اسٹاک منتخب کریں</translation>
    </message>
    <message>
        <source>Delete Inventory</source>
        <translation>انوینٹری حذف کریں</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected stocks?</source>
        <translation>کیا آپ واقعی [%1] منتخب اسٹاک حذف کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>%1 of the selected stocks could not be deleted.</source>
        <translation>منتخب اسٹاک میں سے %1 حذف نہیں ہو سکے۔</translation>
    </message>
    <message>
        <source>PRODUCTS REPORT</source>
        <translation>پروڈکٹس رپورٹ</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Please wait...</source>
        <translation>براہ کرم انتظار کریں...</translation>
    </message>
</context>
<context>
    <name>PurchaseItemsModel</name>
    <message>
        <source>EXPIRY DATE</source>
        <translation>میعاد ختم ہونے کی تاریخ</translation>
    </message>
</context>
<context>
    <name>PurchaseManagement</name>
    <message>
        <source>Manage Purchase</source>
        <translation>خریداری کا انتظام</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>خریداری کا انتظام</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>تلاش چھپائیں یا دکھائیں</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>سپلائر کا نام</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>پرچیز آرڈر کی حیثیت</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>تلاش کریں</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>سب دکھائیں</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>ادائیگی کی حیثیت</translation>
    </message>
    <message>
        <source>Delivery Date   </source>
        <translation>ڈیلیوری کی تاریخ   </translation>
    </message>
    <message>
        <source>Sent Date   </source>
        <translation>بھیجنے کی تاریخ   </translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>پرچیز آرڈرز</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>ڈیٹا ٹیبل کی ترتیب فعال کریں</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>نیا شامل کریں...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>ترمیم کریں...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>پرنٹ کریں</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF کے طور پر محفوظ کریں</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ایکسپورٹ</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>بھیجنے کی تاریخ</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>ڈیلیوری کی تاریخ</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>کوئی نہیں</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>سپلائر</translation>
    </message>
    <message>
        <source>Last Modified Time</source>
        <translation>آخری ترمیم کا وقت</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>ذیلی کل</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>کل</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>نوٹس</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>ادا شدہ رقم</translation>
    </message>
    <message>
        <source>Delete Purchase Orders</source>
        <translation>پرچیز آرڈرز حذف کریں</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected purchase order(s)?</source>
        <translation>کیا آپ واقعی %1 منتخب پرچیز آرڈرز حذف کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>These purchase orders could not be deleted and are kept as they were: %1</source>
        <translation>یہ پرچیز آرڈرز حذف نہیں ہو سکے اور جیسے تھے ویسے ہی رکھے گئے ہیں: %1</translation>
    </message>
    <message>
        <source>PURCHASE ORDERS REPORT</source>
        <translation>پرچیز آرڈرز رپورٹ</translation>
    </message>
</context>
<context>
    <name>PurchaseOrderOutput</name>
    <message>
        <source>Generating PDF file...</source>
        <translation>PDF فائل بن رہی ہے...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>ای میل کلائنٹ کھل رہا ہے...</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>ای میل</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source> language settings file not found. Please contact support and install desired language settings.</source>
        <translation> زبان کی سیٹنگز فائل نہیں ملی۔ براہ کرم سپورٹ سے رابطہ کریں اور مطلوبہ زبان کی سیٹنگز انسٹال کریں۔</translation>
    </message>
    <message>
        <source>Tillvane Network is already running for this user. Only one copy runs at a time: please switch to its window.</source>
        <translation>Tillvane Network اس صارف کے لیے پہلے سے چل رہا ہے۔ ایک وقت میں صرف ایک نقل چلتی ہے: براہ کرم اس کی ونڈو پر جائیں۔</translation>
    </message>
    <message>
        <source>The file %1 could not be created: %2</source>
        <translation>فائل %1 نہیں بن سکی: %2</translation>
    </message>
    <message>
        <source>The inventory could not be read, so no file was written: %1</source>
        <translation>انوینٹری پڑھی نہیں جا سکی، اس لیے کوئی فائل نہیں لکھی گئی: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely: %2</source>
        <translation>فائل %1 مکمل طور پر نہیں لکھی جا سکی: %2</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>ڈیٹا کامیابی سے فائل %1 میں ایکسپورٹ ہو گیا</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>انوینٹری ایکسپورٹ</translation>
    </message>
    <message>
        <source>Complete inventory and products data will be exported to a text file with CSV extension. Data will be delimited either by comma, semicolon, or tab depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. After making changes in the file you can update the inventory again using this file by importing from import inventory tool.</source>
        <translation>مکمل انوینٹری اور پروڈکٹس کا ڈیٹا CSV ایکسٹینشن والی ٹیکسٹ فائل میں ایکسپورٹ ہوگا۔ سیٹنگز ڈائیلاگ میں انتخاب کے مطابق ڈیٹا کوما، سیمی کولن یا ٹیب سے الگ ہوگا۔ ایکسپورٹ کے بعد آپ اس فائل کو Excel یا اپنی پسند کے کسی اور پروگرام میں دیکھنے، پرنٹ کرنے یا دیگر کاموں کے لیے کھول سکتے ہیں۔ فائل میں تبدیلی کے بعد آپ انوینٹری امپورٹ ٹول سے یہ فائل امپورٹ کر کے انوینٹری دوبارہ اپ ڈیٹ کر سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ایکسپورٹ</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>امپورٹ ٹیمپلیٹ</translation>
    </message>
    <message>
        <source>Import template generated successfully and saved to file %1</source>
        <translation>امپورٹ ٹیمپلیٹ کامیابی سے بن گیا اور فائل %1 میں محفوظ ہو گیا</translation>
    </message>
    <message>
        <source>Sample Import File</source>
        <translation>نمونہ امپورٹ فائل</translation>
    </message>
    <message>
        <source>Sample Import file generated successfully and saved to file %1</source>
        <translation>نمونہ امپورٹ فائل کامیابی سے بن گئی اور فائل %1 میں محفوظ ہو گئی</translation>
    </message>
    <message>
        <source>File overwrite</source>
        <translation>فائل اوور رائٹ</translation>
    </message>
    <message>
        <source>File already exists. Do you want to overwrite this?</source>
        <translation>فائل پہلے سے موجود ہے۔ کیا آپ اسے اوور رائٹ کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>امپورٹ/اپ ڈیٹ</translation>
    </message>
    <message>
        <source>Import/Update operation completed, and %1 records processed.</source>
        <translation>امپورٹ/اپ ڈیٹ مکمل ہو گیا، %1 ریکارڈ پروسیس ہوئے۔</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. The import log %2 could not be written, so the lines in error are not listed.</source>
        <translation>%1 ریکارڈ پروسیس ہوئے۔ پروسیسنگ کے دوران کچھ خرابیاں پیش آئیں۔ امپورٹ لاگ %2 لکھا نہیں جا سکا، اس لیے غلط سطریں درج نہیں ہیں۔</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. Errors have been logged in a log file, so please review the import log file %2.<byte value="xd"/>
<byte value="xd"/>
Do you want to open the log file now?</source>
        <translation>%1 ریکارڈ پروسیس ہوئے۔ پروسیسنگ کے دوران کچھ خرابیاں پیش آئیں جو لاگ فائل میں درج ہیں؛ براہ کرم امپورٹ لاگ فائل %2 دیکھیں۔<byte value="xd"/>
<byte value="xd"/>
کیا آپ ابھی لاگ فائل کھولنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>The file could not be read to its end: %1</source>
        <translation>فائل آخر تک نہیں پڑھی جا سکی: %1</translation>
    </message>
</context>
<context>
    <name>QuickpayShorcuts</name>
    <message>
        <source>Quick Pay Settings</source>
        <translation>فوری ادائیگی سیٹنگز</translation>
    </message>
    <message>
        <source>Quick Pay Settings for Point of Sale</source>
        <translation>پوائنٹ آف سیل کے لیے فوری ادائیگی سیٹنگز</translation>
    </message>
    <message>
        <source>Shortcut key combination</source>
        <translation>شارٹ کٹ کیز کا مجموعہ</translation>
    </message>
    <message>
        <source>Paid Amount in Rs</source>
        <translation>ادا شدہ رقم روپے میں</translation>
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
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Paid Amount in </source>
        <translation>ادا شدہ رقم بحساب </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خرابی</translation>
    </message>
    <message>
        <source>Amount is not valid.</source>
        <translation>رقم درست نہیں۔</translation>
    </message>
    <message>
        <source>Shortcuts saved successfully.</source>
        <translation>شارٹ کٹس کامیابی سے محفوظ ہو گئے۔</translation>
    </message>
</context>
<context>
    <name>ReceiptPrinterPage</name>
    <message>
        <source>Small Receipt Logo</source>
        <translation>چھوٹی رسید کا لوگو</translation>
    </message>
    <message>
        <source>Print  logo on small receipt         </source>
        <translation>چھوٹی رسید پر لوگو پرنٹ کریں         </translation>
    </message>
    <message>
        <source>Logo size on small receipt</source>
        <translation>چھوٹی رسید پر لوگو کا سائز</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Printer Page Settings</source>
        <translation>چھوٹی رسید یا ٹکٹ پرنٹر کی صفحہ سیٹنگز</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>پرنٹ کی سمت</translation>
    </message>
    <message>
        <source>Paper Width [mm]</source>
        <translation>کاغذ کی چوڑائی [mm]</translation>
    </message>
    <message>
        <source>Paper Height [mm]</source>
        <translation>کاغذ کی اونچائی [mm]</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>Margin Left [mm]</source>
        <translation>بائیں کا مارجن [mm]</translation>
    </message>
    <message>
        <source>Margin Right [mm]</source>
        <translation>دائیں کا مارجن [mm]</translation>
    </message>
    <message>
        <source>Margin Top [mm]</source>
        <translation>اوپر کا مارجن [mm]</translation>
    </message>
    <message>
        <source>Margin Bottom [mm]</source>
        <translation>نیچے کا مارجن [mm]</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>کیش دراز</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>کیش دراز رسید پرنٹر سے منسلک کی جا سکتی ہے اور رسید پرنٹر ڈرائیور کے ذریعے ترتیب دی جا سکتی ہے۔ براہ کرم رسید پرنٹر کا مینوئل اور پرنٹر ڈرائیور کی سیٹنگز دیکھیں۔ </translation>
    </message>
    <message>
        <source>Upside Down Direction</source>
        <translation>الٹی سمت</translation>
    </message>
    <message>
        <source>Upside Up Direction</source>
        <translation>سیدھی سمت</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>PDF Print</source>
        <translation>PDF پرنٹ</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>فائل [%1] پہلے سے کھلی یا لاک ہے۔ براہ کرم یہ PDF فائل بند کر کے دوبارہ پرنٹ کریں۔</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF پر پرنٹ کریں</translation>
    </message>
    <message>
        <source>Please change Report printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>براہ کرم سیٹنگز ڈائیلاگ سے رپورٹ پرنٹر کی سیٹنگز تبدیل کریں۔ فی الحال یہ PDF فائل پر پرنٹ کرنے کے لیے ترتیب دیا گیا ہے۔</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>براہ کرم سیٹنگز ڈائیلاگ سے پوائنٹ آف سیل پرنٹر کی سیٹنگز تبدیل کریں۔ فی الحال یہ PDF فائل پر پرنٹ کرنے کے لیے ترتیب دیا گیا ہے۔</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>ثانوی پرنٹ بطور PDF</translation>
    </message>
    <message>
        <source>Please change Secondary Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>براہ کرم سیٹنگز ڈائیلاگ سے ثانوی پوائنٹ آف سیل پرنٹر کی سیٹنگز تبدیل کریں۔ فی الحال یہ PDF فائل پر پرنٹ کرنے کے لیے ترتیب دیا گیا ہے۔</translation>
    </message>
    <message>
        <source>&amp;Close...</source>
        <translation>بند کریں(&amp;C)...</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>The start date %1 is after the end date %2. Please choose the dates again.</source>
        <translation>شروع کی تاریخ %1 آخری تاریخ %2 کے بعد ہے۔ براہ کرم تاریخیں دوبارہ منتخب کریں۔</translation>
    </message>
    <message>
        <source>Financial Report</source>
        <translation>مالی رپورٹ</translation>
    </message>
    <message>
        <source>Expense Report</source>
        <translation>اخراجات رپورٹ</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>اسٹاک کی گنتی اور مالیت کی رپورٹ</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (CURRENT DAY)</source>
        <translation>مالیاتی رپورٹ (آج)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST DAY)</source>
        <translation>مالیاتی رپورٹ (گزشتہ دن)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 7 DAYS)</source>
        <translation>مالیاتی رپورٹ (گزشتہ 7 دن)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 30 DAYS)</source>
        <translation>مالیاتی رپورٹ (گزشتہ 30 دن)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT</source>
        <translation>مالیاتی رپورٹ</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (CURRENT DAY)</source>
        <translation>اخراجات کی رپورٹ (آج)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST DAY)</source>
        <translation>اخراجات کی رپورٹ (گزشتہ دن)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 7 DAYS)</source>
        <translation>اخراجات کی رپورٹ (گزشتہ 7 دن)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 30 DAYS)</source>
        <translation>اخراجات کی رپورٹ (گزشتہ 30 دن)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT</source>
        <translation>اخراجات کی رپورٹ</translation>
    </message>
</context>
<context>
    <name>ReportParameterDialog</name>
    <message>
        <source>Report Parameter</source>
        <translation>رپورٹ پیرامیٹر</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>شروع کی تاریخ</translation>
    </message>
    <message>
        <source>End Date  </source>
        <translation>آخری تاریخ  </translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>PDF Print</source>
        <translation>PDF پرنٹ</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>فائل [%1] پہلے سے کھلی یا لاک ہے۔ براہ کرم یہ PDF فائل بند کر کے دوبارہ پرنٹ کریں۔</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF پر پرنٹ کریں</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>براہ کرم سیٹنگز ڈائیلاگ سے رپورٹ پرنٹر کی سیٹنگز تبدیل کریں۔ فی الحال یہ PDF فائل پر پرنٹ کرنے کے لیے ترتیب دیا گیا ہے۔</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>پرنٹنگ کے لیے لائن %1 از %2 پر کارروائی ہو رہی ہے...</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no PDF file was written. Please try again.</source>
        <translation>ڈیٹا بیس سرور سے تمام قطاریں نہیں پڑھی جا سکیں، اس لیے کوئی PDF فائل نہیں لکھی گئی۔ براہ کرم دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so the report was not printed. Please try again.</source>
        <translation>ڈیٹا بیس سرور سے تمام قطاریں نہیں پڑھی جا سکیں، اس لیے رپورٹ پرنٹ نہیں ہوئی۔ براہ کرم دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>Not printed, wider than the page: %1</source>
        <translation>پرنٹ نہیں ہوا، صفحے سے زیادہ چوڑا: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>پرنٹ کریں</translation>
    </message>
    <message>
        <source>This list prints on about %1 pages (%2 rows). Print all of them?</source>
        <translation>یہ فہرست تقریباً %1 صفحات (%2 قطاریں) پر پرنٹ ہوتی ہے۔ کیا سب پرنٹ کریں؟</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Report Viewer</source>
        <translation>رپورٹ ویور</translation>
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
        <translation>شروع کی تاریخ :</translation>
    </message>
    <message>
        <source>END DATE :</source>
        <translation>آخری تاریخ :</translation>
    </message>
    <message>
        <source>Hide or Show Summary</source>
        <translation>خلاصہ چھپائیں یا دکھائیں</translation>
    </message>
    <message>
        <source>Total Sales</source>
        <translation>کل سیلز</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>خریداری لاگت</translation>
    </message>
    <message>
        <source>Purchased cost for sold items</source>
        <translation>فروخت شدہ آئٹمز کی خریداری لاگت</translation>
    </message>
    <message>
        <source>Net Sales</source>
        <translation>خالص سیلز</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>کل ڈسکاؤنٹ</translation>
    </message>
    <message>
        <source>Total Sales Tax</source>
        <translation>کل سیلز ٹیکس</translation>
    </message>
    <message>
        <source>Items Sold</source>
        <translation>فروخت شدہ آئٹمز</translation>
    </message>
    <message>
        <source>Items Returned</source>
        <translation>واپس شدہ آئٹمز</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>کل اخراجات</translation>
    </message>
    <message>
        <source>View results grouped by</source>
        <translation>نتائج کی گروپ بندی</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>User</source>
        <translation>یوزر</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>گاہک</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>پروڈکٹ</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>کیٹیگری</translation>
    </message>
    <message>
        <source>Check this box to view returned items</source>
        <translation>واپس کیے گئے آئٹمز دیکھنے کے لیے یہ خانہ چیک کریں</translation>
    </message>
    <message>
        <source>View expenses grouped by</source>
        <translation>اخراجات کی گروپ بندی</translation>
    </message>
    <message>
        <source>Individual expenses</source>
        <translation>انفرادی اخراجات</translation>
    </message>
    <message>
        <source>Filter results by vendor</source>
        <translation>سپلائر کے لحاظ سے نتائج فلٹر کریں</translation>
    </message>
    <message>
        <source>Stock Count</source>
        <translation>اسٹاک کی گنتی</translation>
    </message>
    <message>
        <source>Total Purchase Value</source>
        <translation>کل خریداری مالیت</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>ڈیٹا ٹیبل کی ترتیب فعال کریں</translation>
    </message>
    <message>
        <source>Add To Purchase Order</source>
        <translation>پرچیز آرڈر میں شامل کریں</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>پرنٹ کریں</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF کے طور پر محفوظ کریں</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ایکسپورٹ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>کل %1</translation>
    </message>
    <message>
        <source>START DATE : </source>
        <translation>شروع کی تاریخ : </translation>
    </message>
    <message>
        <source>END DATE : </source>
        <translation>آخری تاریخ : </translation>
    </message>
    <message>
        <source>Filter by Category</source>
        <translation>کیٹیگری کے لحاظ سے فلٹر کریں</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>کالم چھپائیں یا دکھائیں</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;کالم چھپائیں یا دکھائیں&lt;/b&gt; اگر آپ ٹیبل کے کسی بھی حصے پر دائیں کلک کریں تو ایک مینو دکھایا جائے گا۔ اس مینو سے آپ بہتر نظر کے لیے آسانی سے کالم چھپا یا دکھا سکتے ہیں&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>براہ کرم وہ تمام کالم نام چیک کریں جو آپ دکھانا چاہتے ہیں</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>کالم چھپائیں/دکھائیں</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY DATE</source>
        <translation>تاریخ کے لحاظ سے گروپ شدہ نتائج</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CUSTOMER</source>
        <translation>گاہک کے لحاظ سے گروپ شدہ نتائج</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY PRODUCT</source>
        <translation>پروڈکٹ کے لحاظ سے گروپ شدہ نتائج</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY USER</source>
        <translation>یوزر کے لحاظ سے گروپ شدہ نتائج</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CATEGORY</source>
        <translation>کیٹیگری کے لحاظ سے گروپ شدہ نتائج</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>پرنٹنگ کے لیے لائن %1 از %2 پر کارروائی ہو رہی ہے...</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF پر پرنٹ کریں</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>براہ کرم سیٹنگز ڈائیلاگ سے رپورٹ پرنٹر کی سیٹنگز تبدیل کریں۔ فی الحال یہ PDF فائل پر پرنٹ کرنے کے لیے ترتیب دیا گیا ہے۔</translation>
    </message>
    <message>
        <source>Printing document, please wait...</source>
        <translation>دستاویز پرنٹ ہو رہی ہے، براہ کرم انتظار کریں...</translation>
    </message>
    <message>
        <source>Generating PDF document, please wait...</source>
        <translation>PDF دستاویز بن رہی ہے، براہ کرم انتظار کریں...</translation>
    </message>
    <message>
        <source>Purchase Items</source>
        <translation>خریداری آئٹمز</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خرابی</translation>
    </message>
    <message>
        <source>Total Expenses : </source>
        <translation>کل اخراجات : </translation>
    </message>
    <message>
        <source>Total Sales : </source>
        <translation>کل فروخت : </translation>
    </message>
    <message>
        <source>Total Purchase Cost (for sold items) : </source>
        <translation>کل قیمتِ خرید (فروخت شدہ اشیاء) : </translation>
    </message>
    <message>
        <source>Net Sales (for sold items) : </source>
        <translation>خالص فروخت (فروخت شدہ اشیاء) : </translation>
    </message>
    <message>
        <source>[Net Sales = Sales - Purchase Cost for Sold Items] </source>
        <translation>[خالص فروخت = فروخت - فروخت شدہ اشیاء کی قیمتِ خرید] </translation>
    </message>
    <message>
        <source>Total Discount : </source>
        <translation>کل رعایت : </translation>
    </message>
    <message>
        <source>Total Items Sold : </source>
        <translation>کل فروخت شدہ اشیاء : </translation>
    </message>
    <message>
        <source>Total Items Returned : </source>
        <translation>کل واپس شدہ اشیاء : </translation>
    </message>
    <message>
        <source>Total %1 : </source>
        <translation>کل %1 : </translation>
    </message>
    <message>
        <source>STOCK COUNT</source>
        <translation>اسٹاک کی تعداد</translation>
    </message>
    <message>
        <source>STOCK VALUE</source>
        <translation>اسٹاک کی مالیت</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>زمرہ</translation>
    </message>
    <message>
        <source>START DATE</source>
        <translation>آغاز کی تاریخ</translation>
    </message>
    <message>
        <source>END DATE</source>
        <translation>اختتام کی تاریخ</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>صارف</translation>
    </message>
    <message>
        <source>CUSTOMER</source>
        <translation>گاہک</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>پروڈکٹ</translation>
    </message>
    <message>
        <source>SALES</source>
        <translation>فروخت</translation>
    </message>
    <message>
        <source>ITEMS SOLD</source>
        <translation>فروخت شدہ اشیاء</translation>
    </message>
    <message>
        <source>SUB ITEMS SOLD</source>
        <translation>فروخت شدہ ذیلی اشیاء</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>رعایت</translation>
    </message>
    <message>
        <source>PURCHASE COST</source>
        <translation>خریداری لاگت</translation>
    </message>
    <message>
        <source>RETURNS</source>
        <translation>واپسیاں</translation>
    </message>
    <message>
        <source>ITEMS RETURNED</source>
        <translation>واپس شدہ اشیاء</translation>
    </message>
    <message>
        <source>SUB ITEMS RETURNED</source>
        <translation>واپس شدہ ذیلی اشیاء</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>تفصیل</translation>
    </message>
    <message>
        <source>TOTAL EXPENSES</source>
        <translation>کل اخراجات</translation>
    </message>
    <message>
        <source>STOCK CODE</source>
        <translation>اسٹاک کوڈ</translation>
    </message>
    <message>
        <source>QUANTITY</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>VENDOR</source>
        <translation>فروشندہ</translation>
    </message>
    <message>
        <source>BATCH</source>
        <translation>بیچ</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>مقام</translation>
    </message>
    <message>
        <source>SALE VALUE</source>
        <translation>فروخت کی قیمت</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>کوڈ</translation>
    </message>
    <message>
        <source>PURCHASE PRICE</source>
        <translation>قیمت خرید</translation>
    </message>
    <message>
        <source>EXPIRY</source>
        <translation>میعاد</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>اکائی</translation>
    </message>
    <message>
        <source>PRODUCT ID</source>
        <translation>پروڈکٹ آئی ڈی</translation>
    </message>
    <message>
        <source>The report could not be read from the database server, so it is not shown. Please try again.</source>
        <translation>ڈیٹابیس سرور سے رپورٹ پڑھی نہیں جا سکی، اس لیے یہ نہیں دکھائی گئی۔ براہ کرم دوبارہ کوشش کریں۔</translation>
    </message>
</context>
<context>
    <name>ReportsManagement</name>
    <message>
        <source>Financial Reports</source>
        <translation>مالی رپورٹس</translation>
    </message>
    <message>
        <source>Financial Report for Current Day</source>
        <translation>آج کی مالی رپورٹ</translation>
    </message>
    <message>
        <source>Financial Report for Last Day</source>
        <translation>پچھلے دن کی مالی رپورٹ</translation>
    </message>
    <message>
        <source>Financial Report for Last 7 Days</source>
        <translation>پچھلے 7 دنوں کی مالی رپورٹ</translation>
    </message>
    <message>
        <source>Financial Report for Last 30 Days</source>
        <translation>پچھلے 30 دنوں کی مالی رپورٹ</translation>
    </message>
    <message>
        <source>Financial Report for Specific Date Range</source>
        <translation>مخصوص تاریخوں کی مالی رپورٹ</translation>
    </message>
    <message>
        <source>View Financial Report</source>
        <translation>مالی رپورٹ دیکھیں</translation>
    </message>
    <message>
        <source>Expense Reports</source>
        <translation>اخراجات کی رپورٹس</translation>
    </message>
    <message>
        <source>Expense Report for Current Day</source>
        <translation>آج کے اخراجات کی رپورٹ</translation>
    </message>
    <message>
        <source>Expense Report for Last Day</source>
        <translation>پچھلے دن کے اخراجات کی رپورٹ</translation>
    </message>
    <message>
        <source>Expense Report for Last 7 Days</source>
        <translation>پچھلے 7 دنوں کے اخراجات کی رپورٹ</translation>
    </message>
    <message>
        <source>Expense Report for Last 30 Days</source>
        <translation>پچھلے 30 دنوں کے اخراجات کی رپورٹ</translation>
    </message>
    <message>
        <source>Expense Report for Specific Date Range</source>
        <translation>مخصوص تاریخوں کے اخراجات کی رپورٹ</translation>
    </message>
    <message>
        <source>View Expense Report</source>
        <translation>اخراجات کی رپورٹ دیکھیں</translation>
    </message>
    <message>
        <source>Inventory Reports</source>
        <translation>انوینٹری رپورٹس</translation>
    </message>
    <message>
        <source>Products Low in Stock</source>
        <translation>کم اسٹاک والی پروڈکٹس</translation>
    </message>
    <message>
        <source>Stock Expiring in Specific Number of Days</source>
        <translation>مخصوص دنوں میں میعاد ختم ہونے والا اسٹاک</translation>
    </message>
    <message>
        <source>Stock Expiring in Next Six Months</source>
        <translation>اگلے چھ ماہ میں میعاد ختم ہونے والا اسٹاک</translation>
    </message>
    <message>
        <source>Out of Stock Products</source>
        <translation>اسٹاک سے باہر پروڈکٹس</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>اسٹاک کی گنتی اور مالیت کی رپورٹ</translation>
    </message>
    <message>
        <source>View Inventory Report</source>
        <translation>انوینٹری رپورٹ دیکھیں</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>سیلز رپورٹ</translation>
    </message>
    <message>
        <source>Total sales shown in this report are rounded off numbers according to significant numbers set after decimal point on the Settings dialog. For example if numbers after decimal point are set to 0, then numbers will be rounded off as following</source>
        <translation>اس رپورٹ میں دکھائی گئی کل سیلز سیٹنگز ڈائیلاگ میں اعشاریہ کے بعد مقرر ہندسوں کے مطابق راؤنڈ کیے گئے اعداد ہیں۔ مثلاً اگر اعشاریہ کے بعد ہندسے 0 پر سیٹ ہوں تو اعداد اس طرح راؤنڈ ہوں گے</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>کم اسٹاک کی قدر پورا عدد ہونی چاہیے، جیسے 5۔</translation>
    </message>
    <message>
        <source>The number of days must be a whole number, such as 30.</source>
        <translation>دنوں کی تعداد پورا عدد ہونی چاہیے، جیسے 30۔</translation>
    </message>
    <message>
        <source>STOCK LEVEL LESS THAN (%1)</source>
        <translation>اسٹاک کی سطح (%1) سے کم</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN (%1) DAYS</source>
        <translation>(%1) دنوں میں ختم ہونے والی اشیاء</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN SIX MONTHS</source>
        <translation>چھ ماہ میں ختم ہونے والی اشیاء</translation>
    </message>
    <message>
        <source>OUT OF STOCK ITEMS</source>
        <translation>اسٹاک سے ختم اشیاء</translation>
    </message>
</context>
<context>
    <name>SaleDocument</name>
    <message>
        <source>Returned: %1</source>
        <translation>واپس شدہ: %1</translation>
    </message>
</context>
<context>
    <name>SaleEntry</name>
    <message>
        <source>%1 and %2 sub items</source>
        <translation>%1 اور %2 ذیلی اکائیاں</translation>
    </message>
    <message>
        <source>the line of %1 x %2 (stock %3) on sale %4</source>
        <translation>فروخت %4 میں %1 x %2 (اسٹاک %3) کی سطر</translation>
    </message>
    <message>
        <source>the returned line of %1 x %2 (stock %3) on sale %4</source>
        <translation>فروخت %4 میں %1 x %2 (اسٹاک %3) کی واپسی کی سطر</translation>
    </message>
    <message>
        <source>the opening of a new sale</source>
        <translation>نئی فروخت کھولنا</translation>
    </message>
</context>
<context>
    <name>SaleRecords</name>
    <message>
        <source>the deletion of sale %1</source>
        <translation>فروخت %1 کو حذف کرنا</translation>
    </message>
</context>
<context>
    <name>SaleSession</name>
    <message>
        <source>the deletion of a line from sale %1</source>
        <translation>فروخت %1 سے ایک سطر حذف کرنا</translation>
    </message>
    <message>
        <source>the payment of sale %1</source>
        <translation>فروخت %1 کی ادائیگی</translation>
    </message>
</context>
<context>
    <name>SaleTemplateValues</name>
    <message>
        <source>Notes: 
</source>
        <translation>نوٹس: 
</translation>
    </message>
    <message>
        <source>Line </source>
        <translation>لائن </translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>گاہک:</translation>
    </message>
    <message>
        <source>YOUR TOTAL SAVINGS: %1 %2</source>
        <translation>آپ کی کل بچت: %1 %2</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>تاریخ اور وقت</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>رسید نمبر</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>انوائس نمبر</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>واجب الادا تاریخ</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>بھیجنے کی تاریخ</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>ترسیل بذریعہ</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>گاہک</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>ترسیل کا پتا</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>نمبر</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>پروڈکٹ</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>یونٹ قیمت</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>ڈسکاؤنٹ</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>لائن کا کل</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>ذیلی کل</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>کل</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>ادا شدہ</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>واجب الادا رقم</translation>
    </message>
    <message>
        <source>Payment Method</source>
        <translation>ادائیگی کا طریقہ</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>نوٹس</translation>
    </message>
</context>
<context>
    <name>SalesDetailsSqlTableModel</name>
    <message>
        <source>YES</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>نہیں</translation>
    </message>
</context>
<context>
    <name>SalesManagement</name>
    <message>
        <source>Sales Management</source>
        <translation>سیلز کا انتظام</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>سیلز کا انتظام</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>تلاش چھپائیں یا دکھائیں</translation>
    </message>
    <message>
        <source>Receipt or Invoice Number</source>
        <translation>رسید یا انوائس نمبر</translation>
    </message>
    <message>
        <source>Transaction Date   </source>
        <translation>لین دین کی تاریخ   </translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>گاہک کا نام</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>واجب الادا تاریخ</translation>
    </message>
    <message>
        <source>Select Sale Type</source>
        <translation>سیل کی قسم منتخب کریں</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>ادائیگی کی حیثیت</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>تلاش کریں</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>سب دکھائیں</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>سیلز</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>ڈیٹا ٹیبل کی ترتیب فعال کریں</translation>
    </message>
    <message>
        <source>Sales Details</source>
        <translation>سیل کی تفصیلات</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Open in POS</source>
        <translation>POS میں کھولیں</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>پرنٹ کریں</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF کے طور پر محفوظ کریں</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ایکسپورٹ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>منتخب کریں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>SELECT ANY TABLE ROW BY SINGLE CLICK AND THEN PRESS SELECT BUTTON</source>
        <translation>ایک کلک سے ٹیبل کی کوئی قطار منتخب کریں اور پھر منتخب کریں بٹن دبائیں</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>کوئی نہیں</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>غیر ادا شدہ</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>جزوی ادا شدہ</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>ادا شدہ</translation>
    </message>
    <message>
        <source>SALES RECEIPTS</source>
        <translation>سیلز رسیدیں</translation>
    </message>
    <message>
        <source>SALES INVOICES</source>
        <translation>سیلز انوائسز</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Sales Person</source>
        <translation>سیلز پرسن</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>ٹائم اسٹیمپ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>کل</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>ادا شدہ</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>واجب الادا رقم</translation>
    </message>
    <message>
        <source>Sale Type</source>
        <translation>سیل کی قسم</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>بھیجنے کی تاریخ</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>گاہک ID</translation>
    </message>
    <message>
        <source>Ship to Customer Address?</source>
        <translation>گاہک کے پتے پر بھیجیں؟</translation>
    </message>
    <message>
        <source>Shipping Name</source>
        <translation>شپنگ نام</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>شپنگ کا پتا</translation>
    </message>
    <message>
        <source>Shipping Contact</source>
        <translation>شپنگ رابطہ</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>ترسیل بذریعہ</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>نوٹس</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>کل ڈسکاؤنٹ</translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation>ادائیگی کی قسم</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>حوالہ نمبر</translation>
    </message>
    <message>
        <source>Store ID</source>
        <translation>اسٹور ID</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>ٹرمینل ID</translation>
    </message>
    <message>
        <source>Item Index</source>
        <translation>آئٹم انڈیکس</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>پروڈکٹ کا نام</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>قیمت خرید</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>قیمت فروخت</translation>
    </message>
    <message>
        <source>Sub Items</source>
        <translation>ذیلی آئٹمز</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>ڈسکاؤنٹ</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>لائن کا کل</translation>
    </message>
    <message>
        <source>Line Purchase Cost</source>
        <translation>لائن کی خریداری لاگت</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>لائن %1</translation>
    </message>
    <message>
        <source>Stock Code / Barcode</source>
        <translation>اسٹاک کوڈ / بارکوڈ</translation>
    </message>
    <message>
        <source>Items per Unit</source>
        <translation>فی یونٹ آئٹمز</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>یونٹ کا نام</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>ذیلی یونٹ کا نام</translation>
    </message>
    <message>
        <source>Print Unit?</source>
        <translation>یونٹ پرنٹ کریں؟</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>کیٹیگری</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>ٹیکس کی شرح</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>واپس شدہ</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>سیل کی تفصیلات</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please click on &apos;Sales Details&apos; tab to view details of this sale. All individual items are listed on this tab. You can double click on the row to go directly to details page as well.&lt;/p&gt; &lt;p&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same as pressing Search button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;اس سیل کی تفصیلات دیکھنے کے لیے براہ کرم &apos;سیل کی تفصیلات&apos; ٹیب پر کلک کریں۔ تمام انفرادی آئٹمز اس ٹیب پر درج ہیں۔ آپ تفصیلات کے صفحے پر براہ راست جانے کے لیے قطار پر ڈبل کلک بھی کر سکتے ہیں۔&lt;/p&gt; &lt;p&gt;&lt;b&gt;کالم چھپائیں یا دکھائیں&lt;/b&gt; اگر آپ ٹیبل کے کسی بھی حصے پر دائیں کلک کریں تو ایک مینو دکھایا جائے گا۔ اس مینو سے آپ بہتر نظر کے لیے آسانی سے کالم چھپا یا دکھا سکتے ہیں&lt;/p&gt;&lt;p&gt;&lt;b&gt;ٹپ: Enter کی شارٹ کٹ&lt;/b&gt; تلاش والے فیلڈز میں Enter دبانا تلاش بٹن دبانے کے برابر ہے۔&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Delete Sale</source>
        <translation>سیل حذف کریں</translation>
    </message>
    <message>
        <source>Please select row from sales table, and then press delete.</source>
        <translation>براہ کرم سیلز ٹیبل سے قطار منتخب کریں، پھر حذف کریں دبائیں۔</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected sales and associated details?</source>
        <translation>کیا آپ واقعی [%1] منتخب سیلز اور ان کی متعلقہ تفصیلات حذف کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>These sales could not be deleted and were kept whole: %1</source>
        <translation>یہ سیلز حذف نہیں ہو سکیں اور مکمل رکھی گئی ہیں: %1</translation>
    </message>
    <message>
        <source>Open Sale</source>
        <translation>سیل کھولیں</translation>
    </message>
    <message>
        <source>Now row is selected. Please select a row first.</source>
        <translation>کوئی قطار منتخب نہیں۔ براہ کرم پہلے قطار منتخب کریں۔</translation>
    </message>
    <message>
        <source>SALES REPORT</source>
        <translation>سیلز رپورٹ</translation>
    </message>
    <message>
        <source>Whether these sales were deleted is not known yet: %1</source>
        <translation>ابھی معلوم نہیں کہ یہ فروخت حذف ہوئیں یا نہیں: %1</translation>
    </message>
</context>
<context>
    <name>SalesSqlTableModel</name>
    <message>
        <source>INVOICE</source>
        <translation>انوائس</translation>
    </message>
    <message>
        <source>RECEIPT</source>
        <translation>رسید</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>غیر ادا شدہ</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>جزوی ادا شدہ</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>ادا شدہ</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>کھلی</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>نہیں</translation>
    </message>
    <message>
        <source>NOT SELECTED</source>
        <translation>منتخب نہیں</translation>
    </message>
</context>
<context>
    <name>SecurityPage</name>
    <message>
        <source>User Roles and Permissions</source>
        <translation>یوزر رولز اور اجازتیں</translation>
    </message>
    <message>
        <source>Manage User Roles and Permissions...</source>
        <translation>یوزر رولز اور اجازتوں کا انتظام...</translation>
    </message>
</context>
<context>
    <name>SecurityQuestions</name>
    <message>
        <source>Security Questions</source>
        <translation>سیکیورٹی سوالات</translation>
    </message>
    <message>
        <source>Security Questions for User Name:</source>
        <translation>یوزر نام کے لیے سیکیورٹی سوالات:</translation>
    </message>
    <message>
        <source>Q1. What was the name of your primary school?</source>
        <translation>س1۔ آپ کے پرائمری اسکول کا نام کیا تھا؟</translation>
    </message>
    <message>
        <source>Q2. In what city or town does your sister or brother live?</source>
        <translation>س2۔ آپ کی بہن یا بھائی کس شہر یا قصبے میں رہتے ہیں؟</translation>
    </message>
    <message>
        <source>Q3. What was the name of your favorite teacher?</source>
        <translation>س3۔ آپ کے پسندیدہ استاد کا نام کیا تھا؟</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خرابی</translation>
    </message>
    <message>
        <source>Please answer all questions.</source>
        <translation>براہ کرم تمام سوالات کے جواب دیں۔</translation>
    </message>
    <message>
        <source>Error occurred while saving security answers. Please try again.</source>
        <translation>سیکیورٹی جوابات محفوظ کرتے وقت خرابی پیش آئی۔ براہ کرم دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>Security answers have been updated successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>سیکیورٹی جوابات کامیابی سے اپ ڈیٹ ہو گئے۔ پاس ورڈ بھول جانے کی صورت میں آپ سے یہ سوالات پوچھے جائیں گے۔ براہ کرم یہ جوابات کسی محفوظ جگہ لکھ لیں۔</translation>
    </message>
    <message>
        <source>Security answers have been added successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>سیکیورٹی جوابات کامیابی سے شامل ہو گئے۔ پاس ورڈ بھول جانے کی صورت میں آپ سے یہ سوالات پوچھے جائیں گے۔ براہ کرم یہ جوابات کسی محفوظ جگہ لکھ لیں۔</translation>
    </message>
    <message>
        <source>Verified successfully. Now you will be logged into the system, and from Users dialog you can reset you password.</source>
        <translation>تصدیق کامیاب۔ اب آپ سسٹم میں لاگ اِن ہو جائیں گے، اور یوزرز ڈائیلاگ سے اپنا پاس ورڈ ری سیٹ کر سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Not verified successfully. Please try again.</source>
        <translation>تصدیق کامیاب نہیں ہوئی۔ براہ کرم دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>Too many wrong answers. Please try again in %1 s.</source>
        <translation>بہت زیادہ غلط جوابات۔ براہ کرم %1 سیکنڈ بعد دوبارہ کوشش کریں۔</translation>
    </message>
</context>
<context>
    <name>Selector</name>
    <message>
        <source>Selector</source>
        <translation>سلیکٹر</translation>
    </message>
    <message>
        <source>Please uncheck all the columns which you do not want to print</source>
        <translation>براہ کرم ان تمام کالموں سے نشان ہٹا دیں جو آپ پرنٹ نہیں کرنا چاہتے</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>ServerLoginPrompt</name>
    <message>
        <source>Database Server Login</source>
        <translation>ڈیٹا بیس سرور لاگ ان</translation>
    </message>
    <message>
        <source>Changing the databases needs a login to the database server.</source>
        <translation>ڈیٹا بیسز تبدیل کرنے کے لیے ڈیٹا بیس سرور میں لاگ ان درکار ہے۔</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>صارف کا نام</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>پاس ورڈ</translation>
    </message>
    <message>
        <source>The database server refused this login.</source>
        <translation>ڈیٹا بیس سرور نے یہ لاگ ان مسترد کر دیا۔</translation>
    </message>
    <message>
        <source>The database server at %1, port %2 can not be reached. Please make sure it is running and the connection settings name it.</source>
        <translation>ڈیٹا بیس سرور %1، پورٹ %2 تک رسائی نہیں ہو سکتی۔ براہ کرم یقینی بنائیں کہ یہ چل رہا ہے اور کنکشن کی ترتیبات اسی کا نام لیتی ہیں۔</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database.</source>
        <translation>ڈیٹا بیس سرور کا یہ لاگ ان انوینٹری ڈیٹا بیس میں نہیں لکھ سکتا۔</translation>
    </message>
    <message>
        <source>This login to the database server may not write the shop&apos;s inventory database. With none chosen on this computer, it must be able to write each inventory database this computer&apos;s saved login reaches.</source>
        <translation>ڈیٹا بیس سرور کا یہ لاگ ان دکان کے انوینٹری ڈیٹا بیس میں نہیں لکھ سکتا۔ اس کمپیوٹر پر کوئی منتخب نہ ہونے کی صورت میں، اسے ہر اس انوینٹری ڈیٹا بیس میں لکھنے کے قابل ہونا چاہیے جس تک اس کمپیوٹر کا محفوظ لاگ ان پہنچتا ہے۔</translation>
    </message>
</context>
<context>
    <name>ServerSettingsDialog</name>
    <message>
        <source>Server Settings</source>
        <translation>سرور سیٹنگز</translation>
    </message>
    <message>
        <source>MySQL Database Server Connection</source>
        <translation>MySQL ڈیٹا بیس سرور کنکشن</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>کنکشن کا نام</translation>
    </message>
    <message>
        <source>Connection Name. E.g. Local Server</source>
        <translation>کنکشن کا نام۔ مثلاً مقامی سرور</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>سرور کا پتا</translation>
    </message>
    <message>
        <source>Enter IP or server name</source>
        <translation>IP یا سرور کا نام درج کریں</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>سرور پورٹ</translation>
    </message>
    <message>
        <source>MySQL port e.g. 3306</source>
        <translation>MySQL پورٹ مثلاً 3306</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>یوزر نام</translation>
    </message>
    <message>
        <source>Enter MySQL database user name</source>
        <translation>MySQL ڈیٹا بیس یوزر نام درج کریں</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>پاس ورڈ</translation>
    </message>
    <message>
        <source>Enter MySQL database user password</source>
        <translation>MySQL ڈیٹا بیس یوزر پاس ورڈ درج کریں</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>پاس ورڈ دکھائیں</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>ٹیسٹ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tillvane Network keeps its data on a &lt;b&gt;MySQL database server&lt;/b&gt;. The server must be installed and running, either on this computer or on another computer of your network or hosted elsewhere.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Address:&lt;/b&gt; the IP address or computer name of the server. Enter &lt;b&gt;localhost&lt;/b&gt; or &lt;b&gt;127.0.0.1&lt;/b&gt; when the server runs on this computer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Port:&lt;/b&gt; the port the server listens on; the default port is &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;User Name:&lt;/b&gt; a MySQL user; the default user is &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Password:&lt;/b&gt; the password chosen for this user when the server was installed.&lt;/p&gt;&lt;p&gt;Please press &lt;b&gt;Test&lt;/b&gt; to check the connection and then &lt;b&gt;Save&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;How to install a MySQL server: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL Installation Guide&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tillvane Network اپنا ڈیٹا &lt;b&gt;MySQL ڈیٹا بیس سرور&lt;/b&gt; پر رکھتا ہے۔ سرور انسٹال اور چل رہا ہونا چاہیے، یا تو اسی کمپیوٹر پر یا آپ کے نیٹ ورک کے کسی اور کمپیوٹر پر یا کہیں اور ہوسٹ کیا ہوا۔&lt;/p&gt;&lt;p&gt;&lt;b&gt;سرور کا پتا:&lt;/b&gt; سرور کا IP پتا یا کمپیوٹر کا نام۔ جب سرور اسی کمپیوٹر پر چل رہا ہو تو &lt;b&gt;localhost&lt;/b&gt; یا &lt;b&gt;127.0.0.1&lt;/b&gt; درج کریں۔&lt;/p&gt;&lt;p&gt;&lt;b&gt;سرور پورٹ:&lt;/b&gt; وہ پورٹ جس پر سرور سنتا ہے؛ ڈیفالٹ پورٹ &lt;b&gt;3306&lt;/b&gt; ہے۔&lt;/p&gt;&lt;p&gt;&lt;b&gt;یوزر نام:&lt;/b&gt; MySQL یوزر؛ ڈیفالٹ یوزر &lt;b&gt;root&lt;/b&gt; ہے۔&lt;/p&gt;&lt;p&gt;&lt;b&gt;پاس ورڈ:&lt;/b&gt; سرور انسٹال کرتے وقت اس یوزر کے لیے منتخب کیا گیا پاس ورڈ۔&lt;/p&gt;&lt;p&gt;براہ کرم کنکشن چیک کرنے کے لیے &lt;b&gt;ٹیسٹ&lt;/b&gt; اور پھر &lt;b&gt;محفوظ کریں&lt;/b&gt; دبائیں۔&lt;/p&gt;&lt;p&gt;MySQL سرور کیسے انسٹال کریں: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL انسٹالیشن گائیڈ&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connecting to database...</source>
        <translation>ڈیٹا بیس سے کنیکٹ ہو رہا ہے...</translation>
    </message>
    <message>
        <source>Server Connection</source>
        <translation>سرور کنکشن</translation>
    </message>
    <message>
        <source>Connection to server SUCCEEDED!</source>
        <translation>سرور سے کنکشن کامیاب!</translation>
    </message>
    <message>
        <source>Connection to server FAILED!. Please check all parameters.</source>
        <translation>سرور سے کنکشن ناکام! براہ کرم تمام پیرامیٹرز چیک کریں۔</translation>
    </message>
    <message>
        <source>Connection to server FAILED! with these settings, and they were not saved. Please check all parameters.</source>
        <translation>ان ترتیبات کے ساتھ سرور سے کنکشن ناکام! اور انہیں محفوظ نہیں کیا گیا۔ براہ کرم تمام پیرامیٹرز چیک کریں۔</translation>
    </message>
    <message>
        <source>Saving another login to the database server before anyone has logged in needs the saved login&apos;s password, or a login to the database server that may write the inventory database.</source>
        <translation>کسی کے لاگ ان کرنے سے پہلے ڈیٹا بیس سرور کا دوسرا لاگ ان محفوظ کرنے کے لیے محفوظ شدہ لاگ ان کا پاس ورڈ، یا ڈیٹا بیس سرور کا ایسا لاگ ان درکار ہے جو انوینٹری ڈیٹا بیس میں لکھ سکے۔</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>سیٹنگز</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>کمپنی</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>کرنسی</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>ٹیکس</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>پرنٹنگ</translation>
    </message>
    <message>
        <source>Small Receipt</source>
        <translation>چھوٹی رسید</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>پوائنٹ آف سیل</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>پول ڈسپلے</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>سیکیورٹی</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>پروڈکٹ تصاویر</translation>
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
        <translation>بقایا: %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>تاریخ : %1</translation>
    </message>
    <message>
        <source>Receipt Nr. : %1</source>
        <translation>رسید نمبر : %1</translation>
    </message>
    <message>
        <source>Customer : %1</source>
        <translation>گاہک : %1</translation>
    </message>
    <message>
        <source>Served By : %1</source>
        <translation>کیشیئر : %1</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>پروڈکٹ</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>یونٹ قیمت</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>کل</translation>
    </message>
    <message>
        <source>Sub Total: %1</source>
        <translation>ذیلی کل: %1</translation>
    </message>
    <message>
        <source>Total %1: %2</source>
        <translation>کل %1: %2</translation>
    </message>
    <message>
        <source>Grand Total: %1</source>
        <translation>مجموعی کل: %1</translation>
    </message>
    <message>
        <source>Paid: %1</source>
        <translation>ادا شدہ: %1</translation>
    </message>
    <message>
        <source>Amount Due: %1</source>
        <translation>واجب الادا رقم: %1</translation>
    </message>
    <message>
        <source>Total Discount: %1</source>
        <translation>کل ڈسکاؤنٹ: %1</translation>
    </message>
    <message>
        <source>Payment Method: %1</source>
        <translation>ادائیگی کا طریقہ: %1</translation>
    </message>
</context>
<context>
    <name>StockMove</name>
    <message>
        <source>the move of %1 units from stock %2 to stock %3</source>
        <translation>اسٹاک %2 سے اسٹاک %3 میں %1 اکائیاں منتقل کرنا</translation>
    </message>
    <message>
        <source>the move of %1 units from stock %2 into a new batch</source>
        <translation>اسٹاک %2 سے نئے بیچ میں %1 اکائیاں منتقل کرنا</translation>
    </message>
</context>
<context>
    <name>StockReceiving</name>
    <message>
        <source>the receipt of %1 units of order item %2</source>
        <translation>آرڈر آئٹم %2 کی %1 اکائیوں کی وصولی</translation>
    </message>
</context>
<context>
    <name>StockWriter</name>
    <message>
        <source>the change of stock %1</source>
        <translation>اسٹاک %1 میں تبدیلی</translation>
    </message>
</context>
<context>
    <name>TaxPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click here to disable or enable sales tax calculations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;سیلز ٹیکس کے حساب کو غیر فعال یا فعال کرنے کے لیے یہاں کلک کریں&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable tax rates and tax calculations</source>
        <translation>ٹیکس شرحیں اور ٹیکس کا حساب فعال کریں</translation>
    </message>
    <message>
        <source>If tax is disabled no tax information will be shown on receipts or purchase orders.</source>
        <translation>اگر ٹیکس غیر فعال ہو تو رسیدوں یا پرچیز آرڈرز پر کوئی ٹیکس معلومات نہیں دکھائی جائیں گی۔</translation>
    </message>
    <message>
        <source>Sales Tax Name</source>
        <translation>سیلز ٹیکس کا نام</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set according to local sales tax conventions. This will displayed on receipts&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;مقامی سیلز ٹیکس کے رواج کے مطابق سیٹ کریں۔ یہ رسیدوں پر دکھایا جائے گا&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Example: VAT, GST, Tax</source>
        <translation>مثال: VAT، GST، ٹیکس</translation>
    </message>
    <message>
        <source>Tax Rates</source>
        <translation>ٹیکس شرحیں</translation>
    </message>
    <message>
        <source>Define multiple tax rates and assign to different product tax categories</source>
        <translation>متعدد ٹیکس شرحیں بنائیں اور مختلف پروڈکٹ ٹیکس کیٹیگریز کو دیں</translation>
    </message>
    <message>
        <source>Tax Rate A (%)</source>
        <translation>ٹیکس شرح A (%)</translation>
    </message>
    <message>
        <source>Tax Rate B (%)</source>
        <translation>ٹیکس شرح B (%)</translation>
    </message>
    <message>
        <source>Tax Rate C (%)</source>
        <translation>ٹیکس شرح C (%)</translation>
    </message>
    <message>
        <source>Decimal places for tax rate</source>
        <translation>ٹیکس شرح کے اعشاری مقامات</translation>
    </message>
    <message>
        <source>Sales Tax Rounding Off</source>
        <translation>سیلز ٹیکس کی راؤنڈنگ</translation>
    </message>
    <message>
        <source>Round Down        </source>
        <translation>نیچے راؤنڈ        </translation>
    </message>
    <message>
        <source>Round Up        </source>
        <translation>اوپر راؤنڈ        </translation>
    </message>
    <message>
        <source>Nearest Value        </source>
        <translation>قریب ترین قدر        </translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>یہ کیا ہے؟</translation>
    </message>
    <message>
        <source>Tax Settings</source>
        <translation>ٹیکس سیٹنگز</translation>
    </message>
    <message>
        <source>Enter numeric value for tax decimal places from 2 to 6</source>
        <translation>ٹیکس کے اعشاری مقامات کے لیے 2 سے 6 تک عددی قدر درج کریں</translation>
    </message>
    <message>
        <source>Tax rate A is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>ٹیکس شرح A درست نہیں۔ براہ کرم اعشاریہ کے بعد زیادہ سے زیادہ %1 ہندسوں والی عددی قدر درج کریں۔ مثال 17%250</translation>
    </message>
    <message>
        <source>Tax rate B is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>ٹیکس شرح B درست نہیں۔ براہ کرم اعشاریہ کے بعد زیادہ سے زیادہ %1 ہندسوں والی عددی قدر درج کریں۔ مثال 17%250</translation>
    </message>
    <message>
        <source>Tax rate C is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>ٹیکس شرح C درست نہیں۔ براہ کرم اعشاریہ کے بعد زیادہ سے زیادہ %1 ہندسوں والی عددی قدر درج کریں۔ مثال 17%250</translation>
    </message>
    <message>
        <source>Disable Tax?</source>
        <translation>ٹیکس غیر فعال کریں؟</translation>
    </message>
    <message>
        <source>Are you sure to disable the sales tax rate in the system? Sales tax rate will be set to 0 for all the products and stock in the system. No tax information will be shown on receipts, invoices and purchase orders.</source>
        <translation>کیا آپ واقعی سسٹم میں سیلز ٹیکس کی شرح غیر فعال کرنا چاہتے ہیں؟ سسٹم میں تمام پروڈکٹس اور اسٹاک کی سیلز ٹیکس شرح 0 کر دی جائے گی۔ رسیدوں، انوائسز اور پرچیز آرڈرز پر کوئی ٹیکس معلومات نہیں دکھائی جائیں گی۔</translation>
    </message>
    <message>
        <source>The tax rates of the products could not be set to 0, so tax stays enabled.
%1</source>
        <translation>پروڈکٹس کی ٹیکس شرحیں 0 نہیں کی جا سکیں، اس لیے ٹیکس فعال رہے گا۔
%1</translation>
    </message>
    <message>
        <source>Sales Tax Rounding</source>
        <translation>سیلز ٹیکس راؤنڈنگ</translation>
    </message>
    <message>
        <source>&lt;p&gt;In many cases sale tax rounding up is required by some states and local laws, then select the round up option. Following example will illustrate the difference.&lt;/p&gt;&lt;p&gt;Consider the tax rate for a product is set to 7.25%, and the price of the product without tax is 10. After applying the sales tax the price of the product would become 10.725. If your currency is USD, then you would have to round off this figure. If the first option &lt;b&gt;Nearest Value&lt;/b&gt; is selected then the rounded off figure would become 10.72, and if the second option &lt;b&gt;Round Up&lt;/b&gt; is selected, then the rounded off figure would become 10.73. This is a minor difference, but required by some countries and states to round up the last significant digit after decimal.&lt;/p&gt; &lt;p&gt;Consider another example, where the amount before rounding off is 10.726. Then in both cases after rounding off the figure will become 10.73. If the amount before rounding off is say 10.724, then in both cases after rounding off the final amount will become 10.72. So the difference is only when the digit at third decimal place is 5. &lt;/p&gt;</source>
        <translation>&lt;p&gt;کئی صورتوں میں کچھ ریاستوں اور مقامی قوانین کے تحت سیلز ٹیکس کو اوپر کی طرف راؤنڈ کرنا ضروری ہوتا ہے، تب اوپر راؤنڈ کا آپشن منتخب کریں۔ درج ذیل مثال فرق واضح کرے گی۔&lt;/p&gt;&lt;p&gt;فرض کریں کسی پروڈکٹ کی ٹیکس شرح 7.25% ہے، اور ٹیکس کے بغیر پروڈکٹ کی قیمت 10 ہے۔ سیلز ٹیکس لگانے کے بعد پروڈکٹ کی قیمت 10.725 ہو جائے گی۔ اگر آپ کی کرنسی USD ہے تو آپ کو یہ عدد راؤنڈ کرنا ہوگا۔ اگر پہلا آپشن &lt;b&gt;قریب ترین قدر&lt;/b&gt; منتخب ہو تو راؤنڈ شدہ عدد 10.72 ہوگا، اور اگر دوسرا آپشن &lt;b&gt;اوپر راؤنڈ&lt;/b&gt; منتخب ہو تو 10.73 ہوگا۔ یہ معمولی فرق ہے، لیکن کچھ ممالک اور ریاستوں میں اعشاریہ کے بعد آخری اہم ہندسے کو اوپر راؤنڈ کرنا ضروری ہے۔&lt;/p&gt; &lt;p&gt;ایک اور مثال لیں جہاں راؤنڈ کرنے سے پہلے رقم 10.726 ہے۔ تب دونوں صورتوں میں راؤنڈ کرنے کے بعد 10.73 ہوگا۔ اگر راؤنڈ کرنے سے پہلے رقم مثلاً 10.724 ہو تو دونوں صورتوں میں حتمی رقم 10.72 ہوگی۔ یعنی فرق صرف تب ہے جب اعشاریہ کے بعد تیسرا ہندسہ 5 ہو۔ &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Transaction</name>
    <message>
        <source>The connection to the database server is not open.</source>
        <translation>ڈیٹا بیس سرور سے کنکشن کھلا نہیں ہے۔</translation>
    </message>
    <message>
        <source>The database server ended the unit before it was saved.</source>
        <translation>ڈیٹا بیس سرور نے محفوظ ہونے سے پہلے عمل ختم کر دیا۔</translation>
    </message>
    <message>
        <source>Other tills changed the same records at the same time, again and again; the change was not saved. Please try again.</source>
        <translation>دوسرے کاؤنٹرز نے ایک ہی وقت میں بار بار وہی ریکارڈ تبدیل کیے؛ تبدیلی محفوظ نہیں ہوئی۔ براہ کرم دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>Other tills are changing the same records at the same time. Waiting to save %1...</source>
        <translation>دوسرے کاؤنٹر ایک ہی وقت میں انہی ریکارڈز کو تبدیل کر رہے ہیں۔ %1 محفوظ کرنے کا انتظار ہے...</translation>
    </message>
    <message>
        <source>Connecting to the database server again to save %1...</source>
        <translation>%1 محفوظ کرنے کے لیے ڈیٹا بیس سرور سے دوبارہ رابطہ کیا جا رہا ہے...</translation>
    </message>
    <message>
        <source>The earlier change of the same records may or may not have been saved, as you were just told: please check it by hand first. Should %1 be saved as well?</source>
        <translation>انہی ریکارڈز کی پچھلی تبدیلی شاید محفوظ ہوئی ہو یا نہ ہوئی ہو، جیسا کہ ابھی بتایا گیا: براہ کرم پہلے اسے خود جانچ لیں۔ کیا %1 بھی محفوظ کیا جائے؟</translation>
    </message>
    <message>
        <source>Another till or a task on the database server kept the records locked for too long; the change was not saved. Please try again.</source>
        <translation>کسی دوسرے کاؤنٹر یا ڈیٹا بیس سرور کے کسی کام نے ریکارڈز کو بہت دیر تک لاک رکھا؛ تبدیلی محفوظ نہیں ہوئی۔ براہ کرم دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while the change was being saved, and the server did not answer in time to tell whether it was saved: it may be stored. It is looked up as soon as the server answers, before the next change, and you are told then whether it was saved.</source>
        <translation>تبدیلی محفوظ ہوتے وقت ڈیٹا بیس سرور سے رابطہ ٹوٹ گیا، اور سرور نے بروقت نہیں بتایا کہ وہ محفوظ ہوئی یا نہیں: ممکن ہے وہ محفوظ ہو۔ سرور کے جواب دیتے ہی، اگلی تبدیلی سے پہلے، اسے دیکھا جائے گا اور آپ کو بتایا جائے گا کہ وہ محفوظ ہوئی یا نہیں۔</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while a change was being saved. Waiting for the server to tell whether %1 was saved...</source>
        <translation>ایک تبدیلی محفوظ ہوتے وقت ڈیٹا بیس سرور سے رابطہ ٹوٹ گیا۔ سرور کے یہ بتانے کا انتظار ہے کہ %1 محفوظ ہوا یا نہیں...</translation>
    </message>
    <message>
        <source>a change</source>
        <translation>ایک تبدیلی</translation>
    </message>
    <message>
        <source>Earlier change</source>
        <translation>پچھلی تبدیلی</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was saved.</source>
        <translation>سرور اب بتاتا ہے کہ نامعلوم نتیجے والی پچھلی تبدیلی کا کیا ہوا: %1 محفوظ ہو گیا۔</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was not saved.</source>
        <translation>سرور اب بتاتا ہے کہ نامعلوم نتیجے والی پچھلی تبدیلی کا کیا ہوا: %1 محفوظ نہیں ہوا۔</translation>
    </message>
    <message>
        <source>The server has not yet told whether %1 was saved, so nothing more was done. Please try again once the server answers.</source>
        <translation>سرور نے ابھی نہیں بتایا کہ %1 محفوظ ہوا یا نہیں، اس لیے مزید کچھ نہیں کیا گیا۔ سرور کے جواب دینے پر دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>The program is still waiting for the database server to answer; nothing was done.</source>
        <translation>پروگرام ابھی ڈیٹا بیس سرور کے جواب کا انتظار کر رہا ہے؛ کچھ نہیں کیا گیا۔</translation>
    </message>
    <message>
        <source>The server can no longer tell what became of an earlier change whose outcome was unknown: %1 may or may not have been saved, as its record was older than %2 days and was cleaned up. Please check it by hand.</source>
        <translation>سرور اب یہ نہیں بتا سکتا کہ نامعلوم نتیجے والی پچھلی تبدیلی کا کیا ہوا: %1 شاید محفوظ ہوا ہو اور شاید نہیں، کیونکہ اس کا ریکارڈ %2 دن سے پرانا تھا اور صاف کر دیا گیا۔ براہ کرم خود جانچ لیں۔</translation>
    </message>
    <message>
        <source>Changes of unknown outcome</source>
        <translation>نامعلوم نتیجے والی تبدیلیاں</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2). It was set aside as %3, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept.</source>
        <translation>وہ فائل جو ابھی تک نامعلوم نتیجے والی تبدیلیاں رکھتی ہے، %1، پڑھی نہ جا سکی (%2)۔ اسے %3 کے نام سے الگ رکھ دیا گیا ہے، اور اس میں موجود تبدیلیاں نہیں دیکھی جاتیں: براہ کرم اسے چیک کروائیں۔ اس پروگرام کے پاس موجود تبدیلیاں محفوظ ہیں۔</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2), nor set aside, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept while it runs.</source>
        <translation>وہ فائل جو ابھی تک نامعلوم نتیجے والی تبدیلیاں رکھتی ہے، %1، نہ پڑھی جا سکی (%2) نہ الگ رکھی جا سکی، اور اس میں موجود تبدیلیاں نہیں دیکھی جاتیں: براہ کرم اسے چیک کروائیں۔ پروگرام چلنے تک اس کے پاس موجود تبدیلیاں محفوظ رہیں گی۔</translation>
    </message>
    <message>
        <source>The changes whose outcome is not known yet could not be written to %1 (%2). The program holds them and looks them up once the server answers, but a program started again would not know of them: please keep it running until then, and have the file checked.</source>
        <translation>نامعلوم نتیجے والی تبدیلیاں %1 میں لکھی نہ جا سکیں (%2)۔ پروگرام انہیں رکھتا ہے اور سرور کے جواب دیتے ہی انہیں دیکھتا ہے، لیکن دوبارہ شروع کیا گیا پروگرام ان سے واقف نہیں ہوگا: براہ کرم تب تک اسے چلتا رہنے دیں، اور فائل چیک کروائیں۔</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>یہ فائل نہیں ہے</translation>
    </message>
    <message>
        <source>it is not a list of changes</source>
        <translation>یہ تبدیلیوں کی فہرست نہیں ہے</translation>
    </message>
    <message>
        <source>Nothing was done: %1 was not saved again.</source>
        <translation>کچھ نہیں کیا گیا: %1 دوبارہ محفوظ نہیں کیا گیا۔</translation>
    </message>
    <message>
        <source>Save again?</source>
        <translation>دوبارہ محفوظ کریں؟</translation>
    </message>
    <message>
        <source>The earlier change of the same records was saved, as you were just told. Should %1 be saved as well?</source>
        <translation>انہی ریکارڈز کی پچھلی تبدیلی محفوظ ہو گئی تھی، جیسا کہ آپ کو ابھی بتایا گیا۔ کیا %1 بھی محفوظ کیا جائے؟</translation>
    </message>
    <message>
        <source>Waiting for the database server to save %1...</source>
        <translation>ڈیٹا بیس سرور کے %1 محفوظ کرنے کا انتظار ہے...</translation>
    </message>
</context>
<context>
    <name>TypedDateEntry</name>
    <message>
        <source>&quot;%1&quot; is not a date in the form %2.</source>
        <translation>&quot;%1&quot; %2 کی شکل میں تاریخ نہیں ہے۔</translation>
    </message>
</context>
<context>
    <name>VersionWebServiceClient</name>
    <message>
        <source>Version Check</source>
        <translation>ورژن چیک</translation>
    </message>
    <message>
        <source>The version service is not reachable. Please try again later.</source>
        <translation>ورژن سروس تک رسائی نہیں ہو سکی۔ براہ کرم بعد میں دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>You have a latest version of %1</source>
        <translation>آپ کے پاس %1 کا تازہ ترین ورژن ہے</translation>
    </message>
    <message>
        <source>Latest version ( %1 ) is available for download. Do you want to download it now?</source>
        <translation>تازہ ترین ورژن ( %1 ) ڈاؤن لوڈ کے لیے دستیاب ہے۔ کیا آپ اسے ابھی ڈاؤن لوڈ کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>نیا ورژن</translation>
    </message>
    <message>
        <source>The version service&apos;s host was not found. Please check this computer&apos;s connection to the internet, and try again later.</source>
        <translation>ورژن سروس کا ہوسٹ نہیں ملا۔ براہ کرم اس کمپیوٹر کا انٹرنیٹ کنکشن چیک کریں، اور بعد میں دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>The version service refused the connection. Please try again later.</source>
        <translation>ورژن سروس نے کنکشن مسترد کر دیا۔ براہ کرم بعد میں دوبارہ کوشش کریں۔</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://www.tillvane.net/tutorials&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; font-style:italic; text-decoration: underline; color:#ff0000;&quot;&gt;Tillvane ٹیوٹوریلز دیکھنے کے لیے یہاں کلک کریں&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>background:transparent;</source>
        <translation>background:transparent;</translation>
    </message>
    <message>
        <source>Do not show me this message again</source>
        <translation>یہ پیغام دوبارہ نہ دکھائیں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>خوش آمدید</translation>
    </message>
    <message>
        <source>Sales, stock, purchases and reports for your shop, on every till of your network.</source>
        <translation>آپ کی دکان کے لیے فروخت، اسٹاک، خریداری اور رپورٹس، آپ کے نیٹ ورک کے ہر کاؤنٹر پر۔</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>File Written</source>
        <translation>فائل لکھی گئی</translation>
    </message>
    <message>
        <source>The file was written to:
%1

No program could be started to show it; please open it from that folder.</source>
        <translation>فائل یہاں لکھی گئی:
%1

اسے دکھانے کے لیے کوئی پروگرام شروع نہیں ہو سکا؛ براہ کرم اسے اسی فولڈر سے کھولیں۔</translation>
    </message>
</context>
</TS>

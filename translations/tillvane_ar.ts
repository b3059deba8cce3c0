<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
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
        <translation>التحقق من الإصدار</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SUPPORT: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;الدعم: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;الموقع: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Follow Tillvane on Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;فيسبوك: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;تابع Tillvane على فيسبوك &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;THIS SOFTWARE IS PROVIDED BY ORBELIN &amp;quot;AS IS&amp;quot;, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE. IN NO EVENT SHALL ORBELIN BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY OR CONSEQUENTIAL DAMAGES ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;يتم توفير هذا البرنامج من قِبل ORBELIN &amp;quot;كما هو&amp;quot;، دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا، بما في ذلك على سبيل المثال لا الحصر ضمانات التصميم والقابلية للتسويق والملاءمة لغرض معين. لا تتحمل ORBELIN بأي حال من الأحوال المسؤولية عن أي أضرار مباشرة أو غير مباشرة أو عرضية أو خاصة أو تأديبية أو تبعية تنشأ بأي شكل عن استخدام هذا البرنامج، حتى لو تم إبلاغها بإمكانية حدوث مثل هذه الأضرار.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Third Party</source>
        <translation>جهات خارجية</translation>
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
        <translation>يستخدم هذا البرنامج مكتبات Qt بموجب ترخيص LGPL. تُرفق نسخة من ترخيص Qt LGPL مع التثبيت.

Qt:
https://www.qt.io/licensing/open-source-lgpl-obligations
https://www.gnu.org/licenses/lgpl-3.0.html

MariaDB Connector/C، مكتبة العميل التي تتصل بخادم قاعدة البيانات، بموجب رخصة GNU العمومية الصغرى الإصدار 2.1:
https://mariadb.com/kb/en/mariadb-connector-c/
https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html

zint، المكتبة التي ترمّز رموز الباركود، بموجب ترخيص BSD ذي البنود الثلاثة:
https://zint.org.uk/
https://opensource.org/licenses/BSD-3-Clause

سمة أيقونات Tango، مصدر معظم أيقونات البرنامج، وقد طرحها مؤلفوها في الملك العام:
http://tango.freedesktop.org/Tango_Icon_Library

أما الصور الأخرى في البرنامج فقد رُسمت خصيصًا له وتخضع لترخيصه نفسه.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>AddEditExpenseDialog</name>
    <message>
        <source>Add/Edit Expense</source>
        <translation>إضافة/تعديل مصروف</translation>
    </message>
    <message>
        <source>Edit Expense Categories...</source>
        <translation>تعديل فئات المصروفات...</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Expense Date</source>
        <translation>تاريخ المصروف</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Enter expense amount and press Enter </source>
        <translation>أدخل مبلغ المصروف واضغط Enter </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Enter here expense description. For example, travel expenses from office to customer&apos;s location. </source>
        <translation>أدخل هنا وصف المصروف. مثلًا: مصاريف التنقل من المكتب إلى موقع العميل. </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Can not find or create the expense category &quot;%1&quot;. The expense is not recorded.</source>
        <translation>تعذر العثور على فئة المصروفات &quot;%1&quot; أو إنشاؤها. لم يتم تسجيل المصروف.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Please select expense category</source>
        <translation>يرجى اختيار فئة المصروف</translation>
    </message>
    <message>
        <source>Amount is not valid. Example 50%1</source>
        <translation>المبلغ غير صالح. مثال: 50%1</translation>
    </message>
    <message>
        <source>Description is too long: at most %1 characters.</source>
        <translation>الوصف طويل جدًا: %1 حرفًا كحد أقصى.</translation>
    </message>
    <message>
        <source>%1%2 updated under %3 category </source>
        <translation>تم تحديث %1%2 ضمن الفئة %3 </translation>
    </message>
    <message>
        <source>%1%2 added under %3 category </source>
        <translation>تمت إضافة %1%2 ضمن الفئة %3 </translation>
    </message>
    <message>
        <source>Error: Can not update expense record.</source>
        <translation>خطأ: تعذر تحديث سجل المصروف.</translation>
    </message>
    <message>
        <source>Error: Can not add new expense.</source>
        <translation>خطأ: تعذرت إضافة مصروف جديد.</translation>
    </message>
</context>
<context>
    <name>AddEditPOItemDialog</name>
    <message>
        <source>Add Purchase Order Item</source>
        <translation>إضافة صنف إلى أمر الشراء</translation>
    </message>
    <message>
        <source>Purchase Order Item</source>
        <translation>صنف أمر الشراء</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>المنتجات</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>رمز المنتج</translation>
    </message>
    <message>
        <source>Barcode or Product Code</source>
        <translation>الباركود أو رمز المنتج</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter product code and press enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;أدخل رمز المنتج واضغط Enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search Item</source>
        <translation>بحث عن صنف</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>سعر الشراء</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>بدون</translation>
    </message>
    <message>
        <source>With</source>
        <translation>مع</translation>
    </message>
    <message>
        <source>Order Quantity</source>
        <translation>الكمية المطلوبة</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>إجمالي السطر</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>تفاصيل الصنف</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>اسم المنتج</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>السعر</translation>
    </message>
    <message>
        <source>Per Unit</source>
        <translation>للوحدة</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>المخزون</translation>
    </message>
    <message>
        <source>Purchased Price</source>
        <translation>سعر الشراء</translation>
    </message>
    <message>
        <source>Total Stock</source>
        <translation>إجمالي المخزون</translation>
    </message>
    <message>
        <source>Search Stock...</source>
        <translation>بحث في المخزون...</translation>
    </message>
    <message>
        <source>Received Stock Details</source>
        <translation>تفاصيل المخزون المستلم</translation>
    </message>
    <message>
        <source>Product Code  </source>
        <translation>رمز المنتج  </translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>الكمية المطلوبة</translation>
    </message>
    <message>
        <source>Total Received  </source>
        <translation>إجمالي المستلم  </translation>
    </message>
    <message>
        <source>Received Quantity</source>
        <translation>الكمية المستلمة</translation>
    </message>
    <message>
        <source>Enter Received Quantity</source>
        <translation>أدخل الكمية المستلمة</translation>
    </message>
    <message>
        <source>Add to Existing Stock       </source>
        <translation>إضافة إلى مخزون موجود       </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If not checked a new stock will created for this product&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;إذا لم يتم التحديد فسيتم إنشاء مخزون جديد لهذا المنتج&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select Stock Code</source>
        <translation>اختر رمز المخزون</translation>
    </message>
    <message>
        <source>Stock Items Count</source>
        <translation>عدد أصناف المخزون</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Create New Stock</source>
        <translation>إنشاء مخزون جديد</translation>
    </message>
    <message>
        <source>Enter new stock code</source>
        <translation>أدخل رمز المخزون الجديد</translation>
    </message>
    <message>
        <source>Auto Generate New Stock Code         </source>
        <translation>توليد رمز مخزون جديد تلقائيًا         </translation>
    </message>
    <message>
        <source>Batch  </source>
        <translation>الدفعة  </translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>أدخل إن وُجد</translation>
    </message>
    <message>
        <source>Has Expiry</source>
        <translation>له تاريخ انتهاء</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>موقع التخزين</translation>
    </message>
    <message>
        <source>Sale Price  </source>
        <translation>سعر البيع  </translation>
    </message>
    <message>
        <source>Discount  </source>
        <translation>الخصم  </translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>حد إعادة الطلب</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>كمية إعادة الطلب</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>إضافة صنف</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>تحديث الصنف</translation>
    </message>
    <message>
        <source>Update Stock</source>
        <translation>تحديث المخزون</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>بدون %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>مع %1</translation>
    </message>
    <message>
        <source>%1 Per Unit</source>
        <translation>%1 للوحدة</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>معدل %1</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>ابحث عن المنتج واضغط Enter</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>لم يتم العثور على منتج بالرمز %1</translation>
    </message>
    <message>
        <source>Please enter valid product code</source>
        <translation>يرجى إدخال رمز منتج صالح</translation>
    </message>
    <message>
        <source>Please enter valid unit price of product item</source>
        <translation>يرجى إدخال سعر وحدة صالح للصنف</translation>
    </message>
    <message>
        <source>Please enter valid order quantity</source>
        <translation>يرجى إدخال كمية طلب صالحة</translation>
    </message>
    <message>
        <source>Please provide valid product code.</source>
        <translation>يرجى تقديم رمز منتج صالح.</translation>
    </message>
    <message>
        <source>Please select stock or uncheck the box captioned &apos;Add to existing stock&apos;</source>
        <translation>يرجى اختيار المخزون أو إلغاء تحديد الخانة &apos;إضافة إلى مخزون موجود&apos;</translation>
    </message>
    <message>
        <source>Error occurred while adding purchase item.</source>
        <translation>حدث خطأ أثناء إضافة صنف الشراء.</translation>
    </message>
    <message>
        <source>Item added to purchase order successfully.</source>
        <translation>تمت إضافة الصنف إلى أمر الشراء بنجاح.</translation>
    </message>
    <message>
        <source>Error occurred while updating purchase item.</source>
        <translation>حدث خطأ أثناء تحديث صنف الشراء.</translation>
    </message>
    <message>
        <source>Purchase item updated successfully.</source>
        <translation>تم تحديث صنف الشراء بنجاح.</translation>
    </message>
    <message>
        <source>Update Purchase Order Item</source>
        <translation>تحديث صنف أمر الشراء</translation>
    </message>
    <message>
        <source>View Purchase Order Item</source>
        <translation>عرض صنف أمر الشراء</translation>
    </message>
    <message>
        <source>Receive and Update Stock</source>
        <translation>استلام وتحديث المخزون</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>استلام المخزون</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to receive ordered items and add to system inventory.&lt;/p&gt; &lt;p&gt;Stock or inventory details provided on this dialog will be used for adding purchase order item to inventory. You can receive full or partial quantities of the purchased items. Additionally you can specify to add received items  to existing stocks or create new stocks.&lt;p&gt;&lt;p&gt;After updating the stock, please do not forget to change the purchase order status to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;, or &lt;b&gt;RECEIVED&lt;/b&gt;. If you have received all the ordered items, and have added them to stock, then change the status to &lt;b&gt;RECEIVED&lt;/b&gt;, otherwise to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Here you can specify either to create a new stock with different price, code, expiry, batch number, or use the existing stock. If specified the existing stock, only the quantity will be updated and rest of the information will not be changed in the inventory. &lt;/p&gt;</source>
        <translation>&lt;p&gt;تتيح هذه النافذة استلام الأصناف المطلوبة وإضافتها إلى مخزون النظام.&lt;/p&gt; &lt;p&gt;ستُستخدم تفاصيل المخزون المدخلة في هذه النافذة لإضافة صنف أمر الشراء إلى المخزون. يمكنك استلام الكميات المشتراة كاملة أو جزئيًا. كما يمكنك تحديد إضافة الأصناف المستلمة إلى مخزون موجود أو إنشاء مخزون جديد.&lt;p&gt;&lt;p&gt;بعد تحديث المخزون، لا تنسَ تغيير حالة أمر الشراء إلى &lt;b&gt;مستلم جزئيًا&lt;/b&gt; أو &lt;b&gt;مستلم&lt;/b&gt;. إذا استلمت جميع الأصناف المطلوبة وأضفتها إلى المخزون فغيّر الحالة إلى &lt;b&gt;مستلم&lt;/b&gt;، وإلا إلى &lt;b&gt;مستلم جزئيًا&lt;/b&gt;&lt;/p&gt;&lt;p&gt;يمكنك هنا اختيار إنشاء مخزون جديد بسعر أو رمز أو تاريخ انتهاء أو رقم دفعة مختلف، أو استخدام المخزون الموجود. عند اختيار المخزون الموجود، يتم تحديث الكمية فقط ولا تتغير بقية المعلومات في المخزون.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter valid numeric value for received quantity</source>
        <translation>أدخل قيمة رقمية صالحة للكمية المستلمة</translation>
    </message>
    <message>
        <source>Enter valid alpha numeric stock code</source>
        <translation>أدخل رمز مخزون صالحًا من حروف وأرقام</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>خطأ: يرجى اختيار تاريخ انتهاء صالح.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>خطأ: يرجى إدخال قيمة صالحة لسعر البيع.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>يرجى إدخال قيمة رقمية لحد إعادة الطلب.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder quantity.</source>
        <translation>يرجى إدخال قيمة رقمية لكمية إعادة الطلب.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric value 0 to 99%1 99</source>
        <translation>الخصم غير صالح. يرجى إدخال قيمة رقمية من 0 إلى 99%1 99</translation>
    </message>
    <message>
        <source>Stock Update</source>
        <translation>تحديث المخزون</translation>
    </message>
    <message>
        <source>Stock will be adjusted according to details provided. Do you want to proceed</source>
        <translation>سيتم تعديل المخزون وفقًا للتفاصيل المقدمة. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Error: stock code %1 already exists. Please choose some other.</source>
        <translation>خطأ: رمز المخزون %1 موجود مسبقًا. يرجى اختيار رمز آخر.</translation>
    </message>
    <message>
        <source>Error: stock %1 no longer exists. Nothing was received.</source>
        <translation>خطأ: المخزون %1 لم يعد موجودًا. لم يتم استلام شيء.</translation>
    </message>
    <message>
        <source>Error: this purchase order item no longer exists. Nothing was received.</source>
        <translation>خطأ: صنف أمر الشراء هذا لم يعد موجودًا. لم يتم استلام شيء.</translation>
    </message>
    <message>
        <source>Error occurred while updating the stock.</source>
        <translation>حدث خطأ أثناء تحديث المخزون.</translation>
    </message>
    <message>
        <source>Stock updated successfully.</source>
        <translation>تم تحديث المخزون بنجاح.</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>الدفعة</translation>
    </message>
    <message>
        <source>A delivery can not be negative. Please enter the quantity received.</source>
        <translation>لا يمكن أن يكون التسليم سالبًا. يرجى إدخال الكمية المستلمة.</translation>
    </message>
    <message>
        <source>This brings the quantity received to %1, more than the %2 ordered. Do you want to receive it?</source>
        <translation>بهذا تصبح الكمية المستلمة %1، وهي أكثر من الكمية المطلوبة %2. هل تريد استلامها؟</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 طويل جدًا: %2 حرفًا كحد أقصى.</translation>
    </message>
    <message>
        <source>New stock code</source>
        <translation>رمز مخزون جديد</translation>
    </message>
    <message>
        <source>Error occurred while saving stock details.</source>
        <translation>حدث خطأ أثناء حفظ تفاصيل المخزون.</translation>
    </message>
    <message>
        <source>unit price</source>
        <translation>سعر الوحدة</translation>
    </message>
    <message>
        <source>order quantity</source>
        <translation>الكمية المطلوبة</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>سعر البيع</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>الخصم</translation>
    </message>
</context>
<context>
    <name>AddEditProductDialog</name>
    <message>
        <source>Edit Product</source>
        <translation>تعديل المنتج</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>تفاصيل المنتج</translation>
    </message>
    <message>
        <source>Product Search</source>
        <translation>بحث عن منتج</translation>
    </message>
    <message>
        <source>Product Code *</source>
        <translation>رمز المنتج *</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter alphanumeric product code&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;أدخل رمز منتج من حروف وأرقام&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Product code, barcode, UPC, ISBN etc.</source>
        <translation>رمز المنتج، الباركود، UPC، ISBN وغيرها.</translation>
    </message>
    <message>
        <source>Auto generate product code</source>
        <translation>توليد رمز المنتج تلقائيًا</translation>
    </message>
    <message>
        <source>If this checkbox is checked system will generate ID for the product. This ID will be used as product code or barcode.</source>
        <translation>عند تحديد هذه الخانة سيولّد النظام معرّفًا للمنتج. سيُستخدم هذا المعرّف كرمز للمنتج أو باركود.</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>الاسم *</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>أدخل اسم المنتج</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Add description if required</source>
        <translation>أضف وصفًا إذا لزم الأمر</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>صنف خدمة</translation>
    </message>
    <message>
        <source>Check this box if this item does not have quantity. Example is mobile top up</source>
        <translation>حدد هذه الخانة إذا كان هذا الصنف بلا كمية. مثال: شحن رصيد الجوال</translation>
    </message>
    <message>
        <source>Does not have quantity</source>
        <translation>بلا كمية</translation>
    </message>
    <message>
        <source>Category *</source>
        <translation>الفئة *</translation>
    </message>
    <message>
        <source>Manage Categories...</source>
        <translation>إدارة الفئات...</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>معدل الضريبة</translation>
    </message>
    <message>
        <source>Custom Tax Rate  </source>
        <translation>معدل ضريبة مخصص  </translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>عرض المزيد من الخيارات</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>اسم الوحدة</translation>
    </message>
    <message>
        <source>E.g. Kg or Kilogram</source>
        <translation>مثال: Kg أو كيلوغرام</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>اسم الوحدة الفرعية</translation>
    </message>
    <message>
        <source>E.g. g or gram</source>
        <translation>مثال: g أو غرام</translation>
    </message>
    <message>
        <source>Sub Items Per Unit *</source>
        <translation>عدد الأصناف الفرعية في الوحدة *</translation>
    </message>
    <message>
        <source>E.g. Enter 1000 if the unit name is Kg</source>
        <translation>مثال: أدخل 1000 إذا كان اسم الوحدة Kg</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>ما هذا؟</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>وحدة الطباعة</translation>
    </message>
    <message>
        <source>Print unit name on receipts and purchase orders</source>
        <translation>طباعة اسم الوحدة على الإيصالات وأوامر الشراء</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>اختيار صورة...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Add Stock...</source>
        <translation>إضافة مخزون...</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>إضافة منتج</translation>
    </message>
    <message>
        <source>Update Product</source>
        <translation>تحديث المنتج</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>إضافة جديد</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>معدل %1</translation>
    </message>
    <message>
        <source>Custom %1 Rate  </source>
        <translation>معدل %1 مخصص  </translation>
    </message>
    <message>
        <source>Tax Rate Disabled</source>
        <translation>معدل الضريبة معطل</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>ابحث عن المنتج واضغط Enter للاختيار</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>الصورة غير موجودة في مجلد الصور: </translation>
    </message>
    <message>
        <source>Image not found: </source>
        <translation>الصورة غير موجودة: </translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>مجلد صور المنتجات</translation>
    </message>
    <message>
        <source>&lt;p&gt;Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;/p&gt;</source>
        <translation>&lt;p&gt;لم يتم تعيين مسار مجلد الصور. يرجى فتح نافذة الإعدادات وتعيين مسار مجلد الصور ووضع جميع صور منتجاتك في ذلك المجلد.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product code %1 is invalid.
Allowed alphanumeric and special characters up to 50 characters. </source>
        <translation>رمز المنتج %1 غير صالح.
مسموح بالحروف والأرقام والرموز الخاصة حتى 50 حرفًا. </translation>
    </message>
    <message>
        <source>Product code %1 is already assigned to another product. Please enter some other code.</source>
        <translation>رمز المنتج %1 مخصص لمنتج آخر. يرجى إدخال رمز آخر.</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name</source>
        <translation>خطأ: يرجى إدخال اسم منتج صالح</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name.</source>
        <translation>خطأ: يرجى إدخال اسم منتج صالح.</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be 1.</source>
        <translation>خطأ: لا يمكن أن تكون قيمة عدد الأصناف في الوحدة &apos;0&apos;. الحد الأدنى 1.</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be &apos;1&apos;.</source>
        <translation>خطأ: لا يمكن أن تكون قيمة عدد الأصناف في الوحدة &apos;0&apos;. الحد الأدنى &apos;1&apos;.</translation>
    </message>
    <message>
        <source>Error: Tax rate is invalid. Please enter numeric value (0 to 99%1999).</source>
        <translation>خطأ: معدل الضريبة غير صالح. يرجى إدخال قيمة رقمية (0 إلى 99%1999).</translation>
    </message>
    <message>
        <source>Error: Please select a product category</source>
        <translation>خطأ: يرجى اختيار فئة المنتج</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
    <message>
        <source>System Error: Can not add product with code %1</source>
        <translation>خطأ في النظام: لا يمكن إضافة المنتج بالرمز %1</translation>
    </message>
    <message>
        <source>Can not add product with code %1. This code already exists for another product.</source>
        <translation>لا يمكن إضافة المنتج بالرمز %1. هذا الرمز مستخدم لمنتج آخر.</translation>
    </message>
    <message>
        <source>New product with code %1 added successfully.</source>
        <translation>تمت إضافة منتج جديد بالرمز %1 بنجاح.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Product has been added to the database with 0 level stock. Now you can update stock or inventory for this product. After pressing &lt;b&gt;&apos;Add Stock&apos;&lt;/b&gt; button, &lt;b&gt;Add/Edit&lt;/b&gt; inventory dialog will be displayed populated with this product data. You can add single or multiple stocks against one product.&lt;/p&gt;&lt;p&gt;Please fill in the inventory or stock information on the dialog that will be displayed now. After entering stock, you can return to this dialog again for adding more products. &lt;b&gt;Please note that you can add multiple stocks against one product with different stock codes or barcodes.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;تمت إضافة المنتج إلى قاعدة البيانات بمخزون صفري. يمكنك الآن تحديث مخزون هذا المنتج. بعد الضغط على زر &lt;b&gt;&apos;إضافة مخزون&apos;&lt;/b&gt; ستظهر نافذة المخزون &lt;b&gt;إضافة/تعديل&lt;/b&gt; معبأة ببيانات هذا المنتج. يمكنك إضافة مخزون واحد أو عدة مخزونات لمنتج واحد.&lt;/p&gt;&lt;p&gt;يرجى تعبئة معلومات المخزون في النافذة التي ستظهر الآن. بعد إدخال المخزون يمكنك العودة إلى هذه النافذة لإضافة المزيد من المنتجات. &lt;b&gt;لاحظ أنه يمكنك إضافة عدة مخزونات لمنتج واحد برموز مخزون أو باركودات مختلفة.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;تلميح: اختصار مفتاح Enter&lt;/b&gt; الضغط على مفتاح Enter في الحقول القابلة للتحرير يعادل الضغط على زر الإضافة أو التحديث.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>New product with code %1 added, but its stock could not be created. Please add its stock with &quot;Add Stock...&quot;.</source>
        <translation>تمت إضافة منتج جديد بالرمز %1، لكن تعذر إنشاء مخزونه. يرجى إضافة مخزونه عبر &quot;إضافة مخزون...&quot;.</translation>
    </message>
    <message>
        <source>Error: The product with code %1 no longer exists. Nothing was saved.</source>
        <translation>خطأ: المنتج ذو الرمز %1 لم يعد موجودًا. لم يتم حفظ شيء.</translation>
    </message>
    <message>
        <source>System Error: Can not update the product data.</source>
        <translation>خطأ في النظام: لا يمكن تحديث بيانات المنتج.</translation>
    </message>
    <message>
        <source>Existing product with code %1 updated successfully</source>
        <translation>تم تحديث المنتج الموجود ذو الرمز %1 بنجاح</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>صور المنتجات</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please set the path of &lt;b&gt;Product Images Folder&lt;/b&gt; from settings dialog. Place all of your product images in this folder, and select from this folder. You can copy this folder to other computers or devices running Tillvane, and set the path of  &lt;b&gt;Product Images Folder&lt;/b&gt; accordingly on other computers from settings dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;يرجى تعيين مسار &lt;b&gt;مجلد صور المنتجات&lt;/b&gt; من نافذة الإعدادات. ضع جميع صور منتجاتك في هذا المجلد واختر منه. يمكنك نسخ هذا المجلد إلى أجهزة كمبيوتر أو أجهزة أخرى تعمل بـ Tillvane، وتعيين مسار &lt;b&gt;مجلد صور المنتجات&lt;/b&gt; عليها من نافذة الإعدادات.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>اختيار صورة المنتج</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>ملفات الصور (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>طباعة اسم الوحدة</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the unit name will be printed with the item quantity on sales receipts and purchase orders.&lt;/p&gt; &lt;p&gt;This is useful for units such as kilogram &lt;b&gt;(Kg), gram(g),liter (L),milliliter(ml), inches(in), meter(m)&lt;/b&gt;. In general, if you are selling  measured quantities then check this box, otherwise leave it unchecked.&lt;/p&gt; </source>
        <translation>&lt;p&gt;الآن ستتم طباعة اسم الوحدة مع كمية الصنف على إيصالات البيع وأوامر الشراء.&lt;/p&gt; &lt;p&gt;هذا مفيد لوحدات مثل الكيلوغرام &lt;b&gt;(Kg)، الغرام (g)، اللتر (L)، المليلتر (ml)، البوصة (in)، المتر (m)&lt;/b&gt;. بشكل عام، إذا كنت تبيع كميات مقاسة فحدد هذه الخانة، وإلا فاتركها دون تحديد.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Items Per Unit Help</source>
        <translation>مساعدة عدد الأصناف في الوحدة</translation>
    </message>
    <message>
        <source>This information is for pricing calculation of the sub quantity. In most cases this value would be 1. Products such as mobile phones have no sub items, and would be sold as whole item. If the product contains sub items, and you want to sell as sub quantity, enter that amount in this box. For example, if the product is a pack of six bottles, and you want to sell one bottle each, then enter 6 here in this box.  Another example would be a product of 1Kg of sugar, and you want to sell in grams. Then you would enter 1000 in this box.  If customer wants to purchase 1.5Kg of sugar, on the point of sale screen you would enter 1 in the Quantity box and 500 in the  Sub quantity box. </source>
        <translation>هذه المعلومة لحساب سعر الكمية الفرعية. في معظم الحالات تكون هذه القيمة 1. المنتجات مثل الهواتف المحمولة ليس لها أصناف فرعية وتُباع كقطعة كاملة. إذا كان المنتج يحتوي على أصناف فرعية وتريد بيعه بكمية فرعية، فأدخل ذلك العدد في هذا الحقل. مثلًا، إذا كان المنتج عبوة من ست زجاجات وتريد بيع زجاجة واحدة، فأدخل 6 هنا. ومثال آخر: منتج 1Kg من السكر وتريد بيعه بالغرام، فتدخل 1000 في هذا الحقل. إذا أراد العميل شراء 1.5Kg من السكر، فعلى شاشة نقطة البيع تدخل 1 في خانة الكمية و500 في خانة الكمية الفرعية. </translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Please enter a product code of 1 to 50 characters, or let one be generated.</source>
        <translation>يرجى إدخال رمز منتج من 1 إلى 50 حرفًا، أو ترك البرنامج يولّد رمزًا.</translation>
    </message>
    <message>
        <source>System Error: Can not add product %1</source>
        <translation>خطأ في النظام: لا يمكن إضافة المنتج %1</translation>
    </message>
    <message>
        <source>Can not add product %1. Its generated code already exists for another product.</source>
        <translation>لا يمكن إضافة المنتج %1. الرمز المولَّد له موجود بالفعل لمنتج آخر.</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>رمز المنتج</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>ملف الصورة</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 طويل جدًا: %2 حرفًا كحد أقصى.</translation>
    </message>
</context>
<context>
    <name>AddEditPurchaseOrder</name>
    <message>
        <source>Add/Edit Purchase Order</source>
        <translation>إضافة/تعديل أمر شراء</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>أمر الشراء</translation>
    </message>
    <message>
        <source>PO Number</source>
        <translation>رقم أمر الشراء</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>اسم المورد</translation>
    </message>
    <message>
        <source>Vendors...</source>
        <translation>الموردون...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select according to the status of purchase order. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;اختر وفقًا لحالة أمر الشراء. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vendor Email</source>
        <translation>البريد الإلكتروني للمورد</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>تاريخ الإرسال</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>تاريخ التسليم</translation>
    </message>
    <message>
        <source>Check Stock Levels</source>
        <translation>التحقق من مستويات المخزون</translation>
    </message>
    <message>
        <source>Search Inventory</source>
        <translation>بحث في المخزون</translation>
    </message>
    <message>
        <source>Email Purchase Order</source>
        <translation>إرسال أمر الشراء بالبريد الإلكتروني</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>الشحن</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>الشحن عبر</translation>
    </message>
    <message>
        <source>Notes and Timestamp</source>
        <translation>الملاحظات والطابع الزمني</translation>
    </message>
    <message>
        <source>Enter notes here. These will be printed on the purchase order as well.</source>
        <translation>أدخل الملاحظات هنا. ستُطبع أيضًا على أمر الشراء.</translation>
    </message>
    <message>
        <source>Purchase Order Timestamp</source>
        <translation>الطابع الزمني لأمر الشراء</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>تحديث الطابع الزمني</translation>
    </message>
    <message>
        <source>Shipping Details</source>
        <translation>تفاصيل الشحن</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>جهة الاتصال</translation>
    </message>
    <message>
        <source>Ship to company shipping address</source>
        <translation>الشحن إلى عنوان الشحن الخاص بالشركة</translation>
    </message>
    <message>
        <source>Vendor Details</source>
        <translation>تفاصيل المورد</translation>
    </message>
    <message>
        <source>Selected Purchase Order Items</source>
        <translation>أصناف أمر الشراء المحددة</translation>
    </message>
    <message>
        <source>Add Item...</source>
        <translation>إضافة صنف...</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>حذف الصنف</translation>
    </message>
    <message>
        <source>Edit Item...</source>
        <translation>تعديل الصنف...</translation>
    </message>
    <message>
        <source>Receive Stock...</source>
        <translation>استلام المخزون...</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>المجموع الفرعي</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Sales Tax</source>
        <translation>ضريبة المبيعات</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>المبلغ المدفوع</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>حالة الدفع</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>رمز المنتج</translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>الكمية المطلوبة</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>إجمالي المستلم</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>إجمالي السطر</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>سعر البيع</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>رقم الدفعة</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>تاريخ الانتهاء</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>موقع التخزين</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>اسم الوحدة</translation>
    </message>
    <message>
        <source>Stock ID / Barcode</source>
        <translation>معرّف المخزون / الباركود</translation>
    </message>
    <message>
        <source>Unit Price with %1</source>
        <translation>سعر الوحدة مع %1</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>سعر الوحدة</translation>
    </message>
    <message>
        <source>Paid amount is not valid. Example 50%1</source>
        <translation>المبلغ المدفوع غير صالح. مثال: 50%1</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 طويل جدًا: %2 حرفًا كحد أقصى.</translation>
    </message>
    <message>
        <source>Error occurred while saving purchase order.</source>
        <translation>حدث خطأ أثناء حفظ أمر الشراء.</translation>
    </message>
    <message>
        <source>Purchase order saved successfully.</source>
        <translation>تم حفظ أمر الشراء بنجاح.</translation>
    </message>
    <message>
        <source>Close?</source>
        <translation>إغلاق؟</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>مصروف أمر الشراء</translation>
    </message>
    <message>
        <source>&lt;p&gt;This purchase order total will be added to expenses. In the next step expense dialog will be shown with relevant values. Please review the expense and add to expenses.&lt;/p&gt; &lt;p&gt;This is necessary to track expenses related to purchase orders. In expense and financial reports, these expenses will be shown. If the relevant expense category does not exist, please create a new one. &lt;/p&gt;</source>
        <translation>&lt;p&gt;سيُضاف إجمالي أمر الشراء هذا إلى المصروفات. في الخطوة التالية ستظهر نافذة المصروف بالقيم ذات الصلة. يرجى مراجعة المصروف وإضافته إلى المصروفات.&lt;/p&gt; &lt;p&gt;هذا ضروري لتتبع المصروفات المتعلقة بأوامر الشراء. ستظهر هذه المصروفات في تقارير المصروفات والتقارير المالية. إذا لم تكن فئة المصروف المناسبة موجودة، فيرجى إنشاء فئة جديدة. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Purchase Order Number: </source>
        <translation>رقم أمر الشراء: </translation>
    </message>
    <message>
        <source>PURCHASE ORDERS</source>
        <translation>أوامر الشراء</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>استلام المخزون</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when ordered items have been delivered partially. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; تمثل هذه الحالة تسليم الأصناف المطلوبة جزئيًا. يرجى اختيار صنف أمر الشراء من الجدول التالي، ثم النقر على استلام المخزون. ستفتح نافذة جديدة. أكمل جميع تفاصيل المخزون وحدّث المخزون.&lt;/p&gt; &lt;p&gt;يتيح لك استلام المخزون خيار الإضافة إلى مخزون موجود أو إنشاء مخزون جديد.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when all the items have been delivered. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; تمثل هذه الحالة تسليم جميع الأصناف. يرجى اختيار صنف أمر الشراء من الجدول التالي، ثم النقر على استلام المخزون. ستفتح نافذة جديدة. أكمل جميع تفاصيل المخزون وحدّث المخزون.&lt;/p&gt; &lt;p&gt;يتيح لك استلام المخزون خيار الإضافة إلى مخزون موجود أو إنشاء مخزون جديد.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>حالة أمر الشراء</translation>
    </message>
    <message>
        <source>Closed purchase order can not be changed again, but you will be able to view. Do you really want to close this purchase order? </source>
        <translation>لا يمكن تغيير أمر الشراء المغلق مرة أخرى، لكن يمكنك عرضه. هل تريد حقًا إغلاق أمر الشراء هذا؟ </translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>الطابع الزمني</translation>
    </message>
    <message>
        <source>Timestamp updated successfully</source>
        <translation>تم تحديث الطابع الزمني بنجاح</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>حدث خطأ. فشل تحديث الطابع الزمني</translation>
    </message>
    <message>
        <source>&lt;p&gt;Purchase Order has following states.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DRAFT:&lt;/b&gt; Initially when you create a purchase order. Add items to the order list and set other parameters. You can add any special notes.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SENT:&lt;/b&gt; Change to this state when the purchase order has been sent to the vendor. Please add the total purchase cost to Expenses, so that you can track expenses related to purchase.&lt;/p&gt;&lt;p&gt;&lt;b&gt;PARTIALLY RECEIVED:&lt;/b&gt; Change to this state when the ordered items arrive in partial amounts. Please do not forget to receive stock by clicking on Receive Stock button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RECEIVED:&lt;/b&gt; Change to this state when all the items have been received from the vendor.&lt;/p&gt;&lt;p&gt;&lt;b&gt;CLOSED:&lt;/b&gt; Change to this state when you want to close the purchase order. Once closed, purchase order can not be edited again, and it will become ready only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;لأمر الشراء الحالات التالية.&lt;/p&gt;&lt;p&gt;&lt;b&gt;مسودة:&lt;/b&gt; عند إنشاء أمر الشراء أول مرة. أضف الأصناف إلى قائمة الطلب وعيّن المعايير الأخرى. يمكنك إضافة أي ملاحظات خاصة.&lt;/p&gt;&lt;p&gt;&lt;b&gt;مُرسل:&lt;/b&gt; غيّر إلى هذه الحالة عند إرسال أمر الشراء إلى المورد. يرجى إضافة إجمالي تكلفة الشراء إلى المصروفات لتتمكن من تتبع مصروفات المشتريات.&lt;/p&gt;&lt;p&gt;&lt;b&gt;مستلم جزئيًا:&lt;/b&gt; غيّر إلى هذه الحالة عند وصول الأصناف المطلوبة على دفعات جزئية. لا تنسَ استلام المخزون بالنقر على زر استلام المخزون.&lt;/p&gt;&lt;p&gt;&lt;b&gt;مستلم:&lt;/b&gt; غيّر إلى هذه الحالة عند استلام جميع الأصناف من المورد.&lt;/p&gt;&lt;p&gt;&lt;b&gt;مغلق:&lt;/b&gt; غيّر إلى هذه الحالة عندما تريد إغلاق أمر الشراء. بعد الإغلاق لا يمكن تعديل أمر الشراء مرة أخرى ويصبح للقراءة فقط.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>View...</source>
        <translation>عرض...</translation>
    </message>
    <message>
        <source>View Purchase Order</source>
        <translation>عرض أمر الشراء</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>Please select vendor for this purchase order</source>
        <translation>يرجى اختيار المورد لأمر الشراء هذا</translation>
    </message>
    <message>
        <source>Error occurred while deleting purchase item.</source>
        <translation>حدث خطأ أثناء حذف صنف الشراء.</translation>
    </message>
    <message>
        <source>No item selected. Please select a row or item from the table.</source>
        <translation>لم يتم اختيار أي صنف. يرجى اختيار صف أو صنف من الجدول.</translation>
    </message>
    <message>
        <source>Error: the item prices could not be changed to the new tax mode. Nothing was changed.</source>
        <translation>خطأ: تعذر تغيير أسعار الأصناف إلى وضع الضريبة الجديد. لم يتم تغيير شيء.</translation>
    </message>
    <message>
        <source>PURCHASE ORDER</source>
        <translation>أمر شراء</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>المورد</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>الشحن إلى</translation>
    </message>
    <message>
        <source>P.Order Nr.</source>
        <translation>رقم أمر الشراء</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>مسودة</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>مُرسل</translation>
    </message>
    <message>
        <source>PARTIALLY RECEIVED</source>
        <translation>مستلم جزئيًا</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>مستلم</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>مغلق</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>غير مدفوع</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>مدفوع جزئيًا</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>مدفوع</translation>
    </message>
    <message>
        <source>DISABLE %1 FOR PO ITEMS</source>
        <translation>تعطيل %1 لأصناف أمر الشراء</translation>
    </message>
    <message>
        <source>ENABLE %1 FOR PO ITEMS</source>
        <translation>تفعيل %1 لأصناف أمر الشراء</translation>
    </message>
    <message>
        <source>Shipping name</source>
        <translation>اسم الشحن</translation>
    </message>
    <message>
        <source>Shipping address</source>
        <translation>عنوان الشحن</translation>
    </message>
    <message>
        <source>Shipping contact</source>
        <translation>جهة اتصال الشحن</translation>
    </message>
    <message>
        <source>Ship via</source>
        <translation>الشحن عبر</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>يجب أن تكون قيمة المخزون المنخفض عددًا صحيحًا، مثل 5.</translation>
    </message>
    <message>
        <source>The purchase order is sent, but its total was not booked as an expense: your role may not use Expenses. Please ask a user with Expenses to add it.</source>
        <translation>أُرسل أمر الشراء، لكن إجماليه لم يُسجَّل كمصروف: دورك لا يسمح باستخدام المصروفات. يرجى أن يضيفه مستخدم لديه المصروفات.</translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>Data Export</source>
        <translation>تصدير البيانات</translation>
    </message>
    <message>
        <source>Data will be exported to a text file with CSV extension. Data will be delimited either by comma or tab, depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. </source>
        <translation>سيتم تصدير البيانات إلى ملف نصي بامتداد CSV. ستُفصل البيانات بفاصلة أو بعلامة جدولة، حسب الاختيار في نافذة الإعدادات. بعد التصدير يمكنك فتح هذا الملف في Excel أو في برنامج آخر تختاره للعرض أو الطباعة أو غير ذلك. </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>تم تصدير البيانات بنجاح إلى الملف %1</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no file was written. Please try again.</source>
        <translation>تعذّرت قراءة جميع الصفوف من خادم قاعدة البيانات، لذلك لم يُكتب أي ملف. يرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>Backupdialog</name>
    <message>
        <source>Backup</source>
        <translation>نسخ احتياطي</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>اختيار...</translation>
    </message>
    <message>
        <source>Please select destination folder for backup</source>
        <translation>يرجى اختيار مجلد الوجهة للنسخة الاحتياطية</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>اختيار مجلد...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Select EXE</source>
        <translation>اختيار EXE</translation>
    </message>
    <message>
        <source>Exe Files (*.exe)</source>
        <translation>ملفات EXE (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>جميع الملفات (*)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>المخزون</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>المبيعات</translation>
    </message>
    <message>
        <source>Dump tool: mariadb-dump, which comes with the MariaDB client (mysqldump works too). The one found on the PATH is offered; type or select another path.</source>
        <translation>أداة التفريغ: mariadb-dump، وهي تأتي مع عميل MariaDB (تعمل mysqldump أيضًا). تُقترح الأداة الموجودة في PATH؛ اكتب مسارًا آخر أو اختره.</translation>
    </message>
    <message>
        <source>Path of mariadb-dump, e.g. /usr/bin/mariadb-dump</source>
        <translation>مسار mariadb-dump، مثل /usr/bin/mariadb-dump</translation>
    </message>
    <message>
        <source>The dump tool &quot;%1&quot; is not a program that can be started. Please type or select the path of mariadb-dump (or mysqldump).</source>
        <translation>أداة التفريغ &quot;%1&quot; ليست برنامجًا يمكن تشغيله. يرجى كتابة مسار mariadb-dump (أو mysqldump) أو اختياره.</translation>
    </message>
    <message>
        <source>The backup folder &quot;%1&quot; is not an existing folder. Please type its full path or select it.</source>
        <translation>مجلد النسخ الاحتياطي &quot;%1&quot; ليس مجلدًا موجودًا. يرجى كتابة مساره الكامل أو اختياره.</translation>
    </message>
    <message>
        <source>The dump tool could not be started: %1</source>
        <translation>تعذّر تشغيل أداة النسخ: %1</translation>
    </message>
    <message>
        <source>The dump tool stopped unexpectedly.</source>
        <translation>توقفت أداة النسخ بشكل غير متوقع.</translation>
    </message>
    <message>
        <source>The dump tool ended with exit code %1.</source>
        <translation>انتهت أداة النسخ برمز الخروج %1.</translation>
    </message>
    <message>
        <source>The dump tool wrote no backup file.</source>
        <translation>لم تكتب أداة النسخ أي ملف نسخة احتياطية.</translation>
    </message>
    <message>
        <source>No valid database is selected.</source>
        <translation>لم يتم اختيار قاعدة بيانات صالحة.</translation>
    </message>
    <message>
        <source>%1 database &quot;%2&quot;: %3</source>
        <translation>قاعدة بيانات %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Backup operation completed successfully. All the data has been saved in SQL file. Please use MySQL Workbench tool for restoring the backup. This tool is freely available from </source>
        <translation>اكتمل النسخ الاحتياطي بنجاح. حُفظت جميع البيانات في ملف SQL. يُرجى استخدام أداة MySQL Workbench لاستعادة النسخة. هذه الأداة متاحة مجانًا من </translation>
    </message>
    <message>
        <source>Backup FAILED. These databases were not saved:</source>
        <translation>فشل النسخ الاحتياطي. لم تُحفظ قواعد البيانات التالية:</translation>
    </message>
    <message>
        <source>The backup file &quot;%1&quot; could not be made new (one of that name exists already, or the folder can not be written). Please try again.</source>
        <translation>تعذّر إنشاء ملف النسخ الاحتياطي &quot;%1&quot; جديدًا (يوجد ملف بهذا الاسم، أو لا يمكن الكتابة في المجلد). يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The dump tool&apos;s folder of login plugins could not be made. Please try again.</source>
        <translation>تعذر إنشاء مجلد إضافات تسجيل الدخول لأداة التفريغ. يرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>BarcodeSettings</name>
    <message>
        <source>Barcode Generator</source>
        <translation>مولّد الباركود</translation>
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
        <translation>إعدادات الباركود</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>نوع الباركود</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>عرض الباركود</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>ارتفاع الباركود</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>تباعد الباركود</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source>Printing Mode</source>
        <translation>وضع الطباعة</translation>
    </message>
    <message>
        <source>Design Mode</source>
        <translation>وضع التصميم</translation>
    </message>
    <message>
        <source>Print Quantity</source>
        <translation>كمية الطباعة</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>الكمية لكل رمز</translation>
    </message>
    <message>
        <source>Print Layout</source>
        <translation>تخطيط الطباعة</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>الصفوف في الصفحة</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>الأعمدة في الصفحة</translation>
    </message>
    <message>
        <source>Barcode Value</source>
        <translation>قيمة الباركود</translation>
    </message>
    <message>
        <source>Enter product code or barcode value</source>
        <translation>أدخل رمز المنتج أو قيمة الباركود</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>اسم المنتج</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>أدخل اسم المنتج</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>السعر</translation>
    </message>
    <message>
        <source>Enter product price</source>
        <translation>أدخل سعر المنتج</translation>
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
        <translation>طباعة الاسم</translation>
    </message>
    <message>
        <source>Print price</source>
        <translation>طباعة السعر</translation>
    </message>
    <message>
        <source>Barcode per line</source>
        <translation>باركود لكل سطر</translation>
    </message>
    <message>
        <source>Product name per line</source>
        <translation>اسم المنتج لكل سطر</translation>
    </message>
    <message>
        <source>Price per line</source>
        <translation>السعر لكل سطر</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>نسخ الصورة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>توليد</translation>
    </message>
    <message>
        <source>&lt;p&gt;Barcode image has been copied to clipboard. You can paste it into a Word, or Excel document or any other program of your choice, such as Paint. This image can be scaled, cropped or modified, and you can create your custom barcode sheet for printing.&lt;/p&gt; &lt;p&gt;If you switch to Printing mode, then you can print to PDF with the same configuration which you have used to design this barcode image.&lt;/p&gt;</source>
        <translation>&lt;p&gt;تم نسخ صورة الباركود إلى الحافظة. يمكنك لصقها في مستند Word أو Excel أو أي برنامج آخر تختاره مثل Paint. يمكن تغيير حجم هذه الصورة أو قصها أو تعديلها، ويمكنك إنشاء ورقة باركود مخصصة للطباعة.&lt;/p&gt; &lt;p&gt;إذا انتقلت إلى وضع الطباعة، يمكنك الطباعة إلى PDF بنفس الإعدادات التي استخدمتها لتصميم صورة الباركود هذه.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BarCode Generator</source>
        <translation>مولّد الباركود</translation>
    </message>
    <message>
        <source>Barcode image has been copied, and you can paste to other documents or work sheets.</source>
        <translation>تم نسخ صورة الباركود، ويمكنك لصقها في مستندات أو أوراق عمل أخرى.</translation>
    </message>
    <message>
        <source>Barcode generator will generate the barcode labels for the values entered in the available box on this screen. A PDF file will be generated containing all the barcode labels. Please save this file for printing. Adobe PDF reader is required for this purpose. Please install PDF reader. It can take few seconds to load the file after barcode generation. You can save this file to a different location, or simply print. After printing the barcodes, you can use these for the inventory or stock items. Barcode scanner will read these barcodes  and feed directly to Point of Sale module. You can use a scissors or a cutter for cutting the sheet into individual barcode labels, which you can paste to your inventory or stock items.</source>
        <translation>سيولّد مولّد الباركود ملصقات الباركود للقيم المدخلة في الحقل المتاح على هذه الشاشة. سيتم إنشاء ملف PDF يحتوي على جميع ملصقات الباركود. يرجى حفظ هذا الملف للطباعة. يلزم قارئ Adobe PDF لهذا الغرض، يرجى تثبيت قارئ PDF. قد يستغرق تحميل الملف بضع ثوانٍ بعد توليد الباركود. يمكنك حفظ هذا الملف في موقع آخر أو طباعته مباشرة. بعد طباعة الباركودات يمكنك استخدامها لأصناف المخزون. سيقرأ قارئ الباركود هذه الرموز ويرسلها مباشرة إلى وحدة نقطة البيع. يمكنك استخدام مقص أو قاطع لتقطيع الورقة إلى ملصقات باركود منفصلة تلصقها على أصناف المخزون.</translation>
    </message>
    <message>
        <source>Barcode Label Generator</source>
        <translation>مولّد ملصقات الباركود</translation>
    </message>
    <message>
        <source>Please enter one or more code values in the box.</source>
        <translation>يرجى إدخال قيمة رمز واحدة أو أكثر في الحقل.</translation>
    </message>
    <message>
        <source>The label sheet could not be written to %1.</source>
        <translation>تعذرت كتابة ورقة الملصقات إلى %1.</translation>
    </message>
    <message>
        <source>The stock rows could not be read: %1</source>
        <translation>تعذرت قراءة صفوف المخزون: %1</translation>
    </message>
</context>
<context>
    <name>CAddNewItemsBatch</name>
    <message>
        <source>Edit Inventory</source>
        <translation>تعديل المخزون</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>تفاصيل المنتج</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>رمز المنتج</translation>
    </message>
    <message>
        <source>Enter product code here</source>
        <translation>أدخل رمز المنتج هنا</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Type Product Code here, matching product will be selected&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;اكتب رمز المنتج هنا، وسيتم اختيار المنتج المطابق&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>المنتجات</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>معدل الضريبة</translation>
    </message>
    <message>
        <source>Sub Items </source>
        <translation>الأصناف الفرعية </translation>
    </message>
    <message>
        <source>Stock Code/Barcode</source>
        <translation>رمز المخزون/الباركود</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter Barcode for this stock of items. One product can have many stocks with different barcodes or codes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;أدخل الباركود لهذا المخزون من الأصناف. يمكن أن يكون لمنتج واحد عدة مخزونات بباركودات أو رموز مختلفة&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Generate Stock Code</source>
        <translation>توليد رمز المخزون تلقائيًا</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>POS Button Setting</source>
        <translation>إعداد زر نقطة البيع</translation>
    </message>
    <message>
        <source>Show as POS button                   </source>
        <translation>عرض كزر في نقطة البيع                   </translation>
    </message>
    <message>
        <source>Stock Details</source>
        <translation>تفاصيل المخزون</translation>
    </message>
    <message>
        <source>SERVICE ITEM AND HAVE NO QUANTITY</source>
        <translation>صنف خدمة بلا كمية</translation>
    </message>
    <message>
        <source>Select or Add Stock</source>
        <translation>اختيار أو إضافة مخزون</translation>
    </message>
    <message>
        <source>Select existing stock from the drop down list, or add new</source>
        <translation>اختر مخزونًا موجودًا من القائمة المنسدلة، أو أضف جديدًا</translation>
    </message>
    <message>
        <source>Purchase Unit Cost *</source>
        <translation>تكلفة وحدة الشراء *</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>بدون ضريبة</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>مع الضريبة</translation>
    </message>
    <message>
        <source>Sale Price *</source>
        <translation>سعر البيع *</translation>
    </message>
    <message>
        <source>Discount (%)</source>
        <translation>الخصم (%)</translation>
    </message>
    <message>
        <source>Quantity *</source>
        <translation>الكمية *</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>الكمية الفرعية</translation>
    </message>
    <message>
        <source>Has Expiry Date</source>
        <translation>له تاريخ انتهاء صلاحية</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>No Expiry</source>
        <translation>بدون تاريخ انتهاء</translation>
    </message>
    <message>
        <source>Vendor*</source>
        <translation>المورد*</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>عرض المزيد من الخيارات</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>حد إعادة الطلب</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If the quantity falls below this level, a new purchase order will be generated automatically&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;إذا انخفضت الكمية عن هذا الحد، فسيتم إنشاء أمر شراء جديد تلقائيًا&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>كمية إعادة الطلب</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>رقم الدفعة</translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>أدخل إن وُجد</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>موقع التخزين</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Add New Stock</source>
        <translation>إضافة مخزون جديد</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>ابحث عن المنتج واضغط Enter</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>بدون %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>مع %1</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>معدل %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to enter new stock or update existing stocks of products.&lt;/p&gt; &lt;p&gt;Please select a product first by typing the product code, or name, or use the search function. Each product can have multiple stocks. Please select the stock from available stocks list to update, or select &lt;b&gt;&apos;Add New&apos;&lt;/b&gt; for adding new stock. Each stock must be assigned a unique code or barcode. Initially the first stock is assigned the same code as of product, but that can be changed at any time. There could be multiple stocks of one product.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;تتيح هذه النافذة إدخال مخزون جديد أو تحديث المخزونات الحالية للمنتجات.&lt;/p&gt; &lt;p&gt;يرجى اختيار منتج أولًا بكتابة رمز المنتج أو اسمه، أو باستخدام وظيفة البحث. يمكن أن يكون لكل منتج عدة مخزونات. يرجى اختيار المخزون من قائمة المخزونات المتاحة لتحديثه، أو اختيار &lt;b&gt;&apos;إضافة جديد&apos;&lt;/b&gt; لإضافة مخزون جديد. يجب تعيين رمز أو باركود فريد لكل مخزون. في البداية يُعيَّن لأول مخزون نفس رمز المنتج، ويمكن تغييره في أي وقت. قد توجد عدة مخزونات لمنتج واحد.&lt;/p&gt;&lt;p&gt;&lt;b&gt;تلميح: اختصار مفتاح Enter&lt;/b&gt; الضغط على مفتاح Enter في الحقول القابلة للتحرير يعادل الضغط على زر الإضافة أو التحديث.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update Inventory item</source>
        <translation>تحديث صنف المخزون</translation>
    </message>
    <message>
        <source>Error: System could not find product with code ( %1 )</source>
        <translation>خطأ: لم يعثر النظام على منتج بالرمز ( %1 )</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>Code %1 is invalid. Please enter valid code of 1 to 50 characters length.</source>
        <translation>الرمز %1 غير صالح. يرجى إدخال رمز صالح بطول من 1 إلى 50 حرفًا.</translation>
    </message>
    <message>
        <source>Error: Code %1 already exists for another stock. Please choose some other code.</source>
        <translation>خطأ: الرمز %1 مستخدم لمخزون آخر. يرجى اختيار رمز آخر.</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>خطأ: يرجى اختيار تاريخ انتهاء صالح.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for purchase price.</source>
        <translation>خطأ: يرجى إدخال قيمة صالحة لسعر الشراء.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>خطأ: يرجى إدخال قيمة صالحة لسعر البيع.</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for quantity.</source>
        <translation>خطأ: يرجى إدخال قيمة رقمية للكمية.</translation>
    </message>
    <message>
        <source>Error: Quantity can not be negative.</source>
        <translation>خطأ: لا يمكن أن تكون الكمية سالبة.</translation>
    </message>
    <message>
        <source>Please enter numeric value for sub items.</source>
        <translation>يرجى إدخال قيمة رقمية للأصناف الفرعية.</translation>
    </message>
    <message>
        <source>Error: Sub quantity can not be negative.</source>
        <translation>خطأ: لا يمكن أن تكون الكمية الفرعية سالبة.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>يرجى إدخال قيمة رقمية لحد إعادة الطلب.</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for reorder quantity.</source>
        <translation>خطأ: يرجى إدخال قيمة رقمية لكمية إعادة الطلب.</translation>
    </message>
    <message>
        <source>Error: Discount is invalid. Please enter numeric value 0 to 99%199</source>
        <translation>خطأ: الخصم غير صالح. يرجى إدخال قيمة رقمية من 0 إلى 99%199</translation>
    </message>
    <message>
        <source>Error: Please select vendor from existing list or add new vendor.</source>
        <translation>خطأ: يرجى اختيار مورد من القائمة الحالية أو إضافة مورد جديد.</translation>
    </message>
    <message>
        <source>Error: Please select a product first by code or name.</source>
        <translation>خطأ: يرجى اختيار منتج أولًا بالرمز أو الاسم.</translation>
    </message>
    <message>
        <source>Stock with code %1 updated successfully</source>
        <translation>تم تحديث المخزون ذي الرمز %1 بنجاح</translation>
    </message>
    <message>
        <source>Stock with code %1 added successfully</source>
        <translation>تمت إضافة المخزون ذي الرمز %1 بنجاح</translation>
    </message>
    <message>
        <source>Error occurred while adding or updating the stock</source>
        <translation>حدث خطأ أثناء إضافة المخزون أو تحديثه</translation>
    </message>
    <message>
        <source>Error: The stock of %1 changed meanwhile and is now %2. Nothing was saved; check the quantity and update again.</source>
        <translation>خطأ: تغيّر مخزون %1 في هذه الأثناء وأصبح الآن %2. لم يتم حفظ شيء؛ تحقق من الكمية وحدّث مرة أخرى.</translation>
    </message>
    <message>
        <source>Error: Stock with code %1 no longer exists. Nothing was saved.</source>
        <translation>خطأ: المخزون ذو الرمز %1 لم يعد موجودًا. لم يتم حفظ شيء.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Please enter a stock code of 1 to 50 characters, or let one be generated.</source>
        <translation>يرجى إدخال رمز مخزون من 1 إلى 50 حرفًا، أو ترك البرنامج يولّد رمزًا.</translation>
    </message>
    <message>
        <source>purchase price</source>
        <translation>سعر الشراء</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>سعر البيع</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>sub quantity</source>
        <translation>الكمية الفرعية</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>الخصم</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
</context>
<context>
    <name>CPOS</name>
    <message>
        <source>CHANGE %1</source>
        <translation>الباقي %1</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>نقطة البيع</translation>
    </message>
    <message>
        <source>Scanner Code</source>
        <translation>رمز القارئ</translation>
    </message>
    <message>
        <source>Shows whether scanned codes reach the scanner field [Ctrl+B]</source>
        <translation>يوضح ما إذا كانت الرموز الممسوحة تصل إلى حقل القارئ [Ctrl+B]</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Scanner output or type code and press Enter to load</source>
        <translation>ناتج القارئ، أو اكتب الرمز واضغط Enter للتحميل</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>المنتجات</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>Selected Product</source>
        <translation>المنتج المحدد</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>سعر البيع</translation>
    </message>
    <message>
        <source>Custom Price</source>
        <translation>سعر مخصص</translation>
    </message>
    <message>
        <source>Enter Item Code</source>
        <translation>أدخل رمز الصنف</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Enter an item code [Ctrl+I]</source>
        <translation>أدخل رمز صنف [Ctrl+I]</translation>
    </message>
    <message>
        <source>Discount %</source>
        <translation>الخصم %</translation>
    </message>
    <message>
        <source>Discount in percent of the line amount</source>
        <translation>الخصم كنسبة مئوية من مبلغ السطر</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>الخصم</translation>
    </message>
    <message>
        <source>Discount as an amount for the whole line</source>
        <translation>الخصم كمبلغ للسطر بأكمله</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>حذف الصنف</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete the selected line [Del]</source>
        <translation>حذف السطر المحدد [Del]</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>الكمية الفرعية</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>إضافة صنف</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Add the item to the sale [Ctrl+Return]</source>
        <translation>إضافة الصنف إلى البيع [Ctrl+Return]</translation>
    </message>
    <message>
        <source>TAX</source>
        <translation>الضريبة</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>مدفوع</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>المستحق</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>RN</source>
        <translation>المرجع</translation>
    </message>
    <message>
        <source>Product Buttons</source>
        <translation>أزرار المنتجات</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>عرض الكل</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Show all product buttons [Home]</source>
        <translation>عرض جميع أزرار المنتجات [Home]</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Previous page [PgDown]</source>
        <translation>الصفحة السابقة [PgDown]</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Next page [PgUp]</source>
        <translation>الصفحة التالية [PgUp]</translation>
    </message>
    <message>
        <source>Invoice Details</source>
        <translation>تفاصيل الفاتورة</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>رقم الفاتورة</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>تاريخ الإرسال</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>حالة الدفع</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>تاريخ الاستحقاق</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>الطابع الزمني</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>تحديث الطابع الزمني</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>الشحن</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>جهة الاتصال</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>الشحن عبر</translation>
    </message>
    <message>
        <source>Ship to customer address</source>
        <translation>الشحن إلى عنوان العميل</translation>
    </message>
    <message>
        <source>NO CUSTOMER SELECTED</source>
        <translation>لم يتم اختيار عميل</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>Email to Customer...</source>
        <translation>إرسال بالبريد الإلكتروني إلى العميل...</translation>
    </message>
    <message>
        <source>Invoice Search</source>
        <translation>بحث عن فاتورة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Receipt Details</source>
        <translation>تفاصيل الإيصال</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>رقم الإيصال</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>العميل</translation>
    </message>
    <message>
        <source>Search Receipt</source>
        <translation>بحث عن إيصال</translation>
    </message>
    <message>
        <source>Pending Payments</source>
        <translation>الدفعات المعلقة</translation>
    </message>
    <message>
        <source>Close the sale screen [Ctrl+X]</source>
        <translation>إغلاق شاشة البيع [Ctrl+X]</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>More options [F1]</source>
        <translation>المزيد من الخيارات [F1]</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>Start a new sale [F2]</source>
        <translation>بدء بيع جديد [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Print the receipt or invoice [F3]</source>
        <translation>طباعة الإيصال أو الفاتورة [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Receipt or invoice as PDF [F4]</source>
        <translation>الإيصال أو الفاتورة بصيغة PDF [F4]</translation>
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
        <translation>دفع المبلغ المستحق والحفظ [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>PAY DUE</source>
        <translation>دفع المستحق</translation>
    </message>
    <message>
        <source>Save the payment [F6]</source>
        <translation>حفظ الدفع [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Park the sale as a pending payment [F9]</source>
        <translation>تعليق البيع كدفعة معلقة [F9]</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>PAY LATER</source>
        <translation>الدفع لاحقًا</translation>
    </message>
    <message>
        <source>Return mode [F7]</source>
        <translation>وضع الإرجاع [F7]</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>إرجاع</translation>
    </message>
    <message>
        <source>Search stock [F8]</source>
        <translation>بحث في المخزون [F8]</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Customers [F10]</source>
        <translation>العملاء [F10]</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>CUSTOMERS</source>
        <translation>العملاء</translation>
    </message>
    <message>
        <source>Switch between receipt and invoice mode</source>
        <translation>التبديل بين وضع الإيصال ووضع الفاتورة</translation>
    </message>
    <message>
        <source>RECEIPT
MODE</source>
        <translation>وضع
الإيصال</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>فاتورة مبيعات</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>إيصال مبيعات</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>غير مدفوع</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>مدفوع جزئيًا</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>الرقم المرجعي</translation>
    </message>
    <message>
        <source>SALES TAX</source>
        <translation>ضريبة المبيعات</translation>
    </message>
    <message>
        <source>TOTAL %1</source>
        <translation>الإجمالي %1</translation>
    </message>
    <message>
        <source>PAID %1</source>
        <translation>مدفوع %1</translation>
    </message>
    <message>
        <source>DUE %1</source>
        <translation>المستحق %1</translation>
    </message>
    <message>
        <source>Discount %1</source>
        <translation>الخصم %1</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>ابحث عن المنتج واضغط Enter للاختيار</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;POS Settings&lt;/b&gt; You can launch settings dialog from More Options button, or by pressing F1. Please customize according to your use and requirements with the help of settings dialog.&lt;/p&gt;&lt;p&gt;&lt;b&gt;On-Screen Number Pad&lt;/b&gt; For touch screen terminal, we have provided a virtual on-screen number pad. You can show this virtual number pad by clicking on More button (pressing F1), then on Show on-screen number pad button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;POS Shortcut Keys&lt;/b&gt; Different keys are associated with different functions in POS. You can view all shortcut keys by clicking on &lt;b&gt;More&lt;/b&gt; button, or F1, then on &lt;b&gt;Show Shortcut Keys&lt;/b&gt; button. If you press &lt;b&gt;Ctrl+K&lt;/b&gt;, it will also open guide in PDF viewer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Quick Pay Settings: &lt;/b&gt; Please configure quick pay settings from settings dialog or Tools menu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Barcode Scanner: &lt;/b&gt;If you are using barcode scanner, please attach to your computer or device. Point of Sale screen will capture barcodes generated from the scanner. Please configure the scanner according to the instructions provided on POS settings dialog. If you are not using barcode scanner, then you can disable it from POS settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Product Selection: &lt;/b&gt;You can use product buttons with images on the screen for product selection, or type the name of product in product selection box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;إعدادات نقطة البيع&lt;/b&gt; يمكنك فتح نافذة الإعدادات من زر المزيد من الخيارات أو بالضغط على F1. يرجى التخصيص حسب استخدامك ومتطلباتك بمساعدة نافذة الإعدادات.&lt;/p&gt;&lt;p&gt;&lt;b&gt;لوحة الأرقام على الشاشة&lt;/b&gt; لأجهزة الشاشات اللمسية وفرنا لوحة أرقام افتراضية على الشاشة. يمكنك عرضها بالنقر على زر المزيد (أو الضغط على F1)، ثم على زر عرض لوحة الأرقام على الشاشة.&lt;/p&gt;&lt;p&gt;&lt;b&gt;مفاتيح اختصار نقطة البيع&lt;/b&gt; ترتبط مفاتيح مختلفة بوظائف مختلفة في نقطة البيع. يمكنك عرض جميع مفاتيح الاختصار بالنقر على زر &lt;b&gt;المزيد&lt;/b&gt; أو F1، ثم على زر &lt;b&gt;عرض مفاتيح الاختصار&lt;/b&gt;. وإذا ضغطت &lt;b&gt;Ctrl+K&lt;/b&gt; فسيُفتح الدليل أيضًا في عارض PDF.&lt;/p&gt;&lt;p&gt;&lt;b&gt;إعدادات الدفع السريع: &lt;/b&gt; يرجى ضبط إعدادات الدفع السريع من نافذة الإعدادات أو قائمة الأدوات.&lt;/p&gt;&lt;p&gt;&lt;b&gt;قارئ الباركود: &lt;/b&gt;إذا كنت تستخدم قارئ باركود فيرجى توصيله بجهازك. ستلتقط شاشة نقطة البيع الباركودات الواردة من القارئ. يرجى ضبط القارئ وفق التعليمات الموجودة في نافذة إعدادات نقطة البيع. إذا كنت لا تستخدم قارئ باركود فيمكنك تعطيله من إعدادات نقطة البيع.&lt;/p&gt;&lt;p&gt;&lt;b&gt;اختيار المنتج: &lt;/b&gt;يمكنك استخدام أزرار المنتجات المصورة على الشاشة لاختيار المنتج، أو كتابة اسم المنتج في حقل اختيار المنتج.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Page %1 of %2 </source>
        <translation>صفحة %1 من %2 </translation>
    </message>
    <message>
        <source>Category Page %1 of %2 </source>
        <translation>صفحة الفئات %1 من %2 </translation>
    </message>
    <message>
        <source>IMAGE NOT
 FOUND</source>
        <translation>الصورة غير
 موجودة</translation>
    </message>
    <message>
        <source>UNUSED</source>
        <translation>غير مستخدم</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>تخطيط الأزرار</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Product Buttons Layout and Size&lt;/b&gt;&lt;br&gt;&lt;br&gt;These buttons are fully customizable. You can hide or show this Product Buttons tab from Settings dialog under Point of Sale settings. There is also an option to change the size of buttons. You can also increase , or decrease the number of rows and columns of buttons. You can open POS settings by pressing More button or F1, then by clicking on POS settings button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;تخطيط أزرار المنتجات وحجمها&lt;/b&gt;&lt;br&gt;&lt;br&gt;هذه الأزرار قابلة للتخصيص بالكامل. يمكنك إخفاء أو إظهار علامة تبويب أزرار المنتجات من نافذة الإعدادات ضمن إعدادات نقطة البيع. يوجد أيضًا خيار لتغيير حجم الأزرار، كما يمكنك زيادة أو تقليل عدد صفوف وأعمدة الأزرار. يمكنك فتح إعدادات نقطة البيع بالضغط على زر المزيد أو F1، ثم النقر على زر إعدادات نقطة البيع.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Initializing pole display...</source>
        <translation>جارٍ تهيئة شاشة العرض للعميل...</translation>
    </message>
    <message>
        <source>Could not retrieve data from inventory</source>
        <translation>تعذر استرداد البيانات من المخزون</translation>
    </message>
    <message>
        <source>Error occurred while logging transaction. Please check sales database connection.</source>
        <translation>حدث خطأ أثناء تسجيل الحركة. يرجى التحقق من الاتصال بقاعدة بيانات المبيعات.</translation>
    </message>
    <message>
        <source>Could not update the stock of %1, so the item was not added. Please check inventory database connection.</source>
        <translation>تعذر تحديث مخزون %1، لذا لم تتم إضافة الصنف. يرجى التحقق من الاتصال بقاعدة بيانات المخزون.</translation>
    </message>
    <message>
        <source>Out of stock item sale. Please update stock.</source>
        <translation>بيع صنف نافد من المخزون. يرجى تحديث المخزون.</translation>
    </message>
    <message>
        <source>This item is out of stock</source>
        <translation>هذا الصنف نافد من المخزون</translation>
    </message>
    <message>
        <source>This item can only be sold as a whole. Sub Quantity should be 0.</source>
        <translation>لا يمكن بيع هذا الصنف إلا كاملًا. يجب أن تكون الكمية الفرعية 0.</translation>
    </message>
    <message>
        <source>Requested quantity is not available. There are %1 items, and %2 sub items in the stock.</source>
        <translation>الكمية المطلوبة غير متوفرة. يوجد في المخزون %1 صنف و%2 صنف فرعي.</translation>
    </message>
    <message>
        <source>Please enter valid value for sale price.</source>
        <translation>يرجى إدخال قيمة صالحة لسعر البيع.</translation>
    </message>
    <message>
        <source>Enter discount either in % or in %1 amount, and not both.</source>
        <translation>أدخل الخصم إما بالنسبة % أو بمبلغ %1، وليس كليهما.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric 0 to 99%199 (%) discount value.</source>
        <translation>الخصم غير صالح. يرجى إدخال قيمة خصم رقمية من 0 إلى 99%199 (%).</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter valid discount value. Example %1 2%250</source>
        <translation>الخصم غير صالح. يرجى إدخال قيمة خصم صالحة. مثال %1 2%250</translation>
    </message>
    <message>
        <source>Quantity can not be negative. Please use return mode for returned items.</source>
        <translation>لا يمكن أن تكون الكمية سالبة. يرجى استخدام وضع الإرجاع للأصناف المرتجعة.</translation>
    </message>
    <message>
        <source>Sub quantity can not be negative. Please use return mode for returned items.</source>
        <translation>لا يمكن أن تكون الكمية الفرعية سالبة. يرجى استخدام وضع الإرجاع للأصناف المرتجعة.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>الفهرس</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>سعر الوحدة</translation>
    </message>
    <message>
        <source>Sub Qty</source>
        <translation>الكمية الفرعية</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>إجمالي السطر</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>السطر %1</translation>
    </message>
    <message>
        <source>Out of Stock Item</source>
        <translation>صنف نافد من المخزون</translation>
    </message>
    <message>
        <source>This item is out of stock. Do you still want to proceed with the sale? Press Yes to proceed, and No to cancel.</source>
        <translation>هذا الصنف نافد من المخزون. هل ما زلت تريد متابعة البيع؟ اضغط نعم للمتابعة، ولا للإلغاء.</translation>
    </message>
    <message>
        <source>Invoice Mode is selected.</source>
        <translation>تم اختيار وضع الفاتورة.</translation>
    </message>
    <message>
        <source>INVOICE
MODE</source>
        <translation>وضع
الفاتورة</translation>
    </message>
    <message>
        <source>Receipt Mode is selected, and invoice mode disabled.</source>
        <translation>تم اختيار وضع الإيصال، وتعطيل وضع الفاتورة.</translation>
    </message>
    <message>
        <source>Nothing changed and already saved.</source>
        <translation>لم يتغير شيء وهو محفوظ مسبقًا.</translation>
    </message>
    <message>
        <source>There is no sale to save.</source>
        <translation>لا يوجد بيع لحفظه.</translation>
    </message>
    <message>
        <source>Error occurred. Invoice not saved.</source>
        <translation>حدث خطأ. لم يتم حفظ الفاتورة.</translation>
    </message>
    <message>
        <source>Invoice saved.</source>
        <translation>تم حفظ الفاتورة.</translation>
    </message>
    <message>
        <source>Selected customer : </source>
        <translation>العميل المحدد : </translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>اختيار العميل</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Customer Selection: &lt;/b&gt;Customer has been selected. Customer data will be printed on the large size sales invoice or receipt and stored in database.  In case of small tickets or receipts, customer name will be printed. &lt;/p&gt;&lt;p&gt;&lt;b&gt;How to deselect?&lt;/b&gt; This is a toggle button, once pressed remains in that state (selected state). Please press this button again to deselect existing customer and the button will return to it&apos;s normal state.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;اختيار العميل: &lt;/b&gt;تم اختيار العميل. ستُطبع بيانات العميل على فاتورة أو إيصال البيع كبير الحجم وتُخزن في قاعدة البيانات. في حالة التذاكر أو الإيصالات الصغيرة سيُطبع اسم العميل. &lt;/p&gt;&lt;p&gt;&lt;b&gt;كيف تلغي الاختيار؟&lt;/b&gt; هذا زر تبديل، يبقى في حالته (حالة الاختيار) بعد الضغط عليه. يرجى الضغط على هذا الزر مرة أخرى لإلغاء اختيار العميل الحالي وسيعود الزر إلى حالته العادية.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Customer deselected.</source>
        <translation>تم إلغاء اختيار العميل.</translation>
    </message>
    <message>
        <source>CUSTOMER SELECTED</source>
        <translation>تم اختيار العميل</translation>
    </message>
    <message>
        <source>Invoice timestamp updated successfully</source>
        <translation>تم تحديث الطابع الزمني للفاتورة بنجاح</translation>
    </message>
    <message>
        <source>Receipt timestamp updated successfully</source>
        <translation>تم تحديث الطابع الزمني للإيصال بنجاح</translation>
    </message>
    <message>
        <source>There is no sale whose timestamp could be updated.</source>
        <translation>لا يوجد بيع يمكن تحديث طابعه الزمني.</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>حدث خطأ. فشل تحديث الطابع الزمني</translation>
    </message>
    <message>
        <source>No row selected from the sales table.</source>
        <translation>لم يتم اختيار أي صف من جدول المبيعات.</translation>
    </message>
    <message>
        <source>When an Item is deleted which has already been sold, a reverse transaction is executed. It means stock, grand total, tax, discount are adjusted accordingly and item is added back to inventory.  Tillvane updates the inventory in real time, so all these steps are necessary. System executes all these steps automatically in the background. </source>
        <translation>عند حذف صنف تم بيعه بالفعل، تُنفَّذ حركة عكسية. أي أن المخزون والإجمالي الكلي والضريبة والخصم تُعدَّل وفقًا لذلك ويُعاد الصنف إلى المخزون. يحدّث Tillvane المخزون في الوقت الفعلي، لذا كل هذه الخطوات ضرورية. ينفّذ النظام كل هذه الخطوات تلقائيًا في الخلفية. </translation>
    </message>
    <message>
        <source>This sale is paid and saved, so its lines can not be deleted. Please use return mode for returned items.</source>
        <translation>هذا البيع مدفوع ومحفوظ، لذا لا يمكن حذف أسطره. يرجى استخدام وضع الإرجاع للأصناف المرتجعة.</translation>
    </message>
    <message>
        <source>This line is no longer stored; it was removed at another till.</source>
        <translation>لم يعد هذا السطر مخزنًا؛ فقد أُزيل من نقطة بيع أخرى.</translation>
    </message>
    <message>
        <source>No stock found with code %1, so the item was not deleted.</source>
        <translation>لم يتم العثور على مخزون بالرمز %1، لذا لم يتم حذف الصنف.</translation>
    </message>
    <message>
        <source>Error occurred while deleting item</source>
        <translation>حدث خطأ أثناء حذف الصنف</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>وضع الإرجاع</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the system is in &lt;b&gt;Items Return&lt;/b&gt; mode. On performing any sale, items will be added back to inventory and total will adjusted. Please press it again to return to &lt;b&gt;Normal Sale&lt;/b&gt; mode.&lt;/p&gt;&lt;p&gt;The item which you want to return can be selected either from product buttons with images, or by typing the name of product/item, or by entering the item/product code. Please make sure the quantity and discounts are same which were set at the time of sale. Returned item will be shown as negative transaction in the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;النظام الآن في وضع &lt;b&gt;إرجاع الأصناف&lt;/b&gt;. عند تنفيذ أي بيع ستُعاد الأصناف إلى المخزون ويُعدَّل الإجمالي. يرجى الضغط عليه مرة أخرى للعودة إلى وضع &lt;b&gt;البيع العادي&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;يمكن اختيار الصنف المراد إرجاعه من أزرار المنتجات المصورة، أو بكتابة اسم المنتج/الصنف، أو بإدخال رمز الصنف/المنتج. تأكد من أن الكمية والخصومات هي نفسها التي كانت وقت البيع. سيظهر الصنف المرتجع كحركة سالبة في النظام.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>In order for settings to take effect, POS will restart now.</source>
        <translation>لكي تسري الإعدادات، ستتم إعادة تشغيل نقطة البيع الآن.</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>دليل Tillvane السريع</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Shortcut Keys &amp; Quick Start Guide: &lt;/b&gt; Tillvane POS will now open Quick Start Guide and POS Shortcut Keys in default  PDF viewer. You can print it for your reference. There is also a quick way to open the same document by pressing &lt;b&gt;Ctrl+K&lt;/b&gt; keys combination. Pressing Ctrl and K keys on your keyboard will open the quick start guide.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;مفاتيح الاختصار &amp; دليل البدء السريع: &lt;/b&gt; سيفتح Tillvane POS الآن دليل البدء السريع ومفاتيح اختصار نقطة البيع في عارض PDF الافتراضي. يمكنك طباعته للرجوع إليه. توجد أيضًا طريقة سريعة لفتح المستند نفسه بالضغط على المجموعة &lt;b&gt;Ctrl+K&lt;/b&gt;. الضغط على مفتاحي Ctrl و K في لوحة المفاتيح يفتح دليل البدء السريع.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>الدفع</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount. Do you still want to save in this state?</source>
        <translation>المبلغ المدفوع أقل من المبلغ المستحق. هل ما زلت تريد الحفظ بهذه الحالة؟</translation>
    </message>
    <message>
        <source>Error occurred while logging payment information</source>
        <translation>حدث خطأ أثناء تسجيل معلومات الدفع</translation>
    </message>
    <message>
        <source>Added to Pending Payments</source>
        <translation>أُضيف إلى الدفعات المعلقة</translation>
    </message>
    <message>
        <source>Paid successfully and saved.</source>
        <translation>تم الدفع والحفظ بنجاح.</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>دفع</translation>
    </message>
    <message>
        <source>Pay function will replace the current value of paid amount with the due amount, and will complete and save the current sale. If you want to save  the current state with current value, press Save button instead.</source>
        <translation>ستستبدل وظيفة الدفع القيمة الحالية للمبلغ المدفوع بالمبلغ المستحق، وستُكمل البيع الحالي وتحفظه. إذا أردت حفظ الحالة الحالية بالقيمة الحالية، فاضغط زر الحفظ بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>Do you want to proceed with the Pay function? Press Yes to proceed, and No to cancel.</source>
        <translation>هل تريد متابعة وظيفة الدفع؟ اضغط نعم للمتابعة، ولا للإلغاء.</translation>
    </message>
    <message>
        <source>Close POS?</source>
        <translation>إغلاق نقطة البيع؟</translation>
    </message>
    <message>
        <source>Do you really want to close POS?</source>
        <translation>هل تريد حقًا إغلاق نقطة البيع؟</translation>
    </message>
    <message>
        <source>Error occurred while reading pending payments.</source>
        <translation>حدث خطأ أثناء قراءة الدفعات المعلقة.</translation>
    </message>
    <message>
        <source>Pending (</source>
        <translation>معلقة (</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Nothing to add to pending payment. First create a sale.</source>
        <translation>لا شيء لإضافته إلى الدفعات المعلقة. أنشئ عملية بيع أولًا.</translation>
    </message>
    <message>
        <source>No items exist in sale. Nothing to add to pending payment.</source>
        <translation>لا توجد أصناف في البيع. لا شيء لإضافته إلى الدفعات المعلقة.</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>دفعة معلقة</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Pay Later&lt;/b&gt; function adds the current sale to pending payment. It is very useful function when you want to hold the payment for one customer, but  want to process the next customer. It is also useful in restaurants and cafes where customer orders first and pays later. You can add each customer order to pending payment, and open later when the customer is ready to pay.&lt;/p&gt;</source>
        <translation>&lt;p&gt;وظيفة &lt;b&gt;الدفع لاحقًا&lt;/b&gt; تضيف البيع الحالي إلى الدفعات المعلقة. وهي مفيدة جدًا عندما تريد تعليق دفع عميل والانتقال إلى العميل التالي. وهي مفيدة أيضًا في المطاعم والمقاهي حيث يطلب العميل أولًا ويدفع لاحقًا. يمكنك إضافة طلب كل عميل إلى الدفعات المعلقة وفتحه لاحقًا عندما يكون العميل جاهزًا للدفع.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error occurred while creating pending payment.</source>
        <translation>حدث خطأ أثناء إنشاء الدفعة المعلقة.</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>مرجع الدفع</translation>
    </message>
    <message>
        <source>Payment_</source>
        <translation>دفعة_</translation>
    </message>
    <message>
        <source>This sale is no longer pending: another till has taken it.</source>
        <translation>لم يعد هذا البيع معلقًا: فقد أخذته نقطة بيع أخرى.</translation>
    </message>
    <message>
        <source>Error occurred while taking the pending payment. Please check sales database connection.</source>
        <translation>حدث خطأ أثناء أخذ الدفعة المعلقة. يرجى التحقق من الاتصال بقاعدة بيانات المبيعات.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>طباعة إلى PDF</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>يرجى تغيير إعدادات طابعة نقطة البيع من نافذة الإعدادات. يمكنك التغيير إلى طابعة مكتبية أو طابعة إيصالات. حاليًا تم ضبطها للطباعة إلى ملف PDF. تأكد من تثبيت Adobe Reader، فهو مطلوب لعرض إيصال PDF. يمكنك فتح نافذة الإعدادات بالنقر على زر المزيد أو F1 ثم على زر الإعدادات.</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>الطباعة الثانوية إلى PDF</translation>
    </message>
    <message>
        <source>Secondary printer is used for printing simultaneously to another printer. Whenever you print a receipt, depending upon the printer settings, a second print will be sent to secondary printer. This feature is useful in restaurants when you need to print simultaneously to kitchen printer. Please change Secondary POS printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>تُستخدم الطابعة الثانوية للطباعة بالتزامن على طابعة أخرى. كلما طبعت إيصالًا، وحسب إعدادات الطابعة، تُرسل نسخة ثانية إلى الطابعة الثانوية. هذه الميزة مفيدة في المطاعم عندما تحتاج إلى الطباعة بالتزامن على طابعة المطبخ. يرجى تغيير إعدادات طابعة نقطة البيع الثانوية من نافذة الإعدادات. يمكنك التغيير إلى طابعة مكتبية أو طابعة إيصالات. حاليًا تم ضبطها للطباعة إلى ملف PDF. تأكد من تثبيت Adobe Reader، فهو مطلوب لعرض إيصال PDF. يمكنك فتح نافذة الإعدادات بالنقر على زر المزيد أو F1 ثم على زر الإعدادات.</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>اتجاه الطباعة</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Receipt Settings:&lt;/b&gt; You can change the receipt settings from Settings dialog. Default settings are for 3 inch or 76.2 mm size paper. You might have to change your thermal printing settings as well. Please make sure you select document printing mode on your thermal printer, and not as page by page printing. Tillvane prints receipt as a document. Settings dialog can be opened by clicking on More button and then on Settings option. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Logo Printing on Receipt:&lt;/b&gt; You can also set whether to print logo on small receipt from the settings dialog. You can also set the size of this logo on receipt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Receipt Printing Direction:&lt;/b&gt; You can change the direction of printing from Settings dialog under Small Receipt settings from Settings dialog. You can choose &lt;b&gt;Upside Down&lt;/b&gt; or &lt;b&gt;Upside Up&lt;/b&gt;. Your selection will effect the printing via receipt printer and the way it comes out of the printer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;إعدادات الإيصال:&lt;/b&gt; يمكنك تغيير إعدادات الإيصال من نافذة الإعدادات. الإعدادات الافتراضية لورق بعرض 3 بوصات أو 76.2 mm. قد تحتاج أيضًا إلى تغيير إعدادات الطباعة الحرارية. تأكد من اختيار وضع طباعة المستند في طابعتك الحرارية وليس الطباعة صفحةً بصفحة. يطبع Tillvane الإيصال كمستند واحد. يمكن فتح نافذة الإعدادات بالنقر على زر المزيد ثم على خيار الإعدادات. &lt;/p&gt;&lt;p&gt;&lt;b&gt;طباعة الشعار على الإيصال:&lt;/b&gt; يمكنك أيضًا تحديد طباعة الشعار على الإيصال الصغير من نافذة الإعدادات، وتحديد حجم الشعار على الإيصال.&lt;/p&gt;&lt;p&gt;&lt;b&gt;اتجاه طباعة الإيصال:&lt;/b&gt; يمكنك تغيير اتجاه الطباعة من نافذة الإعدادات ضمن إعدادات الإيصال الصغير. يمكنك اختيار &lt;b&gt;مقلوب&lt;/b&gt; أو &lt;b&gt;عادي&lt;/b&gt;. يؤثر اختيارك على الطباعة عبر طابعة الإيصالات وطريقة خروج الإيصال منها.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PDF Print</source>
        <translation>طباعة PDF</translation>
    </message>
    <message>
        <source>File %1 is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>الملف %1 مفتوح بالفعل أو مقفل. يرجى إغلاق ملف PDF هذا والطباعة مرة أخرى.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Email to Customer: &lt;/b&gt; System will now generate a PDF document with unique name. It will also open default Email client on your machine  with a ready to send message and attach this PDF document with this email as well. This feature works with Microsoft Outlook and many other email clients. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Location of Generated PDFs: &lt;/b&gt; PDF documents will be generated in following directory by default.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;إرسال بالبريد الإلكتروني إلى العميل: &lt;/b&gt; سيولّد النظام الآن مستند PDF باسم فريد. وسيفتح أيضًا برنامج البريد الإلكتروني الافتراضي على جهازك برسالة جاهزة للإرسال مع إرفاق مستند PDF هذا. تعمل هذه الميزة مع Microsoft Outlook والعديد من برامج البريد الإلكتروني الأخرى. &lt;/p&gt;&lt;p&gt;&lt;b&gt;موقع ملفات PDF المولّدة: &lt;/b&gt; سيتم إنشاء مستندات PDF افتراضيًا في المجلد التالي.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No customer selected.</source>
        <translation>لم يتم اختيار عميل.</translation>
    </message>
    <message>
        <source>Please start new invoice first.</source>
        <translation>يرجى بدء فاتورة جديدة أولًا.</translation>
    </message>
    <message>
        <source>Please start new receipt first.</source>
        <translation>يرجى بدء إيصال جديد أولًا.</translation>
    </message>
    <message>
        <source>Generating PDF file...</source>
        <translation>جارٍ إنشاء ملف PDF...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>جارٍ تشغيل برنامج البريد الإلكتروني...</translation>
    </message>
    <message>
        <source>Sale %1 was not found.</source>
        <translation>لم يتم العثور على البيع %1.</translation>
    </message>
    <message>
        <source>Error occurred while reading the sale. Please check sales database connection.</source>
        <translation>حدث خطأ أثناء قراءة البيع. يرجى التحقق من الاتصال بقاعدة بيانات المبيعات.</translation>
    </message>
    <message>
        <source>This is not a valid invoice.</source>
        <translation>هذه ليست فاتورة صالحة.</translation>
    </message>
    <message>
        <source>This is not a valid receipt, but an invoice.</source>
        <translation>هذا ليس إيصالًا صالحًا، بل فاتورة.</translation>
    </message>
    <message>
        <source>Pending invoice opened</source>
        <translation>تم فتح الفاتورة المعلقة</translation>
    </message>
    <message>
        <source>Pending payment opened</source>
        <translation>تم فتح الدفعة المعلقة</translation>
    </message>
    <message>
        <source>Invoice opened</source>
        <translation>تم فتح الفاتورة</translation>
    </message>
    <message>
        <source>Sales receipt has been opened.</source>
        <translation>تم فتح إيصال البيع.</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>لم يتم العثور على منتج بالرمز %1</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>أدخل الرمز</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>رمز المنتج</translation>
    </message>
    <message>
        <source>No product selected. Please select by typing name or entering code.</source>
        <translation>لم يتم اختيار منتج. يرجى الاختيار بكتابة الاسم أو إدخال الرمز.</translation>
    </message>
    <message>
        <source>Other tills sold from the same stock at the same moment, so %1 was not added. Please enter it again.</source>
        <translation>باعت نقاط بيع أخرى من نفس المخزون في اللحظة نفسها، لذا لم تتم إضافة %1. يرجى إدخاله مرة أخرى.</translation>
    </message>
    <message>
        <source>The sale price can not be below 0.</source>
        <translation>لا يمكن أن يكون سعر البيع أقل من 0.</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and 100 %.</source>
        <translation>يجب أن يكون الخصم بين 0 و100 %.</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and the line&apos;s amount of %1 %2.</source>
        <translation>يجب أن يكون الخصم بين 0 ومبلغ السطر البالغ %1 %2.</translation>
    </message>
    <message>
        <source>RETURN MODE: items entered now are refunds. Press F7 to end it.</source>
        <translation>وضع الإرجاع: الأصناف المدخلة الآن هي مبالغ مستردة. اضغط F7 لإنهائه.</translation>
    </message>
    <message>
        <source>Return mode is off: items entered now are sold.</source>
        <translation>وضع الإرجاع متوقف: الأصناف المدخلة الآن تُباع.</translation>
    </message>
    <message>
        <source>No stock found with code %1</source>
        <translation>لم يُعثر على مخزون بالرمز %1</translation>
    </message>
    <message>
        <source>Stock code %1 is invalid.</source>
        <translation>رمز المخزون %1 غير صالح.</translation>
    </message>
    <message>
        <source>Quantity is invalid. Please enter numeric quantity value.</source>
        <translation>الكمية غير صالحة. يرجى إدخال كمية رقمية.</translation>
    </message>
    <message>
        <source>Sub items is invalid. Please enter numeric sub items value.</source>
        <translation>الوحدات الفرعية غير صالحة. يرجى إدخال عدد رقمي للوحدات الفرعية.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>صلاحية</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request Sales Management permissions.</source>
        <translation>لا يُسمح لك باستخدام هذه الوظيفة. يرجى التواصل مع مستخدم المسؤول (ADMINISTRATOR) في Tillvane وطلب صلاحيات إدارة المبيعات.</translation>
    </message>
    <message>
        <source>Nothing changed since last save.</source>
        <translation>لم يتغير شيء منذ آخر حفظ.</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount</source>
        <translation>المبلغ المدفوع أقل من المبلغ المستحق</translation>
    </message>
    <message>
        <source>A line needs a quantity: enter at least one item or sub item.</source>
        <translation>يحتاج السطر إلى كمية: أدخل عنصرًا واحدًا أو عنصرًا فرعيًا واحدًا على الأقل.</translation>
    </message>
    <message>
        <source>A line holds at most %1 units of %2.</source>
        <translation>يتسع السطر لـ %1 وحدة على الأكثر من %2.</translation>
    </message>
    <message>
        <source>Prices and line amounts must be numbers below %1.</source>
        <translation>يجب أن تكون الأسعار ومبالغ الأسطر أرقامًا أقل من %1.</translation>
    </message>
    <message>
        <source>The stored lines of this sale come to %1, not to the total that was to be saved. The stored lines are shown now: please check them and save again.</source>
        <translation>مجموع البنود المحفوظة لهذا البيع هو %1، وليس المجموع الذي كان سيُحفظ. تُعرض البنود المحفوظة الآن: يرجى مراجعتها والحفظ مرة أخرى.</translation>
    </message>
    <message>
        <source>REFUND %1</source>
        <translation>استرداد %1</translation>
    </message>
    <message>
        <source>Page %1 of %2+ </source>
        <translation>صفحة %1 من %2+ </translation>
    </message>
    <message>
        <source>Category Page %1 of %2+ </source>
        <translation>صفحة الفئات %1 من %2+ </translation>
    </message>
    <message>
        <source>%1 was not done: close the open box first.</source>
        <translation>لم يتم تنفيذ %1: أغلق النافذة المفتوحة أولاً.</translation>
    </message>
    <message>
        <source>The discount is for the next item entered; it does not change the selected line. To change that line, delete it and enter it again with the discount.</source>
        <translation>الخصم للصنف التالي الذي يتم إدخاله؛ ولا يغيّر السطر المحدد. لتغيير ذلك السطر، احذفه ثم أدخله مرة أخرى مع الخصم.</translation>
    </message>
    <message>
        <source>A line holds at most %1 sub items.</source>
        <translation>يحمل السطر %1 وحدة فرعية على الأكثر.</translation>
    </message>
    <message>
        <source>A typed price must be below %1.</source>
        <translation>يجب أن يكون السعر المكتوب أقل من %1.</translation>
    </message>
    <message>
        <source>The click was not done: close the open box first.</source>
        <translation>لم يتم تنفيذ النقرة: أغلق النافذة المفتوحة أولاً.</translation>
    </message>
    <message>
        <source>Sale %1 is paid and saved: its receipt can be printed, and the next item starts a new sale.</source>
        <translation>البيع %1 مدفوع ومحفوظ: يمكن طباعة إيصاله، والصنف التالي يبدأ بيعًا جديدًا.</translation>
    </message>
    <message>
        <source>Sale %1 is parked: the next item starts a new sale.</source>
        <translation>البيع %1 معلّق: الصنف التالي يبدأ بيعًا جديدًا.</translation>
    </message>
    <message>
        <source>Sale %1 is still parked, so nothing was done. Take it back from the pending payments to go on with it.</source>
        <translation>البيع %1 ما زال معلّقًا، لذا لم يتم فعل شيء. استرجعه من المدفوعات المعلّقة لمتابعته.</translation>
    </message>
    <message>
        <source>Ph: 1111-8888-3333</source>
        <translation>هاتف: 1111-8888-3333</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>سعر البيع</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>الخصم</translation>
    </message>
    <message>
        <source>tax rate</source>
        <translation>معدل الضريبة</translation>
    </message>
    <message>
        <source>Stock %1 can not be sold: %2 Please correct it in the inventory.</source>
        <translation>لا يمكن بيع المخزون %1: %2 يرجى تصحيحه في المخزون.</translation>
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
        <translation>مسح</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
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
        <translation>الآلة الحاسبة</translation>
    </message>
</context>
<context>
    <name>CompanyPage</name>
    <message>
        <source>Company or Business Information</source>
        <translation>معلومات الشركة أو النشاط التجاري</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>اسم الشركة</translation>
    </message>
    <message>
        <source>Company Address</source>
        <translation>عنوان الشركة</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>رقم الهاتف</translation>
    </message>
    <message>
        <source>Store Name or ID</source>
        <translation>اسم المتجر أو معرّفه</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>معرّف نقطة البيع</translation>
    </message>
    <message>
        <source>Print company information on reports and invoices</source>
        <translation>طباعة معلومات الشركة على التقارير والفواتير</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>شعار الشركة</translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation>مسار الشعار</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Logo Size</source>
        <translation>حجم الشعار</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Print company logo on reports and invoices</source>
        <translation>طباعة شعار الشركة على التقارير والفواتير</translation>
    </message>
    <message>
        <source>Shipping Details for Purchase Order</source>
        <translation>تفاصيل الشحن لأمر الشراء</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>عنوان الشحن</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>رقم الاتصال</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>اختيار صورة المنتج</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>ملفات الصور (*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>CreateSalesDatabaseDialog</name>
    <message>
        <source>Sales Database</source>
        <translation>قاعدة بيانات المبيعات</translation>
    </message>
    <message>
        <source>Sales Database Name</source>
        <translation>اسم قاعدة بيانات المبيعات</translation>
    </message>
    <message>
        <source>Receipt or Invoice Starting Serial Number</source>
        <translation>الرقم التسلسلي الأول للإيصال أو الفاتورة</translation>
    </message>
    <message>
        <source>The serial number shown on sales receipts or invoices will start from this number.</source>
        <translation>سيبدأ الرقم التسلسلي الظاهر على إيصالات أو فواتير المبيعات من هذا الرقم.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>اسم قاعدة البيانات</translation>
    </message>
    <message>
        <source>Database name is empty. Please enter name for sales database.</source>
        <translation>اسم قاعدة البيانات فارغ. يرجى إدخال اسم لقاعدة بيانات المبيعات.</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Please enter valid numeric value greater than zero for the serial number.</source>
        <translation>يرجى إدخال قيمة رقمية صالحة أكبر من صفر للرقم التسلسلي.</translation>
    </message>
    <message>
        <source>Please enter numeric value greater than zero for the serial number.</source>
        <translation>يرجى إدخال قيمة رقمية أكبر من صفر للرقم التسلسلي.</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency Symbol</source>
        <translation>رمز العملة</translation>
    </message>
    <message>
        <source>Sub Currency Digits (Digits After Decimal Mark)</source>
        <translation>خانات العملة الفرعية (الأرقام بعد الفاصلة العشرية)</translation>
    </message>
    <message>
        <source>Sub Currency Digits for Final Amounts at Point of Sale  </source>
        <translation>خانات العملة الفرعية للمبالغ النهائية في نقطة البيع  </translation>
    </message>
    <message>
        <source>Final amounts will be rounded off according to this setting at Point of Sale</source>
        <translation>سيتم تقريب المبالغ النهائية وفقًا لهذا الإعداد في نقطة البيع</translation>
    </message>
    <message>
        <source>Decimal Mark and Thousand Separator</source>
        <translation>الفاصلة العشرية وفاصل الآلاف</translation>
    </message>
    <message>
        <source>Select Language Formatting</source>
        <translation>اختيار تنسيق اللغة</translation>
    </message>
    <message>
        <source>Decimal mark and thousand separator are not same in different languages and countries. Please select the language formatting from the following list to format the currency amounts and quantities.</source>
        <translation>تختلف الفاصلة العشرية وفاصل الآلاف باختلاف اللغات والبلدان. يرجى اختيار تنسيق اللغة من القائمة التالية لتنسيق المبالغ والكميات.</translation>
    </message>
    <message>
        <source>SAMPLE AMOUNT 12345678.32 WILL BE SHOWN AS %1 </source>
        <translation>سيظهر المبلغ النموذجي 12345678.32 بالشكل %1 </translation>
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
        <translation>يجب أن تكون خانات العملة الفرعية عددًا صحيحًا يساوي 1 أو أكثر، مثل 2؛ و&quot;%1&quot; ليس كذلك.</translation>
    </message>
    <message>
        <source>Sub currency digits for final amounts must be a whole number of 0 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>يجب أن تكون خانات العملة الفرعية للمبالغ النهائية عددًا صحيحًا يساوي 0 أو أكثر، مثل 2؛ و&quot;%1&quot; ليس كذلك.</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>إعدادات العملة</translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <source>&apos;%1&apos; is not a valid database name. A database name holds 1 to 64 of the letters A to Z and a to z, the digits 0 to 9 and &apos;_&apos;.</source>
        <translation>&apos;%1&apos; ليس اسم قاعدة بيانات صالحًا. يتكون اسم قاعدة البيانات من 1 إلى 64 من الحروف A إلى Z و a إلى z والأرقام 0 إلى 9 و &apos;_&apos;.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Can not connect to &apos;%1&apos;</source>
        <translation>لا يمكن الاتصال بـ &apos;%1&apos;</translation>
    </message>
    <message>
        <source> Please make sure MySql server is running. Select a valid database for this version, or create a new.</source>
        <translation> يرجى التأكد من أن خادم MySql يعمل. اختر قاعدة بيانات صالحة لهذا الإصدار، أو أنشئ واحدة جديدة.</translation>
    </message>
    <message>
        <source>The first receipt number &apos;%1&apos; is not valid. Please enter a whole number of digits only, not above %2.</source>
        <translation>رقم الإيصال الأول &apos;%1&apos; غير صالح. يرجى إدخال عدد صحيح من الأرقام فقط، لا يتجاوز %2.</translation>
    </message>
    <message>
        <source>The database creation script could not be read.</source>
        <translation>تعذرت قراءة نص إنشاء قاعدة البيانات.</translation>
    </message>
    <message>
        <source>Sales Database Upgrade</source>
        <translation>ترقية قاعدة بيانات المبيعات</translation>
    </message>
    <message>
        <source>Active sales database has been upgraded successfully.</source>
        <translation>تمت ترقية قاعدة بيانات المبيعات النشطة بنجاح.</translation>
    </message>
    <message>
        <source>Database Upgrade</source>
        <translation>ترقية قاعدة البيانات</translation>
    </message>
    <message>
        <source>Selected inventory database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>ستتم ترقية قاعدة بيانات المخزون المحددة إلى أحدث إصدار، وقد يستغرق ذلك عدة دقائق حسب حجم قاعدة البيانات.</translation>
    </message>
    <message>
        <source>Selected sales database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>ستتم ترقية قاعدة بيانات المبيعات المحددة إلى أحدث إصدار، وقد يستغرق ذلك عدة دقائق حسب حجم قاعدة البيانات.</translation>
    </message>
    <message>
        <source>Main Database Upgrade</source>
        <translation>ترقية قاعدة البيانات الرئيسية</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. There is a new function in this version. You can set the security questions for ADMINISTRATOR user from Users dialog. This will help you to login in the case of forgotten password. Please set the security questions now.</source>
        <translation>تمت ترقية قاعدة بيانات المخزون الرئيسية بنجاح. توجد وظيفة جديدة في هذا الإصدار: يمكنك تعيين أسئلة الأمان لمستخدم ADMINISTRATOR من نافذة المستخدمين. سيساعدك ذلك على تسجيل الدخول في حال نسيان كلمة المرور. يرجى تعيين أسئلة الأمان الآن.</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. We have added payment status field in purchase order. Please review your purchase order and update payment status and paid amount fields of purchase orders. </source>
        <translation>تمت ترقية قاعدة بيانات المخزون الرئيسية بنجاح. أضفنا حقل حالة الدفع إلى أمر الشراء. يرجى مراجعة أوامر الشراء وتحديث حقلي حالة الدفع والمبلغ المدفوع فيها. </translation>
    </message>
    <message>
        <source>The passwords of these users could not be carried over: %1. They can not log in until an ADMINISTRATOR user sets a new password for each of them in the Users dialog. An ADMINISTRATOR user&apos;s password can be set at the login screen (&quot;Set Administrator Password...&quot;) by whoever types a login to the database server that may write this database.</source>
        <translation>تعذّر نقل كلمات مرور هؤلاء المستخدمين: %1. لا يمكنهم تسجيل الدخول حتى يعيّن مستخدم ADMINISTRATOR كلمة مرور جديدة لكل منهم في نافذة المستخدمين. يمكن تعيين كلمة مرور مستخدم ADMINISTRATOR من شاشة تسجيل الدخول (&quot;تعيين كلمة مرور المدير...&quot;) لمن يكتب بيانات دخول إلى خادم قواعد البيانات يُسمح لها بالكتابة في قاعدة البيانات هذه.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid database for this version. Select a valid database for this version, or create a new.</source>
        <translation>&apos;%1&apos; ليست قاعدة بيانات صالحة لهذا الإصدار. اختر قاعدة بيانات صالحة لهذا الإصدار، أو أنشئ قاعدة جديدة.</translation>
    </message>
    <message>
        <source>The database server is running, but it refused &apos;%1&apos;: %2</source>
        <translation>خادم قاعدة البيانات يعمل، لكنه رفض &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The database no longer stands at version %1: another program may have upgraded it meanwhile.</source>
        <translation>لم تعد قاعدة البيانات في الإصدار %1: ربما قام برنامج آخر بترقيتها في هذه الأثناء.</translation>
    </message>
    <message>
        <source>The categories and tax rates of the sold lines are read from the inventory database of their products.</source>
        <translation>تُقرأ الفئات ومعدلات الضريبة للأسطر المباعة من قاعدة بيانات المخزون الخاصة بمنتجاتها.</translation>
    </message>
    <message>
        <source>Choose the inventory database these sales belong to as the active one, then open this sales database again.</source>
        <translation>اختر قاعدة بيانات المخزون التي تنتمي إليها هذه المبيعات لتكون النشطة، ثم افتح قاعدة بيانات المبيعات هذه مرة أخرى.</translation>
    </message>
    <message>
        <source>No inventory database is chosen.</source>
        <translation>لم يتم اختيار أي قاعدة بيانات للمخزون.</translation>
    </message>
    <message>
        <source>The server holds no inventory database &apos;%1&apos;.</source>
        <translation>لا يحتوي الخادم على قاعدة بيانات مخزون &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The inventory database &apos;%1&apos; holds none of the products sold.</source>
        <translation>لا تحتوي قاعدة بيانات المخزون &apos;%1&apos; على أي من المنتجات المباعة.</translation>
    </message>
    <message>
        <source>Upgrading the database &apos;%1&apos;: step %2 of %3, from %4 to %5. Please wait...</source>
        <translation>جارٍ ترقية قاعدة البيانات &apos;%1&apos;: الخطوة %2 من %3، من %4 إلى %5. يرجى الانتظار...</translation>
    </message>
    <message>
        <source>The database is being upgraded.</source>
        <translation>تتم ترقية قاعدة البيانات.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; could not be upgraded: step %2 of %3, from %4 to %5, failed: %6

The database stays at version %4 and can not be used by this version of the program. Nothing of the failed step counts: it runs again from its start when the database is opened next.</source>
        <translation>تعذرت ترقية قاعدة البيانات &apos;%1&apos;: فشلت الخطوة %2 من %3، من %4 إلى %5: %6

تبقى قاعدة البيانات في الإصدار %4 ولا يمكن استخدامها بهذا الإصدار من البرنامج. لا يُحتسب أي شيء من الخطوة الفاشلة: ستُنفَّذ مجددًا من بدايتها عند فتح قاعدة البيانات في المرة القادمة.</translation>
    </message>
    <message>
        <source>A password could not be hashed.</source>
        <translation>تعذر إنشاء تجزئة (hash) لكلمة المرور.</translation>
    </message>
    <message>
        <source>Sales stored without a time: %1. They now carry the time %2, outside every period the reports ask for, as they were before.</source>
        <translation>مبيعات مخزنة بدون وقت: %1. أصبحت تحمل الآن الوقت %2، خارج كل فترة تطلبها التقارير، كما كانت من قبل.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 و%2 أخرى</translation>
    </message>
    <message>
        <source>Users whose role this version did not know: %1. Each such role is kept under its own name and may use no module: its users can log in but use nothing until an ADMINISTRATOR user gives the role its modules in Manage Roles. The roles and their users: %2.</source>
        <translation>مستخدمون لم يعرف هذا الإصدار دورهم: %1. يُحتفظ بكل دور من هذه الأدوار باسمه ولا يمكنه استخدام أي وحدة: يمكن لمستخدميه تسجيل الدخول لكن لا يمكنهم استخدام شيء حتى يمنح مستخدم ADMINISTRATOR الدور وحداته في إدارة الأدوار. الأدوار ومستخدموها: %2.</translation>
    </message>
    <message>
        <source>Purchase orders whose status this version did not know: %1. They are drafts now, which change no stock: please review them and set their status. The orders and their old statuses: %2.</source>
        <translation>أوامر شراء لم يعرف هذا الإصدار حالتها: %1. أصبحت الآن مسودات لا تغيّر أي مخزون: يرجى مراجعتها وتعيين حالتها. الأوامر وحالاتها القديمة: %2.</translation>
    </message>
</context>
<context>
    <name>EditorSupport</name>
    <message>
        <source>No price without tax gives %1 with tax at %2 %: %3 will be charged.</source>
        <translation>لا يوجد سعر بدون ضريبة يعطي %1 مع ضريبة بنسبة %2 %: سيتم تحصيل %3.</translation>
    </message>
</context>
<context>
    <name>EmailDraft</name>
    <message>
        <source>No e-mail was prepared: the address or the subject holds a line break. Please correct the e-mail address.</source>
        <translation>لم تُجهَّز أي رسالة: العنوان أو الموضوع يحتوي على فاصل أسطر. يرجى تصحيح عنوان البريد الإلكتروني.</translation>
    </message>
    <message>
        <source>No mail program opened the e-mail. Its draft, with the PDF attached, was written to %1: open it with your mail program.</source>
        <translation>لم يفتح أي برنامج بريد الرسالة. كُتبت مسودتها، مع ملف PDF المرفق، في %1: افتحها ببرنامج البريد لديك.</translation>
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
        <translation>لا تعرض هذه الرسالة مرة أخرى      </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>ExpenseManagement</name>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>إدارة المصروفات</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>إضافة جديد...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>تعديل...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>إخفاء أو إظهار البحث</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Expense Date   </source>
        <translation>تاريخ المصروف   </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>عرض الكل</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>المصروفات</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>تفعيل فرز جدول البيانات</translation>
    </message>
    <message>
        <source>Dated</source>
        <translation>بتاريخ</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>حذف المصروف</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected expense(s)?</source>
        <translation>هل تريد حقًا حذف %1 من المصروفات المحددة؟</translation>
    </message>
    <message>
        <source>%1 of %2 selected expense(s) could not be deleted.</source>
        <translation>تعذر حذف %1 من %2 من المصروفات المحددة.</translation>
    </message>
    <message>
        <source>EXPENSES REPORT</source>
        <translation>تقرير المصروفات</translation>
    </message>
</context>
<context>
    <name>ExpenseStore</name>
    <message>
        <source>An expense can not be negative: enter the amount spent, 0 or more.</source>
        <translation>لا يمكن أن يكون المصروف سالبًا: أدخل المبلغ المنفق، 0 أو أكثر.</translation>
    </message>
    <message>
        <source>An expense must be below %1.</source>
        <translation>يجب أن يكون المصروف أقل من %1.</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Regional Settings</source>
        <translation>الإعدادات الإقليمية</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>تنسيق التاريخ</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>تنسيق الوقت</translation>
    </message>
    <message>
        <source>User Interface Language</source>
        <translation>لغة واجهة المستخدم</translation>
    </message>
    <message>
        <source>Data Delimiter for Import and Export</source>
        <translation>فاصل البيانات للاستيراد والتصدير</translation>
    </message>
    <message>
        <source>CSV File Data Delimiter</source>
        <translation>فاصل بيانات ملف CSV</translation>
    </message>
    <message>
        <source>Scaling (Size of text and other user interface items)</source>
        <translation>التحجيم (حجم النص وعناصر الواجهة الأخرى)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Display Theme</source>
        <translation>سمة العرض</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>السمة الداكنة</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>السمة الفاتحة</translation>
    </message>
    <message>
        <source>No Theme</source>
        <translation>بدون سمة</translation>
    </message>
    <message>
        <source>Sub Items Mode</source>
        <translation>وضع الأصناف الفرعية</translation>
    </message>
    <message>
        <source>Enable this option if you want to sell and manage sub quantities. This mode is useful if you want to sell in denominations. For example 500g out of pack of 1000g, or one bottle out of a pack of six bottles.</source>
        <translation>فعّل هذا الخيار إذا أردت بيع الكميات الفرعية وإدارتها. هذا الوضع مفيد إذا أردت البيع بأجزاء. مثلًا 500g من عبوة 1000g، أو زجاجة واحدة من عبوة ست زجاجات.</translation>
    </message>
    <message>
        <source>Enable Sub Items Mode     </source>
        <translation>تفعيل وضع الأصناف الفرعية     </translation>
    </message>
    <message>
        <source> What is this? </source>
        <translation> ما هذا؟ </translation>
    </message>
    <message>
        <source>Auto Complete Search</source>
        <translation>إكمال البحث تلقائيًا</translation>
    </message>
    <message>
        <source>Matches start with the search term</source>
        <translation>النتائج تبدأ بعبارة البحث</translation>
    </message>
    <message>
        <source>Matches contain the search term</source>
        <translation>النتائج تحتوي على عبارة البحث</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>فاصلة</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>فاصلة منقوطة</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 ساعة</translation>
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
        <translation>تغيير اللغة</translation>
    </message>
    <message>
        <source>Language setting has been changed.  In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>تم تغيير إعداد اللغة. لكي تسري التغييرات، ستتم إعادة تشغيل Tillvane الآن. اضغط نعم لإعادة التشغيل تلقائيًا، أو لا لإعادة التشغيل يدويًا لاحقًا.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>التحجيم</translation>
    </message>
    <message>
        <source>Scaling mode has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>تم تغيير وضع التحجيم. لكي تسري التغييرات، ستتم إعادة تشغيل Tillvane الآن. اضغط نعم لإعادة التشغيل تلقائيًا، أو لا لإعادة التشغيل يدويًا لاحقًا.</translation>
    </message>
    <message>
        <source>Scaling factor has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>تم تغيير معامل التحجيم. لكي تسري التغييرات، ستتم إعادة تشغيل Tillvane الآن. اضغط نعم لإعادة التشغيل تلقائيًا، أو لا لإعادة التشغيل يدويًا لاحقًا.</translation>
    </message>
    <message>
        <source>Sub Items Help</source>
        <translation>مساعدة الأصناف الفرعية</translation>
    </message>
    <message>
        <source>&lt;p&gt;This mode is useful when you need to have fine control over the product quantities being sold. Enable this mode if you want to sell sub quantities.&lt;/p&gt; &lt;p&gt;For example, if you are adding pack of 12 bottles of coke as a product, and want to sell both individual bottles and pack of 12 bottles. If this mode is  enabled, the price for one bottle will be calculated automatically, and system will allow you to enter amount of bottles as sub quantity. &lt;/p&gt; &lt;p&gt;Another example would be selling items which require price calculation from weight. For example you can add the  price of 1Kg of sugar in the system. If this mode is enabled then price of sugar in grams will be calculated  automatically by the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;هذا الوضع مفيد عندما تحتاج إلى تحكم دقيق في كميات المنتجات المباعة. فعّل هذا الوضع إذا أردت بيع كميات فرعية.&lt;/p&gt; &lt;p&gt;مثلًا، إذا أضفت عبوة من 12 زجاجة كولا كمنتج، وتريد بيع الزجاجات منفردة والعبوة كاملة. عند تفعيل هذا الوضع سيُحسب سعر الزجاجة الواحدة تلقائيًا، وسيسمح لك النظام بإدخال عدد الزجاجات ككمية فرعية. &lt;/p&gt; &lt;p&gt;ومثال آخر هو بيع أصناف يُحسب سعرها من الوزن. مثلًا يمكنك إضافة سعر 1Kg من السكر في النظام. عند تفعيل هذا الوضع سيحسب النظام سعر السكر بالغرام تلقائيًا.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Overview</source>
        <translation>نظرة عامة</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current User&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;المستخدم الحالي&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Company Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;اسم الشركة&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Store ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;معرّف المتجر&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Currency Symbol&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;رمز العملة&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Sales Tax Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;اسم ضريبة المبيعات&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Terminal ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;معرّف نقطة البيع&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inventory Overview</source>
        <translation>نظرة عامة على المخزون</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Vendors&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;إجمالي الموردين&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Products&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;إجمالي المنتجات&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Inventory Items&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;إجمالي أصناف المخزون&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Purchased Inventory Value&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;قيمة المخزون المشترى&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Customers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;إجمالي العملاء&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Purchase Orders&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;إجمالي أوامر الشراء&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sales Overview</source>
        <translation>نظرة عامة على المبيعات</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current Day Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;مبيعات اليوم&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Yesterday Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;مبيعات الأمس&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Last 7 Days Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;مبيعات آخر 7 أيام&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>وصول سريع</translation>
    </message>
    <message>
        <source>Add Products</source>
        <translation>إضافة منتجات</translation>
    </message>
    <message>
        <source>Add Inventory</source>
        <translation>إضافة مخزون</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>نسخ احتياطي</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>قواعد البيانات</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>المستخدمون</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>الموردون</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>العملاء</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>NOT SET</source>
        <translation>غير معيّن</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>غير متوفر</translation>
    </message>
    <message>
        <source>Module Permission</source>
        <translation>صلاحية الوحدة</translation>
    </message>
    <message>
        <source>You are not allowed to access system reports. Please contact ADMINISTRATOR user of Tillvane and request reports management permissions.</source>
        <translation>لا يُسمح لك بالوصول إلى تقارير النظام. يرجى التواصل مع مستخدم المسؤول (ADMINISTRATOR) في Tillvane وطلب صلاحيات إدارة التقارير.</translation>
    </message>
</context>
<context>
    <name>InventoryExportOptions</name>
    <message>
        <source>Inventory Export Options</source>
        <translation>خيارات تصدير المخزون</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without tax</source>
        <translation>يرجى تحديد ما إذا كنت تريد تصدير أسعار الشراء والبيع مع الضريبة أو بدونها</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>سعر الشراء</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>مع الضريبة</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>بدون ضريبة</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>سعر البيع</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without %1</source>
        <translation>يرجى تحديد ما إذا كنت تريد تصدير أسعار الشراء والبيع مع %1 أو بدونها</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>مع %1</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>بدون %1</translation>
    </message>
</context>
<context>
    <name>InventoryImporter</name>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>PRODUCTS, INVENTORY OR STOCK IMPORT AND UPDATE</source>
        <translation>استيراد وتحديث المنتجات والمخزون</translation>
    </message>
    <message>
        <source>STEP 1                  </source>
        <translation>الخطوة 1                  </translation>
    </message>
    <message>
        <source>Generate CSV (Comma Separated) template, or sample file by clicking on following buttons.</source>
        <translation>أنشئ قالب CSV (مفصول بفواصل) أو ملفًا نموذجيًا بالنقر على الأزرار التالية.</translation>
    </message>
    <message>
        <source>Generate Sample Import CSV File</source>
        <translation>توليد ملف CSV نموذجي للاستيراد</translation>
    </message>
    <message>
        <source>Generate Import/Update Template</source>
        <translation>توليد قالب الاستيراد/التحديث</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>الخطوة 2</translation>
    </message>
    <message>
        <source>Open the generated file template from STEP 1 in Excel, or some other program of your choice. Fill in the information, and save it as CSV file (plain text file without any formatting). You should be able to open this file in notepad or some other text editor as well. Please note that only two columns are required - category and product name. Please complete other information according to your requirements. If the products and stocks already exists with the product code and stock code provided, these will be updated. Otherwise new products and stocks will be added.</source>
        <translation>افتح قالب الملف المولّد في الخطوة 1 في Excel أو أي برنامج آخر تختاره. املأ المعلومات واحفظه كملف CSV (ملف نصي عادي دون أي تنسيق). يجب أن تتمكن أيضًا من فتح هذا الملف في المفكرة أو أي محرر نصوص آخر. لاحظ أن عمودين فقط مطلوبان: الفئة واسم المنتج. يرجى إكمال المعلومات الأخرى حسب متطلباتك. إذا كانت المنتجات والمخزونات موجودة مسبقًا برمز المنتج ورمز المخزون المقدمين فسيتم تحديثها، وإلا ستُضاف منتجات ومخزونات جديدة.</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>الخطوة 3</translation>
    </message>
    <message>
        <source>Open the saved file in STEP 2 by clicking on import button. All the data will added or updated</source>
        <translation>افتح الملف المحفوظ في الخطوة 2 بالنقر على زر الاستيراد. ستتم إضافة جميع البيانات أو تحديثها</translation>
    </message>
    <message>
        <source>Import CSV File</source>
        <translation>استيراد ملف CSV</translation>
    </message>
    <message>
        <source>Open CSV Delimiter Settings</source>
        <translation>فتح إعدادات فاصل CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Import File Format</source>
        <translation>تنسيق ملف الاستيراد</translation>
    </message>
    <message>
        <source>&lt;p&gt;This utility is for importing existing data in spread sheet in the &lt;b&gt;CSV&lt;/b&gt; format, and updating products and inventory data.&lt;/p&gt;&lt;p&gt;Please enter the data in file according to your requirements and whatever is available. Only two fields are required, &lt;b&gt;category&lt;/b&gt; and &lt;b&gt;product name&lt;/b&gt;. If no product code is provided, a new product code will be assigned to product automatically, same is the case for stock code. If no stock code is provided a new code will be generated and assigned to stock. If the code is provided (both for product and stock), and the code already exists in the system, system will update the existing product and stock data.&lt;/p&gt;&lt;p&gt;For the sales and purchase prices two columns are provided. One column is for &lt;b&gt;including %1&lt;/b&gt; prices and the other &lt;b&gt;with %1&lt;/b&gt; prices. You do not need to fill both columns. Fill the column with prices either with %1 or without %1, whichever is available and suits your requirements and leave the other column empty.&lt;/p&gt;&lt;p&gt;For &lt;b&gt;service item&lt;/b&gt; column, enter y, or n and same is the case for &lt;b&gt;print unit name&lt;/b&gt; column if you want to print the unit name of the product on receipts.&lt;/p&gt;&lt;p&gt;System will fill other information with the default values. You can also generate a sample CSV file with some data and experiment with the import utility.&lt;/p&gt;</source>
        <translation>&lt;p&gt;هذه الأداة لاستيراد البيانات الموجودة في جدول بيانات بصيغة &lt;b&gt;CSV&lt;/b&gt;، وتحديث بيانات المنتجات والمخزون.&lt;/p&gt;&lt;p&gt;يرجى إدخال البيانات في الملف حسب متطلباتك وما هو متوفر. حقلان فقط مطلوبان: &lt;b&gt;الفئة&lt;/b&gt; و&lt;b&gt;اسم المنتج&lt;/b&gt;. إذا لم يُقدَّم رمز المنتج فسيُعيَّن رمز منتج جديد تلقائيًا، والأمر نفسه لرمز المخزون. إذا لم يُقدَّم رمز المخزون فسيُولَّد رمز جديد ويُعيَّن للمخزون. إذا قُدِّم الرمز (للمنتج والمخزون) وكان موجودًا في النظام، فسيحدّث النظام بيانات المنتج والمخزون الحالية.&lt;/p&gt;&lt;p&gt;لأسعار البيع والشراء يوجد عمودان: عمود للأسعار &lt;b&gt;شاملة %1&lt;/b&gt; والآخر للأسعار &lt;b&gt;مع %1&lt;/b&gt;. لا حاجة لتعبئة العمودين. املأ العمود بالأسعار مع %1 أو بدون %1، أيهما متوفر ويناسب متطلباتك، واترك العمود الآخر فارغًا.&lt;/p&gt;&lt;p&gt;في عمود &lt;b&gt;صنف خدمة&lt;/b&gt; أدخل y أو n، والأمر نفسه لعمود &lt;b&gt;طباعة اسم الوحدة&lt;/b&gt; إذا أردت طباعة اسم وحدة المنتج على الإيصالات.&lt;/p&gt;&lt;p&gt;سيملأ النظام المعلومات الأخرى بالقيم الافتراضية. يمكنك أيضًا توليد ملف CSV نموذجي ببعض البيانات وتجربة أداة الاستيراد.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Import Inventory</source>
        <translation>استيراد المخزون</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>ملفات البيانات (*.txt *.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>تعذر فتح الملف %1: %2</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>بدأت عملية الاستيراد. يرجى الانتظار...   </translation>
    </message>
    <message>
        <source>&lt;p&gt;A barcode scanner at the till reads the &lt;b&gt;stock code&lt;/b&gt;: put the barcode printed on the goods (their EAN or UPC) in the &lt;b&gt;stock code&lt;/b&gt; column. A product code scanned at the till finds no item.&lt;/p&gt;</source>
        <translation>&lt;p&gt;يقرأ ماسح الباركود عند نقطة البيع &lt;b&gt;رمز المخزون&lt;/b&gt;: ضع الباركود المطبوع على البضاعة (رمز EAN أو UPC) في عمود &lt;b&gt;رمز المخزون&lt;/b&gt;. رمز المنتج الممسوح عند نقطة البيع لا يجد أي صنف.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numbers are written as the export writes them: with &lt;b&gt;%1&lt;/b&gt; as the decimal mark and no thousands marks, for example &lt;b&gt;%2&lt;/b&gt;. A line with a number in any other form is refused and listed in the log. A value that holds the delimiter, a quote or a line break is put between double quotes, a quote inside it doubled.&lt;/p&gt;</source>
        <translation>&lt;p&gt;تُكتب الأرقام كما يكتبها التصدير: بـ &lt;b&gt;%1&lt;/b&gt; فاصلةً عشرية ومن دون فواصل للآلاف، مثلًا &lt;b&gt;%2&lt;/b&gt;. يُرفض السطر الذي يحتوي رقمًا بأي شكل آخر ويُدرج في السجل. القيمة التي تحتوي على الفاصل أو علامة اقتباس أو فاصل أسطر توضع بين علامتي اقتباس مزدوجتين، وتُضاعف علامة الاقتباس الموجودة داخلها.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;CSV file stands for &lt;b&gt;comma separate values&lt;/b&gt;, and normally comma(,) acts as data delimiter. In Tillvane you can choose comma(,) or semicolon (;) or (Tab) character as  data delimiters. This can be changed from Settings dialog under general settings. &lt;/p&gt; &lt;p&gt;According to your current settings your delimiter is set to &lt;b&gt;%1&lt;/b&gt; . This means your import file should have values separated by &lt;b&gt;%2&lt;/b&gt; delimiter.&lt;/p&gt; &lt;p&gt;Number of columns in the CSV file depend on whether you have selected &lt;b&gt;Sub Items Mode&lt;/b&gt; under general settings page of Settings dialog. According to your current selection, there  should be &lt;b&gt;%3&lt;/b&gt; columns in the CSV file; a file of %4 columns, written by a till with the other setting, is read too. Please make sure your import file conforms to these rules, otherwise the lines that do not are refused and listed in the log. &lt;/p&gt;</source>
        <translation>&lt;p&gt;ملف CSV يعني &lt;b&gt;قيم مفصولة بفواصل&lt;/b&gt;، وعادةً تعمل الفاصلة (,) كفاصل للبيانات. في Tillvane يمكنك اختيار الفاصلة (,) أو الفاصلة المنقوطة (;) أو حرف (Tab) كفاصل للبيانات. يمكن تغيير ذلك من نافذة الإعدادات ضمن الإعدادات العامة. &lt;/p&gt; &lt;p&gt;وفقًا لإعداداتك الحالية، الفاصل المعيّن هو &lt;b&gt;%1&lt;/b&gt; . أي يجب أن تكون القيم في ملف الاستيراد مفصولة بالفاصل &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt; &lt;p&gt;يعتمد عدد الأعمدة في ملف CSV على ما إذا كنت قد اخترت &lt;b&gt;وضع الأصناف الفرعية&lt;/b&gt; في صفحة الإعدادات العامة في نافذة الإعدادات. وفقًا لاختيارك الحالي، يجب أن يحتوي ملف CSV على &lt;b&gt;%3&lt;/b&gt; عمودًا؛ ويُقرأ أيضًا ملف من %4 عمودًا كتبته نقطة بيع بالإعداد الآخر. يرجى التأكد من مطابقة ملف الاستيراد لهذه القواعد، وإلا تُرفض الأسطر غير المطابقة وتُدرج في السجل. &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>InventoryManagement</name>
    <message>
        <source>Manage Inventory</source>
        <translation>إدارة المخزون</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>إدارة المخزون</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>إخفاء أو إظهار البحث</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>اسم المنتج</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>رمز المخزون</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>رمز المنتج</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>المورد</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>رقم الدفعة</translation>
    </message>
    <message>
        <source>Expiry Date    </source>
        <translation>تاريخ الانتهاء    </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>عرض الكل</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>المخزون</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>تفعيل فرز جدول البيانات</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>عرض الصورة</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>إضافة جديد...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>تعديل...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Move...</source>
        <translation>نقل...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>  Generate Barcodes  </source>
        <translation>  توليد الباركودات  </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>الانتهاء</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>موقع التخزين</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>الكمية الفرعية</translation>
    </message>
    <message>
        <source>Purchase Unit Cost</source>
        <translation>تكلفة وحدة الشراء</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>سعر البيع بدون %1</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>سعر البيع</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>الخصم</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>حد إعادة الطلب</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>كمية إعادة الطلب</translation>
    </message>
    <message>
        <source>SELECT ANY ROW AND DOUBLE CLICK OR PRESS SELECT BUTTON.</source>
        <translation>اختر أي صف وانقر نقرًا مزدوجًا أو اضغط زر الاختيار.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>تعديل الصنف</translation>
    </message>
    <message>
        <source>No item selected. Please select from the above table</source>
        <translation>لم يتم اختيار أي صنف. يرجى الاختيار من الجدول أعلاه</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>حذف الصنف</translation>
    </message>
    <message>
        <source>Delete Inventory Item</source>
        <translation>حذف صنف المخزون</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected stock item(s)?</source>
        <translation>هل تريد حقًا حذف %1 من أصناف المخزون المحددة؟</translation>
    </message>
    <message>
        <source>%1 of the selected stock item(s) could not be deleted.</source>
        <translation>تعذر حذف %1 من أصناف المخزون المحددة.</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>إخفاء أو إظهار الأعمدة</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;إخفاء أو إظهار الأعمدة&lt;/b&gt; إذا نقرت بزر الماوس الأيمن في أي مكان من منطقة الجدول فستظهر قائمة سياق. باستخدام هذه القائمة يمكنك بسهولة إخفاء الأعمدة أو إظهارها لرؤية أفضل&lt;/p&gt;</translation>
    </message>
    <message>
        <source>INVENTORY REPORT</source>
        <translation>تقرير المخزون</translation>
    </message>
    <message>
        <source>SEARCH STOCK</source>
        <translation>بحث في المخزون</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>يجب أن تكون %1 عددًا صحيحًا من %2 إلى %3.</translation>
    </message>
    <message>
        <source>%1 must be a whole number of %2 or more.</source>
        <translation>يجب أن تكون %1 عددًا صحيحًا لا يقل عن %2.</translation>
    </message>
    <message>
        <source>The labels do not fit across the page: %1 columns of %2 pixels need %3 pixels, the page is %4 pixels wide.</source>
        <translation>الملصقات لا تتسع عرضيًا في الصفحة: %1 أعمدة بعرض %2 بكسل تحتاج %3 بكسل، وعرض الصفحة %4 بكسل.</translation>
    </message>
    <message>
        <source>The labels do not fit down the page: %1 rows of %2 pixels need %3 pixels, the page is %4 pixels high.</source>
        <translation>الملصقات لا تتسع طوليًا في الصفحة: %1 صفوف بارتفاع %2 بكسل تحتاج %3 بكسل، وارتفاع الصفحة %4 بكسل.</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>عرض الباركود</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>ارتفاع الباركود</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>تباعد الباركود</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>الكمية لكل رمز</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>الصفوف في الصفحة</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>الأعمدة في الصفحة</translation>
    </message>
    <message>
        <source>%1 codes of %2 labels each make %3 labels; at most %4 can be printed at once.</source>
        <translation>%1 رمزًا بواقع %2 ملصقًا لكل منها تعطي %3 ملصقًا؛ يمكن طباعة %4 كحد أقصى دفعة واحدة.</translation>
    </message>
    <message>
        <source>Barcode Height must be more than %1 to leave room for the symbol under the name and price lines.</source>
        <translation>يجب أن يكون ارتفاع الباركود أكبر من %1 لترك مساحة للرمز تحت سطري الاسم والسعر.</translation>
    </message>
</context>
<context>
    <name>ListScreen</name>
    <message>
        <source>Hide and Show Columns...</source>
        <translation>إخفاء وإظهار الأعمدة...</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>يرجى تحديد جميع أسماء الأعمدة التي تريد عرضها</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>إخفاء/إظهار الأعمدة</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>عرض الصورة</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>MySQL Server</source>
        <translation>خادم MySQL</translation>
    </message>
    <message>
        <source>Connection Settings...</source>
        <translation>إعدادات الاتصال...</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>أدخل اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Forgot Password?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;نسيت كلمة المرور؟&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Change Main Inventory Database...</source>
        <translation>تغيير قاعدة بيانات المخزون الرئيسية...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>مساعدة...</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the main inventory database which is currently active by pressing the button on left. Inventory database is the main database against which your login credentials will be verified. On pressing the button on left, another dialog will be displayed. You will be able to select other existing Tillvane inventory database located on your database server on your local PC, other PC on network, or even in the cloud..&lt;/p&gt;</source>
        <translation>&lt;p&gt;يمكنك تغيير قاعدة بيانات المخزون الرئيسية النشطة حاليًا بالضغط على الزر الموجود على اليسار. قاعدة بيانات المخزون هي القاعدة الرئيسية التي يتم التحقق من بيانات تسجيل دخولك مقابلها. عند الضغط على الزر الموجود على اليسار ستظهر نافذة أخرى، يمكنك فيها اختيار قاعدة بيانات مخزون Tillvane أخرى موجودة على خادم قاعدة البيانات في جهازك المحلي، أو على جهاز آخر في الشبكة، أو حتى في السحابة.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password Recovery</source>
        <translation>استعادة كلمة المرور</translation>
    </message>
    <message>
        <source>Enter your username</source>
        <translation>أدخل اسم المستخدم الخاص بك</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>This user does not exist in the system.</source>
        <translation>هذا المستخدم غير موجود في النظام.</translation>
    </message>
    <message>
        <source>Please contact ADMINISTRATOR user of Tillvane for resetting your password. Only ADMINISTRATOR user has privileges to change or reset user&apos;s password.</source>
        <translation>يرجى التواصل مع مستخدم ADMINISTRATOR في Tillvane لإعادة تعيين كلمة المرور. مستخدم ADMINISTRATOR وحده لديه صلاحية تغيير كلمة مرور المستخدم أو إعادة تعيينها.</translation>
    </message>
    <message>
        <source>You will asked to answer the security questions which you set at the time of user creation. On successful verification, you will be logged into the system.</source>
        <translation>سيُطلب منك الإجابة على أسئلة الأمان التي عيّنتها عند إنشاء المستخدم. عند نجاح التحقق سيتم تسجيل دخولك إلى النظام.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>تحقق</translation>
    </message>
    <message>
        <source>Please enter valid User Name or Password</source>
        <translation>يرجى إدخال اسم مستخدم أو كلمة مرور صالحة</translation>
    </message>
    <message>
        <source>Login failed. Please try again</source>
        <translation>فشل تسجيل الدخول. يرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>The users can not be read from the inventory database. Please check the database server</source>
        <translation>تعذّرت قراءة المستخدمين من قاعدة بيانات المخزون. يرجى التحقق من خادم قاعدة البيانات</translation>
    </message>
    <message>
        <source>Set Administrator Password...</source>
        <translation>تعيين كلمة مرور المدير...</translation>
    </message>
    <message>
        <source>Set Administrator Password</source>
        <translation>تعيين كلمة مرور المدير</translation>
    </message>
    <message>
        <source>The ADMINISTRATOR user&apos;s login name, and the new password twice.</source>
        <translation>اسم دخول مستخدم ADMINISTRATOR، وكلمة المرور الجديدة مرتين.</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>اسم الدخول</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>تكرار كلمة المرور</translation>
    </message>
    <message>
        <source>Setting an ADMINISTRATOR user&apos;s password needs a login to the database server that may write the inventory database.</source>
        <translation>يتطلب تعيين كلمة مرور مستخدم ADMINISTRATOR بيانات دخول إلى خادم قواعد البيانات يُسمح لها بالكتابة في قاعدة بيانات المخزون.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>لم يتم تقديم بيانات. يرجى إدخال بيانات صالحة.</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>كلمة المرور لا تطابق &apos;تكرار كلمة المرور&apos;. يرجى التحقق من القيمة.</translation>
    </message>
    <message>
        <source>The new password is set. Please log in with it.</source>
        <translation>تم تعيين كلمة المرور الجديدة. يرجى تسجيل الدخول بها.</translation>
    </message>
    <message>
        <source>The inventory database has no ADMINISTRATOR user of this login name. Nothing was changed.</source>
        <translation>لا يوجد في قاعدة بيانات المخزون مستخدم ADMINISTRATOR بهذا الاسم. لم يتغير شيء.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database. Nothing was changed.</source>
        <translation>بيانات الدخول هذه إلى خادم قواعد البيانات لا يُسمح لها بالكتابة في قاعدة بيانات المخزون. لم يتغير شيء.</translation>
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
        <translation>المستخدم(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Products</source>
        <translation>المنتجات(&amp;P)</translation>
    </message>
    <message>
        <source>P&amp;urchase</source>
        <translation>المشتريات(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Sales</source>
        <translation>المبيعات(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>المخزون(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Expenses</source>
        <translation>المصروفات(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>التقارير(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>الأدوات(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>عرض(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعدة(&amp;H)</translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>شريط الأدوات الرئيسي</translation>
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
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>المخزون</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>المنتجات</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>المشتريات</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>المصروفات</translation>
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
        <translation>لوحة التنقل</translation>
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
        <translation>نقطة البيع</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>إدارة المنتجات</translation>
    </message>
    <message>
        <source>Inventory Management</source>
        <translation>إدارة المخزون</translation>
    </message>
    <message>
        <source>Purchase Management</source>
        <translation>إدارة المشتريات</translation>
    </message>
    <message>
        <source>Sales Management</source>
        <translation>إدارة المبيعات</translation>
    </message>
    <message>
        <source>Expense Management</source>
        <translation>إدارة المصروفات</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>التقارير</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : OFF</source>
        <translation>قاعدة بيانات المخزون

الحالة : متوقفة</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : OFF</source>
        <translation>قاعدة بيانات المبيعات

الحالة : متوقفة</translation>
    </message>
    <message>
        <source>&amp;Login...</source>
        <translation>تسجيل الدخول(&amp;L)...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>L&amp;ogout</source>
        <translation>تسجيل الخروج(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>الرئيسية(&amp;H)</translation>
    </message>
    <message>
        <source>Manage &amp;Users...</source>
        <translation>إدارة المستخدمين(&amp;U)...</translation>
    </message>
    <message>
        <source>Manage &amp;Roles...</source>
        <translation>إدارة الأدوار(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Launch POS...</source>
        <translation>تشغيل نقطة البيع(&amp;L)...</translation>
    </message>
    <message>
        <source>Launch POS</source>
        <translation>تشغيل نقطة البيع</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Manage Products</source>
        <translation>إدارة المنتجات(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Product...</source>
        <translation>إضافة منتج جديد(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Manage Purchase</source>
        <translation>إدارة المشتريات(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Purchase Order</source>
        <translation>إضافة أمر شراء جديد(&amp;A)</translation>
    </message>
    <message>
        <source>Manage Sales</source>
        <translation>إدارة المبيعات</translation>
    </message>
    <message>
        <source>&amp;Manage Inventory</source>
        <translation>إدارة المخزون(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Batch...</source>
        <translation>إضافة دفعة جديدة(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Import Inventory...</source>
        <translation>استيراد المخزون(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export Inventory...</source>
        <translation>تصدير المخزون(&amp;E)...</translation>
    </message>
    <message>
        <source>Manage &amp;Expenses...</source>
        <translation>إدارة المصروفات(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Add Expense</source>
        <translation>إضافة مصروف(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Reports Management</source>
        <translation>إدارة التقارير(&amp;R)</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>مولّد الباركود</translation>
    </message>
    <message>
        <source>Manage &amp;Categories...</source>
        <translation>إدارة الفئات(&amp;C)...</translation>
    </message>
    <message>
        <source>Manage &amp;Vendors...</source>
        <translation>إدارة الموردين(&amp;V)...</translation>
    </message>
    <message>
        <source>Manage Cus&amp;tomers...</source>
        <translation>إدارة العملاء(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>الإعدادات(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>نسخ احتياطي(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Databases...</source>
        <translation>قواعد البيانات(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;MySQL Server...</source>
        <translation>خادم MySQL(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Quick Pay Settings...</source>
        <translation>إعدادات الدفع السريع(&amp;Q)...</translation>
    </message>
    <message>
        <source>&amp;Hide Navigator</source>
        <translation>إخفاء المتصفح(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Navigator</source>
        <translation>إظهار المتصفح(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>السمة الفاتحة(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>السمة الداكنة(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;No Theme</source>
        <translation>بدون سمة(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Support...</source>
        <translation>الدعم(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>دليل المستخدم(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Tutorials...</source>
        <translation>دروس تعليمية(&amp;T)...</translation>
    </message>
    <message>
        <source>About &amp;Tillvane...</source>
        <translation>حول Tillvane(&amp;T)...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Initializing settings...</source>
        <translation>جارٍ تهيئة الإعدادات...</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>تسجيل الدخول/الخروج</translation>
    </message>
    <message>
        <source>No Inventory Database Active. Please Create a new database, or select already existing database from &quot;Databases&quot; option</source>
        <translation>لا توجد قاعدة بيانات مخزون نشطة. يرجى إنشاء قاعدة بيانات جديدة، أو اختيار قاعدة بيانات موجودة من خيار &quot;قواعد البيانات&quot;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Login is disabled at the moment as no &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user exists. Please add &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user from the &lt;b&gt;Users&lt;/b&gt; dialog to enable this function.</source>
        <translation>&lt;p&gt;تسجيل الدخول معطل حاليًا لعدم وجود مستخدم &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt;. يرجى إضافة مستخدم &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; من نافذة &lt;b&gt;المستخدمين&lt;/b&gt; لتفعيل هذه الوظيفة.</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : ON</source>
        <translation>قاعدة بيانات المخزون

الحالة : تعمل</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : ON</source>
        <translation>قاعدة بيانات المبيعات

الحالة : تعمل</translation>
    </message>
    <message>
        <source>Change &amp;Database...</source>
        <translation>تغيير &amp;قاعدة البيانات...</translation>
    </message>
    <message>
        <source>Choose another inventory database with the database server&apos;s login</source>
        <translation>اختيار قاعدة بيانات مخزون أخرى ببيانات الدخول إلى خادم قواعد البيانات</translation>
    </message>
    <message>
        <source>The settings of this computer start afresh, but the database server holds the databases of a shop. The first start&apos;s settings need a login to the database server; without it, please log in as a user of the shop.</source>
        <translation>إعدادات هذا الحاسوب تبدأ من جديد، لكن خادم قواعد البيانات يحتوي على قواعد بيانات متجر. تتطلب إعدادات التشغيل الأول بيانات دخول إلى خادم قواعد البيانات؛ وبدونها يرجى تسجيل الدخول كمستخدم للمتجر.</translation>
    </message>
    <message>
        <source>First Start</source>
        <translation>التشغيل الأول</translation>
    </message>
    <message>
        <source>Welcome to Tillvane Network. This is its first start on this computer.

The settings open now at the database server&apos;s page: enter the server&apos;s address and login (Server Connection...), then create or choose the inventory and sales databases (Manage Databases...). The other settings can wait.

After that, the program asks for its first ADMINISTRATOR user, who then logs in.</source>
        <translation>مرحبًا بك في Tillvane Network. هذا هو تشغيله الأول على هذا الحاسوب.

تُفتح الإعدادات الآن على صفحة خادم قواعد البيانات: أدخل عنوان الخادم وبيانات الدخول (الاتصال بالخادم...)، ثم أنشئ أو اختر قاعدتي بيانات المخزون والمبيعات (إدارة قواعد البيانات...). يمكن لبقية الإعدادات أن تنتظر.

بعد ذلك يطلب البرنامج أول مستخدم ADMINISTRATOR له، الذي يسجّل الدخول بعدها.</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server at %1, port %2 can not be reached. Please make sure it is running, or correct the connection settings.</source>
        <translation>لم تُختر قاعدة بيانات مخزون على هذا الحاسوب، وخادم قواعد البيانات %1، المنفذ %2 غير قابل للوصول. يرجى التأكد من أنه يعمل، أو تصحيح إعدادات الاتصال.</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server holds the databases of a shop. Please choose the inventory database with the database server&apos;s login.</source>
        <translation>لم تُختر قاعدة بيانات مخزون على هذا الحاسوب، وخادم قواعد البيانات يحتوي على قواعد بيانات متجر. يرجى اختيار قاعدة بيانات المخزون ببيانات الدخول إلى خادم قواعد البيانات.</translation>
    </message>
    <message>
        <source>This inventory database has just got its first ADMINISTRATOR user: the program opens after that ADMINISTRATOR has logged in once.</source>
        <translation>حصلت قاعدة بيانات المخزون هذه للتو على أول مستخدم ADMINISTRATOR: يُفتح البرنامج بعد أن يسجّل ذلك ADMINISTRATOR الدخول مرة واحدة.</translation>
    </message>
    <message>
        <source>The inventory database %1 has no ADMINISTRATOR user, but it holds a shop&apos;s data or the database server holds other inventory databases. Making its first ADMINISTRATOR user needs a login to the database server that may write it; &quot;Change Database...&quot; in the User menu chooses another one.</source>
        <translation>قاعدة بيانات المخزون %1 ليس فيها مستخدم ADMINISTRATOR، لكنها تحتوي على بيانات متجر أو أن خادم قواعد البيانات يحتوي على قواعد بيانات مخزون أخرى. يتطلب إنشاء أول مستخدم ADMINISTRATOR لها بيانات دخول إلى خادم قواعد البيانات يُسمح لها بالكتابة فيها؛ و&quot;تغيير قاعدة البيانات...&quot; في قائمة المستخدم يختار غيرها.</translation>
    </message>
</context>
<context>
    <name>ManageCategories</name>
    <message>
        <source>Manage Categories</source>
        <translation>إدارة الفئات</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>إضافة(&amp;A)</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>تحديث(&amp;U)</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>حذف(&amp;D)</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إغلاق(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>طباعة(&amp;P)</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>&amp;Save As PDF</source>
        <translation>حفظ بصيغة PDF(&amp;S)</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>تصدير(&amp;E)</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Product Categories</source>
        <translation>فئات المنتجات</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>فئات المصروفات</translation>
    </message>
    <message>
        <source>PRODUCT CATEGORIES</source>
        <translation>فئات المنتجات</translation>
    </message>
    <message>
        <source>EXPENSE CATEGORIES</source>
        <translation>فئات المصروفات</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Category could not be added.</source>
        <translation>تعذرت إضافة الفئة.</translation>
    </message>
    <message>
        <source>Category could not be renamed.</source>
        <translation>تعذرت إعادة تسمية الفئة.</translation>
    </message>
    <message>
        <source>Category could not be deleted.</source>
        <translation>تعذر حذف الفئة.</translation>
    </message>
    <message>
        <source>Category can not be deleted because records exist for this category in the system</source>
        <translation>لا يمكن حذف الفئة لوجود سجلات لها في النظام</translation>
    </message>
    <message>
        <source>Category already exists in the system</source>
        <translation>الفئة موجودة مسبقًا في النظام</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 طويل جدًا: %2 حرفًا كحد أقصى.</translation>
    </message>
</context>
<context>
    <name>ManageCustomers</name>
    <message>
        <source>Manage Customers</source>
        <translation>إدارة العملاء</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>تصفية حسب الاسم أو العنوان أو البريد الإلكتروني أو جهة الاتصال</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>تصفية النتائج</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>تفعيل فرز جدول البيانات</translation>
    </message>
    <message>
        <source>QFrame{border: none;}</source>
        <translation>QFrame{border: none;}</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>جهة الاتصال</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>The e-mail</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>The contact number</source>
        <translation>رقم الاتصال</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be imported.</source>
        <translation>
            <numerusform>تعذر استيراد %n سطر.</numerusform>
            <numerusform>تعذر استيراد %n سطر.</numerusform>
            <numerusform>تعذر استيراد %n سطرين.</numerusform>
            <numerusform>تعذر استيراد %n أسطر.</numerusform>
            <numerusform>تعذر استيراد %n سطرًا.</numerusform>
            <numerusform>تعذر استيراد %n سطر.</numerusform>
        </translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON A ROW OR USE SELECT BUTTON TO SELECT</source>
        <translation>انقر نقرًا مزدوجًا على صف أو استخدم زر الاختيار للاختيار</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>معرّف العميل</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>رقم الاتصال</translation>
    </message>
    <message>
        <source>Customer could not be added.</source>
        <translation>تعذرت إضافة العميل.</translation>
    </message>
    <message>
        <source>Customer could not be updated.</source>
        <translation>تعذر تحديث العميل.</translation>
    </message>
    <message>
        <source>Customer could not be deleted.</source>
        <translation>تعذر حذف العميل.</translation>
    </message>
    <message>
        <source>CUSTOMERS REPORT</source>
        <translation>تقرير العملاء</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>استيراد العملاء</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing customer data. This file should be exactly in the same format as generated by the Export function of customers data. You can use this file to update existing customer data, or add new customers to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting customer data to CSV file. Same format will be used for importing customer data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;في الخطوة التالية سيُطلب منك تقديم ملف CSV يحتوي على بيانات العملاء. يجب أن يكون هذا الملف بنفس التنسيق الذي تولده وظيفة تصدير بيانات العملاء تمامًا. يمكنك استخدام هذا الملف لتحديث بيانات العملاء الحاليين أو إضافة عملاء جدد إلى النظام.&lt;p&gt; &lt;p&gt;&lt;b&gt;قالب الاستيراد:&lt;/b&gt; يمكنك توليد قالب الاستيراد بتصدير بيانات العملاء أولًا إلى ملف CSV. سيُستخدم التنسيق نفسه لاستيراد بيانات العملاء.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>ملفات البيانات (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>بدأت عملية الاستيراد. يرجى الانتظار...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>جارٍ معالجة السجل %1</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>سطر غير صالح عند الفهرس %1</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>استيراد/تحديث</translation>
    </message>
    <message>
        <source>Lines after the header: %1.</source>
        <translation>الأسطر بعد سطر العناوين: %1.</translation>
    </message>
</context>
<context>
    <name>ManageDatabases</name>
    <message>
        <source>Create Databases</source>
        <translation>إنشاء قواعد البيانات</translation>
    </message>
    <message>
        <source>Active Inventory Database</source>
        <translation>قاعدة بيانات المخزون النشطة</translation>
    </message>
    <message>
        <source>No inventory database selected</source>
        <translation>لم يتم اختيار قاعدة بيانات مخزون</translation>
    </message>
    <message>
        <source>Select existing inventory database</source>
        <translation>اختر قاعدة بيانات مخزون موجودة</translation>
    </message>
    <message>
        <source>Create New Inventory Database</source>
        <translation>إنشاء قاعدة بيانات مخزون جديدة</translation>
    </message>
    <message>
        <source>Inventory Database </source>
        <translation>قاعدة بيانات المخزون </translation>
    </message>
    <message>
        <source>Active Sales Database</source>
        <translation>قاعدة بيانات المبيعات النشطة</translation>
    </message>
    <message>
        <source>No sales database selected</source>
        <translation>لم يتم اختيار قاعدة بيانات مبيعات</translation>
    </message>
    <message>
        <source>Select existing sales database</source>
        <translation>اختر قاعدة بيانات مبيعات موجودة</translation>
    </message>
    <message>
        <source>Create New Sales Database</source>
        <translation>إنشاء قاعدة بيانات مبيعات جديدة</translation>
    </message>
    <message>
        <source>    Sales Database     </source>
        <translation>    قاعدة بيانات المبيعات     </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>MySqlServer...</source>
        <translation>خادم MySQL...</translation>
    </message>
    <message>
        <source>A database name may hold only the letters A to Z and a to z, the digits 0 to 9 and the underscore, and at most 64 characters.</source>
        <translation>يمكن أن يحتوي اسم قاعدة البيانات على الحروف A إلى Z و a إلى z والأرقام 0 إلى 9 والشرطة السفلية فقط، وبحد أقصى 64 حرفًا.</translation>
    </message>
    <message>
        <source>Change Database</source>
        <translation>تغيير قاعدة البيانات</translation>
    </message>
    <message>
        <source>No Active Sales Database</source>
        <translation>لا توجد قاعدة بيانات مبيعات نشطة</translation>
    </message>
    <message>
        <source>No Active Inventory Database</source>
        <translation>لا توجد قاعدة بيانات مخزون نشطة</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this dialog you can create new &lt;b&gt;inventory&lt;/b&gt; and &lt;b&gt;sales&lt;/b&gt; databases, or choose existing ones from the lists.&lt;/p&gt;&lt;p&gt;Several computers and tablets running Tillvane Network can share one MySQL server and work on the same databases.&lt;/p&gt;&lt;p&gt;The MySQL server is free. It can run on this computer, on a dedicated computer of your network or in the cloud.&lt;/p&gt;</source>
        <translation>&lt;p&gt;في هذه النافذة يمكنك إنشاء قواعد بيانات جديدة لـ&lt;b&gt;المخزون&lt;/b&gt; و&lt;b&gt;المبيعات&lt;/b&gt;، أو اختيار قواعد موجودة من القوائم.&lt;/p&gt;&lt;p&gt;يمكن لعدة أجهزة كمبيوتر وأجهزة لوحية تعمل بـ Tillvane Network مشاركة خادم MySQL واحد والعمل على قواعد البيانات نفسها.&lt;/p&gt;&lt;p&gt;خادم MySQL مجاني. يمكن تشغيله على هذا الكمبيوتر، أو على كمبيوتر مخصص في شبكتك، أو في السحابة.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>قواعد البيانات</translation>
    </message>
    <message>
        <source>Inventory Database</source>
        <translation>قاعدة بيانات المخزون</translation>
    </message>
    <message>
        <source>Seems like this is not a valid inventory database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>يبدو أن هذه ليست قاعدة بيانات مخزون صالحة لهذا الإصدار. اختر قاعدة بيانات من القائمة، وتأكد من أن خادم MySql يعمل.</translation>
    </message>
    <message>
        <source>Sales Database</source>
        <translation>قاعدة بيانات المبيعات</translation>
    </message>
    <message>
        <source>Seems like this is not a valid sales database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>يبدو أن هذه ليست قاعدة بيانات مبيعات صالحة لهذا الإصدار. اختر قاعدة بيانات من القائمة، وتأكد من أن خادم MySql يعمل.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>خطأ في قاعدة البيانات</translation>
    </message>
    <message>
        <source>Can not connect to MySql Server.</source>
        <translation>لا يمكن الاتصال بخادم MySql.</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>اسم قاعدة البيانات</translation>
    </message>
    <message>
        <source>Inventory Database Name</source>
        <translation>اسم قاعدة بيانات المخزون</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>قاعدة البيانات</translation>
    </message>
    <message>
        <source>New Inventory Database opened successfully</source>
        <translation>تم فتح قاعدة بيانات المخزون الجديدة بنجاح</translation>
    </message>
    <message>
        <source>New Sales Database opened successfully</source>
        <translation>تم فتح قاعدة بيانات المبيعات الجديدة بنجاح</translation>
    </message>
    <message>
        <source>The database server login typed for this choice may not write the inventory database %1 (its products, stock and users). It was not chosen.</source>
        <translation>تسجيل الدخول إلى خادم قاعدة البيانات المُدخل لهذا الاختيار لا يملك الكتابة في قاعدة بيانات المخزون %1 (منتجاتها ومخزونها ومستخدميها). لم يتم اختيارها.</translation>
    </message>
    <message>
        <source>The database server is running, but it refused this computer&apos;s login: %1</source>
        <translation>خادم قاعدة البيانات يعمل، لكنه رفض تسجيل دخول هذا الحاسوب: %1</translation>
    </message>
</context>
<context>
    <name>ManageRoles</name>
    <message>
        <source>Manage Roles</source>
        <translation>إدارة الأدوار</translation>
    </message>
    <message>
        <source>Set Permissions...</source>
        <translation>تعيين الصلاحيات...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>إضافة(&amp;A)</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>تحديث(&amp;U)</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>حذف(&amp;D)</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إغلاق(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>POINT OF SALE</source>
        <translation>نقطة البيع</translation>
    </message>
    <message>
        <source>PRODUCT MANAGEMENT</source>
        <translation>إدارة المنتجات</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>إدارة المخزون</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>إدارة المبيعات</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>إدارة المشتريات</translation>
    </message>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>إدارة المصروفات</translation>
    </message>
    <message>
        <source>ROLES MANAGEMENT</source>
        <translation>إدارة الأدوار</translation>
    </message>
    <message>
        <source>CATEGORIES MANAGEMENT</source>
        <translation>إدارة الفئات</translation>
    </message>
    <message>
        <source>REPORTS MANAGEMENT</source>
        <translation>إدارة التقارير</translation>
    </message>
    <message>
        <source>CUSTOMERS MANAGEMENT</source>
        <translation>إدارة العملاء</translation>
    </message>
    <message>
        <source>VENDORS MANAGEMENT</source>
        <translation>إدارة الموردين</translation>
    </message>
    <message>
        <source>USERS MANAGEMENT</source>
        <translation>إدارة المستخدمين</translation>
    </message>
    <message>
        <source>DATABASE MANAGEMENT</source>
        <translation>إدارة قواعد البيانات</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>BARCODE GENERATOR</source>
        <translation>مولّد الباركود</translation>
    </message>
    <message>
        <source>BACKUP</source>
        <translation>النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>SALES &amp; INVENTORY OVERVIEW</source>
        <translation>نظرة عامة على المبيعات &amp; المخزون</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>الأدوار</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Role already exists in the system</source>
        <translation>الدور موجود مسبقًا في النظام</translation>
    </message>
    <message>
        <source>No role selected. Please select a role first.</source>
        <translation>لم يتم اختيار دور. يرجى اختيار دور أولًا.</translation>
    </message>
    <message>
        <source>This role can not be added to the system.</source>
        <translation>تعذرت إضافة هذا الدور إلى النظام.</translation>
    </message>
    <message>
        <source>Update Role</source>
        <translation>تحديث الدور</translation>
    </message>
    <message>
        <source>This is system role and can not be edited.</source>
        <translation>هذا دور نظام ولا يمكن تعديله.</translation>
    </message>
    <message>
        <source>This role can not be updated.</source>
        <translation>تعذر تحديث هذا الدور.</translation>
    </message>
    <message>
        <source>Delete Role</source>
        <translation>حذف الدور</translation>
    </message>
    <message>
        <source>This is system role and can not be deleted.</source>
        <translation>هذا دور نظام ولا يمكن حذفه.</translation>
    </message>
    <message>
        <source>Role can not be deleted because users exist for this role in the system</source>
        <translation>لا يمكن حذف الدور لوجود مستخدمين له في النظام</translation>
    </message>
    <message>
        <source>This role can not be deleted.</source>
        <translation>تعذر حذف هذا الدور.</translation>
    </message>
    <message>
        <source>Set Permissions</source>
        <translation>تعيين الصلاحيات</translation>
    </message>
    <message>
        <source>This is system role and has access to all modules.</source>
        <translation>هذا دور نظام ولديه وصول إلى جميع الوحدات.</translation>
    </message>
    <message>
        <source>Please check all the modules which are allowed for this role</source>
        <translation>يرجى تحديد جميع الوحدات المسموح بها لهذا الدور</translation>
    </message>
    <message>
        <source>Module Permissions</source>
        <translation>صلاحيات الوحدات</translation>
    </message>
    <message>
        <source>The permissions of this role can not be saved.</source>
        <translation>تعذر حفظ صلاحيات هذا الدور.</translation>
    </message>
    <message>
        <source>Role name</source>
        <translation>اسم الدور</translation>
    </message>
</context>
<context>
    <name>ManageUsers</name>
    <message>
        <source>Manage Users</source>
        <translation>إدارة المستخدمين</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>الاسم الأول</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>اسم العائلة</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>اسم الدخول</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>تكرار كلمة المرور</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>الدور</translation>
    </message>
    <message>
        <source>Edit Password Recovery Questions...</source>
        <translation>تعديل أسئلة استعادة كلمة المرور...</translation>
    </message>
    <message>
        <source>Roles and Permissions Management...</source>
        <translation>إدارة الأدوار والصلاحيات...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>كلمة المرور لا تطابق &apos;تكرار كلمة المرور&apos;. يرجى التحقق من القيمة.</translation>
    </message>
    <message>
        <source>Please make a note of your password. In the next LOGIN session you would need to enter this password. Please also set password recovery questions and answers for this user.</source>
        <translation>يرجى تدوين كلمة المرور. ستحتاج إلى إدخالها في جلسة تسجيل الدخول التالية. يرجى أيضًا تعيين أسئلة و أجوبة استعادة كلمة المرور لهذا المستخدم.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>لم يتم تقديم بيانات. يرجى إدخال بيانات صالحة.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other user name.</source>
        <translation>هذا المستخدم موجود مسبقًا في النظام. يرجى اختيار اسم مستخدم آخر.</translation>
    </message>
    <message>
        <source>This user can not be added to system</source>
        <translation>لا يمكن إضافة هذا المستخدم إلى النظام</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>دور المستخدم</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the assigned permissions of this role by clicking on &lt;b&gt;&apos;Roles &amp; Permissions Management&apos;&lt;/b&gt; button.&lt;/p&gt; &lt;p&gt;This user will have access to only permitted modules assigned to this user role. Users with the &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; role, or any other user with Role Management permission can change permissions. &lt;/p&gt;&lt;p&gt;Please also set the password recovery questions and answers for the ADMINISTRATOR user. In case you forget the password of ADMINISTRATOR user, you would be able to reset. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;يمكنك تغيير الصلاحيات المعيّنة لهذا الدور بالنقر على زر &lt;b&gt;&apos;إدارة الأدوار &amp; الصلاحيات&apos;&lt;/b&gt;.&lt;/p&gt; &lt;p&gt;سيتمكن هذا المستخدم من الوصول فقط إلى الوحدات المسموح بها لدوره. يمكن للمستخدمين ذوي الدور &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt;، أو أي مستخدم لديه صلاحية إدارة الأدوار، تغيير الصلاحيات. &lt;/p&gt;&lt;p&gt;يرجى أيضًا تعيين أسئلة وأجوبة استعادة كلمة المرور لمستخدم ADMINISTRATOR. في حال نسيت كلمة مرور مستخدم ADMINISTRATOR ستتمكن من إعادة تعيينها. أما بقية المستخدمين فيمكن لمستخدم ADMINISTRATOR إعادة تعيين كلمات مرورهم.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>تحديث المستخدم</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please select a user from the table first and then update the data.&lt;/p&gt;&lt;p&gt;If you do not want to change the password of selected user, then leave it empty. In case you want to change the password of existing user, then please enter new password as well.&lt;/p&gt;.</source>
        <translation>&lt;p&gt;يرجى اختيار مستخدم من الجدول أولًا ثم تحديث البيانات.&lt;/p&gt;&lt;p&gt;إذا كنت لا تريد تغيير كلمة مرور المستخدم المحدد فاتركها فارغة. وإذا أردت تغيير كلمة مرور مستخدم موجود فأدخل كلمة المرور الجديدة أيضًا.&lt;/p&gt;.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data. If you do not want to change the password, please leave it empty.</source>
        <translation>لم يتم تقديم بيانات. يرجى إدخال بيانات صالحة. إذا كنت لا تريد تغيير كلمة المرور فاتركها فارغة.</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other.</source>
        <translation>هذا المستخدم موجود مسبقًا في النظام. يرجى اختيار اسم آخر.</translation>
    </message>
    <message>
        <source>This user can not be updated</source>
        <translation>لا يمكن تحديث هذا المستخدم</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>حذف المستخدم</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this user from system?</source>
        <translation>هل أنت متأكد أنك تريد إزالة هذا المستخدم من النظام؟</translation>
    </message>
    <message>
        <source>User deleted from the system.</source>
        <translation>تم حذف المستخدم من النظام.</translation>
    </message>
    <message>
        <source>This user can not be deleted from the system.</source>
        <translation>لا يمكن حذف هذا المستخدم من النظام.</translation>
    </message>
    <message>
        <source>Recovery Questions</source>
        <translation>أسئلة الاستعادة</translation>
    </message>
    <message>
        <source>Please select the user first from the above table. The  user must be of ADMINISTRATOR type. You can set recovery questions only for ADMINISTRATOR type user, While ADMINISTRATOR type user can set password for all other users.</source>
        <translation>يرجى اختيار المستخدم أولًا من الجدول أعلاه. يجب أن يكون المستخدم من نوع ADMINISTRATOR. يمكنك تعيين أسئلة الاستعادة لمستخدم من نوع ADMINISTRATOR فقط، بينما يمكن لمستخدم ADMINISTRATOR تعيين كلمة المرور لجميع المستخدمين الآخرين.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Log in as this ADMINISTRATOR user now.&lt;/p&gt;&lt;p&gt;Then please set the password recovery questions and answers of this user in &lt;b&gt;Users&lt;/b&gt;: select the user and press &lt;b&gt;&apos;Edit Password Recovery Questions...&apos;&lt;/b&gt;. In case you forget the password of the ADMINISTRATOR user, you would be able to reset it. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;سجّل الدخول الآن بصفتك مستخدم ADMINISTRATOR هذا.&lt;/p&gt;&lt;p&gt;ثم يرجى تعيين أسئلة وأجوبة استعادة كلمة المرور لهذا المستخدم في &lt;b&gt;المستخدمون&lt;/b&gt;: اختر المستخدم واضغط &lt;b&gt;&apos;تحرير أسئلة استعادة كلمة المرور...&apos;&lt;/b&gt;. إذا نسيت كلمة مرور مستخدم ADMINISTRATOR فستتمكن من إعادة تعيينها. أما بقية المستخدمين فيمكن لمستخدم ADMINISTRATOR إعادة تعيين كلمات مرورهم.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user: it keeps the ADMINISTRATOR role, or nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>هذا آخر مستخدم ADMINISTRATOR: يبقى له دور ADMINISTRATOR، وإلا فلن يستطيع أحد إدارة المستخدمين بعد الآن. يرجى إعطاء مستخدم آخر دور ADMINISTRATOR أولاً.</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user, and it is not deleted: nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>هذا آخر مستخدم ADMINISTRATOR، ولن يُحذف: لن يستطيع أحد إدارة المستخدمين بعد الآن. يرجى إعطاء مستخدم آخر دور ADMINISTRATOR أولاً.</translation>
    </message>
</context>
<context>
    <name>ManageVendors</name>
    <message>
        <source>Manage Vendors</source>
        <translation>إدارة الموردين</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>جهة الاتصال</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>تصفية حسب الاسم أو العنوان أو البريد الإلكتروني أو جهة الاتصال</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>تصفية النتائج</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>تفعيل فرز جدول البيانات</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>معرّف المورد</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>رقم الاتصال</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 طويل جدًا: %2 حرفًا كحد أقصى.</translation>
    </message>
    <message>
        <source>Can not add this vendor.</source>
        <translation>لا يمكن إضافة هذا المورد.</translation>
    </message>
    <message>
        <source>Can not update this as this is default system vendor for no selection.</source>
        <translation>لا يمكن تحديث هذا لأنه المورد الافتراضي للنظام عند عدم الاختيار.</translation>
    </message>
    <message>
        <source>Can not update this vendor.</source>
        <translation>لا يمكن تحديث هذا المورد.</translation>
    </message>
    <message>
        <source>Can not delete this as this is default system vendor for no selection.</source>
        <translation>لا يمكن حذف هذا لأنه المورد الافتراضي للنظام عند عدم الاختيار.</translation>
    </message>
    <message>
        <source>Can not delete this vendor as stock Items exist from this vendor.</source>
        <translation>لا يمكن حذف هذا المورد لوجود أصناف مخزون منه.</translation>
    </message>
    <message>
        <source>Can not delete this vendor as purchase orders exist for this vendor.</source>
        <translation>لا يمكن حذف هذا المورد لوجود أوامر شراء له.</translation>
    </message>
    <message>
        <source>Can not delete this vendor.</source>
        <translation>لا يمكن حذف هذا المورد.</translation>
    </message>
    <message>
        <source>VENDORS REPORT</source>
        <translation>تقرير الموردين</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>استيراد الموردين</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing vendors data. This file should be exactly in the same format as generated by the Export function of vendors data. You can use this file to update existing vendor data, or add new vendors to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting vendor data to CSV file. Same format will be used for importing vendor data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;في الخطوة التالية سيُطلب منك تقديم ملف CSV يحتوي على بيانات الموردين. يجب أن يكون هذا الملف بنفس التنسيق الذي تولده وظيفة تصدير بيانات الموردين تمامًا. يمكنك استخدام هذا الملف لتحديث بيانات الموردين الحاليين أو إضافة موردين جدد إلى النظام.&lt;p&gt; &lt;p&gt;&lt;b&gt;قالب الاستيراد:&lt;/b&gt; يمكنك توليد قالب الاستيراد بتصدير بيانات الموردين أولًا إلى ملف CSV. سيُستخدم التنسيق نفسه لاستيراد بيانات الموردين.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>ملفات البيانات (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>بدأت عملية الاستيراد. يرجى الانتظار...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>جارٍ معالجة السجل %1</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>سطر غير صالح عند الفهرس %1</translation>
    </message>
    <message>
        <source>Import/Update operation completed.</source>
        <translation>اكتملت عملية الاستيراد/التحديث.</translation>
    </message>
    <message>
        <source>%1 of %2 lines could not be imported (lines %3).</source>
        <translation>تعذر استيراد %1 من %2 سطرًا (الأسطر %3).</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>استيراد/تحديث</translation>
    </message>
</context>
<context>
    <name>MessageSettings</name>
    <message>
        <source>Print to PDF</source>
        <translation>طباعة إلى PDF</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>دليل Tillvane السريع</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>وضع الإرجاع</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>تسجيل الدخول/الخروج</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>صور المنتجات</translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>اختيار العميل</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>تفاصيل البيع</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>نقطة البيع</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>إدارة المنتجات</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>أمر الشراء</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>إضافة منتج</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>طباعة اسم الوحدة</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>قواعد البيانات</translation>
    </message>
    <message>
        <source>Edit Inventory</source>
        <translation>تعديل المخزون</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>تصدير البيانات</translation>
    </message>
    <message>
        <source>Server Settings</source>
        <translation>إعدادات الخادم</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>مولّد الباركود</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>مصروف أمر الشراء</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>حذف الصنف</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>تقرير المبيعات</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>دور المستخدم</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>تصدير المخزون</translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>مجلد صور المنتجات</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>تحديث المستخدم</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>استيراد العملاء</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>استيراد الموردين</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>استلام المخزون</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>دفعة معلقة</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>إخفاء أو إظهار الأعمدة</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>اتجاه الطباعة</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>تخطيط الأزرار</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>الطباعة الثانوية إلى PDF</translation>
    </message>
</context>
<context>
    <name>ModuleGate</name>
    <message>
        <source>Module Permission</source>
        <translation>صلاحية الوحدة</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request desired permissions.</source>
        <translation>لا يُسمح لك باستخدام هذه الوظيفة. يرجى التواصل مع مستخدم المسؤول (ADMINISTRATOR) في Tillvane وطلب الصلاحيات المطلوبة.</translation>
    </message>
</context>
<context>
    <name>MorePOSOptions</name>
    <message>
        <source>More Options</source>
        <translation>المزيد من الخيارات</translation>
    </message>
    <message>
        <source>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</source>
        <translation>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</translation>
    </message>
    <message>
        <source>View Shortcut Keys &amp;&amp; Guide</source>
        <translation>عرض مفاتيح الاختصار &amp;&amp; الدليل</translation>
    </message>
    <message>
        <source>Show On-Screen Number Pad</source>
        <translation>عرض لوحة الأرقام على الشاشة</translation>
    </message>
    <message>
        <source>Show Calculator</source>
        <translation>عرض الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Show Settings Dialog</source>
        <translation>عرض نافذة الإعدادات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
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
        <translation>نقل المخزون</translation>
    </message>
    <message>
        <source>Source Stock Code</source>
        <translation>رمز المخزون المصدر</translation>
    </message>
    <message>
        <source>Source Quantity</source>
        <translation>الكمية المصدر</translation>
    </message>
    <message>
        <source>Quantity To Move</source>
        <translation>الكمية المراد نقلها</translation>
    </message>
    <message>
        <source>Move To Existing Stock</source>
        <translation>نقل إلى مخزون موجود</translation>
    </message>
    <message>
        <source>Destination Stock Code</source>
        <translation>رمز المخزون الوجهة</translation>
    </message>
    <message>
        <source>Select Destination Stock</source>
        <translation>اختيار المخزون الوجهة</translation>
    </message>
    <message>
        <source>New Stock Code</source>
        <translation>رمز المخزون الجديد</translation>
    </message>
    <message>
        <source>Auto Generate</source>
        <translation>توليد تلقائي</translation>
    </message>
    <message>
        <source>Destination Location</source>
        <translation>الموقع الوجهة</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Error: Source and Destination stocks are same.</source>
        <translation>خطأ: المخزون المصدر والوجهة متماثلان.</translation>
    </message>
    <message>
        <source>Error: Destination stock is not of same product type as of source stock.</source>
        <translation>خطأ: المخزون الوجهة ليس من نفس نوع منتج المخزون المصدر.</translation>
    </message>
    <message>
        <source>Error: Please enter a quantity greater than 0.</source>
        <translation>خطأ: يرجى إدخال كمية أكبر من 0.</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value.</source>
        <translation>خطأ: يرجى إدخال قيمة كمية صالحة.</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value less than or equal to source stock.</source>
        <translation>خطأ: يرجى إدخال قيمة كمية صالحة أقل من أو تساوي المخزون المصدر.</translation>
    </message>
    <message>
        <source>%1 Stock items moved successfully to destination stock.</source>
        <translation>تم نقل %1 من أصناف المخزون بنجاح إلى المخزون الوجهة.</translation>
    </message>
    <message>
        <source>%1 Stock items mvoved successfully to destination stock.</source>
        <translation>تم نقل %1 من أصناف المخزون بنجاح إلى المخزون الوجهة.</translation>
    </message>
    <message>
        <source>Error: Destination stock value is empty. Please enter valid value, or select auto generate.</source>
        <translation>خطأ: قيمة المخزون الوجهة فارغة. يرجى إدخال قيمة صالحة، أو اختيار التوليد التلقائي.</translation>
    </message>
    <message>
        <source>Error: Destination stock value already assigned to some other stock. Please choose some other, or select auto generate.</source>
        <translation>خطأ: قيمة المخزون الوجهة معيّنة لمخزون آخر. يرجى اختيار قيمة أخرى، أو اختيار التوليد التلقائي.</translation>
    </message>
    <message>
        <source>Error: The source stock no longer exists.</source>
        <translation>خطأ: المخزون المصدر لم يعد موجودًا.</translation>
    </message>
    <message>
        <source>Error: The stock could not be moved. Nothing was changed.</source>
        <translation>خطأ: تعذر نقل المخزون. لم يتغير شيء.</translation>
    </message>
    <message>
        <source>Type a stock code or select one</source>
        <translation>اكتب رمز مخزون أو اختر واحدًا</translation>
    </message>
    <message>
        <source>Error: Please select or type destination stock.</source>
        <translation>خطأ: يرجى اختيار المخزون الوجهة أو كتابته.</translation>
    </message>
    <message>
        <source>Error: No stock of the source&apos;s product has the code %1. Please select or type another destination stock.</source>
        <translation>خطأ: لا يوجد مخزون لمنتج المصدر بالرمز %1. يرجى اختيار مخزون وجهة آخر أو كتابته.</translation>
    </message>
    <message>
        <source>Error: A stock code can hold at most %1 characters, a storage location %2.</source>
        <translation>خطأ: يمكن أن يحتوي رمز المخزون على %1 حرفًا على الأكثر، وموقع التخزين على %2.</translation>
    </message>
</context>
<context>
    <name>MySqlPage</name>
    <message>
        <source>MySql Server Connection</source>
        <translation>الاتصال بخادم MySql</translation>
    </message>
    <message>
        <source>Server Connection...</source>
        <translation>اتصال الخادم...</translation>
    </message>
    <message>
        <source>MySql Databases</source>
        <translation>قواعد بيانات MySql</translation>
    </message>
    <message>
        <source>Manage Databases...</source>
        <translation>إدارة قواعد البيانات...</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>Number Pad</source>
        <translation>لوحة الأرقام</translation>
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
        <translation>رجوع</translation>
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
        <translation>لا يمكن أن تكون أقل من 0</translation>
    </message>
    <message>
        <source>must be below %1</source>
        <translation>يجب أن تكون أقل من %1</translation>
    </message>
    <message>
        <source>must lie between 0 and 100 %</source>
        <translation>يجب أن تكون بين 0 و 100 %</translation>
    </message>
    <message>
        <source>must be 0 or more and below 100 %</source>
        <translation>يجب أن تكون 0 أو أكثر وأقل من 100 %</translation>
    </message>
    <message>
        <source>must lie between 0 and %1</source>
        <translation>يجب أن تكون بين 0 و %1</translation>
    </message>
    <message>
        <source>The %1 %2 %3.</source>
        <translation>قيمة %1 %2 %3.</translation>
    </message>
</context>
<context>
    <name>PagedQueryModel</name>
    <message>
        <source>No index orders this column: sorted by it, each page of a large list reads every row and can take seconds.</source>
        <translation>لا يوجد فهرس يرتّب هذا العمود: عند الفرز حسبه، تقرأ كل صفحة من قائمة كبيرة جميع الصفوف وقد يستغرق ذلك ثوانيَ.</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Paid amount is not valid. Example 50%175</source>
        <translation>المبلغ المدفوع غير صالح. مثال: 50%175</translation>
    </message>
</context>
<context>
    <name>PaymentTypes</name>
    <message>
        <source>CASH</source>
        <translation>نقدًا</translation>
    </message>
    <message>
        <source>CREDIT CARD</source>
        <translation>بطاقة ائتمان</translation>
    </message>
    <message>
        <source>DEBIT CARD</source>
        <translation>بطاقة خصم</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>شيك</translation>
    </message>
    <message>
        <source>BANK TRANSFER</source>
        <translation>تحويل بنكي</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>أخرى</translation>
    </message>
</context>
<context>
    <name>PendingPayments</name>
    <message>
        <source>parking sale %1 as &quot;%2&quot;</source>
        <translation>تعليق البيع %1 باسم &quot;%2&quot;</translation>
    </message>
    <message>
        <source>taking back parked sale %1</source>
        <translation>استعادة البيع المعلق %1</translation>
    </message>
</context>
<context>
    <name>PoleDisplay</name>
    <message>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>Error occurred while opening serial port. Please check all parameters and try again.</source>
        <translation>حدث خطأ أثناء فتح المنفذ التسلسلي. يرجى التحقق من جميع المعايير والمحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>PoleDisplayPage</name>
    <message>
        <source>Enable or Disable Pole Display</source>
        <translation>تفعيل أو تعطيل شاشة العرض للعميل</translation>
    </message>
    <message>
        <source>Check this box to enable pole display in POS</source>
        <translation>حدد هذه الخانة لتفعيل شاشة العرض للعميل في نقطة البيع</translation>
    </message>
    <message>
        <source>Display Pole Port Settings</source>
        <translation>إعدادات منفذ شاشة العرض للعميل</translation>
    </message>
    <message>
        <source>Port name</source>
        <translation>اسم المنفذ</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>بت في الثانية</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>بتات البيانات</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>التماثل</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>بتات التوقف</translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation>التحكم في التدفق</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>شاشة العرض للعميل</translation>
    </message>
    <message>
        <source>Command Set</source>
        <translation>مجموعة الأوامر</translation>
    </message>
    <message>
        <source>Line Count of Display</source>
        <translation>عدد أسطر الشاشة</translation>
    </message>
    <message>
        <source>Line Character Count</source>
        <translation>عدد أحرف السطر</translation>
    </message>
    <message>
        <source>Welcome Message</source>
        <translation>رسالة الترحيب</translation>
    </message>
    <message>
        <source>45 characters long message.</source>
        <translation>رسالة بطول 45 حرفًا.</translation>
    </message>
    <message>
        <source>Display Welcome Message</source>
        <translation>عرض رسالة الترحيب</translation>
    </message>
    <message>
        <source>Test Pole Display</source>
        <translation>اختبار شاشة العرض للعميل</translation>
    </message>
    <message>
        <source>On pressing the Display Text, system will try to connect to pole display according to port settings provided above. Text shown on following lines will be sent to pole display.</source>
        <translation>عند الضغط على عرض النص، سيحاول النظام الاتصال بشاشة العرض للعميل وفق إعدادات المنفذ أعلاه. سيُرسل النص الظاهر في الأسطر التالية إلى الشاشة.</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>السطر الأول</translation>
    </message>
    <message>
        <source>Paid:          60.50</source>
        <translation>Paid:          60.50</translation>
    </message>
    <message>
        <source>Enter here sample paid amount</source>
        <translation>أدخل هنا مبلغًا مدفوعًا نموذجيًا</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>السطر الثاني</translation>
    </message>
    <message>
        <source>Due:           39.50</source>
        <translation>Due:           39.50</translation>
    </message>
    <message>
        <source>Enter here sample due amount</source>
        <translation>أدخل هنا مبلغًا مستحقًا نموذجيًا</translation>
    </message>
    <message>
        <source>Display Text</source>
        <translation>عرض النص</translation>
    </message>
    <message>
        <source>Clear Display</source>
        <translation>مسح الشاشة</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>The command set of the pole display is unknown. Please choose a command set.</source>
        <translation>مجموعة أوامر شاشة العرض للعميل غير معروفة. يرجى اختيار مجموعة أوامر.</translation>
    </message>
</context>
<context>
    <name>PosPage</name>
    <message>
        <source>Out of Stock Item Sale</source>
        <translation>بيع صنف نافد من المخزون</translation>
    </message>
    <message>
        <source>Allow sale even if the item is out of stock</source>
        <translation>السماح بالبيع حتى لو كان الصنف نافدًا من المخزون</translation>
    </message>
    <message>
        <source>Show warning message box while selling out of stock item</source>
        <translation>عرض رسالة تحذير عند بيع صنف نافد من المخزون</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>أوامر الشراء</translation>
    </message>
    <message>
        <source>Auto generate purchase orders for items reaching reorder level</source>
        <translation>توليد أوامر شراء تلقائيًا للأصناف التي تصل إلى حد إعادة الطلب</translation>
    </message>
    <message>
        <source>Product Selection</source>
        <translation>اختيار المنتج</translation>
    </message>
    <message>
        <source>Enable product selection by typing name of product item</source>
        <translation>تفعيل اختيار المنتج بكتابة اسم الصنف</translation>
    </message>
    <message>
        <source>Enable barcode scanner input (if scanner is connected)</source>
        <translation>تفعيل إدخال قارئ الباركود (إذا كان القارئ موصولًا)</translation>
    </message>
    <message>
        <source>Reset Quantity and Discount Values</source>
        <translation>إعادة تعيين قيم الكمية والخصم</translation>
    </message>
    <message>
        <source>Reset values to defaults after each transaction</source>
        <translation>إعادة القيم إلى الافتراضية بعد كل حركة</translation>
    </message>
    <message>
        <source>Hide or Show Product Buttons with  Images</source>
        <translation>إخفاء أو إظهار أزرار المنتجات المصورة</translation>
    </message>
    <message>
        <source>Show product buttons with images on POS screen</source>
        <translation>عرض أزرار المنتجات المصورة على شاشة نقطة البيع</translation>
    </message>
    <message>
        <source>Product Buttons with Images Size</source>
        <translation>حجم أزرار المنتجات المصورة</translation>
    </message>
    <message>
        <source>Number of Rows &amp; Columns</source>
        <translation>عدد الصفوف &amp; الأعمدة</translation>
    </message>
    <message>
        <source>If you change number of rows and columns, please adjust the size of POS button as well.</source>
        <translation>إذا غيّرت عدد الصفوف والأعمدة، فيرجى ضبط حجم أزرار نقطة البيع أيضًا.</translation>
    </message>
    <message>
        <source>Product Button with Image Size</source>
        <translation>حجم زر المنتج المصور</translation>
    </message>
    <message>
        <source>This setting will change the size of POS buttons on Point of Sale screen</source>
        <translation>يغيّر هذا الإعداد حجم أزرار نقطة البيع على شاشة نقطة البيع</translation>
    </message>
    <message>
        <source>Default Sales Mode</source>
        <translation>وضع البيع الافتراضي</translation>
    </message>
    <message>
        <source>Sales Receipt Mode</source>
        <translation>وضع إيصال المبيعات</translation>
    </message>
    <message>
        <source>Sales Invoice Mode</source>
        <translation>وضع فاتورة المبيعات</translation>
    </message>
    <message>
        <source>Receipt Title</source>
        <translation>عنوان الإيصال</translation>
    </message>
    <message>
        <source>Invoice Title</source>
        <translation>عنوان الفاتورة</translation>
    </message>
    <message>
        <source>Quick Pay Settings</source>
        <translation>إعدادات الدفع السريع</translation>
    </message>
    <message>
        <source>Configure Quick Pay Shortcuts...</source>
        <translation>ضبط اختصارات الدفع السريع...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>مساعدة...</translation>
    </message>
    <message>
        <source>Barcode Scanner</source>
        <translation>قارئ الباركود</translation>
    </message>
    <message>
        <source>Scanner Prefix : Ctrl-B with hex or decimal value 02. It is also called STX character.
Scanner Suffix : Carriage Return, Enter, or Line Feed character at the end of code. Please consult scanner&apos;s manual to program this function.</source>
        <translation>بادئة القارئ : Ctrl-B بالقيمة الست عشرية أو العشرية 02، ويسمى أيضًا حرف STX.
لاحقة القارئ : حرف Carriage Return أو Enter أو Line Feed في نهاية الرمز. يرجى مراجعة دليل القارئ لبرمجة هذه الوظيفة.</translation>
    </message>
    <message>
        <source>More Help...</source>
        <translation>مزيد من المساعدة...</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>درج النقود</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>يمكن توصيل درج النقود بطابعة الإيصالات وضبطه عبر برنامج تشغيل طابعة الإيصالات. يرجى مراجعة دليل طابعة الإيصالات وإعدادات برنامج تشغيلها. </translation>
    </message>
    <message>
        <source>Promotional Message</source>
        <translation>رسالة ترويجية</translation>
    </message>
    <message>
        <source>For multi-line message, please split the message into multiple lines .</source>
        <translation>للرسالة متعددة الأسطر، يرجى تقسيم الرسالة إلى عدة أسطر.</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>فاتورة مبيعات</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>إيصال مبيعات</translation>
    </message>
    <message>
        <source>Barcode Scanner Help</source>
        <translation>مساعدة قارئ الباركود</translation>
    </message>
    <message>
        <source>If you want to use barcode scanner, please configure following prefix and suffix on scanner. POS screen will catch all the codes sent by scanner. You can always set the input focus to scanner input field by pressing Ctrl+B on your key board.&lt;br&gt;&lt;b&gt;Scanner Prefix&lt;/b&gt; : Ctrl-B with hex or decimal value 02. It is also called STX character. This is necessary to focus the cursor in the scanner input field.&lt;br&gt;&lt;b&gt;Scanner Suffix&lt;/b&gt; : Please add Carriage Return, Enter key, or new line character at the end of code. The new line characters (CRLF) are coded as 0x0D (13 decimal) and 0x0A (10 decimal).After this configuration you can test the scanner with any editor. Please consult your scanner&apos;s manual to program this function. Each scanned code should appear on a separate line. Ctrl-B shortcut (pressing keyboard key B and Ctrl at the same time) will move the cursor to scanner input field if the focus is not set to input field. Prefix on the scanner will do the same job as well.</source>
        <translation>إذا أردت استخدام قارئ الباركود، فيرجى ضبط البادئة واللاحقة التاليتين في القارئ. ستلتقط شاشة نقطة البيع جميع الرموز المرسلة من القارئ. يمكنك دائمًا نقل التركيز إلى حقل إدخال القارئ بالضغط على Ctrl+B في لوحة المفاتيح.&lt;br&gt;&lt;b&gt;بادئة القارئ&lt;/b&gt; : Ctrl-B بالقيمة الست عشرية أو العشرية 02، ويسمى أيضًا حرف STX. هذا ضروري لوضع المؤشر في حقل إدخال القارئ.&lt;br&gt;&lt;b&gt;لاحقة القارئ&lt;/b&gt; : يرجى إضافة حرف Carriage Return أو مفتاح Enter أو حرف سطر جديد في نهاية الرمز. تُرمَّز أحرف السطر الجديد (CRLF) كـ 0x0D (13 عشري) و 0x0A (10 عشري). بعد هذا الضبط يمكنك اختبار القارئ بأي محرر. يرجى مراجعة دليل القارئ لبرمجة هذه الوظيفة. يجب أن يظهر كل رمز ممسوح في سطر منفصل. اختصار Ctrl-B (الضغط على المفتاح B و Ctrl في الوقت نفسه) ينقل المؤشر إلى حقل إدخال القارئ إذا لم يكن التركيز عليه. والبادئة في القارئ تؤدي المهمة نفسها أيضًا.</translation>
    </message>
    <message>
        <source>Quick Pay Help</source>
        <translation>مساعدة الدفع السريع</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quick Pay Shortcuts&lt;/b&gt; are key combinations to enter the paid amount quickly without typing the actual amount. You can associate different amounts to nine available shortcuts. On pressing these key combinations, the respective amount will be entered in the paid box on POS screen, and transaction will be saved. This eliminates the need to actually type the paid amount, and it saves a lot of time on a busy day. You can configure these shortcuts by clicking on the left button. &lt;br&gt; &lt;br&gt;&lt;b&gt;Example&lt;/b&gt;&lt;br&gt;Consider Ctrl+1 key combination (pressing key 1 while ctrl key is already pressed) is assigned to an amount equal to 10. On POS screen after adding items to sale, the final step is to enter the paid amount and save the transaction. It involves some typing and pressing the buttons. If you press Ctrl+1, then 10 will be entered in the paid box and the transaction will be saved automatically. If the invoice mode is enabled, the invoice status (NOT PAID, PARTIALLY PAID, or PAID) will be updated accordingly. </source>
        <translation>&lt;b&gt;اختصارات الدفع السريع&lt;/b&gt; هي مجموعات مفاتيح لإدخال المبلغ المدفوع بسرعة دون كتابة المبلغ الفعلي. يمكنك ربط مبالغ مختلفة بتسعة اختصارات متاحة. عند الضغط على هذه المجموعات يُدخل المبلغ المقابل في خانة المدفوع على شاشة نقطة البيع وتُحفظ الحركة. هذا يغني عن كتابة المبلغ المدفوع فعليًا ويوفر الكثير من الوقت في يوم مزدحم. يمكنك ضبط هذه الاختصارات بالنقر على الزر الأيسر. &lt;br&gt; &lt;br&gt;&lt;b&gt;مثال&lt;/b&gt;&lt;br&gt;لنفترض أن المجموعة Ctrl+1 (الضغط على المفتاح 1 مع الاستمرار في الضغط على Ctrl) معيّنة لمبلغ يساوي 10. على شاشة نقطة البيع بعد إضافة الأصناف إلى البيع، الخطوة الأخيرة هي إدخال المبلغ المدفوع وحفظ الحركة، وهذا يتطلب بعض الكتابة والضغط على الأزرار. إذا ضغطت Ctrl+1 فسيُدخل 10 في خانة المدفوع وتُحفظ الحركة تلقائيًا. إذا كان وضع الفاتورة مفعلًا فستُحدَّث حالة الفاتورة (غير مدفوع، مدفوع جزئيًا، أو مدفوع) وفقًا لذلك. </translation>
    </message>
</context>
<context>
    <name>PrintingPage</name>
    <message>
        <source>Default POS and Report Printers</source>
        <translation>طابعات نقطة البيع والتقارير الافتراضية</translation>
    </message>
    <message>
        <source>Report Printer</source>
        <translation>طابعة التقارير</translation>
    </message>
    <message>
        <source>Point of Sale Main Printer        </source>
        <translation>طابعة نقطة البيع الرئيسية        </translation>
    </message>
    <message>
        <source>Secondary POS Printer</source>
        <translation>طابعة نقطة البيع الثانوية</translation>
    </message>
    <message>
        <source>Auto print to secondary printer when printing to main POS printer</source>
        <translation>الطباعة تلقائيًا إلى الطابعة الثانوية عند الطباعة إلى طابعة نقطة البيع الرئيسية</translation>
    </message>
    <message>
        <source>Point of Sale Secondary Printer</source>
        <translation>طابعة نقطة البيع الثانوية</translation>
    </message>
    <message>
        <source>Point of Sale Printing</source>
        <translation>طباعة نقطة البيع</translation>
    </message>
    <message>
        <source>Select appropriate printer according to the selected size from above settings. For example, if the ticket size is selected then the point sale printer should be a receipt printer. </source>
        <translation>اختر الطابعة المناسبة حسب الحجم المحدد في الإعدادات أعلاه. مثلًا، إذا تم اختيار حجم التذكرة فيجب أن تكون طابعة نقطة البيع طابعة إيصالات. </translation>
    </message>
    <message>
        <source>Large Size Receipt (e.g. A4)</source>
        <translation>إيصال كبير الحجم (مثل A4)</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Size </source>
        <translation>حجم الإيصال الصغير أو التذكرة </translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>طباعة إلى PDF</translation>
    </message>
</context>
<context>
    <name>ProductImagesPage</name>
    <message>
        <source>Product Images Folder</source>
        <translation>مجلد صور المنتجات</translation>
    </message>
    <message>
        <source>Please place all of your product images in one folder and select this folder by clicking on &apos;Select&apos; folder. If you would like to run Tillvane on other computers or devices, please copy this folder to other computers or devices and set the path to this folder.</source>
        <translation>يرجى وضع جميع صور منتجاتك في مجلد واحد واختيار هذا المجلد بالنقر على &apos;اختيار&apos;. إذا أردت تشغيل Tillvane على أجهزة كمبيوتر أو أجهزة أخرى، فيرجى نسخ هذا المجلد إليها وتعيين المسار إليه.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Set path to product images folder</source>
        <translation>تعيين مسار مجلد صور المنتجات</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>صور المنتجات</translation>
    </message>
    <message>
        <source>Please place all of the product images in this folder. Copy this folder to each computer or device running Tillvane Network, and set this field pointing to this folder on each computer or device.</source>
        <translation>يرجى وضع جميع صور المنتجات في هذا المجلد. انسخ هذا المجلد إلى كل كمبيوتر أو جهاز يعمل بـ Tillvane Network، واجعل هذا الحقل يشير إلى هذا المجلد على كل كمبيوتر أو جهاز.</translation>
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
        <translation>إدارة المنتجات</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>إخفاء أو إظهار البحث</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>رمز المنتج</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>عرض الكل</translation>
    </message>
    <message>
        <source>Product Items</source>
        <translation>أصناف المنتج</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>المنتجات</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>تفعيل فرز جدول البيانات</translation>
    </message>
    <message>
        <source>Stock / Inventory</source>
        <translation>المخزون</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>عرض الصورة</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>إضافة جديد...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>تعديل...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON TABLE ROW TO SELECT THE PRODUCT</source>
        <translation>انقر نقرًا مزدوجًا على صف الجدول لاختيار المنتج</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>اسم المنتج</translation>
    </message>
    <message>
        <source>Items Per Unit</source>
        <translation>عدد الأصناف في الوحدة</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>اسم الوحدة</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>اسم الوحدة الفرعية</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>وحدة الطباعة</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>صنف خدمة</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>معدل %1</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>المورد</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>رمز المخزون</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>رقم الدفعة</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>تاريخ الانتهاء</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>موقع التخزين</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>تكلفة الشراء</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>سعر البيع بدون %1</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>الكمية الفرعية</translation>
    </message>
    <message>
        <source>POS Button</source>
        <translation>زر نقطة البيع</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>الخصم</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>حد إعادة الطلب</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>كمية إعادة الطلب</translation>
    </message>
    <message>
        <source>&lt;b&gt;IMPORTANT:&lt;/b&gt; Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;br&gt;&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.</source>
        <translation>&lt;b&gt;مهم:&lt;/b&gt; لم يتم تعيين مسار مجلد الصور. يرجى فتح نافذة الإعدادات وتعيين مسار مجلد الصور ووضع جميع صور منتجاتك في ذلك المجلد.&lt;br&gt;&lt;b&gt;تلميح:&lt;/b&gt; يمكنك النقر نقرًا مزدوجًا على أي صف لفتح بيانات المنتج أو تعديلها.&lt;/b&gt;&lt;br&gt; يمكن استخدام أداة الاستيراد لاستيراد منتجات جديدة أو تحديث المنتجات الحالية. حدّث معلومات المنتجات في ملف CSV وانقر على زر الاستيراد. سيتم تحديث جميع المنتجات والمخزون بالمعلومات الجديدة. يمكنك فتح ملف CSV هذا وتعديله في Excel أو أي برنامج آخر تختاره.</translation>
    </message>
    <message>
        <source>&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.&lt;br&gt;&lt;b&gt;STOCK EDITING&lt;/b&gt; After selecting the product on products tab, corresponding stock or inventory for the selected product will appear on the second tab. Add, Edit, and Delete buttons will function according to the selected tab.&lt;br&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;br&gt;&lt;b&gt;ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same pressing search button.</source>
        <translation>&lt;b&gt;تلميح:&lt;/b&gt; يمكنك النقر نقرًا مزدوجًا على أي صف لفتح بيانات المنتج أو تعديلها.&lt;/b&gt;&lt;br&gt; يمكن استخدام أداة الاستيراد لاستيراد منتجات جديدة أو تحديث المنتجات الحالية. حدّث معلومات المنتجات في ملف CSV وانقر على زر الاستيراد. سيتم تحديث جميع المنتجات والمخزون بالمعلومات الجديدة. يمكنك فتح ملف CSV هذا وتعديله في Excel أو أي برنامج آخر تختاره.&lt;br&gt;&lt;b&gt;تعديل المخزون&lt;/b&gt; بعد اختيار المنتج في علامة تبويب المنتجات، سيظهر مخزون المنتج المحدد في علامة التبويب الثانية. تعمل أزرار الإضافة والتعديل والحذف حسب علامة التبويب المحددة.&lt;br&gt;&lt;b&gt;إخفاء أو إظهار الأعمدة&lt;/b&gt; إذا نقرت بزر الماوس الأيمن في أي مكان من منطقة الجدول فستظهر قائمة سياق. باستخدام هذه القائمة يمكنك بسهولة إخفاء الأعمدة أو إظهارها لرؤية أفضل&lt;br&gt;&lt;b&gt;اختصار مفتاح Enter&lt;/b&gt; الضغط على مفتاح Enter في حقول البحث يعادل الضغط على زر البحث.</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>إدارة المنتجات</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>الصورة غير موجودة في مجلد الصور: </translation>
    </message>
    <message>
        <source>SELECT PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>اختر المنتج من علامة تبويب المنتجات، ثم انقر على علامة تبويب المخزون لتعديل المخزون.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
    <message>
        <source>SELECT A PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>اختر منتجًا من علامة تبويب المنتجات، ثم انقر على علامة تبويب المخزون لتعديل المخزون.</translation>
    </message>
    <message>
        <source>SELECT THE STOCK FROM INVENTORY TAB TO EDIT</source>
        <translation>اختر المخزون من علامة تبويب المخزون لتعديله</translation>
    </message>
    <message>
        <source>PLEASE SELECT PRODUCTS TO DELETE</source>
        <translation>يرجى اختيار المنتجات المراد حذفها</translation>
    </message>
    <message>
        <source>Delete Product</source>
        <translation>حذف المنتج</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected products?</source>
        <translation>هل تريد حقًا حذف [%1] من المنتجات المحددة؟</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because inventory exists against this product. Please delete stock first from inventory tab and then delete product.</source>
        <translation>لا يمكن حذف المنتج ذي الرمز [%1] لوجود مخزون لهذا المنتج. يرجى حذف المخزون أولًا من علامة تبويب المخزون ثم حذف المنتج.</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because purchase order exists against this product. Please delete purchase order for this product and then delete product.</source>
        <translation>لا يمكن حذف المنتج ذي الرمز [%1] لوجود أمر شراء لهذا المنتج. يرجى حذف أمر الشراء لهذا المنتج ثم حذف المنتج.</translation>
    </message>
    <message>
        <source>Can not delete this product due to some system error.</source>
        <translation>لا يمكن حذف هذا المنتج بسبب خطأ في النظام.</translation>
    </message>
    <message>
        <source>PLEASE SELECT STOCK TO DELETE</source>
        <translation>يرجى اختيار المخزون المراد حذفه</translation>
    </message>
    <message>
        <source>Delete Inventory</source>
        <translation>حذف المخزون</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected stocks?</source>
        <translation>هل تريد حقًا حذف [%1] من المخزونات المحددة؟</translation>
    </message>
    <message>
        <source>%1 of the selected stocks could not be deleted.</source>
        <translation>تعذر حذف %1 من المخزونات المحددة.</translation>
    </message>
    <message>
        <source>PRODUCTS REPORT</source>
        <translation>تقرير المنتجات</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Please wait...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
</context>
<context>
    <name>PurchaseItemsModel</name>
    <message>
        <source>EXPIRY DATE</source>
        <translation>تاريخ الانتهاء</translation>
    </message>
</context>
<context>
    <name>PurchaseManagement</name>
    <message>
        <source>Manage Purchase</source>
        <translation>إدارة المشتريات</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>إدارة المشتريات</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>إخفاء أو إظهار البحث</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>اسم المورد</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>حالة أمر الشراء</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>عرض الكل</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>حالة الدفع</translation>
    </message>
    <message>
        <source>Delivery Date   </source>
        <translation>تاريخ التسليم   </translation>
    </message>
    <message>
        <source>Sent Date   </source>
        <translation>تاريخ الإرسال   </translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>أوامر الشراء</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>تفعيل فرز جدول البيانات</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>إضافة جديد...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>تعديل...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>تاريخ الإرسال</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>تاريخ التسليم</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>المورد</translation>
    </message>
    <message>
        <source>Last Modified Time</source>
        <translation>وقت آخر تعديل</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>المجموع الفرعي</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>المبلغ المدفوع</translation>
    </message>
    <message>
        <source>Delete Purchase Orders</source>
        <translation>حذف أوامر الشراء</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected purchase order(s)?</source>
        <translation>هل تريد حقًا حذف %1 من أوامر الشراء المحددة؟</translation>
    </message>
    <message>
        <source>These purchase orders could not be deleted and are kept as they were: %1</source>
        <translation>تعذر حذف أوامر الشراء هذه وبقيت كما هي: %1</translation>
    </message>
    <message>
        <source>PURCHASE ORDERS REPORT</source>
        <translation>تقرير أوامر الشراء</translation>
    </message>
</context>
<context>
    <name>PurchaseOrderOutput</name>
    <message>
        <source>Generating PDF file...</source>
        <translation>جارٍ إنشاء ملف PDF...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>جارٍ تشغيل برنامج البريد الإلكتروني...</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>البريد الإلكتروني</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source> language settings file not found. Please contact support and install desired language settings.</source>
        <translation> لم يتم العثور على ملف إعدادات اللغة. يرجى التواصل مع الدعم وتثبيت إعدادات اللغة المطلوبة.</translation>
    </message>
    <message>
        <source>Tillvane Network is already running for this user. Only one copy runs at a time: please switch to its window.</source>
        <translation>يعمل Tillvane Network بالفعل لهذا المستخدم. تعمل نسخة واحدة فقط في كل مرة: يرجى الانتقال إلى نافذتها.</translation>
    </message>
    <message>
        <source>The file %1 could not be created: %2</source>
        <translation>تعذّر إنشاء الملف %1: %2</translation>
    </message>
    <message>
        <source>The inventory could not be read, so no file was written: %1</source>
        <translation>تعذّرت قراءة المخزون، لذا لم يُكتب أي ملف: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely: %2</source>
        <translation>تعذّرت كتابة الملف %1 كاملًا: %2</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>تم تصدير البيانات بنجاح إلى الملف %1</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>تصدير المخزون</translation>
    </message>
    <message>
        <source>Complete inventory and products data will be exported to a text file with CSV extension. Data will be delimited either by comma, semicolon, or tab depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. After making changes in the file you can update the inventory again using this file by importing from import inventory tool.</source>
        <translation>سيتم تصدير المخزون الكامل وبيانات المنتجات إلى ملف نصي بامتداد CSV. ستُفصل البيانات بفاصلة أو فاصلة منقوطة أو علامة جدولة، حسب الاختيار في نافذة الإعدادات. بعد التصدير يمكنك فتح هذا الملف في Excel أو في برنامج آخر تختاره للعرض أو الطباعة أو غير ذلك. بعد تعديل الملف يمكنك تحديث المخزون مرة أخرى باستيراده بأداة استيراد المخزون.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>قالب الاستيراد</translation>
    </message>
    <message>
        <source>Import template generated successfully and saved to file %1</source>
        <translation>تم إنشاء قالب الاستيراد بنجاح وحفظه في الملف %1</translation>
    </message>
    <message>
        <source>Sample Import File</source>
        <translation>ملف استيراد نموذجي</translation>
    </message>
    <message>
        <source>Sample Import file generated successfully and saved to file %1</source>
        <translation>تم إنشاء ملف الاستيراد النموذجي بنجاح وحفظه في الملف %1</translation>
    </message>
    <message>
        <source>File overwrite</source>
        <translation>استبدال الملف</translation>
    </message>
    <message>
        <source>File already exists. Do you want to overwrite this?</source>
        <translation>الملف موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>استيراد/تحديث</translation>
    </message>
    <message>
        <source>Import/Update operation completed, and %1 records processed.</source>
        <translation>اكتمل الاستيراد/التحديث، وعولجت %1 من السجلات.</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. The import log %2 could not be written, so the lines in error are not listed.</source>
        <translation>عولجت %1 من السجلات. حدثت بعض الأخطاء أثناء المعالجة. تعذّرت كتابة سجل الاستيراد %2، لذا لم تُذكر الأسطر الخاطئة.</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. Errors have been logged in a log file, so please review the import log file %2.<byte value="xd"/>
<byte value="xd"/>
Do you want to open the log file now?</source>
        <translation>عولجت %1 من السجلات. حدثت بعض الأخطاء أثناء المعالجة، وقد سُجّلت في ملف سجل؛ يُرجى مراجعة ملف سجل الاستيراد %2.<byte value="xd"/>
<byte value="xd"/>
هل تريد فتح ملف السجل الآن؟</translation>
    </message>
    <message>
        <source>The file could not be read to its end: %1</source>
        <translation>تعذّرت قراءة الملف حتى نهايته: %1</translation>
    </message>
</context>
<context>
    <name>QuickpayShorcuts</name>
    <message>
        <source>Quick Pay Settings</source>
        <translation>إعدادات الدفع السريع</translation>
    </message>
    <message>
        <source>Quick Pay Settings for Point of Sale</source>
        <translation>إعدادات الدفع السريع لنقطة البيع</translation>
    </message>
    <message>
        <source>Shortcut key combination</source>
        <translation>مجموعة مفاتيح الاختصار</translation>
    </message>
    <message>
        <source>Paid Amount in Rs</source>
        <translation>المبلغ المدفوع بالروبية</translation>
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
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Paid Amount in </source>
        <translation>المبلغ المدفوع بعملة </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Amount is not valid.</source>
        <translation>المبلغ غير صالح.</translation>
    </message>
    <message>
        <source>Shortcuts saved successfully.</source>
        <translation>تم حفظ الاختصارات بنجاح.</translation>
    </message>
</context>
<context>
    <name>ReceiptPrinterPage</name>
    <message>
        <source>Small Receipt Logo</source>
        <translation>شعار الإيصال الصغير</translation>
    </message>
    <message>
        <source>Print  logo on small receipt         </source>
        <translation>طباعة الشعار على الإيصال الصغير         </translation>
    </message>
    <message>
        <source>Logo size on small receipt</source>
        <translation>حجم الشعار على الإيصال الصغير</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Printer Page Settings</source>
        <translation>إعدادات صفحة طابعة الإيصال الصغير أو التذكرة</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>اتجاه الطباعة</translation>
    </message>
    <message>
        <source>Paper Width [mm]</source>
        <translation>عرض الورق [mm]</translation>
    </message>
    <message>
        <source>Paper Height [mm]</source>
        <translation>ارتفاع الورق [mm]</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Margin Left [mm]</source>
        <translation>الهامش الأيسر [mm]</translation>
    </message>
    <message>
        <source>Margin Right [mm]</source>
        <translation>الهامش الأيمن [mm]</translation>
    </message>
    <message>
        <source>Margin Top [mm]</source>
        <translation>الهامش العلوي [mm]</translation>
    </message>
    <message>
        <source>Margin Bottom [mm]</source>
        <translation>الهامش السفلي [mm]</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>درج النقود</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>يمكن توصيل درج النقود بطابعة الإيصالات وضبطه عبر برنامج تشغيل طابعة الإيصالات. يرجى مراجعة دليل طابعة الإيصالات وإعدادات برنامج تشغيلها. </translation>
    </message>
    <message>
        <source>Upside Down Direction</source>
        <translation>اتجاه مقلوب</translation>
    </message>
    <message>
        <source>Upside Up Direction</source>
        <translation>اتجاه عادي</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>PDF Print</source>
        <translation>طباعة PDF</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>الملف [%1] مفتوح بالفعل أو مقفل. يرجى إغلاق ملف PDF هذا والطباعة مرة أخرى.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>طباعة إلى PDF</translation>
    </message>
    <message>
        <source>Please change Report printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>يرجى تغيير إعدادات طابعة التقارير من نافذة الإعدادات. حاليًا تم ضبطها للطباعة إلى ملف PDF.</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>يرجى تغيير إعدادات طابعة نقطة البيع من نافذة الإعدادات. حاليًا تم ضبطها للطباعة إلى ملف PDF.</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>الطباعة الثانوية إلى PDF</translation>
    </message>
    <message>
        <source>Please change Secondary Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>يرجى تغيير إعدادات طابعة نقطة البيع الثانوية من نافذة الإعدادات. حاليًا تم ضبطها للطباعة إلى ملف PDF.</translation>
    </message>
    <message>
        <source>&amp;Close...</source>
        <translation>إغلاق(&amp;C)...</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>The start date %1 is after the end date %2. Please choose the dates again.</source>
        <translation>تاريخ البداية %1 بعد تاريخ النهاية %2. يرجى اختيار التواريخ مرة أخرى.</translation>
    </message>
    <message>
        <source>Financial Report</source>
        <translation>التقرير المالي</translation>
    </message>
    <message>
        <source>Expense Report</source>
        <translation>تقرير المصروفات</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>تقرير عدد المخزون وقيمته</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (CURRENT DAY)</source>
        <translation>التقرير المالي (اليوم الحالي)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST DAY)</source>
        <translation>التقرير المالي (اليوم السابق)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 7 DAYS)</source>
        <translation>التقرير المالي (آخر 7 أيام)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 30 DAYS)</source>
        <translation>التقرير المالي (آخر 30 يومًا)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT</source>
        <translation>التقرير المالي</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (CURRENT DAY)</source>
        <translation>تقرير المصروفات (اليوم الحالي)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST DAY)</source>
        <translation>تقرير المصروفات (اليوم السابق)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 7 DAYS)</source>
        <translation>تقرير المصروفات (آخر 7 أيام)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 30 DAYS)</source>
        <translation>تقرير المصروفات (آخر 30 يومًا)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT</source>
        <translation>تقرير المصروفات</translation>
    </message>
</context>
<context>
    <name>ReportParameterDialog</name>
    <message>
        <source>Report Parameter</source>
        <translation>معيار التقرير</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>تاريخ البداية</translation>
    </message>
    <message>
        <source>End Date  </source>
        <translation>تاريخ النهاية  </translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>PDF Print</source>
        <translation>طباعة PDF</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>الملف [%1] مفتوح بالفعل أو مقفل. يرجى إغلاق ملف PDF هذا والطباعة مرة أخرى.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>طباعة إلى PDF</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>يرجى تغيير إعدادات طابعة التقارير من نافذة الإعدادات. حاليًا تم ضبطها للطباعة إلى ملف PDF.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>جارٍ معالجة السطر %1 من %2 للطباعة...</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no PDF file was written. Please try again.</source>
        <translation>تعذّرت قراءة جميع الصفوف من خادم قاعدة البيانات، لذلك لم يُكتب أي ملف PDF. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so the report was not printed. Please try again.</source>
        <translation>تعذّرت قراءة جميع الصفوف من خادم قاعدة البيانات، لذلك لم يُطبع التقرير. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Not printed, wider than the page: %1</source>
        <translation>لم يُطبع، أعرض من الصفحة: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>This list prints on about %1 pages (%2 rows). Print all of them?</source>
        <translation>تُطبع هذه القائمة على نحو %1 صفحة (%2 صفًا). هل تريد طباعتها كلها؟</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Report Viewer</source>
        <translation>عارض التقارير</translation>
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
        <translation>تاريخ البداية :</translation>
    </message>
    <message>
        <source>END DATE :</source>
        <translation>تاريخ النهاية :</translation>
    </message>
    <message>
        <source>Hide or Show Summary</source>
        <translation>إخفاء أو إظهار الملخص</translation>
    </message>
    <message>
        <source>Total Sales</source>
        <translation>إجمالي المبيعات</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>تكلفة الشراء</translation>
    </message>
    <message>
        <source>Purchased cost for sold items</source>
        <translation>تكلفة شراء الأصناف المباعة</translation>
    </message>
    <message>
        <source>Net Sales</source>
        <translation>صافي المبيعات</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>إجمالي الخصم</translation>
    </message>
    <message>
        <source>Total Sales Tax</source>
        <translation>إجمالي ضريبة المبيعات</translation>
    </message>
    <message>
        <source>Items Sold</source>
        <translation>الأصناف المباعة</translation>
    </message>
    <message>
        <source>Items Returned</source>
        <translation>الأصناف المرتجعة</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>إجمالي المصروفات</translation>
    </message>
    <message>
        <source>View results grouped by</source>
        <translation>عرض النتائج مجمعة حسب</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>User</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>العميل</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Check this box to view returned items</source>
        <translation>حدد هذه الخانة لعرض الأصناف المرتجعة</translation>
    </message>
    <message>
        <source>View expenses grouped by</source>
        <translation>عرض المصروفات مجمعة حسب</translation>
    </message>
    <message>
        <source>Individual expenses</source>
        <translation>المصروفات الفردية</translation>
    </message>
    <message>
        <source>Filter results by vendor</source>
        <translation>تصفية النتائج حسب المورد</translation>
    </message>
    <message>
        <source>Stock Count</source>
        <translation>عدد المخزون</translation>
    </message>
    <message>
        <source>Total Purchase Value</source>
        <translation>إجمالي قيمة المشتريات</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>تفعيل فرز جدول البيانات</translation>
    </message>
    <message>
        <source>Add To Purchase Order</source>
        <translation>إضافة إلى أمر الشراء</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>إجمالي %1</translation>
    </message>
    <message>
        <source>START DATE : </source>
        <translation>تاريخ البداية : </translation>
    </message>
    <message>
        <source>END DATE : </source>
        <translation>تاريخ النهاية : </translation>
    </message>
    <message>
        <source>Filter by Category</source>
        <translation>تصفية حسب الفئة</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>إخفاء أو إظهار الأعمدة</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;إخفاء أو إظهار الأعمدة&lt;/b&gt; إذا نقرت بزر الماوس الأيمن في أي مكان من منطقة الجدول فستظهر قائمة سياق. باستخدام هذه القائمة يمكنك بسهولة إخفاء الأعمدة أو إظهارها لرؤية أفضل&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>يرجى تحديد جميع أسماء الأعمدة التي تريد عرضها</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>إخفاء/إظهار الأعمدة</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY DATE</source>
        <translation>النتائج مجمعة حسب التاريخ</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CUSTOMER</source>
        <translation>النتائج مجمعة حسب العميل</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY PRODUCT</source>
        <translation>النتائج مجمعة حسب المنتج</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY USER</source>
        <translation>النتائج مجمعة حسب المستخدم</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CATEGORY</source>
        <translation>النتائج مجمعة حسب الفئة</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>جارٍ معالجة السطر %1 من %2 للطباعة...</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>طباعة إلى PDF</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>يرجى تغيير إعدادات طابعة التقارير من نافذة الإعدادات. حاليًا تم ضبطها للطباعة إلى ملف PDF.</translation>
    </message>
    <message>
        <source>Printing document, please wait...</source>
        <translation>جارٍ طباعة المستند، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Generating PDF document, please wait...</source>
        <translation>جارٍ إنشاء مستند PDF، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Purchase Items</source>
        <translation>أصناف الشراء</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Total Expenses : </source>
        <translation>إجمالي المصروفات : </translation>
    </message>
    <message>
        <source>Total Sales : </source>
        <translation>إجمالي المبيعات : </translation>
    </message>
    <message>
        <source>Total Purchase Cost (for sold items) : </source>
        <translation>إجمالي تكلفة الشراء (للأصناف المباعة) : </translation>
    </message>
    <message>
        <source>Net Sales (for sold items) : </source>
        <translation>صافي المبيعات (للأصناف المباعة) : </translation>
    </message>
    <message>
        <source>[Net Sales = Sales - Purchase Cost for Sold Items] </source>
        <translation>[صافي المبيعات = المبيعات - تكلفة شراء الأصناف المباعة] </translation>
    </message>
    <message>
        <source>Total Discount : </source>
        <translation>إجمالي الخصم : </translation>
    </message>
    <message>
        <source>Total Items Sold : </source>
        <translation>إجمالي الأصناف المباعة : </translation>
    </message>
    <message>
        <source>Total Items Returned : </source>
        <translation>إجمالي الأصناف المرتجعة : </translation>
    </message>
    <message>
        <source>Total %1 : </source>
        <translation>إجمالي %1 : </translation>
    </message>
    <message>
        <source>STOCK COUNT</source>
        <translation>عدد المخزون</translation>
    </message>
    <message>
        <source>STOCK VALUE</source>
        <translation>قيمة المخزون</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>START DATE</source>
        <translation>تاريخ البداية</translation>
    </message>
    <message>
        <source>END DATE</source>
        <translation>تاريخ النهاية</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>CUSTOMER</source>
        <translation>العميل</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>SALES</source>
        <translation>المبيعات</translation>
    </message>
    <message>
        <source>ITEMS SOLD</source>
        <translation>الأصناف المباعة</translation>
    </message>
    <message>
        <source>SUB ITEMS SOLD</source>
        <translation>الأصناف الفرعية المباعة</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>الخصم</translation>
    </message>
    <message>
        <source>PURCHASE COST</source>
        <translation>تكلفة الشراء</translation>
    </message>
    <message>
        <source>RETURNS</source>
        <translation>المرتجعات</translation>
    </message>
    <message>
        <source>ITEMS RETURNED</source>
        <translation>الأصناف المرتجعة</translation>
    </message>
    <message>
        <source>SUB ITEMS RETURNED</source>
        <translation>الأصناف الفرعية المرتجعة</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>TOTAL EXPENSES</source>
        <translation>إجمالي المصروفات</translation>
    </message>
    <message>
        <source>STOCK CODE</source>
        <translation>رمز المخزون</translation>
    </message>
    <message>
        <source>QUANTITY</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>VENDOR</source>
        <translation>المورد</translation>
    </message>
    <message>
        <source>BATCH</source>
        <translation>الدفعة</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>SALE VALUE</source>
        <translation>قيمة البيع</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>PURCHASE PRICE</source>
        <translation>سعر الشراء</translation>
    </message>
    <message>
        <source>EXPIRY</source>
        <translation>الانتهاء</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>الوحدة</translation>
    </message>
    <message>
        <source>PRODUCT ID</source>
        <translation>معرّف المنتج</translation>
    </message>
    <message>
        <source>The report could not be read from the database server, so it is not shown. Please try again.</source>
        <translation>تعذّرت قراءة التقرير من خادم قاعدة البيانات، لذا لم يُعرض. يرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>ReportsManagement</name>
    <message>
        <source>Financial Reports</source>
        <translation>التقارير المالية</translation>
    </message>
    <message>
        <source>Financial Report for Current Day</source>
        <translation>التقرير المالي لليوم الحالي</translation>
    </message>
    <message>
        <source>Financial Report for Last Day</source>
        <translation>التقرير المالي لليوم السابق</translation>
    </message>
    <message>
        <source>Financial Report for Last 7 Days</source>
        <translation>التقرير المالي لآخر 7 أيام</translation>
    </message>
    <message>
        <source>Financial Report for Last 30 Days</source>
        <translation>التقرير المالي لآخر 30 يومًا</translation>
    </message>
    <message>
        <source>Financial Report for Specific Date Range</source>
        <translation>التقرير المالي لفترة زمنية محددة</translation>
    </message>
    <message>
        <source>View Financial Report</source>
        <translation>عرض التقرير المالي</translation>
    </message>
    <message>
        <source>Expense Reports</source>
        <translation>تقارير المصروفات</translation>
    </message>
    <message>
        <source>Expense Report for Current Day</source>
        <translation>تقرير المصروفات لليوم الحالي</translation>
    </message>
    <message>
        <source>Expense Report for Last Day</source>
        <translation>تقرير المصروفات لليوم السابق</translation>
    </message>
    <message>
        <source>Expense Report for Last 7 Days</source>
        <translation>تقرير المصروفات لآخر 7 أيام</translation>
    </message>
    <message>
        <source>Expense Report for Last 30 Days</source>
        <translation>تقرير المصروفات لآخر 30 يومًا</translation>
    </message>
    <message>
        <source>Expense Report for Specific Date Range</source>
        <translation>تقرير المصروفات لفترة زمنية محددة</translation>
    </message>
    <message>
        <source>View Expense Report</source>
        <translation>عرض تقرير المصروفات</translation>
    </message>
    <message>
        <source>Inventory Reports</source>
        <translation>تقارير المخزون</translation>
    </message>
    <message>
        <source>Products Low in Stock</source>
        <translation>المنتجات منخفضة المخزون</translation>
    </message>
    <message>
        <source>Stock Expiring in Specific Number of Days</source>
        <translation>المخزون الذي تنتهي صلاحيته خلال عدد محدد من الأيام</translation>
    </message>
    <message>
        <source>Stock Expiring in Next Six Months</source>
        <translation>المخزون الذي تنتهي صلاحيته خلال الأشهر الستة القادمة</translation>
    </message>
    <message>
        <source>Out of Stock Products</source>
        <translation>المنتجات النافدة من المخزون</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>تقرير عدد المخزون وقيمته</translation>
    </message>
    <message>
        <source>View Inventory Report</source>
        <translation>عرض تقرير المخزون</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>تقرير المبيعات</translation>
    </message>
    <message>
        <source>Total sales shown in this report are rounded off numbers according to significant numbers set after decimal point on the Settings dialog. For example if numbers after decimal point are set to 0, then numbers will be rounded off as following</source>
        <translation>إجمالي المبيعات في هذا التقرير أرقام مقرّبة وفقًا لعدد الخانات بعد الفاصلة العشرية المحدد في نافذة الإعدادات. مثلًا، إذا كان عدد الخانات بعد الفاصلة العشرية 0 فستُقرَّب الأرقام كما يلي</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>يجب أن تكون قيمة المخزون المنخفض عددًا صحيحًا، مثل 5.</translation>
    </message>
    <message>
        <source>The number of days must be a whole number, such as 30.</source>
        <translation>يجب أن يكون عدد الأيام عددًا صحيحًا، مثل 30.</translation>
    </message>
    <message>
        <source>STOCK LEVEL LESS THAN (%1)</source>
        <translation>مستوى المخزون أقل من (%1)</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN (%1) DAYS</source>
        <translation>أصناف تنتهي خلال (%1) يومًا</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN SIX MONTHS</source>
        <translation>أصناف تنتهي خلال ستة أشهر</translation>
    </message>
    <message>
        <source>OUT OF STOCK ITEMS</source>
        <translation>أصناف نفدت من المخزون</translation>
    </message>
</context>
<context>
    <name>SaleDocument</name>
    <message>
        <source>Returned: %1</source>
        <translation>مرتجع: %1</translation>
    </message>
</context>
<context>
    <name>SaleEntry</name>
    <message>
        <source>%1 and %2 sub items</source>
        <translation>%1 و%2 وحدة فرعية</translation>
    </message>
    <message>
        <source>the line of %1 x %2 (stock %3) on sale %4</source>
        <translation>سطر %1 x %2 (المخزون %3) في البيع %4</translation>
    </message>
    <message>
        <source>the returned line of %1 x %2 (stock %3) on sale %4</source>
        <translation>سطر الإرجاع %1 x %2 (المخزون %3) في البيع %4</translation>
    </message>
    <message>
        <source>the opening of a new sale</source>
        <translation>فتح بيع جديد</translation>
    </message>
</context>
<context>
    <name>SaleRecords</name>
    <message>
        <source>the deletion of sale %1</source>
        <translation>حذف البيع %1</translation>
    </message>
</context>
<context>
    <name>SaleSession</name>
    <message>
        <source>the deletion of a line from sale %1</source>
        <translation>حذف سطر من البيع %1</translation>
    </message>
    <message>
        <source>the payment of sale %1</source>
        <translation>دفع البيع %1</translation>
    </message>
</context>
<context>
    <name>SaleTemplateValues</name>
    <message>
        <source>Notes: 
</source>
        <translation>ملاحظات: 
</translation>
    </message>
    <message>
        <source>Line </source>
        <translation>السطر </translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>العميل:</translation>
    </message>
    <message>
        <source>YOUR TOTAL SAVINGS: %1 %2</source>
        <translation>إجمالي توفيرك: %1 %2</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>رقم الإيصال</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>رقم الفاتورة</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>تاريخ الاستحقاق</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>تاريخ الإرسال</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>الشحن عبر</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>العميل</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>الشحن إلى</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>سعر الوحدة</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>الخصم</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>إجمالي السطر</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>المجموع الفرعي</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>المدفوع</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>المبلغ المستحق</translation>
    </message>
    <message>
        <source>Payment Method</source>
        <translation>طريقة الدفع</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>ملاحظات</translation>
    </message>
</context>
<context>
    <name>SalesDetailsSqlTableModel</name>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>SalesManagement</name>
    <message>
        <source>Sales Management</source>
        <translation>إدارة المبيعات</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>إدارة المبيعات</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>إخفاء أو إظهار البحث</translation>
    </message>
    <message>
        <source>Receipt or Invoice Number</source>
        <translation>رقم الإيصال أو الفاتورة</translation>
    </message>
    <message>
        <source>Transaction Date   </source>
        <translation>تاريخ الحركة   </translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>اسم العميل</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>تاريخ الاستحقاق</translation>
    </message>
    <message>
        <source>Select Sale Type</source>
        <translation>اختيار نوع البيع</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>حالة الدفع</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>عرض الكل</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>المبيعات</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>تفعيل فرز جدول البيانات</translation>
    </message>
    <message>
        <source>Sales Details</source>
        <translation>تفاصيل البيع</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Open in POS</source>
        <translation>فتح في نقطة البيع</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>SELECT ANY TABLE ROW BY SINGLE CLICK AND THEN PRESS SELECT BUTTON</source>
        <translation>اختر أي صف من الجدول بنقرة واحدة ثم اضغط زر الاختيار</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>غير مدفوع</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>مدفوع جزئيًا</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>مدفوع</translation>
    </message>
    <message>
        <source>SALES RECEIPTS</source>
        <translation>إيصالات المبيعات</translation>
    </message>
    <message>
        <source>SALES INVOICES</source>
        <translation>فواتير المبيعات</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>Sales Person</source>
        <translation>البائع</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>الطابع الزمني</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>المدفوع</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>المبلغ المستحق</translation>
    </message>
    <message>
        <source>Sale Type</source>
        <translation>نوع البيع</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>تاريخ الإرسال</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>معرّف العميل</translation>
    </message>
    <message>
        <source>Ship to Customer Address?</source>
        <translation>الشحن إلى عنوان العميل؟</translation>
    </message>
    <message>
        <source>Shipping Name</source>
        <translation>اسم الشحن</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>عنوان الشحن</translation>
    </message>
    <message>
        <source>Shipping Contact</source>
        <translation>جهة اتصال الشحن</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>الشحن عبر</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>إجمالي الخصم</translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation>نوع الدفع</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>الرقم المرجعي</translation>
    </message>
    <message>
        <source>Store ID</source>
        <translation>معرّف المتجر</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>معرّف نقطة البيع</translation>
    </message>
    <message>
        <source>Item Index</source>
        <translation>فهرس الصنف</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>اسم المنتج</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>سعر الشراء</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>سعر البيع</translation>
    </message>
    <message>
        <source>Sub Items</source>
        <translation>الأصناف الفرعية</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>الخصم</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>إجمالي السطر</translation>
    </message>
    <message>
        <source>Line Purchase Cost</source>
        <translation>تكلفة شراء السطر</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>السطر %1</translation>
    </message>
    <message>
        <source>Stock Code / Barcode</source>
        <translation>رمز المخزون / الباركود</translation>
    </message>
    <message>
        <source>Items per Unit</source>
        <translation>عدد الأصناف في الوحدة</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>اسم الوحدة</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>اسم الوحدة الفرعية</translation>
    </message>
    <message>
        <source>Print Unit?</source>
        <translation>طباعة الوحدة؟</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>معدل الضريبة</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>مرتجع</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>تفاصيل البيع</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please click on &apos;Sales Details&apos; tab to view details of this sale. All individual items are listed on this tab. You can double click on the row to go directly to details page as well.&lt;/p&gt; &lt;p&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same as pressing Search button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;يرجى النقر على علامة التبويب &apos;تفاصيل البيع&apos; لعرض تفاصيل هذا البيع. جميع الأصناف الفردية مدرجة في هذه العلامة. يمكنك أيضًا النقر نقرًا مزدوجًا على الصف للانتقال مباشرة إلى صفحة التفاصيل.&lt;/p&gt; &lt;p&gt;&lt;b&gt;إخفاء أو إظهار الأعمدة&lt;/b&gt; إذا نقرت بزر الماوس الأيمن في أي مكان من منطقة الجدول فستظهر قائمة سياق. باستخدام هذه القائمة يمكنك بسهولة إخفاء الأعمدة أو إظهارها لرؤية أفضل&lt;/p&gt;&lt;p&gt;&lt;b&gt;تلميح: اختصار مفتاح Enter&lt;/b&gt; الضغط على مفتاح Enter في حقول البحث يعادل الضغط على زر البحث.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Delete Sale</source>
        <translation>حذف البيع</translation>
    </message>
    <message>
        <source>Please select row from sales table, and then press delete.</source>
        <translation>يرجى اختيار صف من جدول المبيعات، ثم الضغط على حذف.</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected sales and associated details?</source>
        <translation>هل تريد حقًا حذف [%1] من المبيعات المحددة وتفاصيلها المرتبطة؟</translation>
    </message>
    <message>
        <source>These sales could not be deleted and were kept whole: %1</source>
        <translation>تعذر حذف هذه المبيعات وبقيت كاملة: %1</translation>
    </message>
    <message>
        <source>Open Sale</source>
        <translation>فتح البيع</translation>
    </message>
    <message>
        <source>Now row is selected. Please select a row first.</source>
        <translation>لم يتم اختيار صف. يرجى اختيار صف أولًا.</translation>
    </message>
    <message>
        <source>SALES REPORT</source>
        <translation>تقرير المبيعات</translation>
    </message>
    <message>
        <source>Whether these sales were deleted is not known yet: %1</source>
        <translation>لم يُعرف بعد هل حُذفت هذه المبيعات: %1</translation>
    </message>
</context>
<context>
    <name>SalesSqlTableModel</name>
    <message>
        <source>INVOICE</source>
        <translation>فاتورة</translation>
    </message>
    <message>
        <source>RECEIPT</source>
        <translation>إيصال</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>غير مدفوع</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>مدفوع جزئيًا</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>مدفوع</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>مفتوح</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>NOT SELECTED</source>
        <translation>غير محدد</translation>
    </message>
</context>
<context>
    <name>SecurityPage</name>
    <message>
        <source>User Roles and Permissions</source>
        <translation>أدوار المستخدمين وصلاحياتهم</translation>
    </message>
    <message>
        <source>Manage User Roles and Permissions...</source>
        <translation>إدارة أدوار المستخدمين وصلاحياتهم...</translation>
    </message>
</context>
<context>
    <name>SecurityQuestions</name>
    <message>
        <source>Security Questions</source>
        <translation>أسئلة الأمان</translation>
    </message>
    <message>
        <source>Security Questions for User Name:</source>
        <translation>أسئلة الأمان لاسم المستخدم:</translation>
    </message>
    <message>
        <source>Q1. What was the name of your primary school?</source>
        <translation>س1. ما اسم مدرستك الابتدائية؟</translation>
    </message>
    <message>
        <source>Q2. In what city or town does your sister or brother live?</source>
        <translation>س2. في أي مدينة أو بلدة يعيش أخوك أو أختك؟</translation>
    </message>
    <message>
        <source>Q3. What was the name of your favorite teacher?</source>
        <translation>س3. ما اسم معلمك المفضل؟</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Please answer all questions.</source>
        <translation>يرجى الإجابة على جميع الأسئلة.</translation>
    </message>
    <message>
        <source>Error occurred while saving security answers. Please try again.</source>
        <translation>حدث خطأ أثناء حفظ إجابات الأمان. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Security answers have been updated successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>تم تحديث إجابات الأمان بنجاح. سيُطلب منك الإجابة على هذه الأسئلة في حال نسيان كلمة المرور. يرجى تدوين هذه الإجابات في مكان آمن.</translation>
    </message>
    <message>
        <source>Security answers have been added successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>تمت إضافة إجابات الأمان بنجاح. سيُطلب منك الإجابة على هذه الأسئلة في حال نسيان كلمة المرور. يرجى تدوين هذه الإجابات في مكان آمن.</translation>
    </message>
    <message>
        <source>Verified successfully. Now you will be logged into the system, and from Users dialog you can reset you password.</source>
        <translation>تم التحقق بنجاح. سيتم الآن تسجيل دخولك إلى النظام، ويمكنك إعادة تعيين كلمة المرور من نافذة المستخدمين.</translation>
    </message>
    <message>
        <source>Not verified successfully. Please try again.</source>
        <translation>لم يتم التحقق بنجاح. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Too many wrong answers. Please try again in %1 s.</source>
        <translation>إجابات خاطئة كثيرة. يرجى المحاولة مرة أخرى بعد %1 ث.</translation>
    </message>
</context>
<context>
    <name>Selector</name>
    <message>
        <source>Selector</source>
        <translation>المحدِّد</translation>
    </message>
    <message>
        <source>Please uncheck all the columns which you do not want to print</source>
        <translation>يرجى إلغاء تحديد جميع الأعمدة التي لا تريد طباعتها</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>ServerLoginPrompt</name>
    <message>
        <source>Database Server Login</source>
        <translation>تسجيل الدخول إلى خادم قاعدة البيانات</translation>
    </message>
    <message>
        <source>Changing the databases needs a login to the database server.</source>
        <translation>يتطلب تغيير قواعد البيانات تسجيل الدخول إلى خادم قاعدة البيانات.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>The database server refused this login.</source>
        <translation>رفض خادم قاعدة البيانات تسجيل الدخول هذا.</translation>
    </message>
    <message>
        <source>The database server at %1, port %2 can not be reached. Please make sure it is running and the connection settings name it.</source>
        <translation>خادم قواعد البيانات %1، المنفذ %2 غير قابل للوصول. يرجى التأكد من أنه يعمل وأن إعدادات الاتصال تشير إليه.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database.</source>
        <translation>بيانات الدخول هذه إلى خادم قواعد البيانات لا يُسمح لها بالكتابة في قاعدة بيانات المخزون.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the shop&apos;s inventory database. With none chosen on this computer, it must be able to write each inventory database this computer&apos;s saved login reaches.</source>
        <translation>تسجيل الدخول هذا إلى خادم قاعدة البيانات لا يملك الكتابة في قاعدة بيانات المخزون الخاصة بالمتجر. إذا لم تُختر أي قاعدة على هذا الحاسوب، فيجب أن يتمكن من الكتابة في كل قاعدة بيانات مخزون يصل إليها تسجيل الدخول المحفوظ لهذا الحاسوب.</translation>
    </message>
</context>
<context>
    <name>ServerSettingsDialog</name>
    <message>
        <source>Server Settings</source>
        <translation>إعدادات الخادم</translation>
    </message>
    <message>
        <source>MySQL Database Server Connection</source>
        <translation>الاتصال بخادم قاعدة بيانات MySQL</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>اسم الاتصال</translation>
    </message>
    <message>
        <source>Connection Name. E.g. Local Server</source>
        <translation>اسم الاتصال. مثال: الخادم المحلي</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>عنوان الخادم</translation>
    </message>
    <message>
        <source>Enter IP or server name</source>
        <translation>أدخل عنوان IP أو اسم الخادم</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>منفذ الخادم</translation>
    </message>
    <message>
        <source>MySQL port e.g. 3306</source>
        <translation>منفذ MySQL مثل 3306</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Enter MySQL database user name</source>
        <translation>أدخل اسم مستخدم قاعدة بيانات MySQL</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Enter MySQL database user password</source>
        <translation>أدخل كلمة مرور مستخدم قاعدة بيانات MySQL</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tillvane Network keeps its data on a &lt;b&gt;MySQL database server&lt;/b&gt;. The server must be installed and running, either on this computer or on another computer of your network or hosted elsewhere.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Address:&lt;/b&gt; the IP address or computer name of the server. Enter &lt;b&gt;localhost&lt;/b&gt; or &lt;b&gt;127.0.0.1&lt;/b&gt; when the server runs on this computer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Port:&lt;/b&gt; the port the server listens on; the default port is &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;User Name:&lt;/b&gt; a MySQL user; the default user is &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Password:&lt;/b&gt; the password chosen for this user when the server was installed.&lt;/p&gt;&lt;p&gt;Please press &lt;b&gt;Test&lt;/b&gt; to check the connection and then &lt;b&gt;Save&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;How to install a MySQL server: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL Installation Guide&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;يحفظ Tillvane Network بياناته على &lt;b&gt;خادم قاعدة بيانات MySQL&lt;/b&gt;. يجب أن يكون الخادم مثبتًا وقيد التشغيل، إما على هذا الكمبيوتر أو على كمبيوتر آخر في شبكتك أو مستضافًا في مكان آخر.&lt;/p&gt;&lt;p&gt;&lt;b&gt;عنوان الخادم:&lt;/b&gt; عنوان IP أو اسم كمبيوتر الخادم. أدخل &lt;b&gt;localhost&lt;/b&gt; أو &lt;b&gt;127.0.0.1&lt;/b&gt; عندما يعمل الخادم على هذا الكمبيوتر.&lt;/p&gt;&lt;p&gt;&lt;b&gt;منفذ الخادم:&lt;/b&gt; المنفذ الذي يستمع عليه الخادم؛ المنفذ الافتراضي هو &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;اسم المستخدم:&lt;/b&gt; مستخدم MySQL؛ المستخدم الافتراضي هو &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;كلمة المرور:&lt;/b&gt; كلمة المرور المختارة لهذا المستخدم عند تثبيت الخادم.&lt;/p&gt;&lt;p&gt;يرجى الضغط على &lt;b&gt;اختبار&lt;/b&gt; للتحقق من الاتصال ثم &lt;b&gt;حفظ&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;كيفية تثبيت خادم MySQL: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;دليل تثبيت MySQL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connecting to database...</source>
        <translation>جارٍ الاتصال بقاعدة البيانات...</translation>
    </message>
    <message>
        <source>Server Connection</source>
        <translation>اتصال الخادم</translation>
    </message>
    <message>
        <source>Connection to server SUCCEEDED!</source>
        <translation>نجح الاتصال بالخادم!</translation>
    </message>
    <message>
        <source>Connection to server FAILED!. Please check all parameters.</source>
        <translation>فشل الاتصال بالخادم! يرجى التحقق من جميع المعايير.</translation>
    </message>
    <message>
        <source>Connection to server FAILED! with these settings, and they were not saved. Please check all parameters.</source>
        <translation>فشل الاتصال بالخادم! بهذه الإعدادات، ولم تُحفظ. يرجى التحقق من جميع المعاملات.</translation>
    </message>
    <message>
        <source>Saving another login to the database server before anyone has logged in needs the saved login&apos;s password, or a login to the database server that may write the inventory database.</source>
        <translation>حفظ بيانات دخول أخرى إلى خادم قواعد البيانات قبل أن يسجل أحد الدخول يتطلب كلمة مرور بيانات الدخول المحفوظة، أو بيانات دخول إلى خادم قواعد البيانات يُسمح لها بالكتابة في قاعدة بيانات المخزون.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>الشركة</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>العملة</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>الضريبة</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>الطباعة</translation>
    </message>
    <message>
        <source>Small Receipt</source>
        <translation>الإيصال الصغير</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>نقطة البيع</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>شاشة العرض للعميل</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>الأمان</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>صور المنتجات</translation>
    </message>
    <message>
        <source>MySql Server</source>
        <translation>خادم MySQL</translation>
    </message>
</context>
<context>
    <name>SmallReceipt</name>
    <message>
        <source>Change: %1</source>
        <translation>الباقي: %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>التاريخ : %1</translation>
    </message>
    <message>
        <source>Receipt Nr. : %1</source>
        <translation>رقم الإيصال : %1</translation>
    </message>
    <message>
        <source>Customer : %1</source>
        <translation>العميل : %1</translation>
    </message>
    <message>
        <source>Served By : %1</source>
        <translation>الكاشير : %1</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>سعر الوحدة</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Sub Total: %1</source>
        <translation>المجموع الفرعي: %1</translation>
    </message>
    <message>
        <source>Total %1: %2</source>
        <translation>إجمالي %1: %2</translation>
    </message>
    <message>
        <source>Grand Total: %1</source>
        <translation>الإجمالي الكلي: %1</translation>
    </message>
    <message>
        <source>Paid: %1</source>
        <translation>المدفوع: %1</translation>
    </message>
    <message>
        <source>Amount Due: %1</source>
        <translation>المبلغ المستحق: %1</translation>
    </message>
    <message>
        <source>Total Discount: %1</source>
        <translation>إجمالي الخصم: %1</translation>
    </message>
    <message>
        <source>Payment Method: %1</source>
        <translation>طريقة الدفع: %1</translation>
    </message>
</context>
<context>
    <name>StockMove</name>
    <message>
        <source>the move of %1 units from stock %2 to stock %3</source>
        <translation>نقل %1 وحدة من المخزون %2 إلى المخزون %3</translation>
    </message>
    <message>
        <source>the move of %1 units from stock %2 into a new batch</source>
        <translation>نقل %1 وحدة من المخزون %2 إلى دفعة جديدة</translation>
    </message>
</context>
<context>
    <name>StockReceiving</name>
    <message>
        <source>the receipt of %1 units of order item %2</source>
        <translation>استلام %1 وحدة من بند الطلب %2</translation>
    </message>
</context>
<context>
    <name>StockWriter</name>
    <message>
        <source>the change of stock %1</source>
        <translation>تعديل المخزون %1</translation>
    </message>
</context>
<context>
    <name>TaxPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click here to disable or enable sales tax calculations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;انقر هنا لتعطيل أو تفعيل حسابات ضريبة المبيعات&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable tax rates and tax calculations</source>
        <translation>تفعيل معدلات الضريبة وحساباتها</translation>
    </message>
    <message>
        <source>If tax is disabled no tax information will be shown on receipts or purchase orders.</source>
        <translation>إذا تم تعطيل الضريبة فلن تظهر أي معلومات ضريبية على الإيصالات أو أوامر الشراء.</translation>
    </message>
    <message>
        <source>Sales Tax Name</source>
        <translation>اسم ضريبة المبيعات</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set according to local sales tax conventions. This will displayed on receipts&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;اضبطه وفقًا لأعراف ضريبة المبيعات المحلية. سيظهر هذا على الإيصالات&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Example: VAT, GST, Tax</source>
        <translation>مثال: VAT، GST، ضريبة</translation>
    </message>
    <message>
        <source>Tax Rates</source>
        <translation>معدلات الضريبة</translation>
    </message>
    <message>
        <source>Define multiple tax rates and assign to different product tax categories</source>
        <translation>تعريف عدة معدلات ضريبية وتعيينها لفئات ضريبية مختلفة للمنتجات</translation>
    </message>
    <message>
        <source>Tax Rate A (%)</source>
        <translation>معدل الضريبة A (%)</translation>
    </message>
    <message>
        <source>Tax Rate B (%)</source>
        <translation>معدل الضريبة B (%)</translation>
    </message>
    <message>
        <source>Tax Rate C (%)</source>
        <translation>معدل الضريبة C (%)</translation>
    </message>
    <message>
        <source>Decimal places for tax rate</source>
        <translation>عدد المنازل العشرية لمعدل الضريبة</translation>
    </message>
    <message>
        <source>Sales Tax Rounding Off</source>
        <translation>تقريب ضريبة المبيعات</translation>
    </message>
    <message>
        <source>Round Down        </source>
        <translation>تقريب للأسفل        </translation>
    </message>
    <message>
        <source>Round Up        </source>
        <translation>تقريب للأعلى        </translation>
    </message>
    <message>
        <source>Nearest Value        </source>
        <translation>أقرب قيمة        </translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>ما هذا؟</translation>
    </message>
    <message>
        <source>Tax Settings</source>
        <translation>إعدادات الضريبة</translation>
    </message>
    <message>
        <source>Enter numeric value for tax decimal places from 2 to 6</source>
        <translation>أدخل قيمة رقمية لعدد المنازل العشرية للضريبة من 2 إلى 6</translation>
    </message>
    <message>
        <source>Tax rate A is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>معدل الضريبة A غير صالح. يرجى إدخال قيمة رقمية بحد أقصى %1 خانات بعد الفاصلة العشرية. مثال 17%250</translation>
    </message>
    <message>
        <source>Tax rate B is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>معدل الضريبة B غير صالح. يرجى إدخال قيمة رقمية بحد أقصى %1 خانات بعد الفاصلة العشرية. مثال 17%250</translation>
    </message>
    <message>
        <source>Tax rate C is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>معدل الضريبة C غير صالح. يرجى إدخال قيمة رقمية بحد أقصى %1 خانات بعد الفاصلة العشرية. مثال 17%250</translation>
    </message>
    <message>
        <source>Disable Tax?</source>
        <translation>تعطيل الضريبة؟</translation>
    </message>
    <message>
        <source>Are you sure to disable the sales tax rate in the system? Sales tax rate will be set to 0 for all the products and stock in the system. No tax information will be shown on receipts, invoices and purchase orders.</source>
        <translation>هل أنت متأكد من تعطيل معدل ضريبة المبيعات في النظام؟ سيتم تعيين معدل ضريبة المبيعات إلى 0 لجميع المنتجات والمخزون في النظام. لن تظهر أي معلومات ضريبية على الإيصالات والفواتير وأوامر الشراء.</translation>
    </message>
    <message>
        <source>The tax rates of the products could not be set to 0, so tax stays enabled.
%1</source>
        <translation>تعذر تعيين معدلات ضريبة المنتجات إلى 0، لذا تبقى الضريبة مفعّلة.
%1</translation>
    </message>
    <message>
        <source>Sales Tax Rounding</source>
        <translation>تقريب ضريبة المبيعات</translation>
    </message>
    <message>
        <source>&lt;p&gt;In many cases sale tax rounding up is required by some states and local laws, then select the round up option. Following example will illustrate the difference.&lt;/p&gt;&lt;p&gt;Consider the tax rate for a product is set to 7.25%, and the price of the product without tax is 10. After applying the sales tax the price of the product would become 10.725. If your currency is USD, then you would have to round off this figure. If the first option &lt;b&gt;Nearest Value&lt;/b&gt; is selected then the rounded off figure would become 10.72, and if the second option &lt;b&gt;Round Up&lt;/b&gt; is selected, then the rounded off figure would become 10.73. This is a minor difference, but required by some countries and states to round up the last significant digit after decimal.&lt;/p&gt; &lt;p&gt;Consider another example, where the amount before rounding off is 10.726. Then in both cases after rounding off the figure will become 10.73. If the amount before rounding off is say 10.724, then in both cases after rounding off the final amount will become 10.72. So the difference is only when the digit at third decimal place is 5. &lt;/p&gt;</source>
        <translation>&lt;p&gt;في كثير من الحالات تشترط بعض الولايات والقوانين المحلية تقريب ضريبة المبيعات إلى الأعلى، وعندها اختر خيار التقريب إلى الأعلى. المثال التالي يوضح الفرق.&lt;/p&gt;&lt;p&gt;لنفترض أن معدل الضريبة لمنتج هو 7.25%، وسعر المنتج بدون ضريبة هو 10. بعد تطبيق ضريبة المبيعات يصبح سعر المنتج 10.725. إذا كانت عملتك USD فيجب تقريب هذا الرقم. إذا اخترت الخيار الأول &lt;b&gt;أقرب قيمة&lt;/b&gt; فسيصبح الرقم المقرب 10.72، وإذا اخترت الخيار الثاني &lt;b&gt;تقريب للأعلى&lt;/b&gt; فسيصبح 10.73. هذا فرق بسيط، لكن بعض البلدان والولايات تشترط تقريب آخر خانة معنوية بعد الفاصلة العشرية إلى الأعلى.&lt;/p&gt; &lt;p&gt;مثال آخر: إذا كان المبلغ قبل التقريب 10.726 فسيصبح في الحالتين 10.73 بعد التقريب. وإذا كان المبلغ قبل التقريب 10.724 مثلًا فسيصبح المبلغ النهائي في الحالتين 10.72. إذن الفرق يظهر فقط عندما تكون الخانة العشرية الثالثة 5. &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Transaction</name>
    <message>
        <source>The connection to the database server is not open.</source>
        <translation>الاتصال بخادم قاعدة البيانات غير مفتوح.</translation>
    </message>
    <message>
        <source>The database server ended the unit before it was saved.</source>
        <translation>أنهى خادم قاعدة البيانات العملية قبل حفظها.</translation>
    </message>
    <message>
        <source>Other tills changed the same records at the same time, again and again; the change was not saved. Please try again.</source>
        <translation>غيّرت صناديق أخرى السجلات نفسها في الوقت نفسه مرارًا؛ لم يُحفظ التغيير. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Other tills are changing the same records at the same time. Waiting to save %1...</source>
        <translation>نقاط بيع أخرى تغيّر السجلات نفسها في الوقت نفسه. في انتظار حفظ %1...</translation>
    </message>
    <message>
        <source>Connecting to the database server again to save %1...</source>
        <translation>جارٍ الاتصال بخادم قاعدة البيانات مرة أخرى لحفظ %1...</translation>
    </message>
    <message>
        <source>The earlier change of the same records may or may not have been saved, as you were just told: please check it by hand first. Should %1 be saved as well?</source>
        <translation>ربما حُفظ التغيير السابق على السجلات نفسها وربما لا، كما أُبلغت للتو: يرجى التحقق منه يدويًا أولًا. هل يجب حفظ %1 أيضًا؟</translation>
    </message>
    <message>
        <source>Another till or a task on the database server kept the records locked for too long; the change was not saved. Please try again.</source>
        <translation>أبقت نقطة بيع أخرى أو مهمة على خادم قاعدة البيانات السجلات مقفلة مدة طويلة جدًا؛ لم يُحفظ التغيير. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while the change was being saved, and the server did not answer in time to tell whether it was saved: it may be stored. It is looked up as soon as the server answers, before the next change, and you are told then whether it was saved.</source>
        <translation>انقطع الاتصال بخادم قاعدة البيانات أثناء حفظ التغيير، ولم يُجب الخادم في الوقت المناسب هل حُفظ: ربما يكون محفوظًا. سيُتحقق منه حالما يجيب الخادم، قبل التغيير التالي، وستُخبَر حينها هل حُفظ.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while a change was being saved. Waiting for the server to tell whether %1 was saved...</source>
        <translation>انقطع الاتصال بخادم قاعدة البيانات أثناء حفظ تغيير. في انتظار أن يخبر الخادم هل حُفظ %1...</translation>
    </message>
    <message>
        <source>a change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>Earlier change</source>
        <translation>تغيير سابق</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was saved.</source>
        <translation>يخبر الخادم الآن بما حدث لتغيير سابق كانت نتيجته مجهولة: %1 حُفظ.</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was not saved.</source>
        <translation>يخبر الخادم الآن بما حدث لتغيير سابق كانت نتيجته مجهولة: %1 لم يُحفظ.</translation>
    </message>
    <message>
        <source>The server has not yet told whether %1 was saved, so nothing more was done. Please try again once the server answers.</source>
        <translation>لم يخبر الخادم بعد هل حُفظ %1، لذا لم يُنفذ شيء آخر. يرجى المحاولة مرة أخرى حين يجيب الخادم.</translation>
    </message>
    <message>
        <source>The program is still waiting for the database server to answer; nothing was done.</source>
        <translation>ما زال البرنامج ينتظر رد خادم قاعدة البيانات؛ لم يُنفذ شيء.</translation>
    </message>
    <message>
        <source>The server can no longer tell what became of an earlier change whose outcome was unknown: %1 may or may not have been saved, as its record was older than %2 days and was cleaned up. Please check it by hand.</source>
        <translation>لم يعد الخادم قادرًا على إخبارك بما حدث لتغيير سابق كانت نتيجته غير معروفة: ربما حُفظ %1 وربما لا، لأن سجله كان أقدم من %2 يومًا وقد حُذف. يرجى التحقق منه يدويًا.</translation>
    </message>
    <message>
        <source>Changes of unknown outcome</source>
        <translation>تغييرات غير معروفة النتيجة</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2). It was set aside as %3, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept.</source>
        <translation>تعذّرت قراءة الملف الذي يحفظ التغييرات التي لم تُعرف نتيجتها بعد، %1 (%2). نُقل جانبًا باسم %3، ولن يُبحث عن التغييرات التي قد يحتويها: يرجى فحصه. التغييرات التي يحتفظ بها هذا البرنامج محفوظة.</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2), nor set aside, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept while it runs.</source>
        <translation>تعذّرت قراءة الملف الذي يحفظ التغييرات التي لم تُعرف نتيجتها بعد، %1 (%2)، ولا نقله جانبًا، ولن يُبحث عن التغييرات التي قد يحتويها: يرجى فحصه. التغييرات التي يحتفظ بها هذا البرنامج محفوظة ما دام يعمل.</translation>
    </message>
    <message>
        <source>The changes whose outcome is not known yet could not be written to %1 (%2). The program holds them and looks them up once the server answers, but a program started again would not know of them: please keep it running until then, and have the file checked.</source>
        <translation>تعذّرت كتابة التغييرات التي لم تُعرف نتيجتها بعد في %1 (%2). يحتفظ بها البرنامج ويبحث عنها حين يجيب الخادم، لكن البرنامج إذا أُعيد تشغيله لن يعرف بها: يرجى إبقاؤه يعمل حتى ذلك الحين، وفحص الملف.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ليس ملفًا</translation>
    </message>
    <message>
        <source>it is not a list of changes</source>
        <translation>ليس قائمة تغييرات</translation>
    </message>
    <message>
        <source>Nothing was done: %1 was not saved again.</source>
        <translation>لم يتم فعل شيء: لم يُحفظ %1 مرة أخرى.</translation>
    </message>
    <message>
        <source>Save again?</source>
        <translation>الحفظ مرة أخرى؟</translation>
    </message>
    <message>
        <source>The earlier change of the same records was saved, as you were just told. Should %1 be saved as well?</source>
        <translation>التغيير السابق لنفس السجلات قد حُفظ، كما أُبلغت للتو. هل يجب حفظ %1 أيضًا؟</translation>
    </message>
    <message>
        <source>Waiting for the database server to save %1...</source>
        <translation>في انتظار أن يحفظ خادم قاعدة البيانات %1...</translation>
    </message>
</context>
<context>
    <name>TypedDateEntry</name>
    <message>
        <source>&quot;%1&quot; is not a date in the form %2.</source>
        <translation>&quot;%1&quot; ليس تاريخًا بالصيغة %2.</translation>
    </message>
</context>
<context>
    <name>VersionWebServiceClient</name>
    <message>
        <source>Version Check</source>
        <translation>التحقق من الإصدار</translation>
    </message>
    <message>
        <source>The version service is not reachable. Please try again later.</source>
        <translation>خدمة الإصدارات غير متاحة. يرجى المحاولة مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>You have a latest version of %1</source>
        <translation>لديك أحدث إصدار من %1</translation>
    </message>
    <message>
        <source>Latest version ( %1 ) is available for download. Do you want to download it now?</source>
        <translation>أحدث إصدار ( %1 ) متاح للتنزيل. هل تريد تنزيله الآن؟</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>إصدار جديد</translation>
    </message>
    <message>
        <source>The version service&apos;s host was not found. Please check this computer&apos;s connection to the internet, and try again later.</source>
        <translation>لم يُعثر على مضيف خدمة الإصدارات. يرجى التحقق من اتصال هذا الحاسوب بالإنترنت، والمحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>The version service refused the connection. Please try again later.</source>
        <translation>رفضت خدمة الإصدارات الاتصال. يرجى المحاولة لاحقًا.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://www.tillvane.net/tutorials&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; font-style:italic; text-decoration: underline; color:#ff0000;&quot;&gt;انقر هنا لمشاهدة الدروس التعليمية لـ Tillvane&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>background:transparent;</source>
        <translation>background:transparent;</translation>
    </message>
    <message>
        <source>Do not show me this message again</source>
        <translation>لا تعرض هذه الرسالة مرة أخرى</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>مرحبًا بكم في</translation>
    </message>
    <message>
        <source>Sales, stock, purchases and reports for your shop, on every till of your network.</source>
        <translation>المبيعات والمخزون والمشتريات والتقارير لمتجرك، على كل نقطة بيع في شبكتك.</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>File Written</source>
        <translation>تمت كتابة الملف</translation>
    </message>
    <message>
        <source>The file was written to:
%1

No program could be started to show it; please open it from that folder.</source>
        <translation>تمت كتابة الملف في:
%1

تعذّر تشغيل أي برنامج لعرضه؛ يرجى فتحه من ذلك المجلد.</translation>
    </message>
</context>
</TS>

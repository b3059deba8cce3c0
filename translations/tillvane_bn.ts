<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en">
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
        <translation>সংস্করণ যাচাই করুন</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SUPPORT: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;সহায়তা: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ওয়েব: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Follow Tillvane on Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ফেসবুক: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;ফেসবুকে Tillvane অনুসরণ করুন &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;THIS SOFTWARE IS PROVIDED BY ORBELIN &amp;quot;AS IS&amp;quot;, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE. IN NO EVENT SHALL ORBELIN BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY OR CONSEQUENTIAL DAMAGES ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;এই সফটওয়্যারটি ORBELIN কর্তৃক &amp;quot;যেমন আছে&amp;quot; ভিত্তিতে সরবরাহ করা হয়, কোনো প্রকার প্রকাশ্য বা অন্তর্নিহিত ওয়ারেন্টি ছাড়াই, যার মধ্যে নকশা, বাণিজ্যিক উপযোগিতা এবং নির্দিষ্ট উদ্দেশ্যে উপযুক্ততার ওয়ারেন্টি অন্তর্ভুক্ত কিন্তু সীমাবদ্ধ নয়। কোনো অবস্থাতেই ORBELIN এই সফটওয়্যার ব্যবহারের ফলে যেকোনোভাবে উদ্ভূত কোনো প্রত্যক্ষ, পরোক্ষ, আনুষঙ্গিক, বিশেষ, দৃষ্টান্তমূলক বা পরিণামগত ক্ষতির জন্য দায়ী থাকবে না, এমনকি এরূপ ক্ষতির সম্ভাবনা সম্পর্কে অবহিত করা হলেও।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Third Party</source>
        <translation>তৃতীয় পক্ষ</translation>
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
        <translation>এই সফটওয়্যার LGPL লাইসেন্সের অধীনে Qt লাইব্রেরি ব্যবহার করে। Qt LGPL লাইসেন্সের একটি কপি ইনস্টলেশনের সাথে দেওয়া আছে।

Qt:
https://www.qt.io/licensing/open-source-lgpl-obligations
https://www.gnu.org/licenses/lgpl-3.0.html

MariaDB Connector/C, ডাটাবেস সার্ভারের সাথে সংযোগকারী ক্লায়েন্ট লাইব্রেরি, GNU Lesser General Public License সংস্করণ 2.1-এর অধীনে:
https://mariadb.com/kb/en/mariadb-connector-c/
https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html

zint, বারকোড প্রতীক এনকোড করার লাইব্রেরি, BSD 3-clause লাইসেন্সের অধীনে:
https://zint.org.uk/
https://opensource.org/licenses/BSD-3-Clause

Tango আইকন থিম, প্রোগ্রামের বেশিরভাগ আইকনের উৎস, যা এর লেখকরা পাবলিক ডোমেইনে প্রকাশ করেছেন:
http://tango.freedesktop.org/Tango_Icon_Library

প্রোগ্রামের অন্যান্য ছবি এর জন্যই আঁকা এবং এর একই লাইসেন্সের অধীন।</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
</context>
<context>
    <name>AddEditExpenseDialog</name>
    <message>
        <source>Add/Edit Expense</source>
        <translation>খরচ যোগ/সম্পাদনা</translation>
    </message>
    <message>
        <source>Edit Expense Categories...</source>
        <translation>খরচের ক্যাটাগরি সম্পাদনা...</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>ক্যাটাগরি</translation>
    </message>
    <message>
        <source>Expense Date</source>
        <translation>খরচের তারিখ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>অর্থের পরিমাণ</translation>
    </message>
    <message>
        <source>Enter expense amount and press Enter </source>
        <translation>খরচের পরিমাণ লিখে Enter চাপুন </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>বিবরণ</translation>
    </message>
    <message>
        <source>Enter here expense description. For example, travel expenses from office to customer&apos;s location. </source>
        <translation>এখানে খরচের বিবরণ লিখুন। যেমন, অফিস থেকে গ্রাহকের স্থানে যাতায়াত খরচ। </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>যোগ করুন</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>Can not find or create the expense category &quot;%1&quot;. The expense is not recorded.</source>
        <translation>খরচের ক্যাটাগরি &quot;%1&quot; পাওয়া যায়নি বা তৈরি করা যায়নি। খরচ রেকর্ড করা হয়নি।</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>আপডেট করুন</translation>
    </message>
    <message>
        <source>Please select expense category</source>
        <translation>অনুগ্রহ করে খরচের ক্যাটাগরি নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Amount is not valid. Example 50%1</source>
        <translation>অর্থের পরিমাণ সঠিক নয়। উদাহরণ 50%1</translation>
    </message>
    <message>
        <source>Description is too long: at most %1 characters.</source>
        <translation>বিবরণ খুব দীর্ঘ: সর্বোচ্চ %1 অক্ষর।</translation>
    </message>
    <message>
        <source>%1%2 updated under %3 category </source>
        <translation>%1%2 %3 ক্যাটাগরিতে আপডেট করা হয়েছে </translation>
    </message>
    <message>
        <source>%1%2 added under %3 category </source>
        <translation>%1%2 %3 ক্যাটাগরিতে যোগ করা হয়েছে </translation>
    </message>
    <message>
        <source>Error: Can not update expense record.</source>
        <translation>ত্রুটি: খরচের রেকর্ড আপডেট করা যায়নি।</translation>
    </message>
    <message>
        <source>Error: Can not add new expense.</source>
        <translation>ত্রুটি: নতুন খরচ যোগ করা যায়নি।</translation>
    </message>
</context>
<context>
    <name>AddEditPOItemDialog</name>
    <message>
        <source>Add Purchase Order Item</source>
        <translation>ক্রয় আদেশের আইটেম যোগ করুন</translation>
    </message>
    <message>
        <source>Purchase Order Item</source>
        <translation>ক্রয় আদেশের আইটেম</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>পণ্য</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>পণ্যের কোড</translation>
    </message>
    <message>
        <source>Barcode or Product Code</source>
        <translation>বারকোড বা পণ্যের কোড</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter product code and press enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;পণ্যের কোড লিখে Enter চাপুন&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search Item</source>
        <translation>আইটেম খুঁজুন</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>ক্রয় মূল্য</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>ছাড়া</translation>
    </message>
    <message>
        <source>With</source>
        <translation>সহ</translation>
    </message>
    <message>
        <source>Order Quantity</source>
        <translation>অর্ডারের পরিমাণ</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>লাইন মোট</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>আইটেমের বিবরণ</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>পণ্যের নাম</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>হার</translation>
    </message>
    <message>
        <source>Per Unit</source>
        <translation>প্রতি ইউনিট</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>স্টক</translation>
    </message>
    <message>
        <source>Purchased Price</source>
        <translation>ক্রয় মূল্য</translation>
    </message>
    <message>
        <source>Total Stock</source>
        <translation>মোট স্টক</translation>
    </message>
    <message>
        <source>Search Stock...</source>
        <translation>স্টক খুঁজুন...</translation>
    </message>
    <message>
        <source>Received Stock Details</source>
        <translation>গৃহীত স্টকের বিবরণ</translation>
    </message>
    <message>
        <source>Product Code  </source>
        <translation>পণ্যের কোড  </translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>অর্ডার করা পরিমাণ</translation>
    </message>
    <message>
        <source>Total Received  </source>
        <translation>মোট গৃহীত  </translation>
    </message>
    <message>
        <source>Received Quantity</source>
        <translation>গৃহীত পরিমাণ</translation>
    </message>
    <message>
        <source>Enter Received Quantity</source>
        <translation>গৃহীত পরিমাণ লিখুন</translation>
    </message>
    <message>
        <source>Add to Existing Stock       </source>
        <translation>বিদ্যমান স্টকে যোগ করুন       </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If not checked a new stock will created for this product&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;টিক না দিলে এই পণ্যের জন্য নতুন স্টক তৈরি হবে&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select Stock Code</source>
        <translation>স্টক কোড নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Stock Items Count</source>
        <translation>স্টক আইটেমের সংখ্যা</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Create New Stock</source>
        <translation>নতুন স্টক তৈরি করুন</translation>
    </message>
    <message>
        <source>Enter new stock code</source>
        <translation>নতুন স্টক কোড লিখুন</translation>
    </message>
    <message>
        <source>Auto Generate New Stock Code         </source>
        <translation>নতুন স্টক কোড স্বয়ংক্রিয় তৈরি         </translation>
    </message>
    <message>
        <source>Batch  </source>
        <translation>ব্যাচ  </translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>থাকলে লিখুন</translation>
    </message>
    <message>
        <source>Has Expiry</source>
        <translation>মেয়াদ আছে</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>সংরক্ষণের স্থান</translation>
    </message>
    <message>
        <source>Sale Price  </source>
        <translation>বিক্রয় মূল্য  </translation>
    </message>
    <message>
        <source>Discount  </source>
        <translation>ছাড়  </translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>পুনঃঅর্ডার স্তর</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>পুনঃঅর্ডার পরিমাণ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>আইটেম যোগ করুন</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>আইটেম আপডেট করুন</translation>
    </message>
    <message>
        <source>Update Stock</source>
        <translation>স্টক আপডেট করুন</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>%1 ছাড়া</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>%1 সহ</translation>
    </message>
    <message>
        <source>%1 Per Unit</source>
        <translation>প্রতি ইউনিট %1</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 হার</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>পণ্য খুঁজে Enter চাপুন</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>কোড %1-এর কোনো পণ্য পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Please enter valid product code</source>
        <translation>অনুগ্রহ করে সঠিক পণ্যের কোড লিখুন</translation>
    </message>
    <message>
        <source>Please enter valid unit price of product item</source>
        <translation>অনুগ্রহ করে পণ্য আইটেমের সঠিক ইউনিট মূল্য লিখুন</translation>
    </message>
    <message>
        <source>Please enter valid order quantity</source>
        <translation>অনুগ্রহ করে সঠিক অর্ডারের পরিমাণ লিখুন</translation>
    </message>
    <message>
        <source>Please provide valid product code.</source>
        <translation>অনুগ্রহ করে সঠিক পণ্যের কোড দিন।</translation>
    </message>
    <message>
        <source>Please select stock or uncheck the box captioned &apos;Add to existing stock&apos;</source>
        <translation>অনুগ্রহ করে স্টক নির্বাচন করুন অথবা &apos;বিদ্যমান স্টকে যোগ করুন&apos; বাক্সের টিক তুলে দিন</translation>
    </message>
    <message>
        <source>Error occurred while adding purchase item.</source>
        <translation>ক্রয় আইটেম যোগ করার সময় ত্রুটি হয়েছে।</translation>
    </message>
    <message>
        <source>Item added to purchase order successfully.</source>
        <translation>আইটেম সফলভাবে ক্রয় আদেশে যোগ হয়েছে।</translation>
    </message>
    <message>
        <source>Error occurred while updating purchase item.</source>
        <translation>ক্রয় আইটেম আপডেট করার সময় ত্রুটি হয়েছে।</translation>
    </message>
    <message>
        <source>Purchase item updated successfully.</source>
        <translation>ক্রয় আইটেম সফলভাবে আপডেট হয়েছে।</translation>
    </message>
    <message>
        <source>Update Purchase Order Item</source>
        <translation>ক্রয় আদেশের আইটেম আপডেট করুন</translation>
    </message>
    <message>
        <source>View Purchase Order Item</source>
        <translation>ক্রয় আদেশের আইটেম দেখুন</translation>
    </message>
    <message>
        <source>Receive and Update Stock</source>
        <translation>গ্রহণ করুন ও স্টক আপডেট করুন</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>স্টক গ্রহণ করুন</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to receive ordered items and add to system inventory.&lt;/p&gt; &lt;p&gt;Stock or inventory details provided on this dialog will be used for adding purchase order item to inventory. You can receive full or partial quantities of the purchased items. Additionally you can specify to add received items  to existing stocks or create new stocks.&lt;p&gt;&lt;p&gt;After updating the stock, please do not forget to change the purchase order status to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;, or &lt;b&gt;RECEIVED&lt;/b&gt;. If you have received all the ordered items, and have added them to stock, then change the status to &lt;b&gt;RECEIVED&lt;/b&gt;, otherwise to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Here you can specify either to create a new stock with different price, code, expiry, batch number, or use the existing stock. If specified the existing stock, only the quantity will be updated and rest of the information will not be changed in the inventory. &lt;/p&gt;</source>
        <translation>&lt;p&gt;এই ডায়ালগে অর্ডার করা আইটেম গ্রহণ করে সিস্টেমের ইনভেন্টরিতে যোগ করা যায়।&lt;/p&gt; &lt;p&gt;এই ডায়ালগে দেওয়া স্টকের তথ্য ক্রয় আদেশের আইটেম ইনভেন্টরিতে যোগ করতে ব্যবহৃত হবে। আপনি কেনা আইটেমের পুরো বা আংশিক পরিমাণ গ্রহণ করতে পারেন। এছাড়া গৃহীত আইটেম বিদ্যমান স্টকে যোগ করবেন নাকি নতুন স্টক তৈরি করবেন তা নির্ধারণ করতে পারেন।&lt;p&gt;&lt;p&gt;স্টক আপডেট করার পর ক্রয় আদেশের অবস্থা &lt;b&gt;আংশিক গৃহীত&lt;/b&gt; বা &lt;b&gt;গৃহীত&lt;/b&gt; করতে ভুলবেন না। যদি সব অর্ডার করা আইটেম পেয়ে স্টকে যোগ করে থাকেন তবে অবস্থা &lt;b&gt;গৃহীত&lt;/b&gt; করুন, অন্যথায় &lt;b&gt;আংশিক গৃহীত&lt;/b&gt;&lt;/p&gt;&lt;p&gt;এখানে আপনি ভিন্ন মূল্য, কোড, মেয়াদ বা ব্যাচ নম্বরসহ নতুন স্টক তৈরি করতে বা বিদ্যমান স্টক ব্যবহার করতে পারেন। বিদ্যমান স্টক নির্বাচন করলে শুধু পরিমাণ আপডেট হবে এবং ইনভেন্টরির বাকি তথ্য বদলাবে না।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter valid numeric value for received quantity</source>
        <translation>গৃহীত পরিমাণের জন্য সঠিক সংখ্যা লিখুন</translation>
    </message>
    <message>
        <source>Enter valid alpha numeric stock code</source>
        <translation>সঠিক বর্ণ-সংখ্যা স্টক কোড লিখুন</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>ত্রুটি: অনুগ্রহ করে সঠিক মেয়াদোত্তীর্ণের তারিখ নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>ত্রুটি: অনুগ্রহ করে বিক্রয় মূল্যের সঠিক মান লিখুন।</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>অনুগ্রহ করে পুনঃঅর্ডার স্তরের জন্য সংখ্যা লিখুন।</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder quantity.</source>
        <translation>অনুগ্রহ করে পুনঃঅর্ডার পরিমাণের জন্য সংখ্যা লিখুন।</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric value 0 to 99%1 99</source>
        <translation>ছাড় সঠিক নয়। অনুগ্রহ করে 0 থেকে 99%1 99 পর্যন্ত সংখ্যা লিখুন</translation>
    </message>
    <message>
        <source>Stock Update</source>
        <translation>স্টক আপডেট</translation>
    </message>
    <message>
        <source>Stock will be adjusted according to details provided. Do you want to proceed</source>
        <translation>দেওয়া তথ্য অনুযায়ী স্টক সমন্বয় করা হবে। আপনি কি এগিয়ে যেতে চান?</translation>
    </message>
    <message>
        <source>Error: stock code %1 already exists. Please choose some other.</source>
        <translation>ত্রুটি: স্টক কোড %1 আগে থেকেই আছে। অনুগ্রহ করে অন্য একটি বেছে নিন।</translation>
    </message>
    <message>
        <source>Error: stock %1 no longer exists. Nothing was received.</source>
        <translation>ত্রুটি: স্টক %1 আর নেই। কিছুই গ্রহণ করা হয়নি।</translation>
    </message>
    <message>
        <source>Error: this purchase order item no longer exists. Nothing was received.</source>
        <translation>ত্রুটি: এই ক্রয় আদেশের আইটেম আর নেই। কিছুই গ্রহণ করা হয়নি।</translation>
    </message>
    <message>
        <source>Error occurred while updating the stock.</source>
        <translation>স্টক আপডেট করার সময় ত্রুটি হয়েছে।</translation>
    </message>
    <message>
        <source>Stock updated successfully.</source>
        <translation>স্টক সফলভাবে আপডেট হয়েছে।</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>ব্যাচ</translation>
    </message>
    <message>
        <source>A delivery can not be negative. Please enter the quantity received.</source>
        <translation>ডেলিভারি ঋণাত্মক হতে পারে না। অনুগ্রহ করে গৃহীত পরিমাণ লিখুন।</translation>
    </message>
    <message>
        <source>This brings the quantity received to %1, more than the %2 ordered. Do you want to receive it?</source>
        <translation>এতে গৃহীত পরিমাণ %1 হবে, যা অর্ডার করা %2-এর চেয়ে বেশি। আপনি কি এটি গ্রহণ করতে চান?</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 খুব দীর্ঘ: সর্বোচ্চ %2 অক্ষর।</translation>
    </message>
    <message>
        <source>New stock code</source>
        <translation>নতুন স্টক কোড</translation>
    </message>
    <message>
        <source>Error occurred while saving stock details.</source>
        <translation>স্টকের বিবরণ সংরক্ষণ করার সময় ত্রুটি ঘটেছে।</translation>
    </message>
    <message>
        <source>unit price</source>
        <translation>ইউনিট মূল্য</translation>
    </message>
    <message>
        <source>order quantity</source>
        <translation>অর্ডারের পরিমাণ</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>বিক্রয় মূল্য</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>ছাড়</translation>
    </message>
</context>
<context>
    <name>AddEditProductDialog</name>
    <message>
        <source>Edit Product</source>
        <translation>পণ্য সম্পাদনা</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>পণ্যের বিবরণ</translation>
    </message>
    <message>
        <source>Product Search</source>
        <translation>পণ্য অনুসন্ধান</translation>
    </message>
    <message>
        <source>Product Code *</source>
        <translation>পণ্যের কোড *</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter alphanumeric product code&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;বর্ণ-সংখ্যা পণ্যের কোড লিখুন&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Product code, barcode, UPC, ISBN etc.</source>
        <translation>পণ্যের কোড, বারকোড, UPC, ISBN ইত্যাদি</translation>
    </message>
    <message>
        <source>Auto generate product code</source>
        <translation>পণ্যের কোড স্বয়ংক্রিয় তৈরি</translation>
    </message>
    <message>
        <source>If this checkbox is checked system will generate ID for the product. This ID will be used as product code or barcode.</source>
        <translation>এই বাক্সে টিক দিলে সিস্টেম পণ্যের জন্য ID তৈরি করবে। এই ID পণ্যের কোড বা বারকোড হিসেবে ব্যবহৃত হবে।</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>নাম *</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>পণ্যের নাম লিখুন</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>বিবরণ</translation>
    </message>
    <message>
        <source>Add description if required</source>
        <translation>প্রয়োজনে বিবরণ যোগ করুন</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>সেবা আইটেম</translation>
    </message>
    <message>
        <source>Check this box if this item does not have quantity. Example is mobile top up</source>
        <translation>এই আইটেমের কোনো পরিমাণ না থাকলে টিক দিন। উদাহরণ: মোবাইল রিচার্জ</translation>
    </message>
    <message>
        <source>Does not have quantity</source>
        <translation>পরিমাণ নেই</translation>
    </message>
    <message>
        <source>Category *</source>
        <translation>ক্যাটাগরি *</translation>
    </message>
    <message>
        <source>Manage Categories...</source>
        <translation>ক্যাটাগরি পরিচালনা...</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>কর হার</translation>
    </message>
    <message>
        <source>Custom Tax Rate  </source>
        <translation>কাস্টম কর হার  </translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>আরও বিকল্প দেখান</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>ইউনিটের নাম</translation>
    </message>
    <message>
        <source>E.g. Kg or Kilogram</source>
        <translation>যেমন Kg বা কিলোগ্রাম</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>উপ-ইউনিটের নাম</translation>
    </message>
    <message>
        <source>E.g. g or gram</source>
        <translation>যেমন g বা গ্রাম</translation>
    </message>
    <message>
        <source>Sub Items Per Unit *</source>
        <translation>প্রতি ইউনিটে উপ-আইটেম *</translation>
    </message>
    <message>
        <source>E.g. Enter 1000 if the unit name is Kg</source>
        <translation>যেমন ইউনিটের নাম Kg হলে 1000 লিখুন</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>এটি কী?</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>ইউনিট প্রিন্ট</translation>
    </message>
    <message>
        <source>Print unit name on receipts and purchase orders</source>
        <translation>রসিদ ও ক্রয় আদেশে ইউনিটের নাম প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>ছবি নির্বাচন...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Add Stock...</source>
        <translation>স্টক যোগ করুন...</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>পণ্য যোগ করুন</translation>
    </message>
    <message>
        <source>Update Product</source>
        <translation>পণ্য আপডেট করুন</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>নতুন যোগ করুন</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 হার</translation>
    </message>
    <message>
        <source>Custom %1 Rate  </source>
        <translation>কাস্টম %1 হার  </translation>
    </message>
    <message>
        <source>Tax Rate Disabled</source>
        <translation>কর হার নিষ্ক্রিয়</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>পণ্য খুঁজে নির্বাচনের জন্য Enter চাপুন</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>ছবির ফোল্ডারে ছবি পাওয়া যায়নি: </translation>
    </message>
    <message>
        <source>Image not found: </source>
        <translation>ছবি পাওয়া যায়নি: </translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>পণ্যের ছবির ফোল্ডার</translation>
    </message>
    <message>
        <source>&lt;p&gt;Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;/p&gt;</source>
        <translation>&lt;p&gt;ছবির ফোল্ডারের পথ সেট করা নেই। অনুগ্রহ করে সেটিংস ডায়ালগ খুলে ছবির ফোল্ডারের পথ সেট করুন এবং আপনার সব পণ্যের ছবি সেই ফোল্ডারে রাখুন।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product code %1 is invalid.
Allowed alphanumeric and special characters up to 50 characters. </source>
        <translation>পণ্যের কোড %1 সঠিক নয়।
50 অক্ষর পর্যন্ত বর্ণ, সংখ্যা ও বিশেষ চিহ্ন অনুমোদিত। </translation>
    </message>
    <message>
        <source>Product code %1 is already assigned to another product. Please enter some other code.</source>
        <translation>পণ্যের কোড %1 অন্য একটি পণ্যে বরাদ্দ আছে। অনুগ্রহ করে অন্য কোড লিখুন।</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name</source>
        <translation>ত্রুটি: অনুগ্রহ করে সঠিক পণ্যের নাম লিখুন</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name.</source>
        <translation>ত্রুটি: অনুগ্রহ করে সঠিক পণ্যের নাম লিখুন।</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be 1.</source>
        <translation>ত্রুটি: প্রতি ইউনিটে আইটেমের মান &apos;0&apos; হতে পারে না। সর্বনিম্ন মান 1।</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be &apos;1&apos;.</source>
        <translation>ত্রুটি: প্রতি ইউনিটে আইটেমের মান &apos;0&apos; হতে পারে না। সর্বনিম্ন মান &apos;1&apos;।</translation>
    </message>
    <message>
        <source>Error: Tax rate is invalid. Please enter numeric value (0 to 99%1999).</source>
        <translation>ত্রুটি: কর হার সঠিক নয়। অনুগ্রহ করে সংখ্যা লিখুন (0 থেকে 99%1999)।</translation>
    </message>
    <message>
        <source>Error: Please select a product category</source>
        <translation>ত্রুটি: অনুগ্রহ করে পণ্যের ক্যাটাগরি নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>অনুগ্রহ করে অপেক্ষা করুন...</translation>
    </message>
    <message>
        <source>System Error: Can not add product with code %1</source>
        <translation>সিস্টেম ত্রুটি: কোড %1-এর পণ্য যোগ করা যায় না</translation>
    </message>
    <message>
        <source>Can not add product with code %1. This code already exists for another product.</source>
        <translation>কোড %1-এর পণ্য যোগ করা যাবে না। এই কোড অন্য একটি পণ্যে ব্যবহৃত।</translation>
    </message>
    <message>
        <source>New product with code %1 added successfully.</source>
        <translation>কোড %1-এর নতুন পণ্য সফলভাবে যোগ হয়েছে।</translation>
    </message>
    <message>
        <source>&lt;p&gt;Product has been added to the database with 0 level stock. Now you can update stock or inventory for this product. After pressing &lt;b&gt;&apos;Add Stock&apos;&lt;/b&gt; button, &lt;b&gt;Add/Edit&lt;/b&gt; inventory dialog will be displayed populated with this product data. You can add single or multiple stocks against one product.&lt;/p&gt;&lt;p&gt;Please fill in the inventory or stock information on the dialog that will be displayed now. After entering stock, you can return to this dialog again for adding more products. &lt;b&gt;Please note that you can add multiple stocks against one product with different stock codes or barcodes.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;পণ্যটি শূন্য স্টকসহ ডাটাবেসে যোগ করা হয়েছে। এখন আপনি এই পণ্যের স্টক আপডেট করতে পারেন। &lt;b&gt;&apos;স্টক যোগ করুন&apos;&lt;/b&gt; বোতাম চাপার পর এই পণ্যের তথ্যসহ &lt;b&gt;যোগ/সম্পাদনা&lt;/b&gt; ইনভেন্টরি ডায়ালগ দেখানো হবে। একটি পণ্যের জন্য এক বা একাধিক স্টক যোগ করা যায়।&lt;/p&gt;&lt;p&gt;অনুগ্রহ করে এখন দেখানো ডায়ালগে স্টকের তথ্য পূরণ করুন। স্টক লেখার পর আরও পণ্য যোগ করতে এই ডায়ালগে ফিরে আসতে পারেন। &lt;b&gt;মনে রাখবেন, একটি পণ্যের জন্য ভিন্ন স্টক কোড বা বারকোডসহ একাধিক স্টক যোগ করা যায়।&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;টিপ: Enter কী শর্টকাট&lt;/b&gt; সম্পাদনযোগ্য ঘরে Enter চাপা যোগ বা আপডেট বোতাম চাপার সমান।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>New product with code %1 added, but its stock could not be created. Please add its stock with &quot;Add Stock...&quot;.</source>
        <translation>কোড %1-এর নতুন পণ্য যোগ হয়েছে, কিন্তু এর স্টক তৈরি করা যায়নি। অনুগ্রহ করে &quot;স্টক যোগ করুন...&quot; দিয়ে এর স্টক যোগ করুন।</translation>
    </message>
    <message>
        <source>Error: The product with code %1 no longer exists. Nothing was saved.</source>
        <translation>ত্রুটি: কোড %1-এর পণ্য আর নেই। কিছুই সংরক্ষিত হয়নি।</translation>
    </message>
    <message>
        <source>System Error: Can not update the product data.</source>
        <translation>সিস্টেম ত্রুটি: পণ্যের তথ্য আপডেট করা যায় না।</translation>
    </message>
    <message>
        <source>Existing product with code %1 updated successfully</source>
        <translation>কোড %1-এর বিদ্যমান পণ্য সফলভাবে আপডেট হয়েছে</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>পণ্যের ছবি</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please set the path of &lt;b&gt;Product Images Folder&lt;/b&gt; from settings dialog. Place all of your product images in this folder, and select from this folder. You can copy this folder to other computers or devices running Tillvane, and set the path of  &lt;b&gt;Product Images Folder&lt;/b&gt; accordingly on other computers from settings dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;অনুগ্রহ করে সেটিংস ডায়ালগ থেকে &lt;b&gt;পণ্যের ছবির ফোল্ডার&lt;/b&gt;-এর পথ সেট করুন। আপনার সব পণ্যের ছবি এই ফোল্ডারে রাখুন এবং এখান থেকে নির্বাচন করুন। আপনি এই ফোল্ডার Tillvane চালানো অন্য কম্পিউটার বা ডিভাইসে কপি করতে পারেন এবং সেখানে সেটিংস ডায়ালগ থেকে &lt;b&gt;পণ্যের ছবির ফোল্ডার&lt;/b&gt;-এর পথ সেই অনুযায়ী সেট করতে পারেন।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>পণ্যের ছবি নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>ছবির ফাইল (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>ইউনিটের নাম প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the unit name will be printed with the item quantity on sales receipts and purchase orders.&lt;/p&gt; &lt;p&gt;This is useful for units such as kilogram &lt;b&gt;(Kg), gram(g),liter (L),milliliter(ml), inches(in), meter(m)&lt;/b&gt;. In general, if you are selling  measured quantities then check this box, otherwise leave it unchecked.&lt;/p&gt; </source>
        <translation>&lt;p&gt;এখন ইউনিটের নাম আইটেমের পরিমাণের সাথে বিক্রয় রসিদ ও ক্রয় আদেশে প্রিন্ট হবে।&lt;/p&gt; &lt;p&gt;এটি কিলোগ্রাম &lt;b&gt;(Kg), গ্রাম (g), লিটার (L), মিলিলিটার (ml), ইঞ্চি (in), মিটার (m)&lt;/b&gt; এর মতো একক-এর জন্য উপযোগী। সাধারণভাবে, মাপা পরিমাণ বিক্রি করলে এই বাক্সে টিক দিন, নইলে খালি রাখুন।&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Items Per Unit Help</source>
        <translation>প্রতি ইউনিট আইটেম সহায়তা</translation>
    </message>
    <message>
        <source>This information is for pricing calculation of the sub quantity. In most cases this value would be 1. Products such as mobile phones have no sub items, and would be sold as whole item. If the product contains sub items, and you want to sell as sub quantity, enter that amount in this box. For example, if the product is a pack of six bottles, and you want to sell one bottle each, then enter 6 here in this box.  Another example would be a product of 1Kg of sugar, and you want to sell in grams. Then you would enter 1000 in this box.  If customer wants to purchase 1.5Kg of sugar, on the point of sale screen you would enter 1 in the Quantity box and 500 in the  Sub quantity box. </source>
        <translation>এই তথ্য উপ-পরিমাণের মূল্য হিসাবের জন্য। বেশিরভাগ ক্ষেত্রে এই মান 1 হবে। মোবাইল ফোনের মতো পণ্যের কোনো উপ-আইটেম নেই এবং এগুলো পুরো আইটেম হিসেবে বিক্রি হয়। পণ্যে উপ-আইটেম থাকলে এবং উপ-পরিমাণে বিক্রি করতে চাইলে সেই সংখ্যা এই বাক্সে লিখুন। যেমন, পণ্যটি ছয় বোতলের প্যাক হলে এবং একটি করে বোতল বিক্রি করতে চাইলে এখানে 6 লিখুন। আরেকটি উদাহরণ হলো 1Kg চিনির পণ্য যা আপনি গ্রামে বিক্রি করতে চান, তখন এই বাক্সে 1000 লিখবেন। গ্রাহক 1.5Kg চিনি কিনতে চাইলে পয়েন্ট অব সেল স্ক্রিনে পরিমাণ বাক্সে 1 এবং উপ-পরিমাণ বাক্সে 500 লিখবেন। </translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>লুকান</translation>
    </message>
    <message>
        <source>Please enter a product code of 1 to 50 characters, or let one be generated.</source>
        <translation>অনুগ্রহ করে 1 থেকে 50 অক্ষরের পণ্যের কোড লিখুন, অথবা স্বয়ংক্রিয়ভাবে তৈরি হতে দিন।</translation>
    </message>
    <message>
        <source>System Error: Can not add product %1</source>
        <translation>সিস্টেম ত্রুটি: পণ্য %1 যোগ করা যায় না</translation>
    </message>
    <message>
        <source>Can not add product %1. Its generated code already exists for another product.</source>
        <translation>পণ্য %1 যোগ করা যায় না। এর তৈরি করা কোড ইতিমধ্যে অন্য একটি পণ্যের জন্য আছে।</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>পণ্যের কোড</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>ছবির ফাইল</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 খুব দীর্ঘ: সর্বোচ্চ %2 অক্ষর।</translation>
    </message>
</context>
<context>
    <name>AddEditPurchaseOrder</name>
    <message>
        <source>Add/Edit Purchase Order</source>
        <translation>ক্রয় আদেশ যোগ/সম্পাদনা</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>ক্রয় আদেশ</translation>
    </message>
    <message>
        <source>PO Number</source>
        <translation>ক্রয় আদেশ নম্বর</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>সরবরাহকারীর নাম</translation>
    </message>
    <message>
        <source>Vendors...</source>
        <translation>সরবরাহকারী...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>অবস্থা</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select according to the status of purchase order. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ক্রয় আদেশের অবস্থা অনুযায়ী নির্বাচন করুন। &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vendor Email</source>
        <translation>সরবরাহকারীর ইমেইল</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>পাঠানোর তারিখ</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>সরবরাহের তারিখ</translation>
    </message>
    <message>
        <source>Check Stock Levels</source>
        <translation>স্টকের স্তর যাচাই করুন</translation>
    </message>
    <message>
        <source>Search Inventory</source>
        <translation>ইনভেন্টরি খুঁজুন</translation>
    </message>
    <message>
        <source>Email Purchase Order</source>
        <translation>ক্রয় আদেশ ইমেইল করুন</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>শিপিং</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>প্রেরণের মাধ্যম</translation>
    </message>
    <message>
        <source>Notes and Timestamp</source>
        <translation>নোট ও টাইমস্ট্যাম্প</translation>
    </message>
    <message>
        <source>Enter notes here. These will be printed on the purchase order as well.</source>
        <translation>এখানে নোট লিখুন। এগুলো ক্রয় আদেশেও প্রিন্ট হবে।</translation>
    </message>
    <message>
        <source>Purchase Order Timestamp</source>
        <translation>ক্রয় আদেশের টাইমস্ট্যাম্প</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>টাইমস্ট্যাম্প আপডেট করুন</translation>
    </message>
    <message>
        <source>Shipping Details</source>
        <translation>শিপিংয়ের বিবরণ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ঠিকানা</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>যোগাযোগ</translation>
    </message>
    <message>
        <source>Ship to company shipping address</source>
        <translation>কোম্পানির শিপিং ঠিকানায় পাঠান</translation>
    </message>
    <message>
        <source>Vendor Details</source>
        <translation>সরবরাহকারীর বিবরণ</translation>
    </message>
    <message>
        <source>Selected Purchase Order Items</source>
        <translation>নির্বাচিত ক্রয় আদেশের আইটেম</translation>
    </message>
    <message>
        <source>Add Item...</source>
        <translation>আইটেম যোগ করুন...</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>আইটেম মুছুন</translation>
    </message>
    <message>
        <source>Edit Item...</source>
        <translation>আইটেম সম্পাদনা...</translation>
    </message>
    <message>
        <source>Receive Stock...</source>
        <translation>স্টক গ্রহণ করুন...</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>উপমোট</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Sales Tax</source>
        <translation>বিক্রয় কর</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>মোট</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>পরিশোধিত পরিমাণ</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>পেমেন্টের অবস্থা</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>প্রিন্ট প্রিভিউ</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF হিসেবে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>পণ্যের কোড</translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>অর্ডার করা পরিমাণ</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>মোট গৃহীত</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>লাইন মোট</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>বিক্রয় মূল্য</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>ব্যাচ নম্বর</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>মেয়াদোত্তীর্ণের তারিখ</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>সংরক্ষণের স্থান</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>ইউনিটের নাম</translation>
    </message>
    <message>
        <source>Stock ID / Barcode</source>
        <translation>স্টক ID / বারকোড</translation>
    </message>
    <message>
        <source>Unit Price with %1</source>
        <translation>%1 সহ ইউনিট মূল্য</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>ইউনিট মূল্য</translation>
    </message>
    <message>
        <source>Paid amount is not valid. Example 50%1</source>
        <translation>পরিশোধিত পরিমাণ সঠিক নয়। উদাহরণ 50%1</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 খুব দীর্ঘ: সর্বোচ্চ %2 অক্ষর।</translation>
    </message>
    <message>
        <source>Error occurred while saving purchase order.</source>
        <translation>ক্রয় আদেশ সংরক্ষণের সময় ত্রুটি হয়েছে।</translation>
    </message>
    <message>
        <source>Purchase order saved successfully.</source>
        <translation>ক্রয় আদেশ সফলভাবে সংরক্ষিত হয়েছে।</translation>
    </message>
    <message>
        <source>Close?</source>
        <translation>বন্ধ করবেন?</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>আপনি কি পরিবর্তন সংরক্ষণ করতে চান?</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>ক্রয় আদেশের খরচ</translation>
    </message>
    <message>
        <source>&lt;p&gt;This purchase order total will be added to expenses. In the next step expense dialog will be shown with relevant values. Please review the expense and add to expenses.&lt;/p&gt; &lt;p&gt;This is necessary to track expenses related to purchase orders. In expense and financial reports, these expenses will be shown. If the relevant expense category does not exist, please create a new one. &lt;/p&gt;</source>
        <translation>&lt;p&gt;এই ক্রয় আদেশের মোট খরচে যোগ করা হবে। পরের ধাপে প্রাসঙ্গিক মানসহ খরচের ডায়ালগ দেখানো হবে। অনুগ্রহ করে খরচটি পর্যালোচনা করে খরচে যোগ করুন।&lt;/p&gt; &lt;p&gt;ক্রয় আদেশ সংক্রান্ত খরচের হিসাব রাখতে এটি প্রয়োজন। এই খরচগুলো খরচ ও আর্থিক রিপোর্টে দেখানো হবে। প্রাসঙ্গিক খরচের ক্যাটাগরি না থাকলে অনুগ্রহ করে নতুন একটি তৈরি করুন। &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Purchase Order Number: </source>
        <translation>ক্রয় আদেশ নম্বর: </translation>
    </message>
    <message>
        <source>PURCHASE ORDERS</source>
        <translation>ক্রয় আদেশসমূহ</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>স্টক গ্রহণ করুন</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when ordered items have been delivered partially. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; এই অবস্থা বোঝায় যে অর্ডার করা আইটেম আংশিকভাবে সরবরাহ হয়েছে। অনুগ্রহ করে নিচের টেবিল থেকে ক্রয় আদেশের আইটেম নির্বাচন করুন, তারপর স্টক গ্রহণ করুন-এ ক্লিক করুন। একটি নতুন ডায়ালগ খুলবে। স্টকের সব বিবরণ পূরণ করে স্টক আপডেট করুন।&lt;/p&gt; &lt;p&gt;স্টক গ্রহণ করুন আপনাকে বিদ্যমান স্টকে যোগ করার বা নতুন স্টক তৈরির বিকল্প দেবে।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when all the items have been delivered. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; এই অবস্থা বোঝায় যে সব আইটেম সরবরাহ হয়েছে। অনুগ্রহ করে নিচের টেবিল থেকে ক্রয় আদেশের আইটেম নির্বাচন করুন, তারপর স্টক গ্রহণ করুন-এ ক্লিক করুন। একটি নতুন ডায়ালগ খুলবে। স্টকের সব বিবরণ পূরণ করে স্টক আপডেট করুন।&lt;/p&gt; &lt;p&gt;স্টক গ্রহণ করুন আপনাকে বিদ্যমান স্টকে যোগ করার বা নতুন স্টক তৈরির বিকল্প দেবে।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>ক্রয় আদেশের অবস্থা</translation>
    </message>
    <message>
        <source>Closed purchase order can not be changed again, but you will be able to view. Do you really want to close this purchase order? </source>
        <translation>বন্ধ ক্রয় আদেশ আর পরিবর্তন করা যাবে না, তবে দেখা যাবে। আপনি কি সত্যিই এই ক্রয় আদেশ বন্ধ করতে চান? </translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>টাইমস্ট্যাম্প</translation>
    </message>
    <message>
        <source>Timestamp updated successfully</source>
        <translation>টাইমস্ট্যাম্প সফলভাবে আপডেট হয়েছে</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>ত্রুটি হয়েছে। টাইমস্ট্যাম্প আপডেট করা যায়নি</translation>
    </message>
    <message>
        <source>&lt;p&gt;Purchase Order has following states.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DRAFT:&lt;/b&gt; Initially when you create a purchase order. Add items to the order list and set other parameters. You can add any special notes.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SENT:&lt;/b&gt; Change to this state when the purchase order has been sent to the vendor. Please add the total purchase cost to Expenses, so that you can track expenses related to purchase.&lt;/p&gt;&lt;p&gt;&lt;b&gt;PARTIALLY RECEIVED:&lt;/b&gt; Change to this state when the ordered items arrive in partial amounts. Please do not forget to receive stock by clicking on Receive Stock button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RECEIVED:&lt;/b&gt; Change to this state when all the items have been received from the vendor.&lt;/p&gt;&lt;p&gt;&lt;b&gt;CLOSED:&lt;/b&gt; Change to this state when you want to close the purchase order. Once closed, purchase order can not be edited again, and it will become ready only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;ক্রয় আদেশের নিম্নলিখিত অবস্থা আছে।&lt;/p&gt;&lt;p&gt;&lt;b&gt;খসড়া:&lt;/b&gt; যখন আপনি প্রথম ক্রয় আদেশ তৈরি করেন। অর্ডার তালিকায় আইটেম যোগ করুন এবং অন্যান্য প্যারামিটার সেট করুন। যেকোনো বিশেষ নোট যোগ করতে পারেন।&lt;/p&gt;&lt;p&gt;&lt;b&gt;পাঠানো হয়েছে:&lt;/b&gt; ক্রয় আদেশ সরবরাহকারীকে পাঠানো হলে এই অবস্থায় পরিবর্তন করুন। অনুগ্রহ করে মোট ক্রয় খরচ খরচের তালিকায় যোগ করুন, যাতে ক্রয় সংক্রান্ত খরচের হিসাব রাখা যায়।&lt;/p&gt;&lt;p&gt;&lt;b&gt;আংশিক গৃহীত:&lt;/b&gt; অর্ডার করা আইটেম আংশিক পরিমাণে পৌঁছালে এই অবস্থায় পরিবর্তন করুন। স্টক গ্রহণ করুন বোতামে ক্লিক করে স্টক গ্রহণ করতে ভুলবেন না।&lt;/p&gt;&lt;p&gt;&lt;b&gt;গৃহীত:&lt;/b&gt; সরবরাহকারীর কাছ থেকে সব আইটেম পাওয়া গেলে এই অবস্থায় পরিবর্তন করুন।&lt;/p&gt;&lt;p&gt;&lt;b&gt;বন্ধ:&lt;/b&gt; ক্রয় আদেশ বন্ধ করতে চাইলে এই অবস্থায় পরিবর্তন করুন। বন্ধ হলে ক্রয় আদেশ আর সম্পাদনা করা যাবে না এবং এটি শুধু পড়ার জন্য হয়ে যাবে।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>View...</source>
        <translation>দেখুন...</translation>
    </message>
    <message>
        <source>View Purchase Order</source>
        <translation>ক্রয় আদেশ দেখুন</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Please select vendor for this purchase order</source>
        <translation>অনুগ্রহ করে এই ক্রয় আদেশের জন্য সরবরাহকারী নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Error occurred while deleting purchase item.</source>
        <translation>ক্রয় আইটেম মোছার সময় ত্রুটি হয়েছে।</translation>
    </message>
    <message>
        <source>No item selected. Please select a row or item from the table.</source>
        <translation>কোনো আইটেম নির্বাচিত নয়। অনুগ্রহ করে টেবিল থেকে একটি সারি বা আইটেম নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>Error: the item prices could not be changed to the new tax mode. Nothing was changed.</source>
        <translation>ত্রুটি: আইটেমের মূল্য নতুন কর মোডে পরিবর্তন করা যায়নি। কিছুই পরিবর্তন হয়নি।</translation>
    </message>
    <message>
        <source>PURCHASE ORDER</source>
        <translation>ক্রয় আদেশ</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>সরবরাহকারী</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>প্রেরণের ঠিকানা</translation>
    </message>
    <message>
        <source>P.Order Nr.</source>
        <translation>ক্রয় আদেশ নং</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>পরিমাণ</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>নোট</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>খসড়া</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>পাঠানো হয়েছে</translation>
    </message>
    <message>
        <source>PARTIALLY RECEIVED</source>
        <translation>আংশিক গৃহীত</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>গৃহীত</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>অপরিশোধিত</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>আংশিক পরিশোধিত</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>পরিশোধিত</translation>
    </message>
    <message>
        <source>DISABLE %1 FOR PO ITEMS</source>
        <translation>ক্রয় আদেশের আইটেমের জন্য %1 নিষ্ক্রিয় করুন</translation>
    </message>
    <message>
        <source>ENABLE %1 FOR PO ITEMS</source>
        <translation>ক্রয় আদেশের আইটেমের জন্য %1 সক্রিয় করুন</translation>
    </message>
    <message>
        <source>Shipping name</source>
        <translation>শিপিং নাম</translation>
    </message>
    <message>
        <source>Shipping address</source>
        <translation>শিপিং ঠিকানা</translation>
    </message>
    <message>
        <source>Shipping contact</source>
        <translation>শিপিং যোগাযোগ</translation>
    </message>
    <message>
        <source>Ship via</source>
        <translation>প্রেরণের মাধ্যম</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>কম স্টকের মান পূর্ণসংখ্যা হতে হবে, যেমন 5।</translation>
    </message>
    <message>
        <source>The purchase order is sent, but its total was not booked as an expense: your role may not use Expenses. Please ask a user with Expenses to add it.</source>
        <translation>ক্রয় আদেশ পাঠানো হয়েছে, কিন্তু এর মোট খরচ হিসেবে লেখা হয়নি: আপনার ভূমিকা খরচ ব্যবহার করতে পারে না। অনুগ্রহ করে খরচের অনুমতি আছে এমন ব্যবহারকারীকে এটি যোগ করতে বলুন।</translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>Data Export</source>
        <translation>ডেটা রপ্তানি</translation>
    </message>
    <message>
        <source>Data will be exported to a text file with CSV extension. Data will be delimited either by comma or tab, depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. </source>
        <translation>ডেটা CSV এক্সটেনশনের একটি টেক্সট ফাইলে রপ্তানি হবে। সেটিংস ডায়ালগের নির্বাচন অনুযায়ী ডেটা কমা বা ট্যাব দিয়ে আলাদা থাকবে। রপ্তানির পরে আপনি ফাইলটি Excel বা আপনার পছন্দের অন্য কোনো প্রোগ্রামে দেখা, মুদ্রণ বা অন্য কাজের জন্য খুলতে পারবেন। </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>রপ্তানি</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>ডেটা সফলভাবে ফাইল %1 এ রপ্তানি হয়েছে</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no file was written. Please try again.</source>
        <translation>ডেটাবেস সার্ভার থেকে সব সারি পড়া যায়নি, তাই কোনো ফাইল লেখা হয়নি। অনুগ্রহ করে আবার চেষ্টা করুন।</translation>
    </message>
</context>
<context>
    <name>Backupdialog</name>
    <message>
        <source>Backup</source>
        <translation>ব্যাকআপ</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>নির্বাচন...</translation>
    </message>
    <message>
        <source>Please select destination folder for backup</source>
        <translation>অনুগ্রহ করে ব্যাকআপের জন্য গন্তব্য ফোল্ডার নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>ফোল্ডার নির্বাচন...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Select EXE</source>
        <translation>EXE নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Exe Files (*.exe)</source>
        <translation>Exe ফাইল (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>সব ফাইল (*)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>ইনভেন্টরি</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>বিক্রয়</translation>
    </message>
    <message>
        <source>Dump tool: mariadb-dump, which comes with the MariaDB client (mysqldump works too). The one found on the PATH is offered; type or select another path.</source>
        <translation>ডাম্প টুল: mariadb-dump, যা MariaDB ক্লায়েন্টের সাথে আসে (mysqldump-ও কাজ করে)। PATH-এ পাওয়া টুলটি প্রস্তাব করা হয়; অন্য কোনো পাথ টাইপ বা নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>Path of mariadb-dump, e.g. /usr/bin/mariadb-dump</source>
        <translation>mariadb-dump-এর পাথ, যেমন /usr/bin/mariadb-dump</translation>
    </message>
    <message>
        <source>The dump tool &quot;%1&quot; is not a program that can be started. Please type or select the path of mariadb-dump (or mysqldump).</source>
        <translation>ডাম্প টুল &quot;%1&quot; চালু করা যায় এমন কোনো প্রোগ্রাম নয়। অনুগ্রহ করে mariadb-dump (বা mysqldump)-এর পাথ টাইপ বা নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>The backup folder &quot;%1&quot; is not an existing folder. Please type its full path or select it.</source>
        <translation>ব্যাকআপ ফোল্ডার &quot;%1&quot; কোনো বিদ্যমান ফোল্ডার নয়। অনুগ্রহ করে এর সম্পূর্ণ পথ লিখুন বা এটি নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>The dump tool could not be started: %1</source>
        <translation>ডাম্প টুল চালু করা যায়নি: %1</translation>
    </message>
    <message>
        <source>The dump tool stopped unexpectedly.</source>
        <translation>ডাম্প টুল অপ্রত্যাশিতভাবে থেমে গেছে।</translation>
    </message>
    <message>
        <source>The dump tool ended with exit code %1.</source>
        <translation>ডাম্প টুল এক্সিট কোড %1 দিয়ে শেষ হয়েছে।</translation>
    </message>
    <message>
        <source>The dump tool wrote no backup file.</source>
        <translation>ডাম্প টুল কোনো ব্যাকআপ ফাইল লেখেনি।</translation>
    </message>
    <message>
        <source>No valid database is selected.</source>
        <translation>কোনো বৈধ ডেটাবেস নির্বাচিত নেই।</translation>
    </message>
    <message>
        <source>%1 database &quot;%2&quot;: %3</source>
        <translation>%1 ডেটাবেস &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Backup operation completed successfully. All the data has been saved in SQL file. Please use MySQL Workbench tool for restoring the backup. This tool is freely available from </source>
        <translation>ব্যাকআপ সফলভাবে সম্পন্ন হয়েছে। সব ডেটা SQL ফাইলে সংরক্ষিত হয়েছে। ব্যাকআপ পুনরুদ্ধারের জন্য MySQL Workbench টুল ব্যবহার করুন। টুলটি এখান থেকে বিনামূল্যে পাওয়া যায়: </translation>
    </message>
    <message>
        <source>Backup FAILED. These databases were not saved:</source>
        <translation>ব্যাকআপ ব্যর্থ। এই ডেটাবেসগুলো সংরক্ষিত হয়নি:</translation>
    </message>
    <message>
        <source>The backup file &quot;%1&quot; could not be made new (one of that name exists already, or the folder can not be written). Please try again.</source>
        <translation>ব্যাকআপ ফাইল &quot;%1&quot; নতুন করে তৈরি করা যায়নি (এই নামের ফাইল আগেই আছে, অথবা ফোল্ডারে লেখা যায় না)। অনুগ্রহ করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The dump tool&apos;s folder of login plugins could not be made. Please try again.</source>
        <translation>ডাম্প টুলের লগইন প্লাগইনের ফোল্ডার তৈরি করা যায়নি। অনুগ্রহ করে আবার চেষ্টা করুন।</translation>
    </message>
</context>
<context>
    <name>BarcodeSettings</name>
    <message>
        <source>Barcode Generator</source>
        <translation>বারকোড জেনারেটর</translation>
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
        <translation>বারকোড সেটিংস</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>বারকোডের ধরন</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>বারকোডের প্রস্থ</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>বারকোডের উচ্চতা</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>বারকোডের ব্যবধান</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>ফন্টের আকার</translation>
    </message>
    <message>
        <source>Printing Mode</source>
        <translation>প্রিন্টিং মোড</translation>
    </message>
    <message>
        <source>Design Mode</source>
        <translation>ডিজাইন মোড</translation>
    </message>
    <message>
        <source>Print Quantity</source>
        <translation>প্রিন্টের পরিমাণ</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>প্রতি কোডে পরিমাণ</translation>
    </message>
    <message>
        <source>Print Layout</source>
        <translation>প্রিন্ট লেআউট</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>প্রতি পৃষ্ঠায় সারি</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>প্রতি পৃষ্ঠায় কলাম</translation>
    </message>
    <message>
        <source>Barcode Value</source>
        <translation>বারকোডের মান</translation>
    </message>
    <message>
        <source>Enter product code or barcode value</source>
        <translation>পণ্যের কোড বা বারকোডের মান লিখুন</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>পণ্যের নাম</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>পণ্যের নাম লিখুন</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>মূল্য</translation>
    </message>
    <message>
        <source>Enter product price</source>
        <translation>পণ্যের মূল্য লিখুন</translation>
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
        <translation>নাম প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Print price</source>
        <translation>মূল্য প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Barcode per line</source>
        <translation>প্রতি লাইনে বারকোড</translation>
    </message>
    <message>
        <source>Product name per line</source>
        <translation>প্রতি লাইনে পণ্যের নাম</translation>
    </message>
    <message>
        <source>Price per line</source>
        <translation>প্রতি লাইনে মূল্য</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>ছবি কপি করুন</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>তৈরি করুন</translation>
    </message>
    <message>
        <source>&lt;p&gt;Barcode image has been copied to clipboard. You can paste it into a Word, or Excel document or any other program of your choice, such as Paint. This image can be scaled, cropped or modified, and you can create your custom barcode sheet for printing.&lt;/p&gt; &lt;p&gt;If you switch to Printing mode, then you can print to PDF with the same configuration which you have used to design this barcode image.&lt;/p&gt;</source>
        <translation>&lt;p&gt;বারকোডের ছবি ক্লিপবোর্ডে কপি হয়েছে। আপনি এটি Word বা Excel ডকুমেন্ট বা Paint-এর মতো যেকোনো প্রোগ্রামে পেস্ট করতে পারেন। এই ছবির আকার বদলানো, কাটা বা পরিবর্তন করা যায়, এবং আপনি প্রিন্টের জন্য নিজস্ব বারকোড শিট তৈরি করতে পারেন।&lt;/p&gt; &lt;p&gt;প্রিন্টিং মোডে গেলে এই বারকোড ছবি ডিজাইনে ব্যবহৃত একই কনফিগারেশনে PDF-এ প্রিন্ট করতে পারবেন।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BarCode Generator</source>
        <translation>বারকোড জেনারেটর</translation>
    </message>
    <message>
        <source>Barcode image has been copied, and you can paste to other documents or work sheets.</source>
        <translation>বারকোডের ছবি কপি হয়েছে, আপনি এটি অন্য ডকুমেন্ট বা ওয়ার্কশিটে পেস্ট করতে পারেন।</translation>
    </message>
    <message>
        <source>Barcode generator will generate the barcode labels for the values entered in the available box on this screen. A PDF file will be generated containing all the barcode labels. Please save this file for printing. Adobe PDF reader is required for this purpose. Please install PDF reader. It can take few seconds to load the file after barcode generation. You can save this file to a different location, or simply print. After printing the barcodes, you can use these for the inventory or stock items. Barcode scanner will read these barcodes  and feed directly to Point of Sale module. You can use a scissors or a cutter for cutting the sheet into individual barcode labels, which you can paste to your inventory or stock items.</source>
        <translation>বারকোড জেনারেটর এই স্ক্রিনের বাক্সে লেখা মানগুলোর জন্য বারকোড লেবেল তৈরি করবে। সব বারকোড লেবেলসহ একটি PDF ফাইল তৈরি হবে। অনুগ্রহ করে প্রিন্টের জন্য এই ফাইল সংরক্ষণ করুন। এর জন্য Adobe PDF রিডার প্রয়োজন, অনুগ্রহ করে PDF রিডার ইনস্টল করুন। বারকোড তৈরির পর ফাইল লোড হতে কয়েক সেকেন্ড লাগতে পারে। আপনি এই ফাইল অন্য স্থানে সংরক্ষণ করতে বা সরাসরি প্রিন্ট করতে পারেন। বারকোড প্রিন্ট করার পর সেগুলো ইনভেন্টরি বা স্টক আইটেমে ব্যবহার করতে পারেন। বারকোড স্ক্যানার এই বারকোড পড়ে সরাসরি পয়েন্ট অব সেল মডিউলে পাঠাবে। কাঁচি বা কাটার দিয়ে শিটটি আলাদা বারকোড লেবেলে কেটে আপনার স্টক আইটেমে লাগাতে পারেন।</translation>
    </message>
    <message>
        <source>Barcode Label Generator</source>
        <translation>বারকোড লেবেল জেনারেটর</translation>
    </message>
    <message>
        <source>Please enter one or more code values in the box.</source>
        <translation>অনুগ্রহ করে বাক্সে এক বা একাধিক কোডের মান লিখুন।</translation>
    </message>
    <message>
        <source>The label sheet could not be written to %1.</source>
        <translation>লেবেল শিট %1-এ লেখা যায়নি।</translation>
    </message>
    <message>
        <source>The stock rows could not be read: %1</source>
        <translation>স্টকের সারিগুলি পড়া যায়নি: %1</translation>
    </message>
</context>
<context>
    <name>CAddNewItemsBatch</name>
    <message>
        <source>Edit Inventory</source>
        <translation>ইনভেন্টরি সম্পাদনা</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>পণ্যের বিবরণ</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>পণ্যের কোড</translation>
    </message>
    <message>
        <source>Enter product code here</source>
        <translation>এখানে পণ্যের কোড লিখুন</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Type Product Code here, matching product will be selected&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;এখানে পণ্যের কোড টাইপ করুন, মিলে যাওয়া পণ্য নির্বাচিত হবে&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>পণ্য</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>বিবরণ</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>ক্যাটাগরি</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>কর হার</translation>
    </message>
    <message>
        <source>Sub Items </source>
        <translation>উপ-আইটেম </translation>
    </message>
    <message>
        <source>Stock Code/Barcode</source>
        <translation>স্টক কোড/বারকোড</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter Barcode for this stock of items. One product can have many stocks with different barcodes or codes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;এই স্টকের আইটেমের বারকোড লিখুন। একটি পণ্যের ভিন্ন বারকোড বা কোডসহ একাধিক স্টক থাকতে পারে&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Generate Stock Code</source>
        <translation>স্টক কোড স্বয়ংক্রিয় তৈরি</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>পণ্য</translation>
    </message>
    <message>
        <source>POS Button Setting</source>
        <translation>POS বোতাম সেটিং</translation>
    </message>
    <message>
        <source>Show as POS button                   </source>
        <translation>POS বোতাম হিসেবে দেখান                   </translation>
    </message>
    <message>
        <source>Stock Details</source>
        <translation>স্টকের বিবরণ</translation>
    </message>
    <message>
        <source>SERVICE ITEM AND HAVE NO QUANTITY</source>
        <translation>সেবা আইটেম, কোনো পরিমাণ নেই</translation>
    </message>
    <message>
        <source>Select or Add Stock</source>
        <translation>স্টক নির্বাচন বা যোগ করুন</translation>
    </message>
    <message>
        <source>Select existing stock from the drop down list, or add new</source>
        <translation>ড্রপডাউন তালিকা থেকে বিদ্যমান স্টক নির্বাচন করুন, বা নতুন যোগ করুন</translation>
    </message>
    <message>
        <source>Purchase Unit Cost *</source>
        <translation>ক্রয় ইউনিট খরচ *</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>কর ছাড়া</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>করসহ</translation>
    </message>
    <message>
        <source>Sale Price *</source>
        <translation>বিক্রয় মূল্য *</translation>
    </message>
    <message>
        <source>Discount (%)</source>
        <translation>ছাড় (%)</translation>
    </message>
    <message>
        <source>Quantity *</source>
        <translation>পরিমাণ *</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>উপ-পরিমাণ</translation>
    </message>
    <message>
        <source>Has Expiry Date</source>
        <translation>মেয়াদোত্তীর্ণের তারিখ আছে</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>No Expiry</source>
        <translation>মেয়াদ নেই</translation>
    </message>
    <message>
        <source>Vendor*</source>
        <translation>সরবরাহকারী*</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>আরও বিকল্প দেখান</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>পুনঃঅর্ডার স্তর</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If the quantity falls below this level, a new purchase order will be generated automatically&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;পরিমাণ এই স্তরের নিচে নামলে স্বয়ংক্রিয়ভাবে নতুন ক্রয় আদেশ তৈরি হবে&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>পুনঃঅর্ডার পরিমাণ</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>ব্যাচ নম্বর</translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>থাকলে লিখুন</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>সংরক্ষণের স্থান</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>যোগ করুন</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>আপডেট করুন</translation>
    </message>
    <message>
        <source>Add New Stock</source>
        <translation>নতুন স্টক যোগ করুন</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>পণ্য খুঁজে Enter চাপুন</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>%1 ছাড়া</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>%1 সহ</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 হার</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to enter new stock or update existing stocks of products.&lt;/p&gt; &lt;p&gt;Please select a product first by typing the product code, or name, or use the search function. Each product can have multiple stocks. Please select the stock from available stocks list to update, or select &lt;b&gt;&apos;Add New&apos;&lt;/b&gt; for adding new stock. Each stock must be assigned a unique code or barcode. Initially the first stock is assigned the same code as of product, but that can be changed at any time. There could be multiple stocks of one product.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;এই ডায়ালগে নতুন স্টক লেখা বা পণ্যের বিদ্যমান স্টক আপডেট করা যায়।&lt;/p&gt; &lt;p&gt;অনুগ্রহ করে প্রথমে পণ্যের কোড বা নাম টাইপ করে, বা অনুসন্ধান ব্যবহার করে একটি পণ্য নির্বাচন করুন। প্রতিটি পণ্যের একাধিক স্টক থাকতে পারে। আপডেট করতে উপলব্ধ স্টকের তালিকা থেকে স্টক নির্বাচন করুন, অথবা নতুন স্টক যোগ করতে &lt;b&gt;&apos;নতুন যোগ করুন&apos;&lt;/b&gt; নির্বাচন করুন। প্রতিটি স্টকে একটি অনন্য কোড বা বারকোড দিতে হবে। শুরুতে প্রথম স্টককে পণ্যের কোডই দেওয়া হয়, তবে তা যেকোনো সময় বদলানো যায়। একটি পণ্যের একাধিক স্টক থাকতে পারে।&lt;/p&gt;&lt;p&gt;&lt;b&gt;টিপ: Enter কী শর্টকাট&lt;/b&gt; সম্পাদনযোগ্য ঘরে Enter চাপা যোগ বা আপডেট বোতাম চাপার সমান।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update Inventory item</source>
        <translation>ইনভেন্টরি আইটেম আপডেট করুন</translation>
    </message>
    <message>
        <source>Error: System could not find product with code ( %1 )</source>
        <translation>ত্রুটি: সিস্টেম কোড ( %1 )-এর পণ্য খুঁজে পায়নি</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Code %1 is invalid. Please enter valid code of 1 to 50 characters length.</source>
        <translation>কোড %1 সঠিক নয়। অনুগ্রহ করে 1 থেকে 50 অক্ষরের সঠিক কোড লিখুন।</translation>
    </message>
    <message>
        <source>Error: Code %1 already exists for another stock. Please choose some other code.</source>
        <translation>ত্রুটি: কোড %1 অন্য একটি স্টকে ব্যবহৃত। অনুগ্রহ করে অন্য কোড বেছে নিন।</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>ত্রুটি: অনুগ্রহ করে সঠিক মেয়াদোত্তীর্ণের তারিখ নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for purchase price.</source>
        <translation>ত্রুটি: অনুগ্রহ করে ক্রয় মূল্যের সঠিক মান লিখুন।</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>ত্রুটি: অনুগ্রহ করে বিক্রয় মূল্যের সঠিক মান লিখুন।</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for quantity.</source>
        <translation>ত্রুটি: অনুগ্রহ করে পরিমাণের জন্য সংখ্যা লিখুন।</translation>
    </message>
    <message>
        <source>Error: Quantity can not be negative.</source>
        <translation>ত্রুটি: পরিমাণ ঋণাত্মক হতে পারে না।</translation>
    </message>
    <message>
        <source>Please enter numeric value for sub items.</source>
        <translation>অনুগ্রহ করে উপ-আইটেমের জন্য সংখ্যা লিখুন।</translation>
    </message>
    <message>
        <source>Error: Sub quantity can not be negative.</source>
        <translation>ত্রুটি: উপ-পরিমাণ ঋণাত্মক হতে পারে না।</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>অনুগ্রহ করে পুনঃঅর্ডার স্তরের জন্য সংখ্যা লিখুন।</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for reorder quantity.</source>
        <translation>ত্রুটি: অনুগ্রহ করে পুনঃঅর্ডার পরিমাণের জন্য সংখ্যা লিখুন।</translation>
    </message>
    <message>
        <source>Error: Discount is invalid. Please enter numeric value 0 to 99%199</source>
        <translation>ত্রুটি: ছাড় সঠিক নয়। অনুগ্রহ করে 0 থেকে 99%199 পর্যন্ত সংখ্যা লিখুন</translation>
    </message>
    <message>
        <source>Error: Please select vendor from existing list or add new vendor.</source>
        <translation>ত্রুটি: অনুগ্রহ করে বিদ্যমান তালিকা থেকে সরবরাহকারী নির্বাচন করুন বা নতুন সরবরাহকারী যোগ করুন।</translation>
    </message>
    <message>
        <source>Error: Please select a product first by code or name.</source>
        <translation>ত্রুটি: অনুগ্রহ করে প্রথমে কোড বা নাম দিয়ে পণ্য নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>Stock with code %1 updated successfully</source>
        <translation>কোড %1-এর স্টক সফলভাবে আপডেট হয়েছে</translation>
    </message>
    <message>
        <source>Stock with code %1 added successfully</source>
        <translation>কোড %1-এর স্টক সফলভাবে যোগ হয়েছে</translation>
    </message>
    <message>
        <source>Error occurred while adding or updating the stock</source>
        <translation>স্টক যোগ বা আপডেট করার সময় ত্রুটি হয়েছে</translation>
    </message>
    <message>
        <source>Error: The stock of %1 changed meanwhile and is now %2. Nothing was saved; check the quantity and update again.</source>
        <translation>ত্রুটি: এর মধ্যে %1-এর স্টক বদলে এখন %2 হয়েছে। কিছুই সংরক্ষিত হয়নি; পরিমাণ যাচাই করে আবার আপডেট করুন।</translation>
    </message>
    <message>
        <source>Error: Stock with code %1 no longer exists. Nothing was saved.</source>
        <translation>ত্রুটি: কোড %1-এর স্টক আর নেই। কিছুই সংরক্ষিত হয়নি।</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>লুকান</translation>
    </message>
    <message>
        <source>Please enter a stock code of 1 to 50 characters, or let one be generated.</source>
        <translation>অনুগ্রহ করে 1 থেকে 50 অক্ষরের স্টক কোড লিখুন, অথবা স্বয়ংক্রিয়ভাবে তৈরি হতে দিন।</translation>
    </message>
    <message>
        <source>purchase price</source>
        <translation>ক্রয় মূল্য</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>বিক্রয় মূল্য</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>পরিমাণ</translation>
    </message>
    <message>
        <source>sub quantity</source>
        <translation>উপ-পরিমাণ</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>ছাড়</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>ত্রুটি: %1</translation>
    </message>
</context>
<context>
    <name>CPOS</name>
    <message>
        <source>CHANGE %1</source>
        <translation>ফেরত %1</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>পয়েন্ট অব সেল</translation>
    </message>
    <message>
        <source>Scanner Code</source>
        <translation>স্ক্যানার কোড</translation>
    </message>
    <message>
        <source>Shows whether scanned codes reach the scanner field [Ctrl+B]</source>
        <translation>স্ক্যান করা কোড স্ক্যানার ঘরে পৌঁছাচ্ছে কিনা দেখায় [Ctrl+B]</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Scanner output or type code and press Enter to load</source>
        <translation>স্ক্যানারের আউটপুট, বা কোড টাইপ করে লোড করতে Enter চাপুন</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>পণ্য</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>পণ্য</translation>
    </message>
    <message>
        <source>Selected Product</source>
        <translation>নির্বাচিত পণ্য</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>বিক্রয় মূল্য</translation>
    </message>
    <message>
        <source>Custom Price</source>
        <translation>কাস্টম মূল্য</translation>
    </message>
    <message>
        <source>Enter Item Code</source>
        <translation>আইটেম কোড লিখুন</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Enter an item code [Ctrl+I]</source>
        <translation>আইটেম কোড লিখুন [Ctrl+I]</translation>
    </message>
    <message>
        <source>Discount %</source>
        <translation>ছাড় %</translation>
    </message>
    <message>
        <source>Discount in percent of the line amount</source>
        <translation>লাইনের অর্থের শতাংশে ছাড়</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>ছাড়</translation>
    </message>
    <message>
        <source>Discount as an amount for the whole line</source>
        <translation>পুরো লাইনের জন্য অঙ্কে ছাড়</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>আইটেম মুছুন</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete the selected line [Del]</source>
        <translation>নির্বাচিত লাইন মুছুন [Del]</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>পরিমাণ</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>উপ-পরিমাণ</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>আইটেম যোগ করুন</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Add the item to the sale [Ctrl+Return]</source>
        <translation>আইটেম বিক্রয়ে যোগ করুন [Ctrl+Return]</translation>
    </message>
    <message>
        <source>TAX</source>
        <translation>কর</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>মোট</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>পরিশোধিত</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>বকেয়া</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>ধরন</translation>
    </message>
    <message>
        <source>RN</source>
        <translation>রেফারেন্স</translation>
    </message>
    <message>
        <source>Product Buttons</source>
        <translation>পণ্যের বোতাম</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>সব দেখান</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Show all product buttons [Home]</source>
        <translation>সব পণ্যের বোতাম দেখান [Home]</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>ক্যাটাগরি</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>আগের</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Previous page [PgDown]</source>
        <translation>আগের পৃষ্ঠা [PgDown]</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>পরবর্তী</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Next page [PgUp]</source>
        <translation>পরবর্তী পৃষ্ঠা [PgUp]</translation>
    </message>
    <message>
        <source>Invoice Details</source>
        <translation>ইনভয়েসের বিবরণ</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>ইনভয়েস নম্বর</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>পাঠানোর তারিখ</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>পেমেন্টের অবস্থা</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>পরিশোধের শেষ তারিখ</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>টাইমস্ট্যাম্প</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>টাইমস্ট্যাম্প আপডেট করুন</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>শিপিং</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ঠিকানা</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ইমেইল</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>যোগাযোগ</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>প্রেরণের মাধ্যম</translation>
    </message>
    <message>
        <source>Ship to customer address</source>
        <translation>গ্রাহকের ঠিকানায় পাঠান</translation>
    </message>
    <message>
        <source>NO CUSTOMER SELECTED</source>
        <translation>কোনো গ্রাহক নির্বাচিত নয়</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>নোট</translation>
    </message>
    <message>
        <source>Email to Customer...</source>
        <translation>গ্রাহককে ইমেইল করুন...</translation>
    </message>
    <message>
        <source>Invoice Search</source>
        <translation>ইনভয়েস অনুসন্ধান</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Receipt Details</source>
        <translation>রসিদের বিবরণ</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>রসিদ নম্বর</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>গ্রাহক</translation>
    </message>
    <message>
        <source>Search Receipt</source>
        <translation>রসিদ খুঁজুন</translation>
    </message>
    <message>
        <source>Pending Payments</source>
        <translation>মুলতুবি পেমেন্টসমূহ</translation>
    </message>
    <message>
        <source>Close the sale screen [Ctrl+X]</source>
        <translation>বিক্রয় স্ক্রিন বন্ধ করুন [Ctrl+X]</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>More options [F1]</source>
        <translation>আরও বিকল্প [F1]</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>আরও</translation>
    </message>
    <message>
        <source>Start a new sale [F2]</source>
        <translation>নতুন বিক্রয় শুরু করুন [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>নতুন</translation>
    </message>
    <message>
        <source>Print the receipt or invoice [F3]</source>
        <translation>রসিদ বা ইনভয়েস প্রিন্ট করুন [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>প্রিন্ট</translation>
    </message>
    <message>
        <source>Receipt or invoice as PDF [F4]</source>
        <translation>রসিদ বা ইনভয়েস PDF হিসেবে [F4]</translation>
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
        <translation>বকেয়া পরিশোধ করে সংরক্ষণ করুন [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>PAY DUE</source>
        <translation>বকেয়া পরিশোধ</translation>
    </message>
    <message>
        <source>Save the payment [F6]</source>
        <translation>পেমেন্ট সংরক্ষণ করুন [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>সংরক্ষণ</translation>
    </message>
    <message>
        <source>Park the sale as a pending payment [F9]</source>
        <translation>বিক্রয়টি মুলতুবি পেমেন্ট হিসেবে রাখুন [F9]</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>PAY LATER</source>
        <translation>পরে পেমেন্ট</translation>
    </message>
    <message>
        <source>Return mode [F7]</source>
        <translation>ফেরত মোড [F7]</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>ফেরত</translation>
    </message>
    <message>
        <source>Search stock [F8]</source>
        <translation>স্টক খুঁজুন [F8]</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Customers [F10]</source>
        <translation>গ্রাহক [F10]</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>CUSTOMERS</source>
        <translation>গ্রাহক</translation>
    </message>
    <message>
        <source>Switch between receipt and invoice mode</source>
        <translation>রসিদ ও ইনভয়েস মোডের মধ্যে পরিবর্তন করুন</translation>
    </message>
    <message>
        <source>RECEIPT
MODE</source>
        <translation>রসিদ
মোড</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>মোড</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>বিক্রয় ইনভয়েস</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>বিক্রয় রসিদ</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>অপরিশোধিত</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>আংশিক পরিশোধিত</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>রেফারেন্স নম্বর</translation>
    </message>
    <message>
        <source>SALES TAX</source>
        <translation>বিক্রয় কর</translation>
    </message>
    <message>
        <source>TOTAL %1</source>
        <translation>মোট %1</translation>
    </message>
    <message>
        <source>PAID %1</source>
        <translation>পরিশোধিত %1</translation>
    </message>
    <message>
        <source>DUE %1</source>
        <translation>বকেয়া %1</translation>
    </message>
    <message>
        <source>Discount %1</source>
        <translation>ছাড় %1</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>পণ্য খুঁজে নির্বাচনের জন্য Enter চাপুন</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;POS Settings&lt;/b&gt; You can launch settings dialog from More Options button, or by pressing F1. Please customize according to your use and requirements with the help of settings dialog.&lt;/p&gt;&lt;p&gt;&lt;b&gt;On-Screen Number Pad&lt;/b&gt; For touch screen terminal, we have provided a virtual on-screen number pad. You can show this virtual number pad by clicking on More button (pressing F1), then on Show on-screen number pad button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;POS Shortcut Keys&lt;/b&gt; Different keys are associated with different functions in POS. You can view all shortcut keys by clicking on &lt;b&gt;More&lt;/b&gt; button, or F1, then on &lt;b&gt;Show Shortcut Keys&lt;/b&gt; button. If you press &lt;b&gt;Ctrl+K&lt;/b&gt;, it will also open guide in PDF viewer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Quick Pay Settings: &lt;/b&gt; Please configure quick pay settings from settings dialog or Tools menu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Barcode Scanner: &lt;/b&gt;If you are using barcode scanner, please attach to your computer or device. Point of Sale screen will capture barcodes generated from the scanner. Please configure the scanner according to the instructions provided on POS settings dialog. If you are not using barcode scanner, then you can disable it from POS settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Product Selection: &lt;/b&gt;You can use product buttons with images on the screen for product selection, or type the name of product in product selection box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;POS সেটিংস&lt;/b&gt; আরও বিকল্প বোতাম থেকে বা F1 চেপে সেটিংস ডায়ালগ খুলতে পারেন। অনুগ্রহ করে সেটিংস ডায়ালগের সাহায্যে আপনার ব্যবহার ও প্রয়োজন অনুযায়ী সাজিয়ে নিন।&lt;/p&gt;&lt;p&gt;&lt;b&gt;অন-স্ক্রিন নম্বর প্যাড&lt;/b&gt; টাচ স্ক্রিন টার্মিনালের জন্য আমরা অন-স্ক্রিন ভার্চুয়াল নম্বর প্যাড দিয়েছি। আরও বোতাম (F1 চেপে) এবং তারপর অন-স্ক্রিন নম্বর প্যাড দেখান বোতামে ক্লিক করে এটি দেখাতে পারেন।&lt;/p&gt;&lt;p&gt;&lt;b&gt;POS শর্টকাট কী&lt;/b&gt; POS-এ বিভিন্ন কী বিভিন্ন কাজের সাথে যুক্ত। &lt;b&gt;আরও&lt;/b&gt; বোতাম বা F1 এবং তারপর &lt;b&gt;শর্টকাট কী দেখান&lt;/b&gt; বোতামে ক্লিক করে সব শর্টকাট কী দেখতে পারেন। &lt;b&gt;Ctrl+K&lt;/b&gt; চাপলেও PDF ভিউয়ারে গাইড খুলবে।&lt;/p&gt;&lt;p&gt;&lt;b&gt;দ্রুত পেমেন্ট সেটিংস: &lt;/b&gt; অনুগ্রহ করে সেটিংস ডায়ালগ বা টুলস মেনু থেকে দ্রুত পেমেন্ট সেটিংস কনফিগার করুন।&lt;/p&gt;&lt;p&gt;&lt;b&gt;বারকোড স্ক্যানার: &lt;/b&gt;বারকোড স্ক্যানার ব্যবহার করলে এটি আপনার কম্পিউটার বা ডিভাইসে সংযুক্ত করুন। পয়েন্ট অব সেল স্ক্রিন স্ক্যানার থেকে আসা বারকোড ধরবে। অনুগ্রহ করে POS সেটিংস ডায়ালগের নির্দেশনা অনুযায়ী স্ক্যানার কনফিগার করুন। বারকোড স্ক্যানার ব্যবহার না করলে POS সেটিংস থেকে এটি নিষ্ক্রিয় করতে পারেন।&lt;/p&gt;&lt;p&gt;&lt;b&gt;পণ্য নির্বাচন: &lt;/b&gt;পণ্য নির্বাচনের জন্য স্ক্রিনে ছবিসহ পণ্যের বোতাম ব্যবহার করতে পারেন, বা পণ্য নির্বাচনের বাক্সে পণ্যের নাম টাইপ করতে পারেন।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Page %1 of %2 </source>
        <translation>পৃষ্ঠা %1 / %2 </translation>
    </message>
    <message>
        <source>Category Page %1 of %2 </source>
        <translation>ক্যাটাগরি পৃষ্ঠা %1 / %2 </translation>
    </message>
    <message>
        <source>IMAGE NOT
 FOUND</source>
        <translation>ছবি
 পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>UNUSED</source>
        <translation>অব্যবহৃত</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>বোতামের বিন্যাস</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Product Buttons Layout and Size&lt;/b&gt;&lt;br&gt;&lt;br&gt;These buttons are fully customizable. You can hide or show this Product Buttons tab from Settings dialog under Point of Sale settings. There is also an option to change the size of buttons. You can also increase , or decrease the number of rows and columns of buttons. You can open POS settings by pressing More button or F1, then by clicking on POS settings button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;পণ্যের বোতামের বিন্যাস ও আকার&lt;/b&gt;&lt;br&gt;&lt;br&gt;এই বোতামগুলো সম্পূর্ণ কাস্টমাইজযোগ্য। সেটিংস ডায়ালগে পয়েন্ট অব সেল সেটিংসের অধীনে এই পণ্যের বোতাম ট্যাব লুকাতে বা দেখাতে পারেন। বোতামের আকার বদলানোর বিকল্পও আছে। বোতামের সারি ও কলামের সংখ্যাও বাড়াতে বা কমাতে পারেন। আরও বোতাম বা F1 চেপে, তারপর POS সেটিংস বোতামে ক্লিক করে POS সেটিংস খুলতে পারেন।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Initializing pole display...</source>
        <translation>পোল ডিসপ্লে চালু হচ্ছে...</translation>
    </message>
    <message>
        <source>Could not retrieve data from inventory</source>
        <translation>ইনভেন্টরি থেকে তথ্য আনা যায়নি</translation>
    </message>
    <message>
        <source>Error occurred while logging transaction. Please check sales database connection.</source>
        <translation>লেনদেন লেখার সময় ত্রুটি হয়েছে। অনুগ্রহ করে বিক্রয় ডাটাবেস সংযোগ যাচাই করুন।</translation>
    </message>
    <message>
        <source>Could not update the stock of %1, so the item was not added. Please check inventory database connection.</source>
        <translation>%1-এর স্টক আপডেট করা যায়নি, তাই আইটেম যোগ হয়নি। অনুগ্রহ করে ইনভেন্টরি ডাটাবেস সংযোগ যাচাই করুন।</translation>
    </message>
    <message>
        <source>Out of stock item sale. Please update stock.</source>
        <translation>স্টকশূন্য আইটেমের বিক্রয়। অনুগ্রহ করে স্টক আপডেট করুন।</translation>
    </message>
    <message>
        <source>This item is out of stock</source>
        <translation>এই আইটেম স্টকে নেই</translation>
    </message>
    <message>
        <source>This item can only be sold as a whole. Sub Quantity should be 0.</source>
        <translation>এই আইটেম শুধু পুরোটা বিক্রি করা যায়। উপ-পরিমাণ 0 হতে হবে।</translation>
    </message>
    <message>
        <source>Requested quantity is not available. There are %1 items, and %2 sub items in the stock.</source>
        <translation>অনুরোধকৃত পরিমাণ উপলব্ধ নয়। স্টকে %1টি আইটেম এবং %2টি উপ-আইটেম আছে।</translation>
    </message>
    <message>
        <source>Please enter valid value for sale price.</source>
        <translation>অনুগ্রহ করে বিক্রয় মূল্যের সঠিক মান লিখুন।</translation>
    </message>
    <message>
        <source>Enter discount either in % or in %1 amount, and not both.</source>
        <translation>ছাড় হয় % এ অথবা %1 অঙ্কে লিখুন, দুটোতে নয়।</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric 0 to 99%199 (%) discount value.</source>
        <translation>ছাড় সঠিক নয়। অনুগ্রহ করে 0 থেকে 99%199 (%) পর্যন্ত ছাড়ের সংখ্যা লিখুন।</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter valid discount value. Example %1 2%250</source>
        <translation>ছাড় সঠিক নয়। অনুগ্রহ করে সঠিক ছাড়ের মান লিখুন। উদাহরণ %1 2%250</translation>
    </message>
    <message>
        <source>Quantity can not be negative. Please use return mode for returned items.</source>
        <translation>পরিমাণ ঋণাত্মক হতে পারে না। ফেরত আইটেমের জন্য ফেরত মোড ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>Sub quantity can not be negative. Please use return mode for returned items.</source>
        <translation>উপ-পরিমাণ ঋণাত্মক হতে পারে না। ফেরত আইটেমের জন্য ফেরত মোড ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>সূচক</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>পরিমাণ</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>ইউনিট মূল্য</translation>
    </message>
    <message>
        <source>Sub Qty</source>
        <translation>উপ-পরিমাণ</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>লাইন মোট</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>লাইন %1</translation>
    </message>
    <message>
        <source>Out of Stock Item</source>
        <translation>স্টকশূন্য আইটেম</translation>
    </message>
    <message>
        <source>This item is out of stock. Do you still want to proceed with the sale? Press Yes to proceed, and No to cancel.</source>
        <translation>এই আইটেম স্টকে নেই। তবুও কি বিক্রয় চালিয়ে যেতে চান? চালিয়ে যেতে হ্যাঁ, বাতিল করতে না চাপুন।</translation>
    </message>
    <message>
        <source>Invoice Mode is selected.</source>
        <translation>ইনভয়েস মোড নির্বাচিত।</translation>
    </message>
    <message>
        <source>INVOICE
MODE</source>
        <translation>ইনভয়েস
মোড</translation>
    </message>
    <message>
        <source>Receipt Mode is selected, and invoice mode disabled.</source>
        <translation>রসিদ মোড নির্বাচিত, এবং ইনভয়েস মোড নিষ্ক্রিয়।</translation>
    </message>
    <message>
        <source>Nothing changed and already saved.</source>
        <translation>কিছুই বদলায়নি এবং আগেই সংরক্ষিত।</translation>
    </message>
    <message>
        <source>There is no sale to save.</source>
        <translation>সংরক্ষণ করার মতো কোনো বিক্রয় নেই।</translation>
    </message>
    <message>
        <source>Error occurred. Invoice not saved.</source>
        <translation>ত্রুটি হয়েছে। ইনভয়েস সংরক্ষিত হয়নি।</translation>
    </message>
    <message>
        <source>Invoice saved.</source>
        <translation>ইনভয়েস সংরক্ষিত হয়েছে।</translation>
    </message>
    <message>
        <source>Selected customer : </source>
        <translation>নির্বাচিত গ্রাহক : </translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>গ্রাহক নির্বাচন</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Customer Selection: &lt;/b&gt;Customer has been selected. Customer data will be printed on the large size sales invoice or receipt and stored in database.  In case of small tickets or receipts, customer name will be printed. &lt;/p&gt;&lt;p&gt;&lt;b&gt;How to deselect?&lt;/b&gt; This is a toggle button, once pressed remains in that state (selected state). Please press this button again to deselect existing customer and the button will return to it&apos;s normal state.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;গ্রাহক নির্বাচন: &lt;/b&gt;গ্রাহক নির্বাচিত হয়েছে। গ্রাহকের তথ্য বড় আকারের বিক্রয় ইনভয়েস বা রসিদে প্রিন্ট হবে এবং ডাটাবেসে সংরক্ষিত হবে। ছোট রসিদের ক্ষেত্রে গ্রাহকের নাম প্রিন্ট হবে। &lt;/p&gt;&lt;p&gt;&lt;b&gt;নির্বাচন কীভাবে বাতিল করবেন?&lt;/b&gt; এটি একটি টগল বোতাম, একবার চাপলে সেই অবস্থায় (নির্বাচিত অবস্থা) থাকে। বর্তমান গ্রাহকের নির্বাচন বাতিল করতে বোতামটি আবার চাপুন, বোতামটি স্বাভাবিক অবস্থায় ফিরে আসবে।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Customer deselected.</source>
        <translation>গ্রাহকের নির্বাচন বাতিল হয়েছে।</translation>
    </message>
    <message>
        <source>CUSTOMER SELECTED</source>
        <translation>গ্রাহক নির্বাচিত</translation>
    </message>
    <message>
        <source>Invoice timestamp updated successfully</source>
        <translation>ইনভয়েসের টাইমস্ট্যাম্প সফলভাবে আপডেট হয়েছে</translation>
    </message>
    <message>
        <source>Receipt timestamp updated successfully</source>
        <translation>রসিদের টাইমস্ট্যাম্প সফলভাবে আপডেট হয়েছে</translation>
    </message>
    <message>
        <source>There is no sale whose timestamp could be updated.</source>
        <translation>টাইমস্ট্যাম্প আপডেট করার মতো কোনো বিক্রয় নেই।</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>ত্রুটি হয়েছে। টাইমস্ট্যাম্প আপডেট করা যায়নি</translation>
    </message>
    <message>
        <source>No row selected from the sales table.</source>
        <translation>বিক্রয় টেবিল থেকে কোনো সারি নির্বাচিত নয়।</translation>
    </message>
    <message>
        <source>When an Item is deleted which has already been sold, a reverse transaction is executed. It means stock, grand total, tax, discount are adjusted accordingly and item is added back to inventory.  Tillvane updates the inventory in real time, so all these steps are necessary. System executes all these steps automatically in the background. </source>
        <translation>আগেই বিক্রি হয়ে যাওয়া কোনো আইটেম মুছলে একটি বিপরীত লেনদেন সম্পাদিত হয়। অর্থাৎ স্টক, সর্বমোট, কর ও ছাড় সেই অনুযায়ী সমন্বয় হয় এবং আইটেম ইনভেন্টরিতে ফেরত যোগ হয়। Tillvane রিয়েল টাইমে ইনভেন্টরি আপডেট করে, তাই এই সব ধাপ প্রয়োজন। সিস্টেম এই সব ধাপ পটভূমিতে স্বয়ংক্রিয়ভাবে সম্পাদন করে। </translation>
    </message>
    <message>
        <source>This sale is paid and saved, so its lines can not be deleted. Please use return mode for returned items.</source>
        <translation>এই বিক্রয় পরিশোধিত ও সংরক্ষিত, তাই এর লাইন মোছা যাবে না। ফেরত আইটেমের জন্য ফেরত মোড ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>This line is no longer stored; it was removed at another till.</source>
        <translation>এই লাইন আর সংরক্ষিত নেই; অন্য একটি কাউন্টারে এটি সরানো হয়েছে।</translation>
    </message>
    <message>
        <source>No stock found with code %1, so the item was not deleted.</source>
        <translation>কোড %1-এর কোনো স্টক পাওয়া যায়নি, তাই আইটেম মোছা হয়নি।</translation>
    </message>
    <message>
        <source>Error occurred while deleting item</source>
        <translation>আইটেম মোছার সময় ত্রুটি হয়েছে</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>ফেরত মোড</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the system is in &lt;b&gt;Items Return&lt;/b&gt; mode. On performing any sale, items will be added back to inventory and total will adjusted. Please press it again to return to &lt;b&gt;Normal Sale&lt;/b&gt; mode.&lt;/p&gt;&lt;p&gt;The item which you want to return can be selected either from product buttons with images, or by typing the name of product/item, or by entering the item/product code. Please make sure the quantity and discounts are same which were set at the time of sale. Returned item will be shown as negative transaction in the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;সিস্টেম এখন &lt;b&gt;আইটেম ফেরত&lt;/b&gt; মোডে আছে। যেকোনো বিক্রয় করলে আইটেম ইনভেন্টরিতে ফেরত যোগ হবে এবং মোট সমন্বয় হবে। &lt;b&gt;সাধারণ বিক্রয়&lt;/b&gt; মোডে ফিরতে আবার চাপুন।&lt;/p&gt;&lt;p&gt;যে আইটেম ফেরত দিতে চান তা ছবিসহ পণ্যের বোতাম থেকে, বা পণ্য/আইটেমের নাম টাইপ করে, বা আইটেম/পণ্যের কোড লিখে নির্বাচন করা যায়। নিশ্চিত করুন যে পরিমাণ ও ছাড় বিক্রয়ের সময়ের মতোই আছে। ফেরত আইটেম সিস্টেমে ঋণাত্মক লেনদেন হিসেবে দেখাবে।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>অনুগ্রহ করে অপেক্ষা করুন...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>In order for settings to take effect, POS will restart now.</source>
        <translation>সেটিংস কার্যকর করতে POS এখন পুনরায় চালু হবে।</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Tillvane দ্রুত গাইড</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Shortcut Keys &amp; Quick Start Guide: &lt;/b&gt; Tillvane POS will now open Quick Start Guide and POS Shortcut Keys in default  PDF viewer. You can print it for your reference. There is also a quick way to open the same document by pressing &lt;b&gt;Ctrl+K&lt;/b&gt; keys combination. Pressing Ctrl and K keys on your keyboard will open the quick start guide.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;শর্টকাট কী &amp; দ্রুত শুরু গাইড: &lt;/b&gt; Tillvane POS এখন ডিফল্ট PDF ভিউয়ারে দ্রুত শুরু গাইড ও POS শর্টকাট কী খুলবে। রেফারেন্সের জন্য এটি প্রিন্ট করতে পারেন। একই ডকুমেন্ট খোলার একটি দ্রুত উপায় হলো &lt;b&gt;Ctrl+K&lt;/b&gt; কী সমন্বয় চাপা। কীবোর্ডে Ctrl ও K কী চাপলে দ্রুত শুরু গাইড খুলবে।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>পেমেন্ট</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount. Do you still want to save in this state?</source>
        <translation>পরিশোধিত পরিমাণ বকেয়ার চেয়ে কম। তবুও কি এই অবস্থায় সংরক্ষণ করতে চান?</translation>
    </message>
    <message>
        <source>Error occurred while logging payment information</source>
        <translation>পেমেন্টের তথ্য লেখার সময় ত্রুটি হয়েছে</translation>
    </message>
    <message>
        <source>Added to Pending Payments</source>
        <translation>মুলতুবি পেমেন্টে যোগ হয়েছে</translation>
    </message>
    <message>
        <source>Paid successfully and saved.</source>
        <translation>সফলভাবে পরিশোধিত ও সংরক্ষিত।</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>পরিশোধ</translation>
    </message>
    <message>
        <source>Pay function will replace the current value of paid amount with the due amount, and will complete and save the current sale. If you want to save  the current state with current value, press Save button instead.</source>
        <translation>পেমেন্ট ফাংশন পরিশোধিত পরিমাণের বর্তমান মান বকেয়া পরিমাণ দিয়ে বদলে দেবে, এবং বর্তমান বিক্রয় সম্পন্ন করে সংরক্ষণ করবে। বর্তমান মানসহ বর্তমান অবস্থা সংরক্ষণ করতে চাইলে এর বদলে সংরক্ষণ বোতাম চাপুন।</translation>
    </message>
    <message>
        <source>Do you want to proceed with the Pay function? Press Yes to proceed, and No to cancel.</source>
        <translation>আপনি কি পেমেন্ট ফাংশন চালিয়ে যেতে চান? চালিয়ে যেতে হ্যাঁ, বাতিল করতে না চাপুন।</translation>
    </message>
    <message>
        <source>Close POS?</source>
        <translation>POS বন্ধ করবেন?</translation>
    </message>
    <message>
        <source>Do you really want to close POS?</source>
        <translation>আপনি কি সত্যিই POS বন্ধ করতে চান?</translation>
    </message>
    <message>
        <source>Error occurred while reading pending payments.</source>
        <translation>মুলতুবি পেমেন্ট পড়ার সময় ত্রুটি হয়েছে।</translation>
    </message>
    <message>
        <source>Pending (</source>
        <translation>মুলতুবি (</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Nothing to add to pending payment. First create a sale.</source>
        <translation>মুলতুবি পেমেন্টে যোগ করার কিছু নেই। আগে একটি বিক্রয় তৈরি করুন।</translation>
    </message>
    <message>
        <source>No items exist in sale. Nothing to add to pending payment.</source>
        <translation>বিক্রয়ে কোনো আইটেম নেই। মুলতুবি পেমেন্টে যোগ করার কিছু নেই।</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>মুলতুবি পেমেন্ট</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Pay Later&lt;/b&gt; function adds the current sale to pending payment. It is very useful function when you want to hold the payment for one customer, but  want to process the next customer. It is also useful in restaurants and cafes where customer orders first and pays later. You can add each customer order to pending payment, and open later when the customer is ready to pay.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;পরে পেমেন্ট&lt;/b&gt; ফাংশন বর্তমান বিক্রয়কে মুলতুবি পেমেন্টে যোগ করে। একজন গ্রাহকের পেমেন্ট আটকে রেখে পরের গ্রাহককে সামলাতে চাইলে এটি খুব কাজের। রেস্তোরাঁ ও ক্যাফেতেও এটি উপযোগী, যেখানে গ্রাহক আগে অর্ডার দেন এবং পরে পেমেন্ট করেন। প্রতিটি গ্রাহকের অর্ডার মুলতুবি পেমেন্টে যোগ করে গ্রাহক পেমেন্টের জন্য প্রস্তুত হলে পরে খুলতে পারেন।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error occurred while creating pending payment.</source>
        <translation>মুলতুবি পেমেন্ট তৈরির সময় ত্রুটি হয়েছে।</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>পেমেন্টের রেফারেন্স</translation>
    </message>
    <message>
        <source>Payment_</source>
        <translation>পেমেন্ট_</translation>
    </message>
    <message>
        <source>This sale is no longer pending: another till has taken it.</source>
        <translation>এই বিক্রয় আর মুলতুবি নেই: অন্য একটি কাউন্টার এটি নিয়েছে।</translation>
    </message>
    <message>
        <source>Error occurred while taking the pending payment. Please check sales database connection.</source>
        <translation>মুলতুবি পেমেন্ট নেওয়ার সময় ত্রুটি হয়েছে। অনুগ্রহ করে বিক্রয় ডাটাবেস সংযোগ যাচাই করুন।</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF-এ প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>অনুগ্রহ করে সেটিংস ডায়ালগ থেকে পয়েন্ট অব সেল প্রিন্টারের সেটিংস বদলান। আপনি ডেস্কটপ প্রিন্টার বা রসিদ প্রিন্টারে বদলাতে পারেন। বর্তমানে এটি PDF ফাইলে প্রিন্ট করার জন্য কনফিগার করা। নিশ্চিত করুন যে Adobe Reader ইনস্টল আছে, যা PDF রসিদ দেখতে প্রয়োজন। আরও বোতাম বা F1 এবং তারপর সেটিংস বোতামে ক্লিক করে সেটিংস ডায়ালগ খুলতে পারেন।</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>সেকেন্ডারি PDF-এ প্রিন্ট</translation>
    </message>
    <message>
        <source>Secondary printer is used for printing simultaneously to another printer. Whenever you print a receipt, depending upon the printer settings, a second print will be sent to secondary printer. This feature is useful in restaurants when you need to print simultaneously to kitchen printer. Please change Secondary POS printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>সেকেন্ডারি প্রিন্টার একই সময়ে অন্য প্রিন্টারে প্রিন্ট করতে ব্যবহৃত হয়। যখনই রসিদ প্রিন্ট করবেন, প্রিন্টার সেটিংস অনুযায়ী দ্বিতীয় একটি প্রিন্ট সেকেন্ডারি প্রিন্টারে পাঠানো হবে। রেস্তোরাঁয় একই সময়ে কিচেন প্রিন্টারে প্রিন্ট করতে হলে এই সুবিধা কাজে লাগে। অনুগ্রহ করে সেটিংস ডায়ালগ থেকে সেকেন্ডারি POS প্রিন্টারের সেটিংস বদলান। আপনি ডেস্কটপ প্রিন্টার বা রসিদ প্রিন্টারে বদলাতে পারেন। বর্তমানে এটি PDF ফাইলে প্রিন্ট করার জন্য কনফিগার করা। নিশ্চিত করুন যে Adobe Reader ইনস্টল আছে, যা PDF রসিদ দেখতে প্রয়োজন। আরও বোতাম বা F1 এবং তারপর সেটিংস বোতামে ক্লিক করে সেটিংস ডায়ালগ খুলতে পারেন।</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>প্রিন্টের দিক</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Receipt Settings:&lt;/b&gt; You can change the receipt settings from Settings dialog. Default settings are for 3 inch or 76.2 mm size paper. You might have to change your thermal printing settings as well. Please make sure you select document printing mode on your thermal printer, and not as page by page printing. Tillvane prints receipt as a document. Settings dialog can be opened by clicking on More button and then on Settings option. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Logo Printing on Receipt:&lt;/b&gt; You can also set whether to print logo on small receipt from the settings dialog. You can also set the size of this logo on receipt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Receipt Printing Direction:&lt;/b&gt; You can change the direction of printing from Settings dialog under Small Receipt settings from Settings dialog. You can choose &lt;b&gt;Upside Down&lt;/b&gt; or &lt;b&gt;Upside Up&lt;/b&gt;. Your selection will effect the printing via receipt printer and the way it comes out of the printer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;রসিদ সেটিংস:&lt;/b&gt; সেটিংস ডায়ালগ থেকে রসিদ সেটিংস বদলাতে পারেন। ডিফল্ট সেটিংস 3 ইঞ্চি বা 76.2 mm আকারের কাগজের জন্য। আপনাকে থার্মাল প্রিন্টিং সেটিংসও বদলাতে হতে পারে। নিশ্চিত করুন যে থার্মাল প্রিন্টারে ডকুমেন্ট প্রিন্টিং মোড নির্বাচন করেছেন, পৃষ্ঠা-পৃষ্ঠা প্রিন্টিং নয়। Tillvane রসিদকে একটি ডকুমেন্ট হিসেবে প্রিন্ট করে। আরও বোতাম এবং তারপর সেটিংস বিকল্পে ক্লিক করে সেটিংস ডায়ালগ খোলা যায়। &lt;/p&gt;&lt;p&gt;&lt;b&gt;রসিদে লোগো প্রিন্ট:&lt;/b&gt; ছোট রসিদে লোগো প্রিন্ট হবে কিনা তাও সেটিংস ডায়ালগ থেকে ঠিক করতে পারেন, এবং রসিদে লোগোর আকারও সেট করতে পারেন।&lt;/p&gt;&lt;p&gt;&lt;b&gt;রসিদ প্রিন্টের দিক:&lt;/b&gt; সেটিংস ডায়ালগে ছোট রসিদ সেটিংসের অধীনে প্রিন্টের দিক বদলাতে পারেন। &lt;b&gt;উল্টো দিক&lt;/b&gt; বা &lt;b&gt;সোজা দিক&lt;/b&gt; বেছে নিতে পারেন। আপনার নির্বাচন রসিদ প্রিন্টারের প্রিন্টিং এবং প্রিন্টার থেকে রসিদ বের হওয়ার ধরনকে প্রভাবিত করবে।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PDF Print</source>
        <translation>PDF প্রিন্ট</translation>
    </message>
    <message>
        <source>File %1 is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>ফাইল %1 আগে থেকেই খোলা বা লক করা। অনুগ্রহ করে এই PDF ফাইল বন্ধ করে আবার প্রিন্ট করুন।</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Email to Customer: &lt;/b&gt; System will now generate a PDF document with unique name. It will also open default Email client on your machine  with a ready to send message and attach this PDF document with this email as well. This feature works with Microsoft Outlook and many other email clients. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Location of Generated PDFs: &lt;/b&gt; PDF documents will be generated in following directory by default.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;গ্রাহককে ইমেইল: &lt;/b&gt; সিস্টেম এখন একটি অনন্য নামের PDF ডকুমেন্ট তৈরি করবে। এটি আপনার মেশিনে ডিফল্ট ইমেইল ক্লায়েন্টও খুলবে, পাঠানোর জন্য প্রস্তুত বার্তাসহ এবং এই PDF ডকুমেন্ট সংযুক্ত করে। এই সুবিধা Microsoft Outlook এবং আরও অনেক ইমেইল ক্লায়েন্টের সাথে কাজ করে। &lt;/p&gt;&lt;p&gt;&lt;b&gt;তৈরি PDF-এর অবস্থান: &lt;/b&gt; PDF ডকুমেন্ট ডিফল্টভাবে নিচের ডিরেক্টরিতে তৈরি হবে।&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No customer selected.</source>
        <translation>কোনো গ্রাহক নির্বাচিত নয়।</translation>
    </message>
    <message>
        <source>Please start new invoice first.</source>
        <translation>অনুগ্রহ করে আগে নতুন ইনভয়েস শুরু করুন।</translation>
    </message>
    <message>
        <source>Please start new receipt first.</source>
        <translation>অনুগ্রহ করে আগে নতুন রসিদ শুরু করুন।</translation>
    </message>
    <message>
        <source>Generating PDF file...</source>
        <translation>PDF ফাইল তৈরি হচ্ছে...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>ইমেইল ক্লায়েন্ট চালু হচ্ছে...</translation>
    </message>
    <message>
        <source>Sale %1 was not found.</source>
        <translation>বিক্রয় %1 পাওয়া যায়নি।</translation>
    </message>
    <message>
        <source>Error occurred while reading the sale. Please check sales database connection.</source>
        <translation>বিক্রয় পড়ার সময় ত্রুটি হয়েছে। অনুগ্রহ করে বিক্রয় ডাটাবেস সংযোগ যাচাই করুন।</translation>
    </message>
    <message>
        <source>This is not a valid invoice.</source>
        <translation>এটি সঠিক ইনভয়েস নয়।</translation>
    </message>
    <message>
        <source>This is not a valid receipt, but an invoice.</source>
        <translation>এটি সঠিক রসিদ নয়, বরং ইনভয়েস।</translation>
    </message>
    <message>
        <source>Pending invoice opened</source>
        <translation>মুলতুবি ইনভয়েস খোলা হয়েছে</translation>
    </message>
    <message>
        <source>Pending payment opened</source>
        <translation>মুলতুবি পেমেন্ট খোলা হয়েছে</translation>
    </message>
    <message>
        <source>Invoice opened</source>
        <translation>ইনভয়েস খোলা হয়েছে</translation>
    </message>
    <message>
        <source>Sales receipt has been opened.</source>
        <translation>বিক্রয় রসিদ খোলা হয়েছে।</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>কোড %1-এর কোনো পণ্য পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>কোড লিখুন</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>পণ্যের কোড</translation>
    </message>
    <message>
        <source>No product selected. Please select by typing name or entering code.</source>
        <translation>কোনো পণ্য নির্বাচিত নয়। অনুগ্রহ করে নাম টাইপ করে বা কোড লিখে নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>Other tills sold from the same stock at the same moment, so %1 was not added. Please enter it again.</source>
        <translation>অন্য কাউন্টার একই মুহূর্তে একই স্টক থেকে বিক্রি করেছে, তাই %1 যোগ করা হয়নি। অনুগ্রহ করে আবার লিখুন।</translation>
    </message>
    <message>
        <source>The sale price can not be below 0.</source>
        <translation>বিক্রয় মূল্য 0-এর কম হতে পারে না।</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and 100 %.</source>
        <translation>ছাড় 0 থেকে 100 %-এর মধ্যে হতে হবে।</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and the line&apos;s amount of %1 %2.</source>
        <translation>ছাড় 0 থেকে লাইনের অঙ্ক %1 %2-এর মধ্যে হতে হবে।</translation>
    </message>
    <message>
        <source>RETURN MODE: items entered now are refunds. Press F7 to end it.</source>
        <translation>ফেরত মোড: এখন লেখা আইটেমগুলোর টাকা ফেরত দেওয়া হবে। এটি শেষ করতে F7 চাপুন।</translation>
    </message>
    <message>
        <source>Return mode is off: items entered now are sold.</source>
        <translation>ফেরত মোড বন্ধ: এখন লেখা আইটেমগুলো বিক্রি হবে।</translation>
    </message>
    <message>
        <source>No stock found with code %1</source>
        <translation>কোড %1-এর কোনো স্টক পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Stock code %1 is invalid.</source>
        <translation>স্টক কোড %1 সঠিক নয়।</translation>
    </message>
    <message>
        <source>Quantity is invalid. Please enter numeric quantity value.</source>
        <translation>পরিমাণ সঠিক নয়। অনুগ্রহ করে সংখ্যায় পরিমাণ লিখুন।</translation>
    </message>
    <message>
        <source>Sub items is invalid. Please enter numeric sub items value.</source>
        <translation>উপ-আইটেম সঠিক নয়। অনুগ্রহ করে সংখ্যায় উপ-আইটেম লিখুন।</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>অনুমতি</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request Sales Management permissions.</source>
        <translation>এই ফাংশন ব্যবহারের অনুমতি আপনার নেই। অনুগ্রহ করে Tillvane-এর ADMINISTRATOR ব্যবহারকারীর সঙ্গে যোগাযোগ করে বিক্রয় ব্যবস্থাপনার অনুমতি চান।</translation>
    </message>
    <message>
        <source>Nothing changed since last save.</source>
        <translation>শেষবার সংরক্ষণের পর কিছুই বদলায়নি।</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount</source>
        <translation>পরিশোধিত পরিমাণ প্রাপ্য পরিমাণের চেয়ে কম</translation>
    </message>
    <message>
        <source>A line needs a quantity: enter at least one item or sub item.</source>
        <translation>একটি লাইনের জন্য পরিমাণ দরকার: অন্তত একটি আইটেম বা উপ-আইটেম লিখুন।</translation>
    </message>
    <message>
        <source>A line holds at most %1 units of %2.</source>
        <translation>একটি লাইনে %2-এর সর্বোচ্চ %1 একক রাখা যায়।</translation>
    </message>
    <message>
        <source>Prices and line amounts must be numbers below %1.</source>
        <translation>মূল্য ও লাইনের পরিমাণ %1-এর কম সংখ্যা হতে হবে।</translation>
    </message>
    <message>
        <source>The stored lines of this sale come to %1, not to the total that was to be saved. The stored lines are shown now: please check them and save again.</source>
        <translation>এই বিক্রয়ের সংরক্ষিত লাইনগুলোর মোট %1, যে মোট সংরক্ষণ করার কথা ছিল তা নয়। সংরক্ষিত লাইনগুলো এখন দেখানো হচ্ছে: অনুগ্রহ করে সেগুলো যাচাই করে আবার সংরক্ষণ করুন।</translation>
    </message>
    <message>
        <source>REFUND %1</source>
        <translation>ফেরত %1</translation>
    </message>
    <message>
        <source>Page %1 of %2+ </source>
        <translation>পৃষ্ঠা %1 / %2+ </translation>
    </message>
    <message>
        <source>Category Page %1 of %2+ </source>
        <translation>ক্যাটাগরি পৃষ্ঠা %1 / %2+ </translation>
    </message>
    <message>
        <source>%1 was not done: close the open box first.</source>
        <translation>%1 করা হয়নি: আগে খোলা উইন্ডোটি বন্ধ করুন।</translation>
    </message>
    <message>
        <source>The discount is for the next item entered; it does not change the selected line. To change that line, delete it and enter it again with the discount.</source>
        <translation>ছাড়টি পরবর্তী প্রবেশ করানো আইটেমের জন্য; এটি নির্বাচিত লাইনটি পরিবর্তন করে না। সেই লাইনটি পরিবর্তন করতে সেটি মুছে ছাড়সহ আবার প্রবেশ করান।</translation>
    </message>
    <message>
        <source>A line holds at most %1 sub items.</source>
        <translation>একটি লাইনে সর্বোচ্চ %1টি উপ-একক থাকে।</translation>
    </message>
    <message>
        <source>A typed price must be below %1.</source>
        <translation>টাইপ করা দাম %1-এর কম হতে হবে।</translation>
    </message>
    <message>
        <source>The click was not done: close the open box first.</source>
        <translation>ক্লিকটি করা হয়নি: আগে খোলা উইন্ডোটি বন্ধ করুন।</translation>
    </message>
    <message>
        <source>Sale %1 is paid and saved: its receipt can be printed, and the next item starts a new sale.</source>
        <translation>বিক্রয় %1 পরিশোধিত ও সংরক্ষিত: এর রসিদ ছাপা যায়, এবং পরের আইটেম নতুন বিক্রয় শুরু করবে।</translation>
    </message>
    <message>
        <source>Sale %1 is parked: the next item starts a new sale.</source>
        <translation>বিক্রয় %1 স্থগিত রাখা হয়েছে: পরের আইটেম নতুন বিক্রয় শুরু করবে।</translation>
    </message>
    <message>
        <source>Sale %1 is still parked, so nothing was done. Take it back from the pending payments to go on with it.</source>
        <translation>বিক্রয় %1 এখনো স্থগিত আছে, তাই কিছুই করা হয়নি। চালিয়ে যেতে বকেয়া পেমেন্ট থেকে এটি ফিরিয়ে নিন।</translation>
    </message>
    <message>
        <source>Ph: 1111-8888-3333</source>
        <translation>ফোন: 1111-8888-3333</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>বিক্রয় মূল্য</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>ছাড়</translation>
    </message>
    <message>
        <source>tax rate</source>
        <translation>কর হার</translation>
    </message>
    <message>
        <source>Stock %1 can not be sold: %2 Please correct it in the inventory.</source>
        <translation>স্টক %1 বিক্রি করা যাবে না: %2 অনুগ্রহ করে ইনভেন্টরিতে এটি সংশোধন করুন।</translation>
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
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>সব মুছুন</translation>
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
        <translation>ক্যালকুলেটর</translation>
    </message>
</context>
<context>
    <name>CompanyPage</name>
    <message>
        <source>Company or Business Information</source>
        <translation>কোম্পানি বা ব্যবসার তথ্য</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>কোম্পানির নাম</translation>
    </message>
    <message>
        <source>Company Address</source>
        <translation>কোম্পানির ঠিকানা</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>ফোন নম্বর</translation>
    </message>
    <message>
        <source>Store Name or ID</source>
        <translation>দোকানের নাম বা ID</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>টার্মিনাল ID</translation>
    </message>
    <message>
        <source>Print company information on reports and invoices</source>
        <translation>রিপোর্ট ও ইনভয়েসে কোম্পানির তথ্য প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>কোম্পানির লোগো</translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation>লোগোর পথ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Logo Size</source>
        <translation>লোগোর আকার</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Print company logo on reports and invoices</source>
        <translation>রিপোর্ট ও ইনভয়েসে কোম্পানির লোগো প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Shipping Details for Purchase Order</source>
        <translation>ক্রয় আদেশের জন্য শিপিংয়ের বিবরণ</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>শিপিং ঠিকানা</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>যোগাযোগ নম্বর</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>পণ্যের ছবি নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>ছবির ফাইল (*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>CreateSalesDatabaseDialog</name>
    <message>
        <source>Sales Database</source>
        <translation>বিক্রয় ডাটাবেস</translation>
    </message>
    <message>
        <source>Sales Database Name</source>
        <translation>বিক্রয় ডাটাবেসের নাম</translation>
    </message>
    <message>
        <source>Receipt or Invoice Starting Serial Number</source>
        <translation>রসিদ বা ইনভয়েসের শুরুর ক্রমিক নম্বর</translation>
    </message>
    <message>
        <source>The serial number shown on sales receipts or invoices will start from this number.</source>
        <translation>বিক্রয় রসিদ বা ইনভয়েসে দেখানো ক্রমিক নম্বর এই সংখ্যা থেকে শুরু হবে।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>ডাটাবেসের নাম</translation>
    </message>
    <message>
        <source>Database name is empty. Please enter name for sales database.</source>
        <translation>ডাটাবেসের নাম খালি। অনুগ্রহ করে বিক্রয় ডাটাবেসের নাম লিখুন।</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>ক্রমিক</translation>
    </message>
    <message>
        <source>Please enter valid numeric value greater than zero for the serial number.</source>
        <translation>অনুগ্রহ করে ক্রমিক নম্বরের জন্য শূন্যের চেয়ে বড় সঠিক সংখ্যা লিখুন।</translation>
    </message>
    <message>
        <source>Please enter numeric value greater than zero for the serial number.</source>
        <translation>অনুগ্রহ করে ক্রমিক নম্বরের জন্য শূন্যের চেয়ে বড় সংখ্যা লিখুন।</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency Symbol</source>
        <translation>মুদ্রার প্রতীক</translation>
    </message>
    <message>
        <source>Sub Currency Digits (Digits After Decimal Mark)</source>
        <translation>উপ-মুদ্রার অঙ্ক (দশমিকের পরের অঙ্ক)</translation>
    </message>
    <message>
        <source>Sub Currency Digits for Final Amounts at Point of Sale  </source>
        <translation>পয়েন্ট অব সেলে চূড়ান্ত অঙ্কের জন্য উপ-মুদ্রার অঙ্ক  </translation>
    </message>
    <message>
        <source>Final amounts will be rounded off according to this setting at Point of Sale</source>
        <translation>পয়েন্ট অব সেলে চূড়ান্ত অঙ্ক এই সেটিং অনুযায়ী রাউন্ড করা হবে</translation>
    </message>
    <message>
        <source>Decimal Mark and Thousand Separator</source>
        <translation>দশমিক চিহ্ন ও হাজারের বিভাজক</translation>
    </message>
    <message>
        <source>Select Language Formatting</source>
        <translation>ভাষার ফরম্যাটিং নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Decimal mark and thousand separator are not same in different languages and countries. Please select the language formatting from the following list to format the currency amounts and quantities.</source>
        <translation>দশমিক চিহ্ন ও হাজারের বিভাজক বিভিন্ন ভাষা ও দেশে একরকম নয়। অর্থের অঙ্ক ও পরিমাণ ফরম্যাট করতে অনুগ্রহ করে নিচের তালিকা থেকে ভাষার ফরম্যাটিং নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>SAMPLE AMOUNT 12345678.32 WILL BE SHOWN AS %1 </source>
        <translation>নমুনা অঙ্ক 12345678.32 এভাবে দেখাবে: %1 </translation>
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
        <translation>উপ-মুদ্রার অঙ্ক 1 বা তার বেশি পূর্ণসংখ্যা হতে হবে, যেমন 2; &quot;%1&quot; তা নয়।</translation>
    </message>
    <message>
        <source>Sub currency digits for final amounts must be a whole number of 0 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>চূড়ান্ত অঙ্কের জন্য উপ-মুদ্রার অঙ্ক 0 বা তার বেশি পূর্ণসংখ্যা হতে হবে, যেমন 2; &quot;%1&quot; তা নয়।</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>মুদ্রা সেটিংস</translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <source>&apos;%1&apos; is not a valid database name. A database name holds 1 to 64 of the letters A to Z and a to z, the digits 0 to 9 and &apos;_&apos;.</source>
        <translation>&apos;%1&apos; সঠিক ডাটাবেস নাম নয়। ডাটাবেস নামে A থেকে Z ও a থেকে z বর্ণ, 0 থেকে 9 অঙ্ক এবং &apos;_&apos; মিলিয়ে 1 থেকে 64টি অক্ষর থাকে।</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>Can not connect to &apos;%1&apos;</source>
        <translation>&apos;%1&apos;-এ সংযোগ করা যায়নি</translation>
    </message>
    <message>
        <source> Please make sure MySql server is running. Select a valid database for this version, or create a new.</source>
        <translation> অনুগ্রহ করে নিশ্চিত করুন যে MySql সার্ভার চলছে। এই সংস্করণের জন্য একটি সঠিক ডাটাবেস নির্বাচন করুন, বা নতুন তৈরি করুন।</translation>
    </message>
    <message>
        <source>The first receipt number &apos;%1&apos; is not valid. Please enter a whole number of digits only, not above %2.</source>
        <translation>প্রথম রসিদ নম্বর &apos;%1&apos; সঠিক নয়। অনুগ্রহ করে শুধু অঙ্ক দিয়ে একটি পূর্ণসংখ্যা লিখুন, যা %2-এর বেশি নয়।</translation>
    </message>
    <message>
        <source>The database creation script could not be read.</source>
        <translation>ডাটাবেস তৈরির স্ক্রিপ্ট পড়া যায়নি।</translation>
    </message>
    <message>
        <source>Sales Database Upgrade</source>
        <translation>বিক্রয় ডাটাবেস আপগ্রেড</translation>
    </message>
    <message>
        <source>Active sales database has been upgraded successfully.</source>
        <translation>সক্রিয় বিক্রয় ডাটাবেস সফলভাবে আপগ্রেড হয়েছে।</translation>
    </message>
    <message>
        <source>Database Upgrade</source>
        <translation>ডাটাবেস আপগ্রেড</translation>
    </message>
    <message>
        <source>Selected inventory database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>নির্বাচিত ইনভেন্টরি ডাটাবেস সর্বশেষ সংস্করণে আপগ্রেড করা হবে, এবং ডাটাবেসের আকার অনুযায়ী এতে কয়েক মিনিট লাগতে পারে।</translation>
    </message>
    <message>
        <source>Selected sales database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>নির্বাচিত বিক্রয় ডাটাবেস সর্বশেষ সংস্করণে আপগ্রেড করা হবে, এবং ডাটাবেসের আকার অনুযায়ী এতে কয়েক মিনিট লাগতে পারে।</translation>
    </message>
    <message>
        <source>Main Database Upgrade</source>
        <translation>প্রধান ডাটাবেস আপগ্রেড</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. There is a new function in this version. You can set the security questions for ADMINISTRATOR user from Users dialog. This will help you to login in the case of forgotten password. Please set the security questions now.</source>
        <translation>আপনার প্রধান ইনভেন্টরি ডাটাবেস সফলভাবে আপগ্রেড হয়েছে। এই সংস্করণে একটি নতুন সুবিধা আছে: ব্যবহারকারী ডায়ালগ থেকে ADMINISTRATOR ব্যবহারকারীর জন্য নিরাপত্তা প্রশ্ন সেট করতে পারেন। পাসওয়ার্ড ভুলে গেলে এটি লগইন করতে সাহায্য করবে। অনুগ্রহ করে এখনই নিরাপত্তা প্রশ্ন সেট করুন।</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. We have added payment status field in purchase order. Please review your purchase order and update payment status and paid amount fields of purchase orders. </source>
        <translation>আপনার প্রধান ইনভেন্টরি ডাটাবেস সফলভাবে আপগ্রেড হয়েছে। আমরা ক্রয় আদেশে পেমেন্টের অবস্থার ঘর যোগ করেছি। অনুগ্রহ করে আপনার ক্রয় আদেশগুলো পর্যালোচনা করে সেগুলোর পেমেন্টের অবস্থা ও পরিশোধিত পরিমাণের ঘর আপডেট করুন। </translation>
    </message>
    <message>
        <source>The passwords of these users could not be carried over: %1. They can not log in until an ADMINISTRATOR user sets a new password for each of them in the Users dialog. An ADMINISTRATOR user&apos;s password can be set at the login screen (&quot;Set Administrator Password...&quot;) by whoever types a login to the database server that may write this database.</source>
        <translation>এই ব্যবহারকারীদের পাসওয়ার্ড আনা যায়নি: %1। কোনো ADMINISTRATOR ব্যবহারকারী ব্যবহারকারী ডায়ালগে প্রত্যেকের নতুন পাসওয়ার্ড না দেওয়া পর্যন্ত তাঁরা লগ ইন করতে পারবেন না। ADMINISTRATOR ব্যবহারকারীর পাসওয়ার্ড লগইন পর্দায় (&quot;প্রশাসকের পাসওয়ার্ড নির্ধারণ...&quot;) সেই ব্যক্তি নির্ধারণ করতে পারেন যিনি এই ডেটাবেসে লিখতে পারে এমন ডেটাবেস সার্ভারের লগইন টাইপ করেন।</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid database for this version. Select a valid database for this version, or create a new.</source>
        <translation>&apos;%1&apos; এই সংস্করণের জন্য বৈধ ডাটাবেস নয়। এই সংস্করণের জন্য একটি বৈধ ডাটাবেস নির্বাচন করুন, অথবা নতুন একটি তৈরি করুন।</translation>
    </message>
    <message>
        <source>The database server is running, but it refused &apos;%1&apos;: %2</source>
        <translation>ডেটাবেস সার্ভার চলছে, কিন্তু এটি &apos;%1&apos; প্রত্যাখ্যান করেছে: %2</translation>
    </message>
    <message>
        <source>The database no longer stands at version %1: another program may have upgraded it meanwhile.</source>
        <translation>ডাটাবেস আর সংস্করণ %1-এ নেই: অন্য কোনো প্রোগ্রাম এর মধ্যে এটি আপগ্রেড করে থাকতে পারে।</translation>
    </message>
    <message>
        <source>The categories and tax rates of the sold lines are read from the inventory database of their products.</source>
        <translation>বিক্রিত লাইনগুলোর ক্যাটাগরি ও কর হার তাদের পণ্যের ইনভেন্টরি ডাটাবেস থেকে পড়া হয়।</translation>
    </message>
    <message>
        <source>Choose the inventory database these sales belong to as the active one, then open this sales database again.</source>
        <translation>এই বিক্রয়গুলো যে ইনভেন্টরি ডাটাবেসের, সেটিকে সক্রিয় হিসেবে বেছে নিন, তারপর এই বিক্রয় ডাটাবেস আবার খুলুন।</translation>
    </message>
    <message>
        <source>No inventory database is chosen.</source>
        <translation>কোনো ইনভেন্টরি ডাটাবেস বেছে নেওয়া হয়নি।</translation>
    </message>
    <message>
        <source>The server holds no inventory database &apos;%1&apos;.</source>
        <translation>সার্ভারে &apos;%1&apos; নামে কোনো ইনভেন্টরি ডাটাবেস নেই।</translation>
    </message>
    <message>
        <source>The inventory database &apos;%1&apos; holds none of the products sold.</source>
        <translation>ইনভেন্টরি ডাটাবেস &apos;%1&apos;-এ বিক্রিত পণ্যগুলোর কোনোটিই নেই।</translation>
    </message>
    <message>
        <source>Upgrading the database &apos;%1&apos;: step %2 of %3, from %4 to %5. Please wait...</source>
        <translation>ডাটাবেস &apos;%1&apos; আপগ্রেড করা হচ্ছে: ধাপ %2/%3, %4 থেকে %5-এ। অনুগ্রহ করে অপেক্ষা করুন...</translation>
    </message>
    <message>
        <source>The database is being upgraded.</source>
        <translation>ডাটাবেস আপগ্রেড করা হচ্ছে।</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; could not be upgraded: step %2 of %3, from %4 to %5, failed: %6

The database stays at version %4 and can not be used by this version of the program. Nothing of the failed step counts: it runs again from its start when the database is opened next.</source>
        <translation>ডাটাবেস &apos;%1&apos; আপগ্রেড করা যায়নি: ধাপ %2/%3, %4 থেকে %5-এ, ব্যর্থ হয়েছে: %6

ডাটাবেস সংস্করণ %4-এ থাকবে এবং প্রোগ্রামের এই সংস্করণ এটি ব্যবহার করতে পারবে না। ব্যর্থ ধাপের কিছুই গণ্য হয় না: পরের বার ডাটাবেস খোলার সময় এটি শুরু থেকে আবার চলবে।</translation>
    </message>
    <message>
        <source>A password could not be hashed.</source>
        <translation>একটি পাসওয়ার্ড হ্যাশ করা যায়নি।</translation>
    </message>
    <message>
        <source>Sales stored without a time: %1. They now carry the time %2, outside every period the reports ask for, as they were before.</source>
        <translation>সময় ছাড়া সংরক্ষিত বিক্রয়: %1। এগুলো এখন সময় %2 বহন করে, রিপোর্টগুলো যে সব সময়কাল চায় তার বাইরে, আগের মতোই।</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 এবং আরও %2টি</translation>
    </message>
    <message>
        <source>Users whose role this version did not know: %1. Each such role is kept under its own name and may use no module: its users can log in but use nothing until an ADMINISTRATOR user gives the role its modules in Manage Roles. The roles and their users: %2.</source>
        <translation>যেসব ব্যবহারকারীর ভূমিকা এই সংস্করণ জানত না: %1। এমন প্রতিটি ভূমিকা নিজের নামেই রাখা হয়েছে এবং কোনো মডিউল ব্যবহার করতে পারে না: এর ব্যবহারকারীরা লগ ইন করতে পারেন কিন্তু কোনো ADMINISTRATOR ব্যবহারকারী ভূমিকা পরিচালনায় ভূমিকাটিকে এর মডিউল না দেওয়া পর্যন্ত কিছুই ব্যবহার করতে পারবেন না। ভূমিকা ও তাদের ব্যবহারকারী: %2।</translation>
    </message>
    <message>
        <source>Purchase orders whose status this version did not know: %1. They are drafts now, which change no stock: please review them and set their status. The orders and their old statuses: %2.</source>
        <translation>যেসব ক্রয় আদেশের অবস্থা এই সংস্করণ জানত না: %1। এগুলো এখন খসড়া, যা কোনো স্টক বদলায় না: অনুগ্রহ করে এগুলো পর্যালোচনা করে অবস্থা নির্ধারণ করুন। আদেশ ও তাদের পুরোনো অবস্থা: %2।</translation>
    </message>
</context>
<context>
    <name>EditorSupport</name>
    <message>
        <source>No price without tax gives %1 with tax at %2 %: %3 will be charged.</source>
        <translation>কর ছাড়া কোনো মূল্যই %2 % কর সহ %1 হয় না: %3 নেওয়া হবে।</translation>
    </message>
</context>
<context>
    <name>EmailDraft</name>
    <message>
        <source>No e-mail was prepared: the address or the subject holds a line break. Please correct the e-mail address.</source>
        <translation>কোনো ই-মেইল তৈরি হয়নি: ঠিকানা বা বিষয়ে লাইন ব্রেক আছে। অনুগ্রহ করে ই-মেইল ঠিকানা ঠিক করুন।</translation>
    </message>
    <message>
        <source>No mail program opened the e-mail. Its draft, with the PDF attached, was written to %1: open it with your mail program.</source>
        <translation>কোনো মেইল প্রোগ্রাম ই-মেইলটি খোলেনি। সংযুক্ত PDF সহ এর খসড়া %1-এ লেখা হয়েছে: আপনার মেইল প্রোগ্রাম দিয়ে এটি খুলুন।</translation>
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
        <translation>এই বার্তা আর দেখাবেন না      </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
</context>
<context>
    <name>ExpenseManagement</name>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>খরচ ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>নতুন যোগ করুন...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>সম্পাদনা...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF হিসেবে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>এক্সপোর্ট</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>অনুসন্ধান লুকান বা দেখান</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>ক্যাটাগরি</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>বিবরণ</translation>
    </message>
    <message>
        <source>Expense Date   </source>
        <translation>খরচের তারিখ   </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>সব দেখান</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>খরচ</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>ডেটা টেবিল সাজানো সক্রিয় করুন</translation>
    </message>
    <message>
        <source>Dated</source>
        <translation>তারিখ</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>অর্থের পরিমাণ</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>বিবরণ</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>খরচ মুছুন</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected expense(s)?</source>
        <translation>আপনি কি সত্যিই নির্বাচিত %1টি খরচ মুছতে চান?</translation>
    </message>
    <message>
        <source>%1 of %2 selected expense(s) could not be deleted.</source>
        <translation>নির্বাচিত %2টি খরচের মধ্যে %1টি মোছা যায়নি।</translation>
    </message>
    <message>
        <source>EXPENSES REPORT</source>
        <translation>খরচের রিপোর্ট</translation>
    </message>
</context>
<context>
    <name>ExpenseStore</name>
    <message>
        <source>An expense can not be negative: enter the amount spent, 0 or more.</source>
        <translation>ব্যয় ঋণাত্মক হতে পারে না: খরচ করা পরিমাণ লিখুন, 0 বা তার বেশি।</translation>
    </message>
    <message>
        <source>An expense must be below %1.</source>
        <translation>একটি খরচ %1-এর কম হতে হবে।</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Regional Settings</source>
        <translation>আঞ্চলিক সেটিংস</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>তারিখের ফরম্যাট</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>সময়ের ফরম্যাট</translation>
    </message>
    <message>
        <source>User Interface Language</source>
        <translation>ইউজার ইন্টারফেসের ভাষা</translation>
    </message>
    <message>
        <source>Data Delimiter for Import and Export</source>
        <translation>ইমপোর্ট ও এক্সপোর্টের ডেটা বিভাজক</translation>
    </message>
    <message>
        <source>CSV File Data Delimiter</source>
        <translation>CSV ফাইলের ডেটা বিভাজক</translation>
    </message>
    <message>
        <source>Scaling (Size of text and other user interface items)</source>
        <translation>স্কেলিং (টেক্সট ও অন্যান্য ইউজার ইন্টারফেস উপাদানের আকার)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>ম্যানুয়াল</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>স্বয়ংক্রিয়</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Display Theme</source>
        <translation>প্রদর্শন থিম</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>ডার্ক থিম</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>লাইট থিম</translation>
    </message>
    <message>
        <source>No Theme</source>
        <translation>কোনো থিম নয়</translation>
    </message>
    <message>
        <source>Sub Items Mode</source>
        <translation>উপ-আইটেম মোড</translation>
    </message>
    <message>
        <source>Enable this option if you want to sell and manage sub quantities. This mode is useful if you want to sell in denominations. For example 500g out of pack of 1000g, or one bottle out of a pack of six bottles.</source>
        <translation>উপ-পরিমাণ বিক্রি ও পরিচালনা করতে চাইলে এই বিকল্প সক্রিয় করুন। খুচরা বিক্রির জন্য এই মোড উপযোগী। যেমন 1000g-এর প্যাক থেকে 500g, বা ছয় বোতলের প্যাক থেকে এক বোতল।</translation>
    </message>
    <message>
        <source>Enable Sub Items Mode     </source>
        <translation>উপ-আইটেম মোড সক্রিয় করুন     </translation>
    </message>
    <message>
        <source> What is this? </source>
        <translation> এটি কী? </translation>
    </message>
    <message>
        <source>Auto Complete Search</source>
        <translation>স্বয়ংক্রিয় সম্পূর্ণ অনুসন্ধান</translation>
    </message>
    <message>
        <source>Matches start with the search term</source>
        <translation>ফলাফল অনুসন্ধান শব্দ দিয়ে শুরু</translation>
    </message>
    <message>
        <source>Matches contain the search term</source>
        <translation>ফলাফলে অনুসন্ধান শব্দটি আছে</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>কমা</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>সেমিকোলন</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 ঘণ্টা</translation>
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
        <translation>ভাষা পরিবর্তন</translation>
    </message>
    <message>
        <source>Language setting has been changed.  In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>ভাষার সেটিং বদলানো হয়েছে। পরিবর্তন কার্যকর করতে Tillvane এখন পুনরায় চালু হবে। স্বয়ংক্রিয়ভাবে পুনরায় চালু করতে হ্যাঁ, বা পরে নিজে চালু করতে না চাপুন।</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>স্কেলিং</translation>
    </message>
    <message>
        <source>Scaling mode has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>স্কেলিং মোড বদলানো হয়েছে। পরিবর্তন কার্যকর করতে Tillvane এখন পুনরায় চালু হবে। স্বয়ংক্রিয়ভাবে পুনরায় চালু করতে হ্যাঁ, বা পরে নিজে চালু করতে না চাপুন।</translation>
    </message>
    <message>
        <source>Scaling factor has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>স্কেলিং ফ্যাক্টর বদলানো হয়েছে। পরিবর্তন কার্যকর করতে Tillvane এখন পুনরায় চালু হবে। স্বয়ংক্রিয়ভাবে পুনরায় চালু করতে হ্যাঁ, বা পরে নিজে চালু করতে না চাপুন।</translation>
    </message>
    <message>
        <source>Sub Items Help</source>
        <translation>উপ-আইটেম সহায়তা</translation>
    </message>
    <message>
        <source>&lt;p&gt;This mode is useful when you need to have fine control over the product quantities being sold. Enable this mode if you want to sell sub quantities.&lt;/p&gt; &lt;p&gt;For example, if you are adding pack of 12 bottles of coke as a product, and want to sell both individual bottles and pack of 12 bottles. If this mode is  enabled, the price for one bottle will be calculated automatically, and system will allow you to enter amount of bottles as sub quantity. &lt;/p&gt; &lt;p&gt;Another example would be selling items which require price calculation from weight. For example you can add the  price of 1Kg of sugar in the system. If this mode is enabled then price of sugar in grams will be calculated  automatically by the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;বিক্রিত পণ্যের পরিমাণে সূক্ষ্ম নিয়ন্ত্রণ দরকার হলে এই মোড উপযোগী। উপ-পরিমাণ বিক্রি করতে চাইলে এই মোড সক্রিয় করুন।&lt;/p&gt; &lt;p&gt;যেমন, আপনি 12 বোতল কোলার একটি প্যাক পণ্য হিসেবে যোগ করছেন এবং আলাদা বোতল ও 12 বোতলের প্যাক দুটোই বিক্রি করতে চান। এই মোড সক্রিয় থাকলে এক বোতলের মূল্য স্বয়ংক্রিয়ভাবে হিসাব হবে এবং সিস্টেম আপনাকে বোতলের সংখ্যা উপ-পরিমাণ হিসেবে লিখতে দেবে। &lt;/p&gt; &lt;p&gt;আরেকটি উদাহরণ হলো এমন আইটেম বিক্রি যার মূল্য ওজন থেকে হিসাব করতে হয়। যেমন সিস্টেমে 1Kg চিনির মূল্য যোগ করতে পারেন। এই মোড সক্রিয় থাকলে গ্রামে চিনির মূল্য সিস্টেম স্বয়ংক্রিয়ভাবে হিসাব করবে।&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Overview</source>
        <translation>সারসংক্ষেপ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current User&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;বর্তমান ব্যবহারকারী&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Company Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;কোম্পানির নাম&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Store ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;দোকান ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Currency Symbol&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;মুদ্রার প্রতীক&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Sales Tax Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;বিক্রয় করের নাম&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Terminal ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;টার্মিনাল ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inventory Overview</source>
        <translation>ইনভেন্টরির সারসংক্ষেপ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Vendors&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;মোট সরবরাহকারী&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Products&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;মোট পণ্য&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Inventory Items&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;মোট ইনভেন্টরি আইটেম&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Purchased Inventory Value&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;কেনা ইনভেন্টরির মূল্য&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Customers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;মোট গ্রাহক&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Purchase Orders&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;মোট ক্রয় আদেশ&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sales Overview</source>
        <translation>বিক্রয়ের সারসংক্ষেপ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current Day Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;আজকের বিক্রয়&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Yesterday Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;গতকালের বিক্রয়&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Last 7 Days Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;গত 7 দিনের বিক্রয়&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>দ্রুত প্রবেশ</translation>
    </message>
    <message>
        <source>Add Products</source>
        <translation>পণ্য যোগ করুন</translation>
    </message>
    <message>
        <source>Add Inventory</source>
        <translation>ইনভেন্টরি যোগ করুন</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>ব্যাকআপ</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>ডাটাবেস</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ব্যবহারকারী</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>সরবরাহকারী</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>গ্রাহক</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>NOT SET</source>
        <translation>সেট করা নেই</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>উপলব্ধ নয়</translation>
    </message>
    <message>
        <source>Module Permission</source>
        <translation>মডিউল অনুমতি</translation>
    </message>
    <message>
        <source>You are not allowed to access system reports. Please contact ADMINISTRATOR user of Tillvane and request reports management permissions.</source>
        <translation>সিস্টেম রিপোর্ট দেখার অনুমতি আপনার নেই। অনুগ্রহ করে Tillvane-এর ADMINISTRATOR ব্যবহারকারীর সঙ্গে যোগাযোগ করে রিপোর্ট ব্যবস্থাপনার অনুমতি চান।</translation>
    </message>
</context>
<context>
    <name>InventoryExportOptions</name>
    <message>
        <source>Inventory Export Options</source>
        <translation>ইনভেন্টরি এক্সপোর্টের বিকল্প</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without tax</source>
        <translation>অনুগ্রহ করে জানান আপনি ক্রয় ও বিক্রয় মূল্য করসহ নাকি কর ছাড়া এক্সপোর্ট করতে চান</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>ক্রয় মূল্য</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>করসহ</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>কর ছাড়া</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>বিক্রয় মূল্য</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without %1</source>
        <translation>অনুগ্রহ করে জানান আপনি ক্রয় ও বিক্রয় মূল্য %1 সহ নাকি ছাড়া এক্সপোর্ট করতে চান</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>%1 সহ</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>%1 ছাড়া</translation>
    </message>
</context>
<context>
    <name>InventoryImporter</name>
    <message>
        <source>Import</source>
        <translation>ইমপোর্ট</translation>
    </message>
    <message>
        <source>PRODUCTS, INVENTORY OR STOCK IMPORT AND UPDATE</source>
        <translation>পণ্য, ইনভেন্টরি বা স্টক ইমপোর্ট ও আপডেট</translation>
    </message>
    <message>
        <source>STEP 1                  </source>
        <translation>ধাপ 1                  </translation>
    </message>
    <message>
        <source>Generate CSV (Comma Separated) template, or sample file by clicking on following buttons.</source>
        <translation>নিচের বোতামে ক্লিক করে CSV (কমা দিয়ে আলাদা) টেমপ্লেট বা নমুনা ফাইল তৈরি করুন।</translation>
    </message>
    <message>
        <source>Generate Sample Import CSV File</source>
        <translation>নমুনা ইমপোর্ট CSV ফাইল তৈরি করুন</translation>
    </message>
    <message>
        <source>Generate Import/Update Template</source>
        <translation>ইমপোর্ট/আপডেট টেমপ্লেট তৈরি করুন</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>সহায়তা</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>ধাপ 2</translation>
    </message>
    <message>
        <source>Open the generated file template from STEP 1 in Excel, or some other program of your choice. Fill in the information, and save it as CSV file (plain text file without any formatting). You should be able to open this file in notepad or some other text editor as well. Please note that only two columns are required - category and product name. Please complete other information according to your requirements. If the products and stocks already exists with the product code and stock code provided, these will be updated. Otherwise new products and stocks will be added.</source>
        <translation>ধাপ 1-এ তৈরি ফাইল টেমপ্লেট Excel বা আপনার পছন্দের অন্য কোনো প্রোগ্রামে খুলুন। তথ্য পূরণ করে এটি CSV ফাইল (কোনো ফরম্যাটিং ছাড়া সাধারণ টেক্সট ফাইল) হিসেবে সংরক্ষণ করুন। এই ফাইল নোটপ্যাড বা অন্য টেক্সট এডিটরেও খোলা যাওয়া উচিত। মনে রাখবেন, শুধু দুটি কলাম আবশ্যক - ক্যাটাগরি ও পণ্যের নাম। অন্যান্য তথ্য আপনার প্রয়োজন অনুযায়ী পূরণ করুন। দেওয়া পণ্যের কোড ও স্টক কোডের পণ্য ও স্টক আগে থেকে থাকলে সেগুলো আপডেট হবে। নইলে নতুন পণ্য ও স্টক যোগ হবে।</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>ধাপ 3</translation>
    </message>
    <message>
        <source>Open the saved file in STEP 2 by clicking on import button. All the data will added or updated</source>
        <translation>ইমপোর্ট বোতামে ক্লিক করে ধাপ 2-এ সংরক্ষিত ফাইল খুলুন। সব তথ্য যোগ বা আপডেট হবে</translation>
    </message>
    <message>
        <source>Import CSV File</source>
        <translation>CSV ফাইল ইমপোর্ট করুন</translation>
    </message>
    <message>
        <source>Open CSV Delimiter Settings</source>
        <translation>CSV বিভাজক সেটিংস খুলুন</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Import File Format</source>
        <translation>ইমপোর্ট ফাইলের ফরম্যাট</translation>
    </message>
    <message>
        <source>&lt;p&gt;This utility is for importing existing data in spread sheet in the &lt;b&gt;CSV&lt;/b&gt; format, and updating products and inventory data.&lt;/p&gt;&lt;p&gt;Please enter the data in file according to your requirements and whatever is available. Only two fields are required, &lt;b&gt;category&lt;/b&gt; and &lt;b&gt;product name&lt;/b&gt;. If no product code is provided, a new product code will be assigned to product automatically, same is the case for stock code. If no stock code is provided a new code will be generated and assigned to stock. If the code is provided (both for product and stock), and the code already exists in the system, system will update the existing product and stock data.&lt;/p&gt;&lt;p&gt;For the sales and purchase prices two columns are provided. One column is for &lt;b&gt;including %1&lt;/b&gt; prices and the other &lt;b&gt;with %1&lt;/b&gt; prices. You do not need to fill both columns. Fill the column with prices either with %1 or without %1, whichever is available and suits your requirements and leave the other column empty.&lt;/p&gt;&lt;p&gt;For &lt;b&gt;service item&lt;/b&gt; column, enter y, or n and same is the case for &lt;b&gt;print unit name&lt;/b&gt; column if you want to print the unit name of the product on receipts.&lt;/p&gt;&lt;p&gt;System will fill other information with the default values. You can also generate a sample CSV file with some data and experiment with the import utility.&lt;/p&gt;</source>
        <translation>&lt;p&gt;এই ইউটিলিটি &lt;b&gt;CSV&lt;/b&gt; ফরম্যাটের স্প্রেডশিটে থাকা তথ্য ইমপোর্ট করে পণ্য ও ইনভেন্টরির তথ্য আপডেট করার জন্য।&lt;/p&gt;&lt;p&gt;অনুগ্রহ করে আপনার প্রয়োজন ও উপলব্ধ তথ্য অনুযায়ী ফাইলে তথ্য লিখুন। শুধু দুটি ঘর আবশ্যক, &lt;b&gt;ক্যাটাগরি&lt;/b&gt; ও &lt;b&gt;পণ্যের নাম&lt;/b&gt;। পণ্যের কোড না দিলে পণ্যকে স্বয়ংক্রিয়ভাবে নতুন কোড দেওয়া হবে, স্টক কোডের ক্ষেত্রেও তাই। স্টক কোড না দিলে নতুন কোড তৈরি করে স্টকে দেওয়া হবে। কোড দেওয়া থাকলে (পণ্য ও স্টক উভয়ের জন্য) এবং তা আগে থেকেই সিস্টেমে থাকলে, সিস্টেম বিদ্যমান পণ্য ও স্টকের তথ্য আপডেট করবে।&lt;/p&gt;&lt;p&gt;বিক্রয় ও ক্রয় মূল্যের জন্য দুটি কলাম দেওয়া আছে। একটি কলাম &lt;b&gt;%1 অন্তর্ভুক্ত&lt;/b&gt; মূল্যের জন্য এবং অন্যটি &lt;b&gt;%1 সহ&lt;/b&gt; মূল্যের জন্য। দুটি কলামই পূরণের দরকার নেই। যা উপলব্ধ ও আপনার প্রয়োজনের সাথে মেলে, %1 সহ বা %1 ছাড়া মূল্যের কলামটি পূরণ করুন এবং অন্য কলামটি খালি রাখুন।&lt;/p&gt;&lt;p&gt;&lt;b&gt;সেবা আইটেম&lt;/b&gt; কলামে y বা n লিখুন, এবং রসিদে পণ্যের ইউনিটের নাম প্রিন্ট করতে চাইলে &lt;b&gt;ইউনিটের নাম প্রিন্ট করুন&lt;/b&gt; কলামেও তাই।&lt;/p&gt;&lt;p&gt;সিস্টেম অন্যান্য তথ্য ডিফল্ট মান দিয়ে পূরণ করবে। কিছু তথ্যসহ একটি নমুনা CSV ফাইল তৈরি করে ইমপোর্ট ইউটিলিটি পরীক্ষা করেও দেখতে পারেন।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Import Inventory</source>
        <translation>ইনভেন্টরি ইমপোর্ট করুন</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ফাইল খুলুন</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>ডেটা ফাইল (*.txt *.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>ফাইল %1 খোলা যায়নি: %2</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>ইমপোর্ট শুরু হয়েছে। অনুগ্রহ করে অপেক্ষা করুন...   </translation>
    </message>
    <message>
        <source>&lt;p&gt;A barcode scanner at the till reads the &lt;b&gt;stock code&lt;/b&gt;: put the barcode printed on the goods (their EAN or UPC) in the &lt;b&gt;stock code&lt;/b&gt; column. A product code scanned at the till finds no item.&lt;/p&gt;</source>
        <translation>&lt;p&gt;কাউন্টারের বারকোড স্ক্যানার &lt;b&gt;স্টক কোড&lt;/b&gt; পড়ে: পণ্যের গায়ে ছাপা বারকোড (তার EAN বা UPC) &lt;b&gt;স্টক কোড&lt;/b&gt; কলামে দিন। কাউন্টারে স্ক্যান করা পণ্য কোড কোনো আইটেম খুঁজে পায় না।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numbers are written as the export writes them: with &lt;b&gt;%1&lt;/b&gt; as the decimal mark and no thousands marks, for example &lt;b&gt;%2&lt;/b&gt;. A line with a number in any other form is refused and listed in the log. A value that holds the delimiter, a quote or a line break is put between double quotes, a quote inside it doubled.&lt;/p&gt;</source>
        <translation>&lt;p&gt;সংখ্যাগুলো এক্সপোর্ট যেভাবে লেখে সেভাবেই লেখা হয়: দশমিক চিহ্ন হিসেবে &lt;b&gt;%1&lt;/b&gt; এবং হাজারের কোনো চিহ্ন ছাড়া, যেমন &lt;b&gt;%2&lt;/b&gt;। অন্য কোনো রূপে সংখ্যা থাকা লাইন প্রত্যাখ্যাত হয় এবং লগে তালিকাভুক্ত হয়। যে মানে ডিলিমিটার, উদ্ধৃতি চিহ্ন বা লাইন ব্রেক থাকে তা দ্বৈত উদ্ধৃতি চিহ্নের মধ্যে রাখা হয়, এবং তার ভেতরের উদ্ধৃতি চিহ্ন দ্বিগুণ করা হয়।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;CSV file stands for &lt;b&gt;comma separate values&lt;/b&gt;, and normally comma(,) acts as data delimiter. In Tillvane you can choose comma(,) or semicolon (;) or (Tab) character as  data delimiters. This can be changed from Settings dialog under general settings. &lt;/p&gt; &lt;p&gt;According to your current settings your delimiter is set to &lt;b&gt;%1&lt;/b&gt; . This means your import file should have values separated by &lt;b&gt;%2&lt;/b&gt; delimiter.&lt;/p&gt; &lt;p&gt;Number of columns in the CSV file depend on whether you have selected &lt;b&gt;Sub Items Mode&lt;/b&gt; under general settings page of Settings dialog. According to your current selection, there  should be &lt;b&gt;%3&lt;/b&gt; columns in the CSV file; a file of %4 columns, written by a till with the other setting, is read too. Please make sure your import file conforms to these rules, otherwise the lines that do not are refused and listed in the log. &lt;/p&gt;</source>
        <translation>&lt;p&gt;CSV ফাইল মানে &lt;b&gt;কমা দিয়ে আলাদা করা মান&lt;/b&gt;, এবং সাধারণত কমা (,) ডেটা বিভাজক হিসেবে কাজ করে। Tillvane-এ আপনি কমা (,), সেমিকোলন (;) বা (Tab) অক্ষরকে ডেটা বিভাজক হিসেবে বেছে নিতে পারেন। এটি সেটিংস ডায়ালগের সাধারণ সেটিংস থেকে বদলানো যায়। &lt;/p&gt; &lt;p&gt;আপনার বর্তমান সেটিংস অনুযায়ী বিভাজক &lt;b&gt;%1&lt;/b&gt;। অর্থাৎ আপনার ইমপোর্ট ফাইলের মানগুলো &lt;b&gt;%2&lt;/b&gt; বিভাজক দিয়ে আলাদা হতে হবে।&lt;/p&gt; &lt;p&gt;CSV ফাইলের কলামের সংখ্যা নির্ভর করে আপনি সেটিংস ডায়ালগের সাধারণ সেটিংস পৃষ্ঠায় &lt;b&gt;উপ-আইটেম মোড&lt;/b&gt; নির্বাচন করেছেন কিনা তার উপর। আপনার বর্তমান নির্বাচন অনুযায়ী CSV ফাইলে &lt;b&gt;%3&lt;/b&gt;টি কলাম থাকতে হবে; অন্য সেটিংয়ের কোনো টিলের লেখা %4টি কলামের ফাইলও পড়া হয়। অনুগ্রহ করে নিশ্চিত করুন যে আপনার ইমপোর্ট ফাইল এই নিয়ম মেনে চলে, নইলে যে লাইনগুলো মানে না সেগুলো প্রত্যাখ্যাত হয় এবং লগে তালিকাভুক্ত হয়। &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>InventoryManagement</name>
    <message>
        <source>Manage Inventory</source>
        <translation>ইনভেন্টরি পরিচালনা</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>ইনভেন্টরি ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>অনুসন্ধান লুকান বা দেখান</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>পণ্যের নাম</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>স্টক কোড</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>পণ্যের কোড</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>ক্যাটাগরি</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>সরবরাহকারী</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>অবস্থান</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>ব্যাচ নম্বর</translation>
    </message>
    <message>
        <source>Expiry Date    </source>
        <translation>মেয়াদোত্তীর্ণের তারিখ    </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>সব দেখান</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>ইনভেন্টরি</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>ডেটা টেবিল সাজানো সক্রিয় করুন</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>ছবি দেখান</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>নতুন যোগ করুন...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>সম্পাদনা...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Move...</source>
        <translation>স্থানান্তর...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF হিসেবে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>  Generate Barcodes  </source>
        <translation>  বারকোড তৈরি করুন  </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>এক্সপোর্ট</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>ইমপোর্ট</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>পণ্য</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>মেয়াদ</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>সংরক্ষণের স্থান</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>পরিমাণ</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>উপ-পরিমাণ</translation>
    </message>
    <message>
        <source>Purchase Unit Cost</source>
        <translation>ক্রয় ইউনিট খরচ</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>%1 ছাড়া বিক্রয় মূল্য</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>বিক্রয় মূল্য</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>ছাড়</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>পুনঃঅর্ডার স্তর</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>পুনঃঅর্ডার পরিমাণ</translation>
    </message>
    <message>
        <source>SELECT ANY ROW AND DOUBLE CLICK OR PRESS SELECT BUTTON.</source>
        <translation>যেকোনো সারি নির্বাচন করে ডাবল ক্লিক করুন বা নির্বাচন বোতাম চাপুন।</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>অনুগ্রহ করে অপেক্ষা করুন...</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>আইটেম সম্পাদনা</translation>
    </message>
    <message>
        <source>No item selected. Please select from the above table</source>
        <translation>কোনো আইটেম নির্বাচিত নয়। অনুগ্রহ করে উপরের টেবিল থেকে নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>আইটেম মুছুন</translation>
    </message>
    <message>
        <source>Delete Inventory Item</source>
        <translation>ইনভেন্টরি আইটেম মুছুন</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected stock item(s)?</source>
        <translation>আপনি কি সত্যিই নির্বাচিত %1টি স্টক আইটেম মুছতে চান?</translation>
    </message>
    <message>
        <source>%1 of the selected stock item(s) could not be deleted.</source>
        <translation>নির্বাচিত স্টক আইটেমের %1টি মোছা যায়নি।</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>কলাম লুকান বা দেখান</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;কলাম লুকান বা দেখান&lt;/b&gt; টেবিলের যেকোনো জায়গায় রাইট ক্লিক করলে একটি কনটেক্সট মেনু দেখাবে। এই মেনু দিয়ে ভালোভাবে দেখার জন্য সহজেই কলাম লুকাতে বা দেখাতে পারেন&lt;/p&gt;</translation>
    </message>
    <message>
        <source>INVENTORY REPORT</source>
        <translation>ইনভেন্টরি রিপোর্ট</translation>
    </message>
    <message>
        <source>SEARCH STOCK</source>
        <translation>স্টক খুঁজুন</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 অবশ্যই %2 থেকে %3 পর্যন্ত একটি পূর্ণসংখ্যা হতে হবে।</translation>
    </message>
    <message>
        <source>%1 must be a whole number of %2 or more.</source>
        <translation>%1 অবশ্যই %2 বা তার বেশি একটি পূর্ণসংখ্যা হতে হবে।</translation>
    </message>
    <message>
        <source>The labels do not fit across the page: %1 columns of %2 pixels need %3 pixels, the page is %4 pixels wide.</source>
        <translation>লেবেল পৃষ্ঠার প্রস্থে আঁটে না: %2 পিক্সেলের %1টি কলামে %3 পিক্সেল লাগে, পৃষ্ঠা %4 পিক্সেল চওড়া।</translation>
    </message>
    <message>
        <source>The labels do not fit down the page: %1 rows of %2 pixels need %3 pixels, the page is %4 pixels high.</source>
        <translation>লেবেল পৃষ্ঠার দৈর্ঘ্যে আঁটে না: %2 পিক্সেলের %1টি সারিতে %3 পিক্সেল লাগে, পৃষ্ঠা %4 পিক্সেল উঁচু।</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>বারকোডের প্রস্থ</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>বারকোডের উচ্চতা</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>বারকোডের ব্যবধান</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>ফন্টের আকার</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>প্রতি কোডে পরিমাণ</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>প্রতি পৃষ্ঠায় সারি</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>প্রতি পৃষ্ঠায় কলাম</translation>
    </message>
    <message>
        <source>%1 codes of %2 labels each make %3 labels; at most %4 can be printed at once.</source>
        <translation>%1টি কোড, প্রতিটির %2টি লেবেল, মোট %3টি লেবেল; একবারে সর্বোচ্চ %4টি প্রিন্ট করা যায়।</translation>
    </message>
    <message>
        <source>Barcode Height must be more than %1 to leave room for the symbol under the name and price lines.</source>
        <translation>নাম ও মূল্যের লাইনের নিচে প্রতীকের জায়গা রাখতে বারকোডের উচ্চতা %1-এর বেশি হতে হবে।</translation>
    </message>
</context>
<context>
    <name>ListScreen</name>
    <message>
        <source>Hide and Show Columns...</source>
        <translation>কলাম লুকান ও দেখান...</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>অনুগ্রহ করে যেসব কলাম দেখাতে চান তাদের নামে টিক দিন</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>কলাম লুকান/দেখান</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>ছবি দেখান</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>লগইন</translation>
    </message>
    <message>
        <source>MySQL Server</source>
        <translation>MySQL সার্ভার</translation>
    </message>
    <message>
        <source>Connection Settings...</source>
        <translation>সংযোগ সেটিংস...</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ব্যবহারকারীর নাম</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>ব্যবহারকারীর নাম লিখুন</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>পাসওয়ার্ড লিখুন</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Forgot Password?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;পাসওয়ার্ড ভুলে গেছেন?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Change Main Inventory Database...</source>
        <translation>প্রধান ইনভেন্টরি ডাটাবেস বদলান...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>সহায়তা...</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the main inventory database which is currently active by pressing the button on left. Inventory database is the main database against which your login credentials will be verified. On pressing the button on left, another dialog will be displayed. You will be able to select other existing Tillvane inventory database located on your database server on your local PC, other PC on network, or even in the cloud..&lt;/p&gt;</source>
        <translation>&lt;p&gt;বাঁ দিকের বোতাম চেপে বর্তমানে সক্রিয় প্রধান ইনভেন্টরি ডাটাবেস বদলাতে পারেন। ইনভেন্টরি ডাটাবেস হলো প্রধান ডাটাবেস যার বিপরীতে আপনার লগইন তথ্য যাচাই হয়। বাঁ দিকের বোতাম চাপলে আরেকটি ডায়ালগ দেখাবে। সেখানে আপনি নিজের লোকাল PC, নেটওয়ার্কের অন্য PC বা এমনকি ক্লাউডে থাকা ডাটাবেস সার্ভারের অন্য কোনো বিদ্যমান Tillvane ইনভেন্টরি ডাটাবেস নির্বাচন করতে পারবেন।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password Recovery</source>
        <translation>পাসওয়ার্ড পুনরুদ্ধার</translation>
    </message>
    <message>
        <source>Enter your username</source>
        <translation>আপনার ব্যবহারকারীর নাম লিখুন</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>This user does not exist in the system.</source>
        <translation>এই ব্যবহারকারী সিস্টেমে নেই।</translation>
    </message>
    <message>
        <source>Please contact ADMINISTRATOR user of Tillvane for resetting your password. Only ADMINISTRATOR user has privileges to change or reset user&apos;s password.</source>
        <translation>পাসওয়ার্ড রিসেট করতে অনুগ্রহ করে Tillvane-এর ADMINISTRATOR ব্যবহারকারীর সাথে যোগাযোগ করুন। শুধু ADMINISTRATOR ব্যবহারকারীর ব্যবহারকারীর পাসওয়ার্ড বদলানো বা রিসেট করার অধিকার আছে।</translation>
    </message>
    <message>
        <source>You will asked to answer the security questions which you set at the time of user creation. On successful verification, you will be logged into the system.</source>
        <translation>ব্যবহারকারী তৈরির সময় আপনি যে নিরাপত্তা প্রশ্ন সেট করেছিলেন সেগুলোর উত্তর দিতে বলা হবে। সফল যাচাইয়ের পর আপনি সিস্টেমে লগইন হবেন।</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>যাচাই করুন</translation>
    </message>
    <message>
        <source>Please enter valid User Name or Password</source>
        <translation>অনুগ্রহ করে সঠিক ব্যবহারকারীর নাম বা পাসওয়ার্ড লিখুন</translation>
    </message>
    <message>
        <source>Login failed. Please try again</source>
        <translation>লগইন ব্যর্থ হয়েছে। অনুগ্রহ করে আবার চেষ্টা করুন</translation>
    </message>
    <message>
        <source>The users can not be read from the inventory database. Please check the database server</source>
        <translation>ইনভেন্টরি ডেটাবেস থেকে ব্যবহারকারীদের পড়া যাচ্ছে না। অনুগ্রহ করে ডেটাবেস সার্ভার পরীক্ষা করুন</translation>
    </message>
    <message>
        <source>Set Administrator Password...</source>
        <translation>প্রশাসকের পাসওয়ার্ড নির্ধারণ...</translation>
    </message>
    <message>
        <source>Set Administrator Password</source>
        <translation>প্রশাসকের পাসওয়ার্ড নির্ধারণ</translation>
    </message>
    <message>
        <source>The ADMINISTRATOR user&apos;s login name, and the new password twice.</source>
        <translation>ADMINISTRATOR ব্যবহারকারীর লগইন নাম, এবং নতুন পাসওয়ার্ড দুবার।</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>লগইন নাম</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>পাসওয়ার্ড আবার লিখুন</translation>
    </message>
    <message>
        <source>Setting an ADMINISTRATOR user&apos;s password needs a login to the database server that may write the inventory database.</source>
        <translation>ADMINISTRATOR ব্যবহারকারীর পাসওয়ার্ড নির্ধারণ করতে এমন ডেটাবেস সার্ভার লগইন দরকার যা ইনভেন্টরি ডেটাবেসে লিখতে পারে।</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>কোনো তথ্য দেওয়া হয়নি। অনুগ্রহ করে সঠিক তথ্য লিখুন।</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>পাসওয়ার্ড &apos;পাসওয়ার্ড আবার লিখুন&apos;-এর সাথে মেলেনি। অনুগ্রহ করে মানটি আবার যাচাই করুন।</translation>
    </message>
    <message>
        <source>The new password is set. Please log in with it.</source>
        <translation>নতুন পাসওয়ার্ড নির্ধারিত হয়েছে। অনুগ্রহ করে এটি দিয়ে লগ ইন করুন।</translation>
    </message>
    <message>
        <source>The inventory database has no ADMINISTRATOR user of this login name. Nothing was changed.</source>
        <translation>ইনভেন্টরি ডেটাবেসে এই লগইন নামের কোনো ADMINISTRATOR ব্যবহারকারী নেই। কিছুই বদলানো হয়নি।</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database. Nothing was changed.</source>
        <translation>এই ডেটাবেস সার্ভার লগইন ইনভেন্টরি ডেটাবেসে লিখতে পারে না। কিছুই বদলানো হয়নি।</translation>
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
        <translation>ব্যবহারকারী(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Products</source>
        <translation>পণ্য(&amp;P)</translation>
    </message>
    <message>
        <source>P&amp;urchase</source>
        <translation>ক্রয়(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Sales</source>
        <translation>বিক্রয়(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>ইনভেন্টরি(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Expenses</source>
        <translation>খরচ(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>রিপোর্ট(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>টুলস(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>দৃশ্য(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>সহায়তা(&amp;H)</translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>প্রধান টুলবার</translation>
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
        <translation>টুলস</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>ইনভেন্টরি</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>পণ্য</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>ক্রয়</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>খরচ</translation>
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
        <translation>নেভিগেটর</translation>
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
        <translation>পয়েন্ট অব সেল</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>পণ্য ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>Inventory Management</source>
        <translation>ইনভেন্টরি ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>Purchase Management</source>
        <translation>ক্রয় ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>Sales Management</source>
        <translation>বিক্রয় ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>Expense Management</source>
        <translation>খরচ ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>রিপোর্ট</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : OFF</source>
        <translation>ইনভেন্টরি ডাটাবেস

অবস্থা : বন্ধ</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : OFF</source>
        <translation>বিক্রয় ডাটাবেস

অবস্থা : বন্ধ</translation>
    </message>
    <message>
        <source>&amp;Login...</source>
        <translation>লগইন(&amp;L)...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>লগইন</translation>
    </message>
    <message>
        <source>L&amp;ogout</source>
        <translation>লগআউট(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>হোম(&amp;H)</translation>
    </message>
    <message>
        <source>Manage &amp;Users...</source>
        <translation>ব্যবহারকারী পরিচালনা(&amp;U)...</translation>
    </message>
    <message>
        <source>Manage &amp;Roles...</source>
        <translation>রোল পরিচালনা(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Launch POS...</source>
        <translation>POS চালু করুন(&amp;L)...</translation>
    </message>
    <message>
        <source>Launch POS</source>
        <translation>POS চালু করুন</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>প্রস্থান(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Manage Products</source>
        <translation>পণ্য পরিচালনা(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Product...</source>
        <translation>নতুন পণ্য যোগ করুন(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Manage Purchase</source>
        <translation>ক্রয় পরিচালনা(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Purchase Order</source>
        <translation>নতুন ক্রয় আদেশ যোগ করুন(&amp;A)</translation>
    </message>
    <message>
        <source>Manage Sales</source>
        <translation>বিক্রয় পরিচালনা</translation>
    </message>
    <message>
        <source>&amp;Manage Inventory</source>
        <translation>ইনভেন্টরি পরিচালনা(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Batch...</source>
        <translation>নতুন ব্যাচ যোগ করুন(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Import Inventory...</source>
        <translation>ইনভেন্টরি ইমপোর্ট করুন(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export Inventory...</source>
        <translation>ইনভেন্টরি এক্সপোর্ট করুন(&amp;E)...</translation>
    </message>
    <message>
        <source>Manage &amp;Expenses...</source>
        <translation>খরচ পরিচালনা(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Add Expense</source>
        <translation>খরচ যোগ করুন(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Reports Management</source>
        <translation>রিপোর্ট ব্যবস্থাপনা(&amp;R)</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>বারকোড জেনারেটর</translation>
    </message>
    <message>
        <source>Manage &amp;Categories...</source>
        <translation>ক্যাটাগরি পরিচালনা(&amp;C)...</translation>
    </message>
    <message>
        <source>Manage &amp;Vendors...</source>
        <translation>সরবরাহকারী পরিচালনা(&amp;V)...</translation>
    </message>
    <message>
        <source>Manage Cus&amp;tomers...</source>
        <translation>গ্রাহক পরিচালনা(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>সেটিংস(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>ব্যাকআপ(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Databases...</source>
        <translation>ডাটাবেস(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;MySQL Server...</source>
        <translation>MySQL সার্ভার(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Quick Pay Settings...</source>
        <translation>দ্রুত পেমেন্ট সেটিংস(&amp;Q)...</translation>
    </message>
    <message>
        <source>&amp;Hide Navigator</source>
        <translation>নেভিগেটর লুকান(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Navigator</source>
        <translation>নেভিগেটর দেখান(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>লাইট থিম(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>ডার্ক থিম(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;No Theme</source>
        <translation>কোনো থিম নয়(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Support...</source>
        <translation>সাপোর্ট(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>ব্যবহারকারী ম্যানুয়াল(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Tutorials...</source>
        <translation>টিউটোরিয়াল(&amp;T)...</translation>
    </message>
    <message>
        <source>About &amp;Tillvane...</source>
        <translation>Tillvane সম্পর্কে(&amp;T)...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>অনুগ্রহ করে অপেক্ষা করুন...</translation>
    </message>
    <message>
        <source>Initializing settings...</source>
        <translation>সেটিংস চালু হচ্ছে...</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>লগইন/লগআউট</translation>
    </message>
    <message>
        <source>No Inventory Database Active. Please Create a new database, or select already existing database from &quot;Databases&quot; option</source>
        <translation>কোনো সক্রিয় ইনভেন্টরি ডাটাবেস নেই। অনুগ্রহ করে নতুন ডাটাবেস তৈরি করুন, বা &quot;ডাটাবেস&quot; বিকল্প থেকে বিদ্যমান ডাটাবেস নির্বাচন করুন</translation>
    </message>
    <message>
        <source>&lt;p&gt;Login is disabled at the moment as no &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user exists. Please add &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user from the &lt;b&gt;Users&lt;/b&gt; dialog to enable this function.</source>
        <translation>&lt;p&gt;কোনো &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; ব্যবহারকারী না থাকায় লগইন এই মুহূর্তে নিষ্ক্রিয়। এই সুবিধা সক্রিয় করতে অনুগ্রহ করে &lt;b&gt;ব্যবহারকারী&lt;/b&gt; ডায়ালগ থেকে &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; ব্যবহারকারী যোগ করুন।</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : ON</source>
        <translation>ইনভেন্টরি ডাটাবেস

অবস্থা : চালু</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : ON</source>
        <translation>বিক্রয় ডাটাবেস

অবস্থা : চালু</translation>
    </message>
    <message>
        <source>Change &amp;Database...</source>
        <translation>&amp;ডেটাবেস বদলান...</translation>
    </message>
    <message>
        <source>Choose another inventory database with the database server&apos;s login</source>
        <translation>ডেটাবেস সার্ভারের লগইন দিয়ে অন্য ইনভেন্টরি ডেটাবেস বেছে নিন</translation>
    </message>
    <message>
        <source>The settings of this computer start afresh, but the database server holds the databases of a shop. The first start&apos;s settings need a login to the database server; without it, please log in as a user of the shop.</source>
        <translation>এই কম্পিউটারের সেটিংস নতুন করে শুরু হচ্ছে, কিন্তু ডেটাবেস সার্ভারে একটি দোকানের ডেটাবেস আছে। প্রথম শুরুর সেটিংসের জন্য ডেটাবেস সার্ভারের লগইন দরকার; তা ছাড়া অনুগ্রহ করে দোকানের ব্যবহারকারী হিসেবে লগ ইন করুন।</translation>
    </message>
    <message>
        <source>First Start</source>
        <translation>প্রথম শুরু</translation>
    </message>
    <message>
        <source>Welcome to Tillvane Network. This is its first start on this computer.

The settings open now at the database server&apos;s page: enter the server&apos;s address and login (Server Connection...), then create or choose the inventory and sales databases (Manage Databases...). The other settings can wait.

After that, the program asks for its first ADMINISTRATOR user, who then logs in.</source>
        <translation>Tillvane Network-এ স্বাগতম। এই কম্পিউটারে এটি এর প্রথম শুরু।

সেটিংস এখন ডেটাবেস সার্ভারের পাতায় খুলছে: সার্ভারের ঠিকানা ও লগইন দিন (সার্ভার সংযোগ...), তারপর ইনভেন্টরি ও বিক্রয় ডেটাবেস তৈরি করুন বা বেছে নিন (ডেটাবেস পরিচালনা...)। বাকি সেটিংস পরে করা যায়।

এরপর প্রোগ্রাম তার প্রথম ADMINISTRATOR ব্যবহারকারী চায়, যিনি তারপর লগ ইন করেন।</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server at %1, port %2 can not be reached. Please make sure it is running, or correct the connection settings.</source>
        <translation>এই কম্পিউটারে কোনো ইনভেন্টরি ডেটাবেস বেছে নেওয়া হয়নি, এবং ডেটাবেস সার্ভার %1, পোর্ট %2-এ পৌঁছানো যাচ্ছে না। অনুগ্রহ করে নিশ্চিত করুন এটি চলছে, অথবা সংযোগ সেটিংস ঠিক করুন।</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server holds the databases of a shop. Please choose the inventory database with the database server&apos;s login.</source>
        <translation>এই কম্পিউটারে কোনো ইনভেন্টরি ডেটাবেস বেছে নেওয়া হয়নি, এবং ডেটাবেস সার্ভারে একটি দোকানের ডেটাবেস আছে। অনুগ্রহ করে ডেটাবেস সার্ভারের লগইন দিয়ে ইনভেন্টরি ডেটাবেস বেছে নিন।</translation>
    </message>
    <message>
        <source>This inventory database has just got its first ADMINISTRATOR user: the program opens after that ADMINISTRATOR has logged in once.</source>
        <translation>এই ইনভেন্টরি ডেটাবেস সবে তার প্রথম ADMINISTRATOR ব্যবহারকারী পেয়েছে: সেই ADMINISTRATOR একবার লগ ইন করার পরে প্রোগ্রাম খোলে।</translation>
    </message>
    <message>
        <source>The inventory database %1 has no ADMINISTRATOR user, but it holds a shop&apos;s data or the database server holds other inventory databases. Making its first ADMINISTRATOR user needs a login to the database server that may write it; &quot;Change Database...&quot; in the User menu chooses another one.</source>
        <translation>ইনভেন্টরি ডেটাবেস %1-এ কোনো ADMINISTRATOR ব্যবহারকারী নেই, কিন্তু এতে একটি দোকানের ডেটা আছে অথবা ডেটাবেস সার্ভারে অন্য ইনভেন্টরি ডেটাবেস আছে। এর প্রথম ADMINISTRATOR ব্যবহারকারী তৈরি করতে ডেটাবেস সার্ভারের এমন লগইন দরকার যা এতে লিখতে পারে; ব্যবহারকারী মেনুর &quot;ডেটাবেস বদলান...&quot; অন্যটি বেছে নেয়।</translation>
    </message>
</context>
<context>
    <name>ManageCategories</name>
    <message>
        <source>Manage Categories</source>
        <translation>ক্যাটাগরি পরিচালনা</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>যোগ করুন(&amp;A)</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>আপডেট করুন(&amp;U)</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>মুছুন(&amp;D)</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>বন্ধ করুন(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>প্রিন্ট(&amp;P)</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>&amp;Save As PDF</source>
        <translation>PDF হিসেবে সংরক্ষণ(&amp;S)</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>এক্সপোর্ট(&amp;E)</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Product Categories</source>
        <translation>পণ্যের ক্যাটাগরি</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>খরচের ক্যাটাগরি</translation>
    </message>
    <message>
        <source>PRODUCT CATEGORIES</source>
        <translation>পণ্যের ক্যাটাগরি</translation>
    </message>
    <message>
        <source>EXPENSE CATEGORIES</source>
        <translation>খরচের ক্যাটাগরি</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>Category could not be added.</source>
        <translation>ক্যাটাগরি যোগ করা যায়নি।</translation>
    </message>
    <message>
        <source>Category could not be renamed.</source>
        <translation>ক্যাটাগরির নাম বদলানো যায়নি।</translation>
    </message>
    <message>
        <source>Category could not be deleted.</source>
        <translation>ক্যাটাগরি মোছা যায়নি।</translation>
    </message>
    <message>
        <source>Category can not be deleted because records exist for this category in the system</source>
        <translation>এই ক্যাটাগরির রেকর্ড সিস্টেমে থাকায় ক্যাটাগরিটি মোছা যাবে না</translation>
    </message>
    <message>
        <source>Category already exists in the system</source>
        <translation>ক্যাটাগরিটি আগে থেকেই সিস্টেমে আছে</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 খুব দীর্ঘ: সর্বোচ্চ %2 অক্ষর।</translation>
    </message>
</context>
<context>
    <name>ManageCustomers</name>
    <message>
        <source>Manage Customers</source>
        <translation>গ্রাহক পরিচালনা</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>ফিল্টার</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>নাম, ঠিকানা, ইমেইল বা যোগাযোগের ভিত্তিতে ফিল্টার করুন</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>ফলাফল ফিল্টার</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>ডেটা টেবিল সাজানো সক্রিয় করুন</translation>
    </message>
    <message>
        <source>QFrame{border: none;}</source>
        <translation>QFrame{border: none;}</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ঠিকানা</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ইমেইল</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>যোগাযোগ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>যোগ করুন</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>আপডেট করুন</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF হিসেবে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>এক্সপোর্ট</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>ইমপোর্ট</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>ঠিকানা</translation>
    </message>
    <message>
        <source>The e-mail</source>
        <translation>ইমেইল</translation>
    </message>
    <message>
        <source>The contact number</source>
        <translation>যোগাযোগ নম্বর</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be imported.</source>
        <translation>
            <numerusform>%nটি লাইন ইমপোর্ট করা যায়নি।</numerusform>
            <numerusform>%nটি লাইন ইমপোর্ট করা যায়নি।</numerusform>
        </translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON A ROW OR USE SELECT BUTTON TO SELECT</source>
        <translation>নির্বাচন করতে সারিতে ডাবল ক্লিক করুন বা নির্বাচন বোতাম ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>গ্রাহক ID</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>যোগাযোগ নম্বর</translation>
    </message>
    <message>
        <source>Customer could not be added.</source>
        <translation>গ্রাহক যোগ করা যায়নি।</translation>
    </message>
    <message>
        <source>Customer could not be updated.</source>
        <translation>গ্রাহক আপডেট করা যায়নি।</translation>
    </message>
    <message>
        <source>Customer could not be deleted.</source>
        <translation>গ্রাহক মোছা যায়নি।</translation>
    </message>
    <message>
        <source>CUSTOMERS REPORT</source>
        <translation>গ্রাহকের রিপোর্ট</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>গ্রাহক ইমপোর্ট</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing customer data. This file should be exactly in the same format as generated by the Export function of customers data. You can use this file to update existing customer data, or add new customers to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting customer data to CSV file. Same format will be used for importing customer data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;পরের ধাপে আপনাকে গ্রাহকের তথ্যসহ CSV ফাইল দিতে বলা হবে। এই ফাইল হুবহু সেই ফরম্যাটে হতে হবে যা গ্রাহকের তথ্যের এক্সপোর্ট ফাংশন তৈরি করে। এই ফাইল দিয়ে বিদ্যমান গ্রাহকের তথ্য আপডেট করতে বা সিস্টেমে নতুন গ্রাহক যোগ করতে পারেন।&lt;p&gt; &lt;p&gt;&lt;b&gt;ইমপোর্ট টেমপ্লেট:&lt;/b&gt; প্রথমে গ্রাহকের তথ্য CSV ফাইলে এক্সপোর্ট করে ইমপোর্ট টেমপ্লেট তৈরি করতে পারেন। গ্রাহকের তথ্য ইমপোর্টে একই ফরম্যাট ব্যবহৃত হবে।&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ফাইল খুলুন</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>ডেটা ফাইল (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>ইমপোর্ট শুরু হয়েছে। অনুগ্রহ করে অপেক্ষা করুন...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>রেকর্ড %1 প্রক্রিয়া করা হচ্ছে</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>সূচক %1-এ অবৈধ লাইন</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>ইমপোর্ট/আপডেট</translation>
    </message>
    <message>
        <source>Lines after the header: %1.</source>
        <translation>শিরোনামের পরের লাইন: %1।</translation>
    </message>
</context>
<context>
    <name>ManageDatabases</name>
    <message>
        <source>Create Databases</source>
        <translation>ডাটাবেস তৈরি করুন</translation>
    </message>
    <message>
        <source>Active Inventory Database</source>
        <translation>সক্রিয় ইনভেন্টরি ডাটাবেস</translation>
    </message>
    <message>
        <source>No inventory database selected</source>
        <translation>কোনো ইনভেন্টরি ডাটাবেস নির্বাচিত নয়</translation>
    </message>
    <message>
        <source>Select existing inventory database</source>
        <translation>বিদ্যমান ইনভেন্টরি ডাটাবেস নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Create New Inventory Database</source>
        <translation>নতুন ইনভেন্টরি ডাটাবেস তৈরি করুন</translation>
    </message>
    <message>
        <source>Inventory Database </source>
        <translation>ইনভেন্টরি ডাটাবেস </translation>
    </message>
    <message>
        <source>Active Sales Database</source>
        <translation>সক্রিয় বিক্রয় ডাটাবেস</translation>
    </message>
    <message>
        <source>No sales database selected</source>
        <translation>কোনো বিক্রয় ডাটাবেস নির্বাচিত নয়</translation>
    </message>
    <message>
        <source>Select existing sales database</source>
        <translation>বিদ্যমান বিক্রয় ডাটাবেস নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Create New Sales Database</source>
        <translation>নতুন বিক্রয় ডাটাবেস তৈরি করুন</translation>
    </message>
    <message>
        <source>    Sales Database     </source>
        <translation>    বিক্রয় ডাটাবেস     </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>MySqlServer...</source>
        <translation>MySqlServer...</translation>
    </message>
    <message>
        <source>A database name may hold only the letters A to Z and a to z, the digits 0 to 9 and the underscore, and at most 64 characters.</source>
        <translation>ডাটাবেস নামে শুধু A থেকে Z ও a থেকে z বর্ণ, 0 থেকে 9 অঙ্ক এবং আন্ডারস্কোর থাকতে পারে, সর্বোচ্চ 64 অক্ষর।</translation>
    </message>
    <message>
        <source>Change Database</source>
        <translation>ডাটাবেস বদলান</translation>
    </message>
    <message>
        <source>No Active Sales Database</source>
        <translation>কোনো সক্রিয় বিক্রয় ডাটাবেস নেই</translation>
    </message>
    <message>
        <source>No Active Inventory Database</source>
        <translation>কোনো সক্রিয় ইনভেন্টরি ডাটাবেস নেই</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this dialog you can create new &lt;b&gt;inventory&lt;/b&gt; and &lt;b&gt;sales&lt;/b&gt; databases, or choose existing ones from the lists.&lt;/p&gt;&lt;p&gt;Several computers and tablets running Tillvane Network can share one MySQL server and work on the same databases.&lt;/p&gt;&lt;p&gt;The MySQL server is free. It can run on this computer, on a dedicated computer of your network or in the cloud.&lt;/p&gt;</source>
        <translation>&lt;p&gt;এই ডায়ালগে আপনি নতুন &lt;b&gt;ইনভেন্টরি&lt;/b&gt; ও &lt;b&gt;বিক্রয়&lt;/b&gt; ডাটাবেস তৈরি করতে পারেন, বা তালিকা থেকে বিদ্যমান ডাটাবেস বেছে নিতে পারেন।&lt;/p&gt;&lt;p&gt;Tillvane Network চালানো একাধিক কম্পিউটার ও ট্যাবলেট একটি MySQL সার্ভার ভাগ করে একই ডাটাবেসে কাজ করতে পারে।&lt;/p&gt;&lt;p&gt;MySQL সার্ভার বিনামূল্যে পাওয়া যায়। এটি এই কম্পিউটারে, আপনার নেটওয়ার্কের একটি নির্দিষ্ট কম্পিউটারে বা ক্লাউডে চলতে পারে।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>ডাটাবেস</translation>
    </message>
    <message>
        <source>Inventory Database</source>
        <translation>ইনভেন্টরি ডাটাবেস</translation>
    </message>
    <message>
        <source>Seems like this is not a valid inventory database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>মনে হচ্ছে এটি এই সংস্করণের জন্য সঠিক ইনভেন্টরি ডাটাবেস নয়। তালিকা থেকে ডাটাবেস নির্বাচন করুন, এবং নিশ্চিত করুন যে MySql সার্ভার চলছে।</translation>
    </message>
    <message>
        <source>Sales Database</source>
        <translation>বিক্রয় ডাটাবেস</translation>
    </message>
    <message>
        <source>Seems like this is not a valid sales database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>মনে হচ্ছে এটি এই সংস্করণের জন্য সঠিক বিক্রয় ডাটাবেস নয়। তালিকা থেকে ডাটাবেস নির্বাচন করুন, এবং নিশ্চিত করুন যে MySql সার্ভার চলছে।</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>ডাটাবেস ত্রুটি</translation>
    </message>
    <message>
        <source>Can not connect to MySql Server.</source>
        <translation>MySql সার্ভারে সংযোগ করা যায়নি।</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>ডাটাবেসের নাম</translation>
    </message>
    <message>
        <source>Inventory Database Name</source>
        <translation>ইনভেন্টরি ডাটাবেসের নাম</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>ডাটাবেস</translation>
    </message>
    <message>
        <source>New Inventory Database opened successfully</source>
        <translation>নতুন ইনভেন্টরি ডাটাবেস সফলভাবে খোলা হয়েছে</translation>
    </message>
    <message>
        <source>New Sales Database opened successfully</source>
        <translation>নতুন বিক্রয় ডাটাবেস সফলভাবে খোলা হয়েছে</translation>
    </message>
    <message>
        <source>The database server login typed for this choice may not write the inventory database %1 (its products, stock and users). It was not chosen.</source>
        <translation>এই পছন্দের জন্য টাইপ করা ডেটাবেস সার্ভার লগইন ইনভেন্টরি ডাটাবেস %1 (এর পণ্য, স্টক ও ব্যবহারকারী) লিখতে পারবে না। এটি নির্বাচন করা হয়নি।</translation>
    </message>
    <message>
        <source>The database server is running, but it refused this computer&apos;s login: %1</source>
        <translation>ডেটাবেস সার্ভার চলছে, কিন্তু এটি এই কম্পিউটারের লগইন প্রত্যাখ্যান করেছে: %1</translation>
    </message>
</context>
<context>
    <name>ManageRoles</name>
    <message>
        <source>Manage Roles</source>
        <translation>রোল পরিচালনা</translation>
    </message>
    <message>
        <source>Set Permissions...</source>
        <translation>অনুমতি সেট করুন...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>যোগ করুন(&amp;A)</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>আপডেট করুন(&amp;U)</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>মুছুন(&amp;D)</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>বন্ধ করুন(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>POINT OF SALE</source>
        <translation>পয়েন্ট অব সেল</translation>
    </message>
    <message>
        <source>PRODUCT MANAGEMENT</source>
        <translation>পণ্য ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>ইনভেন্টরি ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>বিক্রয় ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>ক্রয় ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>খরচ ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>ROLES MANAGEMENT</source>
        <translation>রোল ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>CATEGORIES MANAGEMENT</source>
        <translation>ক্যাটাগরি ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>REPORTS MANAGEMENT</source>
        <translation>রিপোর্ট ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>CUSTOMERS MANAGEMENT</source>
        <translation>গ্রাহক ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>VENDORS MANAGEMENT</source>
        <translation>সরবরাহকারী ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>USERS MANAGEMENT</source>
        <translation>ব্যবহারকারী ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>DATABASE MANAGEMENT</source>
        <translation>ডাটাবেস ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>BARCODE GENERATOR</source>
        <translation>বারকোড জেনারেটর</translation>
    </message>
    <message>
        <source>BACKUP</source>
        <translation>ব্যাকআপ</translation>
    </message>
    <message>
        <source>SALES &amp; INVENTORY OVERVIEW</source>
        <translation>বিক্রয় &amp; ইনভেন্টরির সারসংক্ষেপ</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>রোল</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>Role already exists in the system</source>
        <translation>রোলটি আগে থেকেই সিস্টেমে আছে</translation>
    </message>
    <message>
        <source>No role selected. Please select a role first.</source>
        <translation>কোনো রোল নির্বাচিত নয়। অনুগ্রহ করে আগে একটি রোল নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>This role can not be added to the system.</source>
        <translation>এই রোল সিস্টেমে যোগ করা যায় না।</translation>
    </message>
    <message>
        <source>Update Role</source>
        <translation>রোল আপডেট করুন</translation>
    </message>
    <message>
        <source>This is system role and can not be edited.</source>
        <translation>এটি সিস্টেম রোল এবং সম্পাদনা করা যায় না।</translation>
    </message>
    <message>
        <source>This role can not be updated.</source>
        <translation>এই রোল আপডেট করা যায় না।</translation>
    </message>
    <message>
        <source>Delete Role</source>
        <translation>রোল মুছুন</translation>
    </message>
    <message>
        <source>This is system role and can not be deleted.</source>
        <translation>এটি সিস্টেম রোল এবং মোছা যায় না।</translation>
    </message>
    <message>
        <source>Role can not be deleted because users exist for this role in the system</source>
        <translation>এই রোলের ব্যবহারকারী সিস্টেমে থাকায় রোলটি মোছা যাবে না</translation>
    </message>
    <message>
        <source>This role can not be deleted.</source>
        <translation>এই রোল মোছা যায় না।</translation>
    </message>
    <message>
        <source>Set Permissions</source>
        <translation>অনুমতি সেট করুন</translation>
    </message>
    <message>
        <source>This is system role and has access to all modules.</source>
        <translation>এটি সিস্টেম রোল এবং সব মডিউলে প্রবেশাধিকার আছে।</translation>
    </message>
    <message>
        <source>Please check all the modules which are allowed for this role</source>
        <translation>অনুগ্রহ করে এই রোলের জন্য অনুমোদিত সব মডিউলে টিক দিন</translation>
    </message>
    <message>
        <source>Module Permissions</source>
        <translation>মডিউলের অনুমতি</translation>
    </message>
    <message>
        <source>The permissions of this role can not be saved.</source>
        <translation>এই রোলের অনুমতি সংরক্ষণ করা যায় না।</translation>
    </message>
    <message>
        <source>Role name</source>
        <translation>ভূমিকার নাম</translation>
    </message>
</context>
<context>
    <name>ManageUsers</name>
    <message>
        <source>Manage Users</source>
        <translation>ব্যবহারকারী পরিচালনা</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>প্রথম নাম</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>শেষ নাম</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>লগইন নাম</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>পাসওয়ার্ড আবার লিখুন</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>রোল</translation>
    </message>
    <message>
        <source>Edit Password Recovery Questions...</source>
        <translation>পাসওয়ার্ড পুনরুদ্ধারের প্রশ্ন সম্পাদনা...</translation>
    </message>
    <message>
        <source>Roles and Permissions Management...</source>
        <translation>রোল ও অনুমতি ব্যবস্থাপনা...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>যোগ করুন</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>আপডেট করুন</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>পাসওয়ার্ড &apos;পাসওয়ার্ড আবার লিখুন&apos;-এর সাথে মেলেনি। অনুগ্রহ করে মানটি আবার যাচাই করুন।</translation>
    </message>
    <message>
        <source>Please make a note of your password. In the next LOGIN session you would need to enter this password. Please also set password recovery questions and answers for this user.</source>
        <translation>অনুগ্রহ করে আপনার পাসওয়ার্ড লিখে রাখুন। পরের লগইনে এই পাসওয়ার্ড দিতে হবে। অনুগ্রহ করে এই ব্যবহারকারীর জন্য পাসওয়ার্ড পুনরুদ্ধারের প্রশ্ন ও উত্তরও সেট করুন।</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>কোনো তথ্য দেওয়া হয়নি। অনুগ্রহ করে সঠিক তথ্য লিখুন।</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ব্যবহারকারীর নাম</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other user name.</source>
        <translation>এই ব্যবহারকারী আগে থেকেই সিস্টেমে আছে। অনুগ্রহ করে অন্য ব্যবহারকারীর নাম বেছে নিন।</translation>
    </message>
    <message>
        <source>This user can not be added to system</source>
        <translation>এই ব্যবহারকারীকে সিস্টেমে যোগ করা যায় না</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>ব্যবহারকারীর রোল</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the assigned permissions of this role by clicking on &lt;b&gt;&apos;Roles &amp; Permissions Management&apos;&lt;/b&gt; button.&lt;/p&gt; &lt;p&gt;This user will have access to only permitted modules assigned to this user role. Users with the &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; role, or any other user with Role Management permission can change permissions. &lt;/p&gt;&lt;p&gt;Please also set the password recovery questions and answers for the ADMINISTRATOR user. In case you forget the password of ADMINISTRATOR user, you would be able to reset. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&apos;রোল &amp; অনুমতি ব্যবস্থাপনা&apos;&lt;/b&gt; বোতামে ক্লিক করে এই রোলের দেওয়া অনুমতি বদলাতে পারেন।&lt;/p&gt; &lt;p&gt;এই ব্যবহারকারী শুধু তার রোলে অনুমোদিত মডিউলে প্রবেশ করতে পারবেন। &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; রোলের ব্যবহারকারী, বা রোল ব্যবস্থাপনার অনুমতিপ্রাপ্ত যেকোনো ব্যবহারকারী অনুমতি বদলাতে পারেন। &lt;/p&gt;&lt;p&gt;অনুগ্রহ করে ADMINISTRATOR ব্যবহারকারীর জন্য পাসওয়ার্ড পুনরুদ্ধারের প্রশ্ন ও উত্তরও সেট করুন। ADMINISTRATOR ব্যবহারকারীর পাসওয়ার্ড ভুলে গেলে আপনি তা রিসেট করতে পারবেন। অন্য সব ব্যবহারকারীর পাসওয়ার্ড ADMINISTRATOR ব্যবহারকারী রিসেট করতে পারেন।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>ব্যবহারকারী আপডেট করুন</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please select a user from the table first and then update the data.&lt;/p&gt;&lt;p&gt;If you do not want to change the password of selected user, then leave it empty. In case you want to change the password of existing user, then please enter new password as well.&lt;/p&gt;.</source>
        <translation>&lt;p&gt;অনুগ্রহ করে আগে টেবিল থেকে একজন ব্যবহারকারী নির্বাচন করুন এবং তারপর তথ্য আপডেট করুন।&lt;/p&gt;&lt;p&gt;নির্বাচিত ব্যবহারকারীর পাসওয়ার্ড বদলাতে না চাইলে খালি রাখুন। বিদ্যমান ব্যবহারকারীর পাসওয়ার্ড বদলাতে চাইলে নতুন পাসওয়ার্ডও লিখুন।&lt;/p&gt;.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data. If you do not want to change the password, please leave it empty.</source>
        <translation>কোনো তথ্য দেওয়া হয়নি। অনুগ্রহ করে সঠিক তথ্য লিখুন। পাসওয়ার্ড বদলাতে না চাইলে খালি রাখুন।</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other.</source>
        <translation>এই ব্যবহারকারী আগে থেকেই সিস্টেমে আছে। অনুগ্রহ করে অন্য একটি বেছে নিন।</translation>
    </message>
    <message>
        <source>This user can not be updated</source>
        <translation>এই ব্যবহারকারীকে আপডেট করা যায় না</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>ব্যবহারকারী মুছুন</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this user from system?</source>
        <translation>আপনি কি নিশ্চিত যে এই ব্যবহারকারীকে সিস্টেম থেকে সরাতে চান?</translation>
    </message>
    <message>
        <source>User deleted from the system.</source>
        <translation>ব্যবহারকারীকে সিস্টেম থেকে মুছে ফেলা হয়েছে।</translation>
    </message>
    <message>
        <source>This user can not be deleted from the system.</source>
        <translation>এই ব্যবহারকারীকে সিস্টেম থেকে মোছা যায় না।</translation>
    </message>
    <message>
        <source>Recovery Questions</source>
        <translation>পুনরুদ্ধারের প্রশ্ন</translation>
    </message>
    <message>
        <source>Please select the user first from the above table. The  user must be of ADMINISTRATOR type. You can set recovery questions only for ADMINISTRATOR type user, While ADMINISTRATOR type user can set password for all other users.</source>
        <translation>অনুগ্রহ করে আগে উপরের টেবিল থেকে ব্যবহারকারী নির্বাচন করুন। ব্যবহারকারীকে ADMINISTRATOR ধরনের হতে হবে। পুনরুদ্ধারের প্রশ্ন শুধু ADMINISTRATOR ধরনের ব্যবহারকারীর জন্য সেট করা যায়, আর ADMINISTRATOR ধরনের ব্যবহারকারী অন্য সবার পাসওয়ার্ড সেট করতে পারেন।</translation>
    </message>
    <message>
        <source>&lt;p&gt;Log in as this ADMINISTRATOR user now.&lt;/p&gt;&lt;p&gt;Then please set the password recovery questions and answers of this user in &lt;b&gt;Users&lt;/b&gt;: select the user and press &lt;b&gt;&apos;Edit Password Recovery Questions...&apos;&lt;/b&gt;. In case you forget the password of the ADMINISTRATOR user, you would be able to reset it. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;এখন এই ADMINISTRATOR ব্যবহারকারী হিসেবে লগ ইন করুন।&lt;/p&gt;&lt;p&gt;তারপর অনুগ্রহ করে &lt;b&gt;ব্যবহারকারী&lt;/b&gt;-তে এই ব্যবহারকারীর পাসওয়ার্ড পুনরুদ্ধারের প্রশ্ন ও উত্তর নির্ধারণ করুন: ব্যবহারকারী বেছে নিয়ে &lt;b&gt;&apos;পাসওয়ার্ড পুনরুদ্ধারের প্রশ্ন সম্পাদনা...&apos;&lt;/b&gt; চাপুন। ADMINISTRATOR ব্যবহারকারীর পাসওয়ার্ড ভুলে গেলে আপনি তা রিসেট করতে পারবেন। অন্য সব ব্যবহারকারীর পাসওয়ার্ড ADMINISTRATOR ব্যবহারকারী রিসেট করতে পারেন।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user: it keeps the ADMINISTRATOR role, or nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>এটি শেষ ADMINISTRATOR ব্যবহারকারী: এটি ADMINISTRATOR ভূমিকা রাখে, নইলে আর কেউ ব্যবহারকারীদের পরিচালনা করতে পারবে না। অনুগ্রহ করে আগে অন্য একজন ব্যবহারকারীকে ADMINISTRATOR ভূমিকা দিন।</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user, and it is not deleted: nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>এটি শেষ ADMINISTRATOR ব্যবহারকারী, এবং এটি মুছে ফেলা হয়নি: আর কেউ ব্যবহারকারীদের পরিচালনা করতে পারবে না। অনুগ্রহ করে আগে অন্য একজন ব্যবহারকারীকে ADMINISTRATOR ভূমিকা দিন।</translation>
    </message>
</context>
<context>
    <name>ManageVendors</name>
    <message>
        <source>Manage Vendors</source>
        <translation>সরবরাহকারী পরিচালনা</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ঠিকানা</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ইমেইল</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>যোগাযোগ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>যোগ করুন</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>আপডেট করুন</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>ফিল্টার</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>নাম, ঠিকানা, ইমেইল বা যোগাযোগের ভিত্তিতে ফিল্টার করুন</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>ফলাফল ফিল্টার</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>ডেটা টেবিল সাজানো সক্রিয় করুন</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF হিসেবে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>এক্সপোর্ট</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>ইমপোর্ট</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>সরবরাহকারী ID</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>যোগাযোগ নম্বর</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 খুব দীর্ঘ: সর্বোচ্চ %2 অক্ষর।</translation>
    </message>
    <message>
        <source>Can not add this vendor.</source>
        <translation>এই সরবরাহকারী যোগ করা যায় না।</translation>
    </message>
    <message>
        <source>Can not update this as this is default system vendor for no selection.</source>
        <translation>এটি আপডেট করা যায় না, কারণ কিছু নির্বাচন না করলে এটিই সিস্টেমের ডিফল্ট সরবরাহকারী।</translation>
    </message>
    <message>
        <source>Can not update this vendor.</source>
        <translation>এই সরবরাহকারী আপডেট করা যায় না।</translation>
    </message>
    <message>
        <source>Can not delete this as this is default system vendor for no selection.</source>
        <translation>এটি মোছা যায় না, কারণ কিছু নির্বাচন না করলে এটিই সিস্টেমের ডিফল্ট সরবরাহকারী।</translation>
    </message>
    <message>
        <source>Can not delete this vendor as stock Items exist from this vendor.</source>
        <translation>এই সরবরাহকারীর স্টক আইটেম থাকায় এটি মোছা যায় না।</translation>
    </message>
    <message>
        <source>Can not delete this vendor as purchase orders exist for this vendor.</source>
        <translation>এই সরবরাহকারীর ক্রয় আদেশ থাকায় এটি মোছা যায় না।</translation>
    </message>
    <message>
        <source>Can not delete this vendor.</source>
        <translation>এই সরবরাহকারী মোছা যায় না।</translation>
    </message>
    <message>
        <source>VENDORS REPORT</source>
        <translation>সরবরাহকারীর রিপোর্ট</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>সরবরাহকারী ইমপোর্ট</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing vendors data. This file should be exactly in the same format as generated by the Export function of vendors data. You can use this file to update existing vendor data, or add new vendors to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting vendor data to CSV file. Same format will be used for importing vendor data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;পরের ধাপে আপনাকে সরবরাহকারীর তথ্যসহ CSV ফাইল দিতে বলা হবে। এই ফাইল হুবহু সেই ফরম্যাটে হতে হবে যা সরবরাহকারীর তথ্যের এক্সপোর্ট ফাংশন তৈরি করে। এই ফাইল দিয়ে বিদ্যমান সরবরাহকারীর তথ্য আপডেট করতে বা সিস্টেমে নতুন সরবরাহকারী যোগ করতে পারেন।&lt;p&gt; &lt;p&gt;&lt;b&gt;ইমপোর্ট টেমপ্লেট:&lt;/b&gt; প্রথমে সরবরাহকারীর তথ্য CSV ফাইলে এক্সপোর্ট করে ইমপোর্ট টেমপ্লেট তৈরি করতে পারেন। সরবরাহকারীর তথ্য ইমপোর্টে একই ফরম্যাট ব্যবহৃত হবে।&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ফাইল খুলুন</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>ডেটা ফাইল (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>ইমপোর্ট শুরু হয়েছে। অনুগ্রহ করে অপেক্ষা করুন...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>রেকর্ড %1 প্রক্রিয়া করা হচ্ছে</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>সূচক %1-এ অবৈধ লাইন</translation>
    </message>
    <message>
        <source>Import/Update operation completed.</source>
        <translation>ইমপোর্ট/আপডেট সম্পন্ন হয়েছে।</translation>
    </message>
    <message>
        <source>%1 of %2 lines could not be imported (lines %3).</source>
        <translation>%2টি লাইনের মধ্যে %1টি ইমপোর্ট করা যায়নি (লাইন %3)।</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>ইমপোর্ট/আপডেট</translation>
    </message>
</context>
<context>
    <name>MessageSettings</name>
    <message>
        <source>Print to PDF</source>
        <translation>PDF-এ প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Tillvane দ্রুত গাইড</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>ফেরত মোড</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>লগইন/লগআউট</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>পণ্যের ছবি</translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>গ্রাহক নির্বাচন</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>বিক্রয়ের বিবরণ</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>পয়েন্ট অব সেল</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>পণ্য ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>ক্রয় আদেশ</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>পণ্য যোগ করুন</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>ইউনিটের নাম প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>ডাটাবেস</translation>
    </message>
    <message>
        <source>Edit Inventory</source>
        <translation>ইনভেন্টরি সম্পাদনা</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>ডেটা এক্সপোর্ট</translation>
    </message>
    <message>
        <source>Server Settings</source>
        <translation>সার্ভার সেটিংস</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>বারকোড জেনারেটর</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>ক্রয় আদেশের খরচ</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>আইটেম মুছুন</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>বিক্রয়ের রিপোর্ট</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>ব্যবহারকারীর রোল</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>ইনভেন্টরি এক্সপোর্ট</translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>পণ্যের ছবির ফোল্ডার</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>ব্যবহারকারী আপডেট করুন</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>গ্রাহক ইমপোর্ট</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>সরবরাহকারী ইমপোর্ট</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>স্টক গ্রহণ করুন</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>মুলতুবি পেমেন্ট</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>কলাম লুকান বা দেখান</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>প্রিন্টের দিক</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>বোতামের বিন্যাস</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ইমেইল</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>সেকেন্ডারি PDF-এ প্রিন্ট</translation>
    </message>
</context>
<context>
    <name>ModuleGate</name>
    <message>
        <source>Module Permission</source>
        <translation>মডিউল অনুমতি</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request desired permissions.</source>
        <translation>এই ফাংশন ব্যবহারের অনুমতি আপনার নেই। অনুগ্রহ করে Tillvane-এর ADMINISTRATOR ব্যবহারকারীর সঙ্গে যোগাযোগ করে প্রয়োজনীয় অনুমতি চান।</translation>
    </message>
</context>
<context>
    <name>MorePOSOptions</name>
    <message>
        <source>More Options</source>
        <translation>আরও বিকল্প</translation>
    </message>
    <message>
        <source>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</source>
        <translation>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</translation>
    </message>
    <message>
        <source>View Shortcut Keys &amp;&amp; Guide</source>
        <translation>শর্টকাট কী &amp;&amp; গাইড দেখুন</translation>
    </message>
    <message>
        <source>Show On-Screen Number Pad</source>
        <translation>অন-স্ক্রিন নম্বর প্যাড দেখান</translation>
    </message>
    <message>
        <source>Show Calculator</source>
        <translation>ক্যালকুলেটর দেখান</translation>
    </message>
    <message>
        <source>Show Settings Dialog</source>
        <translation>সেটিংস ডায়ালগ দেখান</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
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
        <translation>স্টক স্থানান্তর</translation>
    </message>
    <message>
        <source>Source Stock Code</source>
        <translation>উৎস স্টক কোড</translation>
    </message>
    <message>
        <source>Source Quantity</source>
        <translation>উৎস পরিমাণ</translation>
    </message>
    <message>
        <source>Quantity To Move</source>
        <translation>স্থানান্তরের পরিমাণ</translation>
    </message>
    <message>
        <source>Move To Existing Stock</source>
        <translation>বিদ্যমান স্টকে স্থানান্তর</translation>
    </message>
    <message>
        <source>Destination Stock Code</source>
        <translation>গন্তব্য স্টক কোড</translation>
    </message>
    <message>
        <source>Select Destination Stock</source>
        <translation>গন্তব্য স্টক নির্বাচন করুন</translation>
    </message>
    <message>
        <source>New Stock Code</source>
        <translation>নতুন স্টক কোড</translation>
    </message>
    <message>
        <source>Auto Generate</source>
        <translation>স্বয়ংক্রিয় তৈরি</translation>
    </message>
    <message>
        <source>Destination Location</source>
        <translation>গন্তব্যের অবস্থান</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>স্থানান্তর</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Error: Source and Destination stocks are same.</source>
        <translation>ত্রুটি: উৎস ও গন্তব্য স্টক একই।</translation>
    </message>
    <message>
        <source>Error: Destination stock is not of same product type as of source stock.</source>
        <translation>ত্রুটি: গন্তব্য স্টক উৎস স্টকের একই পণ্যের নয়।</translation>
    </message>
    <message>
        <source>Error: Please enter a quantity greater than 0.</source>
        <translation>ত্রুটি: অনুগ্রহ করে 0-এর চেয়ে বেশি পরিমাণ লিখুন।</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value.</source>
        <translation>ত্রুটি: অনুগ্রহ করে সঠিক পরিমাণ লিখুন।</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value less than or equal to source stock.</source>
        <translation>ত্রুটি: অনুগ্রহ করে উৎস স্টকের সমান বা কম সঠিক পরিমাণ লিখুন।</translation>
    </message>
    <message>
        <source>%1 Stock items moved successfully to destination stock.</source>
        <translation>%1টি স্টক আইটেম সফলভাবে গন্তব্য স্টকে স্থানান্তরিত হয়েছে।</translation>
    </message>
    <message>
        <source>%1 Stock items mvoved successfully to destination stock.</source>
        <translation>%1টি স্টক আইটেম সফলভাবে গন্তব্য স্টকে স্থানান্তরিত হয়েছে।</translation>
    </message>
    <message>
        <source>Error: Destination stock value is empty. Please enter valid value, or select auto generate.</source>
        <translation>ত্রুটি: গন্তব্য স্টকের মান খালি। অনুগ্রহ করে সঠিক মান লিখুন, বা স্বয়ংক্রিয় তৈরি নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>Error: Destination stock value already assigned to some other stock. Please choose some other, or select auto generate.</source>
        <translation>ত্রুটি: গন্তব্য স্টকের মান অন্য একটি স্টকে বরাদ্দ আছে। অনুগ্রহ করে অন্যটি বেছে নিন, বা স্বয়ংক্রিয় তৈরি নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>Error: The source stock no longer exists.</source>
        <translation>ত্রুটি: উৎস স্টক আর নেই।</translation>
    </message>
    <message>
        <source>Error: The stock could not be moved. Nothing was changed.</source>
        <translation>ত্রুটি: স্টক স্থানান্তর করা যায়নি। কিছুই পরিবর্তন হয়নি।</translation>
    </message>
    <message>
        <source>Type a stock code or select one</source>
        <translation>স্টক কোড টাইপ করুন বা একটি নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Error: Please select or type destination stock.</source>
        <translation>ত্রুটি: অনুগ্রহ করে গন্তব্য স্টক নির্বাচন বা টাইপ করুন।</translation>
    </message>
    <message>
        <source>Error: No stock of the source&apos;s product has the code %1. Please select or type another destination stock.</source>
        <translation>ত্রুটি: উৎস পণ্যের কোনো স্টকের কোড %1 নয়। অনুগ্রহ করে অন্য একটি গন্তব্য স্টক নির্বাচন বা টাইপ করুন।</translation>
    </message>
    <message>
        <source>Error: A stock code can hold at most %1 characters, a storage location %2.</source>
        <translation>ত্রুটি: একটি স্টক কোডে সর্বোচ্চ %1টি অক্ষর এবং সংরক্ষণের স্থানে %2টি অক্ষর থাকতে পারে।</translation>
    </message>
</context>
<context>
    <name>MySqlPage</name>
    <message>
        <source>MySql Server Connection</source>
        <translation>MySql সার্ভার সংযোগ</translation>
    </message>
    <message>
        <source>Server Connection...</source>
        <translation>সার্ভার সংযোগ...</translation>
    </message>
    <message>
        <source>MySql Databases</source>
        <translation>MySql ডাটাবেস</translation>
    </message>
    <message>
        <source>Manage Databases...</source>
        <translation>ডাটাবেস পরিচালনা...</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>Number Pad</source>
        <translation>নম্বর প্যাড</translation>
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
        <translation>পিছনে</translation>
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
        <translation>0-এর কম হতে পারে না</translation>
    </message>
    <message>
        <source>must be below %1</source>
        <translation>%1-এর কম হতে হবে</translation>
    </message>
    <message>
        <source>must lie between 0 and 100 %</source>
        <translation>0 থেকে 100 %-এর মধ্যে হতে হবে</translation>
    </message>
    <message>
        <source>must be 0 or more and below 100 %</source>
        <translation>0 বা তার বেশি এবং 100 %-এর কম হতে হবে</translation>
    </message>
    <message>
        <source>must lie between 0 and %1</source>
        <translation>0 থেকে %1-এর মধ্যে হতে হবে</translation>
    </message>
    <message>
        <source>The %1 %2 %3.</source>
        <translation>%1-এর মান %2 %3।</translation>
    </message>
</context>
<context>
    <name>PagedQueryModel</name>
    <message>
        <source>No index orders this column: sorted by it, each page of a large list reads every row and can take seconds.</source>
        <translation>কোনো ইনডেক্স এই কলাম সাজায় না: এটি অনুযায়ী সাজালে বড় তালিকার প্রতিটি পৃষ্ঠা সব সারি পড়ে এবং কয়েক সেকেন্ড লাগতে পারে।</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Paid amount is not valid. Example 50%175</source>
        <translation>পরিশোধিত পরিমাণ সঠিক নয়। উদাহরণ 50%175</translation>
    </message>
</context>
<context>
    <name>PaymentTypes</name>
    <message>
        <source>CASH</source>
        <translation>নগদ</translation>
    </message>
    <message>
        <source>CREDIT CARD</source>
        <translation>ক্রেডিট কার্ড</translation>
    </message>
    <message>
        <source>DEBIT CARD</source>
        <translation>ডেবিট কার্ড</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>চেক</translation>
    </message>
    <message>
        <source>BANK TRANSFER</source>
        <translation>ব্যাংক ট্রান্সফার</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>অন্যান্য</translation>
    </message>
</context>
<context>
    <name>PendingPayments</name>
    <message>
        <source>parking sale %1 as &quot;%2&quot;</source>
        <translation>বিক্রয় %1 &quot;%2&quot; নামে স্থগিত রাখা</translation>
    </message>
    <message>
        <source>taking back parked sale %1</source>
        <translation>স্থগিত বিক্রয় %1 ফিরিয়ে নেওয়া</translation>
    </message>
</context>
<context>
    <name>PoleDisplay</name>
    <message>
        <source>Test</source>
        <translation>পরীক্ষা</translation>
    </message>
    <message>
        <source>Error occurred while opening serial port. Please check all parameters and try again.</source>
        <translation>সিরিয়াল পোর্ট খোলার সময় ত্রুটি হয়েছে। অনুগ্রহ করে সব প্যারামিটার যাচাই করে আবার চেষ্টা করুন।</translation>
    </message>
</context>
<context>
    <name>PoleDisplayPage</name>
    <message>
        <source>Enable or Disable Pole Display</source>
        <translation>পোল ডিসপ্লে সক্রিয় বা নিষ্ক্রিয় করুন</translation>
    </message>
    <message>
        <source>Check this box to enable pole display in POS</source>
        <translation>POS-এ পোল ডিসপ্লে সক্রিয় করতে এই বাক্সে টিক দিন</translation>
    </message>
    <message>
        <source>Display Pole Port Settings</source>
        <translation>পোল ডিসপ্লে পোর্ট সেটিংস</translation>
    </message>
    <message>
        <source>Port name</source>
        <translation>পোর্টের নাম</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>বিট প্রতি সেকেন্ড</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>ডেটা বিট</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>প্যারিটি</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>স্টপ বিট</translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation>ফ্লো কন্ট্রোল</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>পোল ডিসপ্লে</translation>
    </message>
    <message>
        <source>Command Set</source>
        <translation>কমান্ড সেট</translation>
    </message>
    <message>
        <source>Line Count of Display</source>
        <translation>ডিসপ্লের লাইন সংখ্যা</translation>
    </message>
    <message>
        <source>Line Character Count</source>
        <translation>লাইনের অক্ষর সংখ্যা</translation>
    </message>
    <message>
        <source>Welcome Message</source>
        <translation>স্বাগত বার্তা</translation>
    </message>
    <message>
        <source>45 characters long message.</source>
        <translation>45 অক্ষরের বার্তা।</translation>
    </message>
    <message>
        <source>Display Welcome Message</source>
        <translation>স্বাগত বার্তা দেখান</translation>
    </message>
    <message>
        <source>Test Pole Display</source>
        <translation>পোল ডিসপ্লে পরীক্ষা</translation>
    </message>
    <message>
        <source>On pressing the Display Text, system will try to connect to pole display according to port settings provided above. Text shown on following lines will be sent to pole display.</source>
        <translation>টেক্সট দেখান চাপলে সিস্টেম উপরের পোর্ট সেটিংস অনুযায়ী পোল ডিসপ্লেতে সংযোগের চেষ্টা করবে। নিচের লাইনগুলোর টেক্সট পোল ডিসপ্লেতে পাঠানো হবে।</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>প্রথম লাইন</translation>
    </message>
    <message>
        <source>Paid:          60.50</source>
        <translation>Paid:          60.50</translation>
    </message>
    <message>
        <source>Enter here sample paid amount</source>
        <translation>এখানে নমুনা পরিশোধিত পরিমাণ লিখুন</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>দ্বিতীয় লাইন</translation>
    </message>
    <message>
        <source>Due:           39.50</source>
        <translation>Due:           39.50</translation>
    </message>
    <message>
        <source>Enter here sample due amount</source>
        <translation>এখানে নমুনা বকেয়া পরিমাণ লিখুন</translation>
    </message>
    <message>
        <source>Display Text</source>
        <translation>টেক্সট দেখান</translation>
    </message>
    <message>
        <source>Clear Display</source>
        <translation>ডিসপ্লে মুছুন</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>পরীক্ষা</translation>
    </message>
    <message>
        <source>The command set of the pole display is unknown. Please choose a command set.</source>
        <translation>পোল ডিসপ্লের কমান্ড সেট অজানা। অনুগ্রহ করে একটি কমান্ড সেট নির্বাচন করুন।</translation>
    </message>
</context>
<context>
    <name>PosPage</name>
    <message>
        <source>Out of Stock Item Sale</source>
        <translation>স্টকশূন্য আইটেমের বিক্রয়</translation>
    </message>
    <message>
        <source>Allow sale even if the item is out of stock</source>
        <translation>আইটেম স্টকে না থাকলেও বিক্রয়ের অনুমতি দিন</translation>
    </message>
    <message>
        <source>Show warning message box while selling out of stock item</source>
        <translation>স্টকশূন্য আইটেম বিক্রির সময় সতর্কবার্তা দেখান</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>ক্রয় আদেশসমূহ</translation>
    </message>
    <message>
        <source>Auto generate purchase orders for items reaching reorder level</source>
        <translation>পুনঃঅর্ডার স্তরে পৌঁছানো আইটেমের জন্য স্বয়ংক্রিয়ভাবে ক্রয় আদেশ তৈরি করুন</translation>
    </message>
    <message>
        <source>Product Selection</source>
        <translation>পণ্য নির্বাচন</translation>
    </message>
    <message>
        <source>Enable product selection by typing name of product item</source>
        <translation>পণ্য আইটেমের নাম টাইপ করে পণ্য নির্বাচন সক্রিয় করুন</translation>
    </message>
    <message>
        <source>Enable barcode scanner input (if scanner is connected)</source>
        <translation>বারকোড স্ক্যানার ইনপুট সক্রিয় করুন (স্ক্যানার সংযুক্ত থাকলে)</translation>
    </message>
    <message>
        <source>Reset Quantity and Discount Values</source>
        <translation>পরিমাণ ও ছাড়ের মান রিসেট করুন</translation>
    </message>
    <message>
        <source>Reset values to defaults after each transaction</source>
        <translation>প্রতিটি লেনদেনের পর মান ডিফল্টে রিসেট করুন</translation>
    </message>
    <message>
        <source>Hide or Show Product Buttons with  Images</source>
        <translation>ছবিসহ পণ্যের বোতাম লুকান বা দেখান</translation>
    </message>
    <message>
        <source>Show product buttons with images on POS screen</source>
        <translation>POS স্ক্রিনে ছবিসহ পণ্যের বোতাম দেখান</translation>
    </message>
    <message>
        <source>Product Buttons with Images Size</source>
        <translation>ছবিসহ পণ্যের বোতামগুলোর আকার</translation>
    </message>
    <message>
        <source>Number of Rows &amp; Columns</source>
        <translation>সারি &amp; কলামের সংখ্যা</translation>
    </message>
    <message>
        <source>If you change number of rows and columns, please adjust the size of POS button as well.</source>
        <translation>সারি ও কলামের সংখ্যা বদলালে অনুগ্রহ করে POS বোতামের আকারও সমন্বয় করুন।</translation>
    </message>
    <message>
        <source>Product Button with Image Size</source>
        <translation>ছবিসহ পণ্যের বোতামের আকার</translation>
    </message>
    <message>
        <source>This setting will change the size of POS buttons on Point of Sale screen</source>
        <translation>এই সেটিং পয়েন্ট অব সেল স্ক্রিনে POS বোতামের আকার বদলাবে</translation>
    </message>
    <message>
        <source>Default Sales Mode</source>
        <translation>ডিফল্ট বিক্রয় মোড</translation>
    </message>
    <message>
        <source>Sales Receipt Mode</source>
        <translation>বিক্রয় রসিদ মোড</translation>
    </message>
    <message>
        <source>Sales Invoice Mode</source>
        <translation>বিক্রয় ইনভয়েস মোড</translation>
    </message>
    <message>
        <source>Receipt Title</source>
        <translation>রসিদের শিরোনাম</translation>
    </message>
    <message>
        <source>Invoice Title</source>
        <translation>ইনভয়েসের শিরোনাম</translation>
    </message>
    <message>
        <source>Quick Pay Settings</source>
        <translation>দ্রুত পেমেন্ট সেটিংস</translation>
    </message>
    <message>
        <source>Configure Quick Pay Shortcuts...</source>
        <translation>দ্রুত পেমেন্ট শর্টকাট কনফিগার করুন...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>সহায়তা...</translation>
    </message>
    <message>
        <source>Barcode Scanner</source>
        <translation>বারকোড স্ক্যানার</translation>
    </message>
    <message>
        <source>Scanner Prefix : Ctrl-B with hex or decimal value 02. It is also called STX character.
Scanner Suffix : Carriage Return, Enter, or Line Feed character at the end of code. Please consult scanner&apos;s manual to program this function.</source>
        <translation>স্ক্যানার প্রিফিক্স : Ctrl-B, যার হেক্স বা দশমিক মান 02। একে STX অক্ষরও বলা হয়।
স্ক্যানার সাফিক্স : কোডের শেষে Carriage Return, Enter, বা Line Feed অক্ষর। এই ফাংশন প্রোগ্রাম করতে স্ক্যানারের ম্যানুয়াল দেখুন।</translation>
    </message>
    <message>
        <source>More Help...</source>
        <translation>আরও সহায়তা...</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>ক্যাশ ড্রয়ার</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>ক্যাশ ড্রয়ার রসিদ প্রিন্টারের সাথে সংযুক্ত করে রসিদ প্রিন্টার ড্রাইভারের মাধ্যমে কনফিগার করা যায়। অনুগ্রহ করে রসিদ প্রিন্টারের ম্যানুয়াল ও প্রিন্টার ড্রাইভারের সেটিংস দেখুন। </translation>
    </message>
    <message>
        <source>Promotional Message</source>
        <translation>প্রচারমূলক বার্তা</translation>
    </message>
    <message>
        <source>For multi-line message, please split the message into multiple lines .</source>
        <translation>একাধিক লাইনের বার্তার জন্য অনুগ্রহ করে বার্তাটি কয়েকটি লাইনে ভাগ করুন।</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>বিক্রয় ইনভয়েস</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>বিক্রয় রসিদ</translation>
    </message>
    <message>
        <source>Barcode Scanner Help</source>
        <translation>বারকোড স্ক্যানার সহায়তা</translation>
    </message>
    <message>
        <source>If you want to use barcode scanner, please configure following prefix and suffix on scanner. POS screen will catch all the codes sent by scanner. You can always set the input focus to scanner input field by pressing Ctrl+B on your key board.&lt;br&gt;&lt;b&gt;Scanner Prefix&lt;/b&gt; : Ctrl-B with hex or decimal value 02. It is also called STX character. This is necessary to focus the cursor in the scanner input field.&lt;br&gt;&lt;b&gt;Scanner Suffix&lt;/b&gt; : Please add Carriage Return, Enter key, or new line character at the end of code. The new line characters (CRLF) are coded as 0x0D (13 decimal) and 0x0A (10 decimal).After this configuration you can test the scanner with any editor. Please consult your scanner&apos;s manual to program this function. Each scanned code should appear on a separate line. Ctrl-B shortcut (pressing keyboard key B and Ctrl at the same time) will move the cursor to scanner input field if the focus is not set to input field. Prefix on the scanner will do the same job as well.</source>
        <translation>বারকোড স্ক্যানার ব্যবহার করতে চাইলে অনুগ্রহ করে স্ক্যানারে নিচের প্রিফিক্স ও সাফিক্স কনফিগার করুন। POS স্ক্রিন স্ক্যানারের পাঠানো সব কোড ধরবে। কীবোর্ডে Ctrl+B চেপে যেকোনো সময় ইনপুট ফোকাস স্ক্যানার ইনপুট ঘরে আনতে পারেন।&lt;br&gt;&lt;b&gt;স্ক্যানার প্রিফিক্স&lt;/b&gt; : Ctrl-B, যার হেক্স বা দশমিক মান 02। একে STX অক্ষরও বলা হয়। কার্সর স্ক্যানার ইনপুট ঘরে আনতে এটি প্রয়োজন।&lt;br&gt;&lt;b&gt;স্ক্যানার সাফিক্স&lt;/b&gt; : অনুগ্রহ করে কোডের শেষে Carriage Return, Enter কী বা নতুন লাইনের অক্ষর যোগ করুন। নতুন লাইনের অক্ষর (CRLF) 0x0D (দশমিক 13) ও 0x0A (দশমিক 10) হিসেবে কোড করা হয়। এই কনফিগারেশনের পর যেকোনো এডিটরে স্ক্যানার পরীক্ষা করতে পারেন। এই ফাংশন প্রোগ্রাম করতে আপনার স্ক্যানারের ম্যানুয়াল দেখুন। প্রতিটি স্ক্যান করা কোড আলাদা লাইনে আসা উচিত। ফোকাস ইনপুট ঘরে না থাকলে Ctrl-B শর্টকাট (কীবোর্ডের B কী ও Ctrl একসাথে চাপা) কার্সরকে স্ক্যানার ইনপুট ঘরে নিয়ে যাবে। স্ক্যানারের প্রিফিক্সও একই কাজ করবে।</translation>
    </message>
    <message>
        <source>Quick Pay Help</source>
        <translation>দ্রুত পেমেন্ট সহায়তা</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quick Pay Shortcuts&lt;/b&gt; are key combinations to enter the paid amount quickly without typing the actual amount. You can associate different amounts to nine available shortcuts. On pressing these key combinations, the respective amount will be entered in the paid box on POS screen, and transaction will be saved. This eliminates the need to actually type the paid amount, and it saves a lot of time on a busy day. You can configure these shortcuts by clicking on the left button. &lt;br&gt; &lt;br&gt;&lt;b&gt;Example&lt;/b&gt;&lt;br&gt;Consider Ctrl+1 key combination (pressing key 1 while ctrl key is already pressed) is assigned to an amount equal to 10. On POS screen after adding items to sale, the final step is to enter the paid amount and save the transaction. It involves some typing and pressing the buttons. If you press Ctrl+1, then 10 will be entered in the paid box and the transaction will be saved automatically. If the invoice mode is enabled, the invoice status (NOT PAID, PARTIALLY PAID, or PAID) will be updated accordingly. </source>
        <translation>&lt;b&gt;দ্রুত পেমেন্ট শর্টকাট&lt;/b&gt; হলো কী সমন্বয়, যা দিয়ে প্রকৃত অঙ্ক টাইপ না করেই দ্রুত পরিশোধিত পরিমাণ লেখা যায়। নয়টি উপলব্ধ শর্টকাটে আলাদা আলাদা অঙ্ক যুক্ত করতে পারেন। এই কী সমন্বয় চাপলে সংশ্লিষ্ট অঙ্ক POS স্ক্রিনের পরিশোধিত বাক্সে বসে যাবে এবং লেনদেন সংরক্ষিত হবে। এতে পরিশোধিত পরিমাণ টাইপ করার দরকার থাকে না, ব্যস্ত দিনে অনেক সময় বাঁচে। বাঁ দিকের বোতামে ক্লিক করে এই শর্টকাটগুলো কনফিগার করতে পারেন। &lt;br&gt; &lt;br&gt;&lt;b&gt;উদাহরণ&lt;/b&gt;&lt;br&gt;ধরুন Ctrl+1 কী সমন্বয় (ctrl কী চেপে রেখে 1 কী চাপা) 10-এর সমান একটি অঙ্কে নির্ধারিত। POS স্ক্রিনে বিক্রয়ে আইটেম যোগ করার পর শেষ ধাপ হলো পরিশোধিত পরিমাণ লিখে লেনদেন সংরক্ষণ করা, যাতে কিছু টাইপিং ও বোতাম চাপা লাগে। Ctrl+1 চাপলে পরিশোধিত বাক্সে 10 বসে যাবে এবং লেনদেন স্বয়ংক্রিয়ভাবে সংরক্ষিত হবে। ইনভয়েস মোড সক্রিয় থাকলে ইনভয়েসের অবস্থা (অপরিশোধিত, আংশিক পরিশোধিত, বা পরিশোধিত) সেই অনুযায়ী আপডেট হবে। </translation>
    </message>
</context>
<context>
    <name>PrintingPage</name>
    <message>
        <source>Default POS and Report Printers</source>
        <translation>ডিফল্ট POS ও রিপোর্ট প্রিন্টার</translation>
    </message>
    <message>
        <source>Report Printer</source>
        <translation>রিপোর্ট প্রিন্টার</translation>
    </message>
    <message>
        <source>Point of Sale Main Printer        </source>
        <translation>পয়েন্ট অব সেল প্রধান প্রিন্টার        </translation>
    </message>
    <message>
        <source>Secondary POS Printer</source>
        <translation>সেকেন্ডারি POS প্রিন্টার</translation>
    </message>
    <message>
        <source>Auto print to secondary printer when printing to main POS printer</source>
        <translation>প্রধান POS প্রিন্টারে প্রিন্টের সময় সেকেন্ডারি প্রিন্টারে স্বয়ংক্রিয় প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Point of Sale Secondary Printer</source>
        <translation>পয়েন্ট অব সেল সেকেন্ডারি প্রিন্টার</translation>
    </message>
    <message>
        <source>Point of Sale Printing</source>
        <translation>পয়েন্ট অব সেল প্রিন্টিং</translation>
    </message>
    <message>
        <source>Select appropriate printer according to the selected size from above settings. For example, if the ticket size is selected then the point sale printer should be a receipt printer. </source>
        <translation>উপরের সেটিংসে নির্বাচিত আকার অনুযায়ী উপযুক্ত প্রিন্টার নির্বাচন করুন। যেমন, টিকিট আকার নির্বাচিত হলে পয়েন্ট অব সেল প্রিন্টার একটি রসিদ প্রিন্টার হতে হবে। </translation>
    </message>
    <message>
        <source>Large Size Receipt (e.g. A4)</source>
        <translation>বড় আকারের রসিদ (যেমন A4)</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Size </source>
        <translation>ছোট রসিদ বা টিকিট আকার </translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF-এ প্রিন্ট করুন</translation>
    </message>
</context>
<context>
    <name>ProductImagesPage</name>
    <message>
        <source>Product Images Folder</source>
        <translation>পণ্যের ছবির ফোল্ডার</translation>
    </message>
    <message>
        <source>Please place all of your product images in one folder and select this folder by clicking on &apos;Select&apos; folder. If you would like to run Tillvane on other computers or devices, please copy this folder to other computers or devices and set the path to this folder.</source>
        <translation>অনুগ্রহ করে আপনার সব পণ্যের ছবি একটি ফোল্ডারে রাখুন এবং &apos;নির্বাচন&apos; এ ক্লিক করে এই ফোল্ডার নির্বাচন করুন। অন্য কম্পিউটার বা ডিভাইসে Tillvane চালাতে চাইলে এই ফোল্ডার সেখানে কপি করে এর পথ সেট করুন।</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Set path to product images folder</source>
        <translation>পণ্যের ছবির ফোল্ডারের পথ সেট করুন</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>পণ্যের ছবি</translation>
    </message>
    <message>
        <source>Please place all of the product images in this folder. Copy this folder to each computer or device running Tillvane Network, and set this field pointing to this folder on each computer or device.</source>
        <translation>অনুগ্রহ করে সব পণ্যের ছবি এই ফোল্ডারে রাখুন। Tillvane Network চালানো প্রতিটি কম্পিউটার বা ডিভাইসে এই ফোল্ডার কপি করুন, এবং প্রতিটি কম্পিউটার বা ডিভাইসে এই ঘরটি এই ফোল্ডারের দিকে সেট করুন।</translation>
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
        <translation>পণ্য ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>অনুসন্ধান লুকান বা দেখান</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>ক্যাটাগরি</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>পণ্যের কোড</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>সব দেখান</translation>
    </message>
    <message>
        <source>Product Items</source>
        <translation>পণ্যের আইটেম</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>পণ্য</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>ডেটা টেবিল সাজানো সক্রিয় করুন</translation>
    </message>
    <message>
        <source>Stock / Inventory</source>
        <translation>স্টক / ইনভেন্টরি</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>ছবি দেখান</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>নতুন যোগ করুন...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>সম্পাদনা...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF হিসেবে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>এক্সপোর্ট</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>ইমপোর্ট</translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON TABLE ROW TO SELECT THE PRODUCT</source>
        <translation>পণ্য নির্বাচন করতে টেবিলের সারিতে ডাবল ক্লিক করুন</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>পণ্যের নাম</translation>
    </message>
    <message>
        <source>Items Per Unit</source>
        <translation>প্রতি ইউনিটে আইটেম</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>বিবরণ</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>ইউনিটের নাম</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>উপ-ইউনিটের নাম</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>ইউনিট প্রিন্ট</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>সেবা আইটেম</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 হার</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>সরবরাহকারী</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>স্টক কোড</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>ব্যাচ নম্বর</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>মেয়াদোত্তীর্ণের তারিখ</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>সংরক্ষণের স্থান</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>ক্রয় খরচ</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>%1 ছাড়া বিক্রয় মূল্য</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>পরিমাণ</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>উপ-পরিমাণ</translation>
    </message>
    <message>
        <source>POS Button</source>
        <translation>POS বোতাম</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>ছাড়</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>পুনঃঅর্ডার স্তর</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>পুনঃঅর্ডার পরিমাণ</translation>
    </message>
    <message>
        <source>&lt;b&gt;IMPORTANT:&lt;/b&gt; Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;br&gt;&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.</source>
        <translation>&lt;b&gt;গুরুত্বপূর্ণ:&lt;/b&gt; ছবির ফোল্ডারের পথ সেট করা নেই। অনুগ্রহ করে সেটিংস ডায়ালগ খুলে ছবির ফোল্ডারের পথ সেট করুন এবং আপনার সব পণ্যের ছবি সেই ফোল্ডারে রাখুন।&lt;br&gt;&lt;b&gt;টিপ:&lt;/b&gt; পণ্যের তথ্য খুলতে বা সম্পাদনা করতে যেকোনো সারিতে ডাবল ক্লিক করুন।&lt;/b&gt;&lt;br&gt; ইমপোর্ট ইউটিলিটি দিয়ে নতুন পণ্য ইমপোর্ট বা বিদ্যমান পণ্য আপডেট করা যায়। CSV ফাইলে পণ্যের তথ্য আপডেট করে ইমপোর্ট বোতামে ক্লিক করুন। সব পণ্য ও ইনভেন্টরি নতুন তথ্যে আপডেট হবে। এই CSV ফাইল Excel বা আপনার পছন্দের অন্য কোনো প্রোগ্রামে খুলে সম্পাদনা করতে পারেন।</translation>
    </message>
    <message>
        <source>&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.&lt;br&gt;&lt;b&gt;STOCK EDITING&lt;/b&gt; After selecting the product on products tab, corresponding stock or inventory for the selected product will appear on the second tab. Add, Edit, and Delete buttons will function according to the selected tab.&lt;br&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;br&gt;&lt;b&gt;ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same pressing search button.</source>
        <translation>&lt;b&gt;টিপ:&lt;/b&gt; পণ্যের তথ্য খুলতে বা সম্পাদনা করতে যেকোনো সারিতে ডাবল ক্লিক করুন।&lt;/b&gt;&lt;br&gt; ইমপোর্ট ইউটিলিটি দিয়ে নতুন পণ্য ইমপোর্ট বা বিদ্যমান পণ্য আপডেট করা যায়। CSV ফাইলে পণ্যের তথ্য আপডেট করে ইমপোর্ট বোতামে ক্লিক করুন। সব পণ্য ও ইনভেন্টরি নতুন তথ্যে আপডেট হবে। এই CSV ফাইল Excel বা আপনার পছন্দের অন্য কোনো প্রোগ্রামে খুলে সম্পাদনা করতে পারেন।&lt;br&gt;&lt;b&gt;স্টক সম্পাদনা&lt;/b&gt; পণ্য ট্যাবে পণ্য নির্বাচনের পর নির্বাচিত পণ্যের স্টক দ্বিতীয় ট্যাবে দেখাবে। যোগ, সম্পাদনা ও মুছুন বোতাম নির্বাচিত ট্যাব অনুযায়ী কাজ করবে।&lt;br&gt;&lt;b&gt;কলাম লুকান বা দেখান&lt;/b&gt; টেবিলের যেকোনো জায়গায় রাইট ক্লিক করলে একটি কনটেক্সট মেনু দেখাবে। এই মেনু দিয়ে ভালোভাবে দেখার জন্য সহজেই কলাম লুকাতে বা দেখাতে পারেন&lt;br&gt;&lt;b&gt;Enter কী শর্টকাট&lt;/b&gt; অনুসন্ধানের ঘরে Enter চাপা অনুসন্ধান বোতাম চাপার সমান।</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>পণ্য ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>ছবির ফোল্ডারে ছবি পাওয়া যায়নি: </translation>
    </message>
    <message>
        <source>SELECT PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>পণ্য ট্যাব থেকে পণ্য নির্বাচন করুন, তারপর স্টক সম্পাদনার জন্য ইনভেন্টরি ট্যাবে ক্লিক করুন।</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>অনুগ্রহ করে অপেক্ষা করুন...</translation>
    </message>
    <message>
        <source>SELECT A PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>পণ্য ট্যাব থেকে একটি পণ্য নির্বাচন করুন, তারপর স্টক সম্পাদনার জন্য ইনভেন্টরি ট্যাবে ক্লিক করুন।</translation>
    </message>
    <message>
        <source>SELECT THE STOCK FROM INVENTORY TAB TO EDIT</source>
        <translation>সম্পাদনার জন্য ইনভেন্টরি ট্যাব থেকে স্টক নির্বাচন করুন</translation>
    </message>
    <message>
        <source>PLEASE SELECT PRODUCTS TO DELETE</source>
        <translation>অনুগ্রহ করে মোছার জন্য পণ্য নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Delete Product</source>
        <translation>পণ্য মুছুন</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected products?</source>
        <translation>আপনি কি সত্যিই নির্বাচিত [%1]টি পণ্য মুছতে চান?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because inventory exists against this product. Please delete stock first from inventory tab and then delete product.</source>
        <translation>কোড [%1]-এর পণ্য মোছা যাবে না, কারণ এই পণ্যের স্টক আছে। অনুগ্রহ করে আগে ইনভেন্টরি ট্যাব থেকে স্টক মুছুন, তারপর পণ্য মুছুন।</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because purchase order exists against this product. Please delete purchase order for this product and then delete product.</source>
        <translation>কোড [%1]-এর পণ্য মোছা যাবে না, কারণ এই পণ্যের ক্রয় আদেশ আছে। অনুগ্রহ করে এই পণ্যের ক্রয় আদেশ মুছুন, তারপর পণ্য মুছুন।</translation>
    </message>
    <message>
        <source>Can not delete this product due to some system error.</source>
        <translation>সিস্টেম ত্রুটির কারণে এই পণ্য মোছা যাচ্ছে না।</translation>
    </message>
    <message>
        <source>PLEASE SELECT STOCK TO DELETE</source>
        <translation>অনুগ্রহ করে মোছার জন্য স্টক নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Delete Inventory</source>
        <translation>ইনভেন্টরি মুছুন</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected stocks?</source>
        <translation>আপনি কি সত্যিই নির্বাচিত [%1]টি স্টক মুছতে চান?</translation>
    </message>
    <message>
        <source>%1 of the selected stocks could not be deleted.</source>
        <translation>নির্বাচিত স্টকের %1টি মোছা যায়নি।</translation>
    </message>
    <message>
        <source>PRODUCTS REPORT</source>
        <translation>পণ্যের রিপোর্ট</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Please wait...</source>
        <translation>অনুগ্রহ করে অপেক্ষা করুন...</translation>
    </message>
</context>
<context>
    <name>PurchaseItemsModel</name>
    <message>
        <source>EXPIRY DATE</source>
        <translation>মেয়াদোত্তীর্ণের তারিখ</translation>
    </message>
</context>
<context>
    <name>PurchaseManagement</name>
    <message>
        <source>Manage Purchase</source>
        <translation>ক্রয় পরিচালনা</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>ক্রয় ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>অনুসন্ধান লুকান বা দেখান</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>সরবরাহকারীর নাম</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>ক্রয় আদেশের অবস্থা</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>সব দেখান</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>পেমেন্টের অবস্থা</translation>
    </message>
    <message>
        <source>Delivery Date   </source>
        <translation>সরবরাহের তারিখ   </translation>
    </message>
    <message>
        <source>Sent Date   </source>
        <translation>পাঠানোর তারিখ   </translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>ক্রয় আদেশসমূহ</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>ডেটা টেবিল সাজানো সক্রিয় করুন</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>নতুন যোগ করুন...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>সম্পাদনা...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF হিসেবে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>এক্সপোর্ট</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>পাঠানোর তারিখ</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>সরবরাহের তারিখ</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>কোনোটি নয়</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>সরবরাহকারী</translation>
    </message>
    <message>
        <source>Last Modified Time</source>
        <translation>সর্বশেষ পরিবর্তনের সময়</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>উপমোট</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>মোট</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>নোট</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>পরিশোধিত পরিমাণ</translation>
    </message>
    <message>
        <source>Delete Purchase Orders</source>
        <translation>ক্রয় আদেশ মুছুন</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected purchase order(s)?</source>
        <translation>আপনি কি সত্যিই নির্বাচিত %1টি ক্রয় আদেশ মুছতে চান?</translation>
    </message>
    <message>
        <source>These purchase orders could not be deleted and are kept as they were: %1</source>
        <translation>এই ক্রয় আদেশগুলো মোছা যায়নি এবং আগের মতোই রাখা হয়েছে: %1</translation>
    </message>
    <message>
        <source>PURCHASE ORDERS REPORT</source>
        <translation>ক্রয় আদেশের রিপোর্ট</translation>
    </message>
</context>
<context>
    <name>PurchaseOrderOutput</name>
    <message>
        <source>Generating PDF file...</source>
        <translation>PDF ফাইল তৈরি হচ্ছে...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>ইমেইল ক্লায়েন্ট চালু হচ্ছে...</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>ই-মেইল</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message>
        <source> language settings file not found. Please contact support and install desired language settings.</source>
        <translation> ভাষার সেটিংস ফাইল পাওয়া যায়নি। অনুগ্রহ করে সাপোর্টে যোগাযোগ করে কাঙ্ক্ষিত ভাষার সেটিংস ইনস্টল করুন।</translation>
    </message>
    <message>
        <source>Tillvane Network is already running for this user. Only one copy runs at a time: please switch to its window.</source>
        <translation>Tillvane Network এই ব্যবহারকারীর জন্য ইতিমধ্যে চলছে। একসময়ে কেবল একটি কপি চলে: অনুগ্রহ করে তার উইন্ডোতে যান।</translation>
    </message>
    <message>
        <source>The file %1 could not be created: %2</source>
        <translation>ফাইল %1 তৈরি করা যায়নি: %2</translation>
    </message>
    <message>
        <source>The inventory could not be read, so no file was written: %1</source>
        <translation>ইনভেন্টরি পড়া যায়নি, তাই কোনো ফাইল লেখা হয়নি: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely: %2</source>
        <translation>ফাইল %1 সম্পূর্ণ লেখা যায়নি: %2</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>ডেটা সফলভাবে ফাইল %1 এ রপ্তানি হয়েছে</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>ইনভেন্টরি রপ্তানি</translation>
    </message>
    <message>
        <source>Complete inventory and products data will be exported to a text file with CSV extension. Data will be delimited either by comma, semicolon, or tab depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. After making changes in the file you can update the inventory again using this file by importing from import inventory tool.</source>
        <translation>সম্পূর্ণ ইনভেন্টরি ও পণ্যের ডেটা CSV এক্সটেনশনের একটি টেক্সট ফাইলে রপ্তানি হবে। সেটিংস ডায়ালগের নির্বাচন অনুযায়ী ডেটা কমা, সেমিকোলন বা ট্যাব দিয়ে আলাদা থাকবে। রপ্তানির পরে আপনি ফাইলটি Excel বা আপনার পছন্দের অন্য কোনো প্রোগ্রামে দেখা, মুদ্রণ বা অন্য কাজের জন্য খুলতে পারবেন। ফাইলে পরিবর্তনের পরে ইনভেন্টরি আমদানি টুল দিয়ে ফাইলটি আমদানি করে ইনভেন্টরি আবার হালনাগাদ করতে পারবেন।</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>রপ্তানি</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>আমদানি টেমপ্লেট</translation>
    </message>
    <message>
        <source>Import template generated successfully and saved to file %1</source>
        <translation>আমদানি টেমপ্লেট সফলভাবে তৈরি হয়ে ফাইল %1 এ সংরক্ষিত হয়েছে</translation>
    </message>
    <message>
        <source>Sample Import File</source>
        <translation>নমুনা আমদানি ফাইল</translation>
    </message>
    <message>
        <source>Sample Import file generated successfully and saved to file %1</source>
        <translation>নমুনা আমদানি ফাইল সফলভাবে তৈরি হয়ে ফাইল %1 এ সংরক্ষিত হয়েছে</translation>
    </message>
    <message>
        <source>File overwrite</source>
        <translation>ফাইল প্রতিস্থাপন</translation>
    </message>
    <message>
        <source>File already exists. Do you want to overwrite this?</source>
        <translation>ফাইলটি আগে থেকেই আছে। আপনি কি এটি প্রতিস্থাপন করতে চান?</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>আমদানি/হালনাগাদ</translation>
    </message>
    <message>
        <source>Import/Update operation completed, and %1 records processed.</source>
        <translation>আমদানি/হালনাগাদ সম্পন্ন, %1টি রেকর্ড প্রক্রিয়া করা হয়েছে।</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. The import log %2 could not be written, so the lines in error are not listed.</source>
        <translation>%1টি রেকর্ড প্রক্রিয়া করা হয়েছে। প্রক্রিয়াকরণের সময় কিছু ত্রুটি ঘটেছে। আমদানি লগ %2 লেখা যায়নি, তাই ত্রুটিপূর্ণ লাইনগুলোর তালিকা নেই।</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. Errors have been logged in a log file, so please review the import log file %2.<byte value="xd"/>
<byte value="xd"/>
Do you want to open the log file now?</source>
        <translation>%1টি রেকর্ড প্রক্রিয়া করা হয়েছে। প্রক্রিয়াকরণের সময় কিছু ত্রুটি ঘটেছে, যা লগ ফাইলে লেখা হয়েছে; অনুগ্রহ করে আমদানি লগ ফাইল %2 দেখুন।<byte value="xd"/>
<byte value="xd"/>
আপনি কি এখনই লগ ফাইলটি খুলতে চান?</translation>
    </message>
    <message>
        <source>The file could not be read to its end: %1</source>
        <translation>ফাইলটি শেষ পর্যন্ত পড়া যায়নি: %1</translation>
    </message>
</context>
<context>
    <name>QuickpayShorcuts</name>
    <message>
        <source>Quick Pay Settings</source>
        <translation>দ্রুত পেমেন্ট সেটিংস</translation>
    </message>
    <message>
        <source>Quick Pay Settings for Point of Sale</source>
        <translation>পয়েন্ট অব সেলের জন্য দ্রুত পেমেন্ট সেটিংস</translation>
    </message>
    <message>
        <source>Shortcut key combination</source>
        <translation>শর্টকাট কী সমন্বয়</translation>
    </message>
    <message>
        <source>Paid Amount in Rs</source>
        <translation>পরিশোধিত পরিমাণ (রুপিতে)</translation>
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
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Paid Amount in </source>
        <translation>পরিশোধিত পরিমাণ, মুদ্রা: </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>Amount is not valid.</source>
        <translation>অর্থের পরিমাণ সঠিক নয়।</translation>
    </message>
    <message>
        <source>Shortcuts saved successfully.</source>
        <translation>শর্টকাট সফলভাবে সংরক্ষিত হয়েছে।</translation>
    </message>
</context>
<context>
    <name>ReceiptPrinterPage</name>
    <message>
        <source>Small Receipt Logo</source>
        <translation>ছোট রসিদের লোগো</translation>
    </message>
    <message>
        <source>Print  logo on small receipt         </source>
        <translation>ছোট রসিদে লোগো প্রিন্ট করুন         </translation>
    </message>
    <message>
        <source>Logo size on small receipt</source>
        <translation>ছোট রসিদে লোগোর আকার</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Printer Page Settings</source>
        <translation>ছোট রসিদ বা টিকিট প্রিন্টারের পৃষ্ঠা সেটিংস</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>প্রিন্টের দিক</translation>
    </message>
    <message>
        <source>Paper Width [mm]</source>
        <translation>কাগজের প্রস্থ [mm]</translation>
    </message>
    <message>
        <source>Paper Height [mm]</source>
        <translation>কাগজের উচ্চতা [mm]</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>স্বয়ংক্রিয়</translation>
    </message>
    <message>
        <source>Margin Left [mm]</source>
        <translation>বাঁ মার্জিন [mm]</translation>
    </message>
    <message>
        <source>Margin Right [mm]</source>
        <translation>ডান মার্জিন [mm]</translation>
    </message>
    <message>
        <source>Margin Top [mm]</source>
        <translation>উপরের মার্জিন [mm]</translation>
    </message>
    <message>
        <source>Margin Bottom [mm]</source>
        <translation>নিচের মার্জিন [mm]</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>ক্যাশ ড্রয়ার</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>ক্যাশ ড্রয়ার রসিদ প্রিন্টারের সাথে সংযুক্ত করে রসিদ প্রিন্টার ড্রাইভারের মাধ্যমে কনফিগার করা যায়। অনুগ্রহ করে রসিদ প্রিন্টারের ম্যানুয়াল ও প্রিন্টার ড্রাইভারের সেটিংস দেখুন। </translation>
    </message>
    <message>
        <source>Upside Down Direction</source>
        <translation>উল্টো দিক</translation>
    </message>
    <message>
        <source>Upside Up Direction</source>
        <translation>সোজা দিক</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>PDF Print</source>
        <translation>PDF প্রিন্ট</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>ফাইল [%1] আগে থেকেই খোলা বা লক করা। অনুগ্রহ করে এই PDF ফাইল বন্ধ করে আবার প্রিন্ট করুন।</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF-এ প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Please change Report printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>অনুগ্রহ করে সেটিংস ডায়ালগ থেকে রিপোর্ট প্রিন্টারের সেটিংস বদলান। বর্তমানে এটি PDF ফাইলে প্রিন্ট করার জন্য কনফিগার করা।</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>অনুগ্রহ করে সেটিংস ডায়ালগ থেকে পয়েন্ট অব সেল প্রিন্টারের সেটিংস বদলান। বর্তমানে এটি PDF ফাইলে প্রিন্ট করার জন্য কনফিগার করা।</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>সেকেন্ডারি PDF-এ প্রিন্ট</translation>
    </message>
    <message>
        <source>Please change Secondary Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>অনুগ্রহ করে সেটিংস ডায়ালগ থেকে সেকেন্ডারি পয়েন্ট অব সেল প্রিন্টারের সেটিংস বদলান। বর্তমানে এটি PDF ফাইলে প্রিন্ট করার জন্য কনফিগার করা।</translation>
    </message>
    <message>
        <source>&amp;Close...</source>
        <translation>বন্ধ করুন(&amp;C)...</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>The start date %1 is after the end date %2. Please choose the dates again.</source>
        <translation>শুরুর তারিখ %1 শেষ তারিখ %2-এর পরে। অনুগ্রহ করে আবার তারিখ নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>Financial Report</source>
        <translation>আর্থিক রিপোর্ট</translation>
    </message>
    <message>
        <source>Expense Report</source>
        <translation>খরচের রিপোর্ট</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>স্টকের গণনা ও মূল্যের রিপোর্ট</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (CURRENT DAY)</source>
        <translation>আর্থিক প্রতিবেদন (আজ)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST DAY)</source>
        <translation>আর্থিক প্রতিবেদন (গতকাল)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 7 DAYS)</source>
        <translation>আর্থিক প্রতিবেদন (গত ৭ দিন)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 30 DAYS)</source>
        <translation>আর্থিক প্রতিবেদন (গত ৩০ দিন)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT</source>
        <translation>আর্থিক প্রতিবেদন</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (CURRENT DAY)</source>
        <translation>ব্যয় প্রতিবেদন (আজ)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST DAY)</source>
        <translation>ব্যয় প্রতিবেদন (গতকাল)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 7 DAYS)</source>
        <translation>ব্যয় প্রতিবেদন (গত ৭ দিন)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 30 DAYS)</source>
        <translation>ব্যয় প্রতিবেদন (গত ৩০ দিন)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT</source>
        <translation>ব্যয় প্রতিবেদন</translation>
    </message>
</context>
<context>
    <name>ReportParameterDialog</name>
    <message>
        <source>Report Parameter</source>
        <translation>রিপোর্টের প্যারামিটার</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>শুরুর তারিখ</translation>
    </message>
    <message>
        <source>End Date  </source>
        <translation>শেষ তারিখ  </translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>PDF Print</source>
        <translation>PDF প্রিন্ট</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>ফাইল [%1] আগে থেকেই খোলা বা লক করা। অনুগ্রহ করে এই PDF ফাইল বন্ধ করে আবার প্রিন্ট করুন।</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF-এ প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>অনুগ্রহ করে সেটিংস ডায়ালগ থেকে রিপোর্ট প্রিন্টারের সেটিংস বদলান। বর্তমানে এটি PDF ফাইলে প্রিন্ট করার জন্য কনফিগার করা।</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>তারিখ</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>প্রিন্টের জন্য লাইন %1 / %2 প্রক্রিয়া করা হচ্ছে...</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no PDF file was written. Please try again.</source>
        <translation>ডেটাবেস সার্ভার থেকে সব সারি পড়া যায়নি, তাই কোনো PDF ফাইল লেখা হয়নি। অনুগ্রহ করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so the report was not printed. Please try again.</source>
        <translation>ডেটাবেস সার্ভার থেকে সব সারি পড়া যায়নি, তাই রিপোর্ট প্রিন্ট করা হয়নি। অনুগ্রহ করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Not printed, wider than the page: %1</source>
        <translation>প্রিন্ট করা হয়নি, পৃষ্ঠার চেয়ে চওড়া: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>This list prints on about %1 pages (%2 rows). Print all of them?</source>
        <translation>এই তালিকা প্রায় %1 পৃষ্ঠায় (%2টি সারি) প্রিন্ট হবে। সবগুলো প্রিন্ট করবেন?</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Report Viewer</source>
        <translation>রিপোর্ট ভিউয়ার</translation>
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
        <translation>শুরুর তারিখ :</translation>
    </message>
    <message>
        <source>END DATE :</source>
        <translation>শেষ তারিখ :</translation>
    </message>
    <message>
        <source>Hide or Show Summary</source>
        <translation>সারাংশ লুকান বা দেখান</translation>
    </message>
    <message>
        <source>Total Sales</source>
        <translation>মোট বিক্রয়</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>ক্রয় খরচ</translation>
    </message>
    <message>
        <source>Purchased cost for sold items</source>
        <translation>বিক্রিত আইটেমের ক্রয় খরচ</translation>
    </message>
    <message>
        <source>Net Sales</source>
        <translation>নিট বিক্রয়</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>মোট ছাড়</translation>
    </message>
    <message>
        <source>Total Sales Tax</source>
        <translation>মোট বিক্রয় কর</translation>
    </message>
    <message>
        <source>Items Sold</source>
        <translation>বিক্রিত আইটেম</translation>
    </message>
    <message>
        <source>Items Returned</source>
        <translation>ফেরত আইটেম</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>মোট খরচ</translation>
    </message>
    <message>
        <source>View results grouped by</source>
        <translation>ফলাফল যেভাবে গোষ্ঠীবদ্ধ দেখাবে</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>তারিখ</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ব্যবহারকারী</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>গ্রাহক</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>পণ্য</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>ক্যাটাগরি</translation>
    </message>
    <message>
        <source>Check this box to view returned items</source>
        <translation>ফেরত আইটেম দেখতে এই বাক্সে টিক দিন</translation>
    </message>
    <message>
        <source>View expenses grouped by</source>
        <translation>খরচ যেভাবে গোষ্ঠীবদ্ধ দেখাবে</translation>
    </message>
    <message>
        <source>Individual expenses</source>
        <translation>আলাদা খরচ</translation>
    </message>
    <message>
        <source>Filter results by vendor</source>
        <translation>সরবরাহকারী অনুযায়ী ফলাফল ফিল্টার</translation>
    </message>
    <message>
        <source>Stock Count</source>
        <translation>স্টকের গণনা</translation>
    </message>
    <message>
        <source>Total Purchase Value</source>
        <translation>মোট ক্রয় মূল্য</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>ডেটা টেবিল সাজানো সক্রিয় করুন</translation>
    </message>
    <message>
        <source>Add To Purchase Order</source>
        <translation>ক্রয় আদেশে যোগ করুন</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF হিসেবে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>এক্সপোর্ট</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>মোট %1</translation>
    </message>
    <message>
        <source>START DATE : </source>
        <translation>শুরুর তারিখ : </translation>
    </message>
    <message>
        <source>END DATE : </source>
        <translation>শেষ তারিখ : </translation>
    </message>
    <message>
        <source>Filter by Category</source>
        <translation>ক্যাটাগরি অনুযায়ী ফিল্টার</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>কলাম লুকান বা দেখান</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;কলাম লুকান বা দেখান&lt;/b&gt; টেবিলের যেকোনো জায়গায় রাইট ক্লিক করলে একটি কনটেক্সট মেনু দেখাবে। এই মেনু দিয়ে ভালোভাবে দেখার জন্য সহজেই কলাম লুকাতে বা দেখাতে পারেন&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>অনুগ্রহ করে যেসব কলাম দেখাতে চান তাদের নামে টিক দিন</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>কলাম লুকান/দেখান</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY DATE</source>
        <translation>তারিখ অনুযায়ী গোষ্ঠীবদ্ধ ফলাফল</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CUSTOMER</source>
        <translation>গ্রাহক অনুযায়ী গোষ্ঠীবদ্ধ ফলাফল</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY PRODUCT</source>
        <translation>পণ্য অনুযায়ী গোষ্ঠীবদ্ধ ফলাফল</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY USER</source>
        <translation>ব্যবহারকারী অনুযায়ী গোষ্ঠীবদ্ধ ফলাফল</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CATEGORY</source>
        <translation>ক্যাটাগরি অনুযায়ী গোষ্ঠীবদ্ধ ফলাফল</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>প্রিন্টের জন্য লাইন %1 / %2 প্রক্রিয়া করা হচ্ছে...</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF-এ প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>অনুগ্রহ করে সেটিংস ডায়ালগ থেকে রিপোর্ট প্রিন্টারের সেটিংস বদলান। বর্তমানে এটি PDF ফাইলে প্রিন্ট করার জন্য কনফিগার করা।</translation>
    </message>
    <message>
        <source>Printing document, please wait...</source>
        <translation>ডকুমেন্ট প্রিন্ট হচ্ছে, অনুগ্রহ করে অপেক্ষা করুন...</translation>
    </message>
    <message>
        <source>Generating PDF document, please wait...</source>
        <translation>PDF ডকুমেন্ট তৈরি হচ্ছে, অনুগ্রহ করে অপেক্ষা করুন...</translation>
    </message>
    <message>
        <source>Purchase Items</source>
        <translation>ক্রয়ের আইটেম</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>Total Expenses : </source>
        <translation>মোট খরচ : </translation>
    </message>
    <message>
        <source>Total Sales : </source>
        <translation>মোট বিক্রয় : </translation>
    </message>
    <message>
        <source>Total Purchase Cost (for sold items) : </source>
        <translation>মোট ক্রয়মূল্য (বিক্রিত পণ্য) : </translation>
    </message>
    <message>
        <source>Net Sales (for sold items) : </source>
        <translation>নিট বিক্রয় (বিক্রিত পণ্য) : </translation>
    </message>
    <message>
        <source>[Net Sales = Sales - Purchase Cost for Sold Items] </source>
        <translation>[নিট বিক্রয় = বিক্রয় - বিক্রিত পণ্যের ক্রয়মূল্য] </translation>
    </message>
    <message>
        <source>Total Discount : </source>
        <translation>মোট ছাড় : </translation>
    </message>
    <message>
        <source>Total Items Sold : </source>
        <translation>মোট বিক্রিত পণ্য : </translation>
    </message>
    <message>
        <source>Total Items Returned : </source>
        <translation>মোট ফেরত পণ্য : </translation>
    </message>
    <message>
        <source>Total %1 : </source>
        <translation>মোট %1 : </translation>
    </message>
    <message>
        <source>STOCK COUNT</source>
        <translation>স্টক সংখ্যা</translation>
    </message>
    <message>
        <source>STOCK VALUE</source>
        <translation>স্টক মূল্য</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>বিভাগ</translation>
    </message>
    <message>
        <source>START DATE</source>
        <translation>শুরুর তারিখ</translation>
    </message>
    <message>
        <source>END DATE</source>
        <translation>শেষের তারিখ</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>তারিখ</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>ব্যবহারকারী</translation>
    </message>
    <message>
        <source>CUSTOMER</source>
        <translation>গ্রাহক</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>পণ্য</translation>
    </message>
    <message>
        <source>SALES</source>
        <translation>বিক্রয়</translation>
    </message>
    <message>
        <source>ITEMS SOLD</source>
        <translation>বিক্রিত আইটেম</translation>
    </message>
    <message>
        <source>SUB ITEMS SOLD</source>
        <translation>বিক্রিত উপ-আইটেম</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>ছাড়</translation>
    </message>
    <message>
        <source>PURCHASE COST</source>
        <translation>ক্রয় খরচ</translation>
    </message>
    <message>
        <source>RETURNS</source>
        <translation>ফেরত</translation>
    </message>
    <message>
        <source>ITEMS RETURNED</source>
        <translation>ফেরত আইটেম</translation>
    </message>
    <message>
        <source>SUB ITEMS RETURNED</source>
        <translation>ফেরত উপ-আইটেম</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>পরিমাণ (টাকা)</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>বিবরণ</translation>
    </message>
    <message>
        <source>TOTAL EXPENSES</source>
        <translation>মোট ব্যয়</translation>
    </message>
    <message>
        <source>STOCK CODE</source>
        <translation>স্টক কোড</translation>
    </message>
    <message>
        <source>QUANTITY</source>
        <translation>পরিমাণ</translation>
    </message>
    <message>
        <source>VENDOR</source>
        <translation>বিক্রেতা</translation>
    </message>
    <message>
        <source>BATCH</source>
        <translation>ব্যাচ</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>অবস্থান</translation>
    </message>
    <message>
        <source>SALE VALUE</source>
        <translation>বিক্রয় মূল্য</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>কোড</translation>
    </message>
    <message>
        <source>PURCHASE PRICE</source>
        <translation>ক্রয় মূল্য</translation>
    </message>
    <message>
        <source>EXPIRY</source>
        <translation>মেয়াদ</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>একক</translation>
    </message>
    <message>
        <source>PRODUCT ID</source>
        <translation>পণ্য আইডি</translation>
    </message>
    <message>
        <source>The report could not be read from the database server, so it is not shown. Please try again.</source>
        <translation>ডাটাবেস সার্ভার থেকে রিপোর্টটি পড়া যায়নি, তাই এটি দেখানো হয়নি। অনুগ্রহ করে আবার চেষ্টা করুন।</translation>
    </message>
</context>
<context>
    <name>ReportsManagement</name>
    <message>
        <source>Financial Reports</source>
        <translation>আর্থিক রিপোর্ট</translation>
    </message>
    <message>
        <source>Financial Report for Current Day</source>
        <translation>আজকের আর্থিক রিপোর্ট</translation>
    </message>
    <message>
        <source>Financial Report for Last Day</source>
        <translation>আগের দিনের আর্থিক রিপোর্ট</translation>
    </message>
    <message>
        <source>Financial Report for Last 7 Days</source>
        <translation>গত 7 দিনের আর্থিক রিপোর্ট</translation>
    </message>
    <message>
        <source>Financial Report for Last 30 Days</source>
        <translation>গত 30 দিনের আর্থিক রিপোর্ট</translation>
    </message>
    <message>
        <source>Financial Report for Specific Date Range</source>
        <translation>নির্দিষ্ট তারিখ পরিসরের আর্থিক রিপোর্ট</translation>
    </message>
    <message>
        <source>View Financial Report</source>
        <translation>আর্থিক রিপোর্ট দেখুন</translation>
    </message>
    <message>
        <source>Expense Reports</source>
        <translation>খরচের রিপোর্ট</translation>
    </message>
    <message>
        <source>Expense Report for Current Day</source>
        <translation>আজকের খরচের রিপোর্ট</translation>
    </message>
    <message>
        <source>Expense Report for Last Day</source>
        <translation>আগের দিনের খরচের রিপোর্ট</translation>
    </message>
    <message>
        <source>Expense Report for Last 7 Days</source>
        <translation>গত 7 দিনের খরচের রিপোর্ট</translation>
    </message>
    <message>
        <source>Expense Report for Last 30 Days</source>
        <translation>গত 30 দিনের খরচের রিপোর্ট</translation>
    </message>
    <message>
        <source>Expense Report for Specific Date Range</source>
        <translation>নির্দিষ্ট তারিখ পরিসরের খরচের রিপোর্ট</translation>
    </message>
    <message>
        <source>View Expense Report</source>
        <translation>খরচের রিপোর্ট দেখুন</translation>
    </message>
    <message>
        <source>Inventory Reports</source>
        <translation>ইনভেন্টরি রিপোর্ট</translation>
    </message>
    <message>
        <source>Products Low in Stock</source>
        <translation>কম স্টকের পণ্য</translation>
    </message>
    <message>
        <source>Stock Expiring in Specific Number of Days</source>
        <translation>নির্দিষ্ট দিনের মধ্যে মেয়াদ শেষ হওয়া স্টক</translation>
    </message>
    <message>
        <source>Stock Expiring in Next Six Months</source>
        <translation>আগামী ছয় মাসে মেয়াদ শেষ হওয়া স্টক</translation>
    </message>
    <message>
        <source>Out of Stock Products</source>
        <translation>স্টকশূন্য পণ্য</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>স্টকের গণনা ও মূল্যের রিপোর্ট</translation>
    </message>
    <message>
        <source>View Inventory Report</source>
        <translation>ইনভেন্টরি রিপোর্ট দেখুন</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>বিক্রয়ের রিপোর্ট</translation>
    </message>
    <message>
        <source>Total sales shown in this report are rounded off numbers according to significant numbers set after decimal point on the Settings dialog. For example if numbers after decimal point are set to 0, then numbers will be rounded off as following</source>
        <translation>এই রিপোর্টে দেখানো মোট বিক্রয় সেটিংস ডায়ালগে দশমিকের পরে নির্ধারিত অঙ্ক অনুযায়ী রাউন্ড করা সংখ্যা। যেমন দশমিকের পরের অঙ্ক 0 সেট থাকলে সংখ্যাগুলো নিচের মতো রাউন্ড হবে</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>কম স্টকের মান পূর্ণসংখ্যা হতে হবে, যেমন 5।</translation>
    </message>
    <message>
        <source>The number of days must be a whole number, such as 30.</source>
        <translation>দিনের সংখ্যা পূর্ণসংখ্যা হতে হবে, যেমন 30।</translation>
    </message>
    <message>
        <source>STOCK LEVEL LESS THAN (%1)</source>
        <translation>স্টক স্তর (%1) এর কম</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN (%1) DAYS</source>
        <translation>(%1) দিনের মধ্যে মেয়াদোত্তীর্ণ আইটেম</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN SIX MONTHS</source>
        <translation>ছয় মাসের মধ্যে মেয়াদোত্তীর্ণ আইটেম</translation>
    </message>
    <message>
        <source>OUT OF STOCK ITEMS</source>
        <translation>স্টকে নেই এমন আইটেম</translation>
    </message>
</context>
<context>
    <name>SaleDocument</name>
    <message>
        <source>Returned: %1</source>
        <translation>ফেরত: %1</translation>
    </message>
</context>
<context>
    <name>SaleEntry</name>
    <message>
        <source>%1 and %2 sub items</source>
        <translation>%1 এবং %2টি উপ-একক</translation>
    </message>
    <message>
        <source>the line of %1 x %2 (stock %3) on sale %4</source>
        <translation>বিক্রয় %4-এ %1 x %2 (স্টক %3)-এর লাইন</translation>
    </message>
    <message>
        <source>the returned line of %1 x %2 (stock %3) on sale %4</source>
        <translation>বিক্রয় %4-এ %1 x %2 (স্টক %3)-এর ফেরত লাইন</translation>
    </message>
    <message>
        <source>the opening of a new sale</source>
        <translation>নতুন বিক্রয় খোলা</translation>
    </message>
</context>
<context>
    <name>SaleRecords</name>
    <message>
        <source>the deletion of sale %1</source>
        <translation>বিক্রয় %1 মুছে ফেলা</translation>
    </message>
</context>
<context>
    <name>SaleSession</name>
    <message>
        <source>the deletion of a line from sale %1</source>
        <translation>বিক্রয় %1 থেকে একটি লাইন মুছে ফেলা</translation>
    </message>
    <message>
        <source>the payment of sale %1</source>
        <translation>বিক্রয় %1-এর পেমেন্ট</translation>
    </message>
</context>
<context>
    <name>SaleTemplateValues</name>
    <message>
        <source>Notes: 
</source>
        <translation>নোট: 
</translation>
    </message>
    <message>
        <source>Line </source>
        <translation>লাইন </translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>গ্রাহক:</translation>
    </message>
    <message>
        <source>YOUR TOTAL SAVINGS: %1 %2</source>
        <translation>আপনার মোট সাশ্রয়: %1 %2</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>তারিখ ও সময়</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>রসিদ নম্বর</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>ইনভয়েস নম্বর</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>পরিশোধের শেষ তারিখ</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>পাঠানোর তারিখ</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>প্রেরণের মাধ্যম</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>গ্রাহক</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>প্রেরণের ঠিকানা</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>ক্রম</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>পণ্য</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>পরিমাণ</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>ইউনিট মূল্য</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>ছাড়</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>লাইন মোট</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>উপমোট</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>মোট</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>পরিশোধিত</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>বকেয়া পরিমাণ</translation>
    </message>
    <message>
        <source>Payment Method</source>
        <translation>পেমেন্টের পদ্ধতি</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>নোট</translation>
    </message>
</context>
<context>
    <name>SalesDetailsSqlTableModel</name>
    <message>
        <source>YES</source>
        <translation>হ্যাঁ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>না</translation>
    </message>
</context>
<context>
    <name>SalesManagement</name>
    <message>
        <source>Sales Management</source>
        <translation>বিক্রয় ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>বিক্রয় ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>অনুসন্ধান লুকান বা দেখান</translation>
    </message>
    <message>
        <source>Receipt or Invoice Number</source>
        <translation>রসিদ বা ইনভয়েস নম্বর</translation>
    </message>
    <message>
        <source>Transaction Date   </source>
        <translation>লেনদেনের তারিখ   </translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>গ্রাহকের নাম</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>পরিশোধের শেষ তারিখ</translation>
    </message>
    <message>
        <source>Select Sale Type</source>
        <translation>বিক্রয়ের ধরন নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>পেমেন্টের অবস্থা</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>সব দেখান</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>বিক্রয়</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>ডেটা টেবিল সাজানো সক্রিয় করুন</translation>
    </message>
    <message>
        <source>Sales Details</source>
        <translation>বিক্রয়ের বিবরণ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Open in POS</source>
        <translation>POS-এ খুলুন</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF হিসেবে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>এক্সপোর্ট</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>SELECT ANY TABLE ROW BY SINGLE CLICK AND THEN PRESS SELECT BUTTON</source>
        <translation>এক ক্লিকে টেবিলের যেকোনো সারি নির্বাচন করে নির্বাচন বোতাম চাপুন</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>কোনোটি নয়</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>অপরিশোধিত</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>আংশিক পরিশোধিত</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>পরিশোধিত</translation>
    </message>
    <message>
        <source>SALES RECEIPTS</source>
        <translation>বিক্রয় রসিদ</translation>
    </message>
    <message>
        <source>SALES INVOICES</source>
        <translation>বিক্রয় ইনভয়েস</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Sales Person</source>
        <translation>বিক্রয়কর্মী</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>টাইমস্ট্যাম্প</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>মোট</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>পরিশোধিত</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>বকেয়া পরিমাণ</translation>
    </message>
    <message>
        <source>Sale Type</source>
        <translation>বিক্রয়ের ধরন</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>পাঠানোর তারিখ</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>গ্রাহক ID</translation>
    </message>
    <message>
        <source>Ship to Customer Address?</source>
        <translation>গ্রাহকের ঠিকানায় পাঠাবেন?</translation>
    </message>
    <message>
        <source>Shipping Name</source>
        <translation>শিপিং নাম</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>শিপিং ঠিকানা</translation>
    </message>
    <message>
        <source>Shipping Contact</source>
        <translation>শিপিং যোগাযোগ</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>প্রেরণের মাধ্যম</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>নোট</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>মোট ছাড়</translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation>পেমেন্টের ধরন</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>রেফারেন্স নম্বর</translation>
    </message>
    <message>
        <source>Store ID</source>
        <translation>দোকান ID</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>টার্মিনাল ID</translation>
    </message>
    <message>
        <source>Item Index</source>
        <translation>আইটেম সূচক</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>পণ্যের নাম</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>পরিমাণ</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>ক্রয় মূল্য</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>বিক্রয় মূল্য</translation>
    </message>
    <message>
        <source>Sub Items</source>
        <translation>উপ-আইটেম</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>ছাড়</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>লাইন মোট</translation>
    </message>
    <message>
        <source>Line Purchase Cost</source>
        <translation>লাইনের ক্রয় খরচ</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>লাইন %1</translation>
    </message>
    <message>
        <source>Stock Code / Barcode</source>
        <translation>স্টক কোড / বারকোড</translation>
    </message>
    <message>
        <source>Items per Unit</source>
        <translation>প্রতি ইউনিটে আইটেম</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>ইউনিটের নাম</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>উপ-ইউনিটের নাম</translation>
    </message>
    <message>
        <source>Print Unit?</source>
        <translation>ইউনিট প্রিন্ট?</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>ক্যাটাগরি</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>কর হার</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>ফেরত</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>বিক্রয়ের বিবরণ</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please click on &apos;Sales Details&apos; tab to view details of this sale. All individual items are listed on this tab. You can double click on the row to go directly to details page as well.&lt;/p&gt; &lt;p&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same as pressing Search button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;এই বিক্রয়ের বিবরণ দেখতে অনুগ্রহ করে &apos;বিক্রয়ের বিবরণ&apos; ট্যাবে ক্লিক করুন। সব আলাদা আইটেম এই ট্যাবে তালিকাভুক্ত। সরাসরি বিবরণ পৃষ্ঠায় যেতে সারিতে ডাবল ক্লিকও করতে পারেন।&lt;/p&gt; &lt;p&gt;&lt;b&gt;কলাম লুকান বা দেখান&lt;/b&gt; টেবিলের যেকোনো জায়গায় রাইট ক্লিক করলে একটি কনটেক্সট মেনু দেখাবে। এই মেনু দিয়ে ভালোভাবে দেখার জন্য সহজেই কলাম লুকাতে বা দেখাতে পারেন&lt;/p&gt;&lt;p&gt;&lt;b&gt;টিপ: Enter কী শর্টকাট&lt;/b&gt; অনুসন্ধানের ঘরে Enter চাপা অনুসন্ধান বোতাম চাপার সমান।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Delete Sale</source>
        <translation>বিক্রয় মুছুন</translation>
    </message>
    <message>
        <source>Please select row from sales table, and then press delete.</source>
        <translation>অনুগ্রহ করে বিক্রয় টেবিল থেকে সারি নির্বাচন করে মুছুন চাপুন।</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected sales and associated details?</source>
        <translation>আপনি কি সত্যিই নির্বাচিত [%1]টি বিক্রয় ও সংশ্লিষ্ট বিবরণ মুছতে চান?</translation>
    </message>
    <message>
        <source>These sales could not be deleted and were kept whole: %1</source>
        <translation>এই বিক্রয়গুলো মোছা যায়নি এবং সম্পূর্ণ রাখা হয়েছে: %1</translation>
    </message>
    <message>
        <source>Open Sale</source>
        <translation>বিক্রয় খুলুন</translation>
    </message>
    <message>
        <source>Now row is selected. Please select a row first.</source>
        <translation>কোনো সারি নির্বাচিত নয়। অনুগ্রহ করে আগে একটি সারি নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>SALES REPORT</source>
        <translation>বিক্রয়ের রিপোর্ট</translation>
    </message>
    <message>
        <source>Whether these sales were deleted is not known yet: %1</source>
        <translation>এই বিক্রয়গুলি মুছে ফেলা হয়েছে কি না এখনও জানা যায়নি: %1</translation>
    </message>
</context>
<context>
    <name>SalesSqlTableModel</name>
    <message>
        <source>INVOICE</source>
        <translation>ইনভয়েস</translation>
    </message>
    <message>
        <source>RECEIPT</source>
        <translation>রসিদ</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>অপরিশোধিত</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>আংশিক পরিশোধিত</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>পরিশোধিত</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>খোলা</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>হ্যাঁ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>না</translation>
    </message>
    <message>
        <source>NOT SELECTED</source>
        <translation>নির্বাচিত নয়</translation>
    </message>
</context>
<context>
    <name>SecurityPage</name>
    <message>
        <source>User Roles and Permissions</source>
        <translation>ব্যবহারকারীর রোল ও অনুমতি</translation>
    </message>
    <message>
        <source>Manage User Roles and Permissions...</source>
        <translation>ব্যবহারকারীর রোল ও অনুমতি পরিচালনা...</translation>
    </message>
</context>
<context>
    <name>SecurityQuestions</name>
    <message>
        <source>Security Questions</source>
        <translation>নিরাপত্তা প্রশ্ন</translation>
    </message>
    <message>
        <source>Security Questions for User Name:</source>
        <translation>ব্যবহারকারীর নামের জন্য নিরাপত্তা প্রশ্ন:</translation>
    </message>
    <message>
        <source>Q1. What was the name of your primary school?</source>
        <translation>প্র1. আপনার প্রাথমিক বিদ্যালয়ের নাম কী ছিল?</translation>
    </message>
    <message>
        <source>Q2. In what city or town does your sister or brother live?</source>
        <translation>প্র2. আপনার বোন বা ভাই কোন শহর বা নগরে থাকেন?</translation>
    </message>
    <message>
        <source>Q3. What was the name of your favorite teacher?</source>
        <translation>প্র3. আপনার প্রিয় শিক্ষকের নাম কী ছিল?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>Please answer all questions.</source>
        <translation>অনুগ্রহ করে সব প্রশ্নের উত্তর দিন।</translation>
    </message>
    <message>
        <source>Error occurred while saving security answers. Please try again.</source>
        <translation>নিরাপত্তা উত্তর সংরক্ষণের সময় ত্রুটি হয়েছে। অনুগ্রহ করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Security answers have been updated successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>নিরাপত্তা উত্তর সফলভাবে আপডেট হয়েছে। পাসওয়ার্ড ভুলে গেলে এই প্রশ্নগুলোর উত্তর দিতে বলা হবে। অনুগ্রহ করে উত্তরগুলো নিরাপদ স্থানে লিখে রাখুন।</translation>
    </message>
    <message>
        <source>Security answers have been added successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>নিরাপত্তা উত্তর সফলভাবে যোগ হয়েছে। পাসওয়ার্ড ভুলে গেলে এই প্রশ্নগুলোর উত্তর দিতে বলা হবে। অনুগ্রহ করে উত্তরগুলো নিরাপদ স্থানে লিখে রাখুন।</translation>
    </message>
    <message>
        <source>Verified successfully. Now you will be logged into the system, and from Users dialog you can reset you password.</source>
        <translation>সফলভাবে যাচাই হয়েছে। এখন আপনি সিস্টেমে লগইন হবেন, এবং ব্যবহারকারী ডায়ালগ থেকে পাসওয়ার্ড রিসেট করতে পারবেন।</translation>
    </message>
    <message>
        <source>Not verified successfully. Please try again.</source>
        <translation>সফলভাবে যাচাই হয়নি। অনুগ্রহ করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Too many wrong answers. Please try again in %1 s.</source>
        <translation>অনেক বেশি ভুল উত্তর। অনুগ্রহ করে %1 সেকেন্ড পরে আবার চেষ্টা করুন।</translation>
    </message>
</context>
<context>
    <name>Selector</name>
    <message>
        <source>Selector</source>
        <translation>নির্বাচক</translation>
    </message>
    <message>
        <source>Please uncheck all the columns which you do not want to print</source>
        <translation>অনুগ্রহ করে যেসব কলাম প্রিন্ট করতে চান না সেগুলোর টিক তুলে দিন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
</context>
<context>
    <name>ServerLoginPrompt</name>
    <message>
        <source>Database Server Login</source>
        <translation>ডেটাবেস সার্ভার লগইন</translation>
    </message>
    <message>
        <source>Changing the databases needs a login to the database server.</source>
        <translation>ডেটাবেস পরিবর্তন করতে ডেটাবেস সার্ভারে লগইন প্রয়োজন।</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ব্যবহারকারীর নাম</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>The database server refused this login.</source>
        <translation>ডেটাবেস সার্ভার এই লগইন প্রত্যাখ্যান করেছে।</translation>
    </message>
    <message>
        <source>The database server at %1, port %2 can not be reached. Please make sure it is running and the connection settings name it.</source>
        <translation>ডেটাবেস সার্ভার %1, পোর্ট %2-এ পৌঁছানো যাচ্ছে না। অনুগ্রহ করে নিশ্চিত করুন এটি চলছে এবং সংযোগ সেটিংস এটিরই নাম দেয়।</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database.</source>
        <translation>এই ডেটাবেস সার্ভার লগইন ইনভেন্টরি ডেটাবেসে লিখতে পারে না।</translation>
    </message>
    <message>
        <source>This login to the database server may not write the shop&apos;s inventory database. With none chosen on this computer, it must be able to write each inventory database this computer&apos;s saved login reaches.</source>
        <translation>ডেটাবেস সার্ভারের এই লগইন দোকানের ইনভেন্টরি ডাটাবেস লিখতে পারবে না। এই কম্পিউটারে কোনোটি নির্বাচিত না থাকলে, এই কম্পিউটারের সংরক্ষিত লগইন যে প্রতিটি ইনভেন্টরি ডাটাবেসে পৌঁছায় সেগুলো লেখার অনুমতি এর থাকতে হবে।</translation>
    </message>
</context>
<context>
    <name>ServerSettingsDialog</name>
    <message>
        <source>Server Settings</source>
        <translation>সার্ভার সেটিংস</translation>
    </message>
    <message>
        <source>MySQL Database Server Connection</source>
        <translation>MySQL ডাটাবেস সার্ভার সংযোগ</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>সংযোগের নাম</translation>
    </message>
    <message>
        <source>Connection Name. E.g. Local Server</source>
        <translation>সংযোগের নাম। যেমন লোকাল সার্ভার</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>সার্ভারের ঠিকানা</translation>
    </message>
    <message>
        <source>Enter IP or server name</source>
        <translation>IP বা সার্ভারের নাম লিখুন</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>সার্ভার পোর্ট</translation>
    </message>
    <message>
        <source>MySQL port e.g. 3306</source>
        <translation>MySQL পোর্ট যেমন 3306</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ব্যবহারকারীর নাম</translation>
    </message>
    <message>
        <source>Enter MySQL database user name</source>
        <translation>MySQL ডাটাবেস ব্যবহারকারীর নাম লিখুন</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>পাসওয়ার্ড</translation>
    </message>
    <message>
        <source>Enter MySQL database user password</source>
        <translation>MySQL ডাটাবেস ব্যবহারকারীর পাসওয়ার্ড লিখুন</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>পাসওয়ার্ড দেখান</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>পরীক্ষা</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tillvane Network keeps its data on a &lt;b&gt;MySQL database server&lt;/b&gt;. The server must be installed and running, either on this computer or on another computer of your network or hosted elsewhere.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Address:&lt;/b&gt; the IP address or computer name of the server. Enter &lt;b&gt;localhost&lt;/b&gt; or &lt;b&gt;127.0.0.1&lt;/b&gt; when the server runs on this computer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Port:&lt;/b&gt; the port the server listens on; the default port is &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;User Name:&lt;/b&gt; a MySQL user; the default user is &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Password:&lt;/b&gt; the password chosen for this user when the server was installed.&lt;/p&gt;&lt;p&gt;Please press &lt;b&gt;Test&lt;/b&gt; to check the connection and then &lt;b&gt;Save&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;How to install a MySQL server: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL Installation Guide&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tillvane Network তার তথ্য &lt;b&gt;MySQL ডাটাবেস সার্ভারে&lt;/b&gt; রাখে। সার্ভারটি ইনস্টল করা ও চালু থাকতে হবে, এই কম্পিউটারে বা আপনার নেটওয়ার্কের অন্য কম্পিউটারে বা অন্য কোথাও হোস্ট করা অবস্থায়।&lt;/p&gt;&lt;p&gt;&lt;b&gt;সার্ভারের ঠিকানা:&lt;/b&gt; সার্ভারের IP ঠিকানা বা কম্পিউটারের নাম। সার্ভার এই কম্পিউটারে চললে &lt;b&gt;localhost&lt;/b&gt; বা &lt;b&gt;127.0.0.1&lt;/b&gt; লিখুন।&lt;/p&gt;&lt;p&gt;&lt;b&gt;সার্ভার পোর্ট:&lt;/b&gt; যে পোর্টে সার্ভার শোনে; ডিফল্ট পোর্ট &lt;b&gt;3306&lt;/b&gt;।&lt;/p&gt;&lt;p&gt;&lt;b&gt;ব্যবহারকারীর নাম:&lt;/b&gt; একজন MySQL ব্যবহারকারী; ডিফল্ট ব্যবহারকারী &lt;b&gt;root&lt;/b&gt;।&lt;/p&gt;&lt;p&gt;&lt;b&gt;পাসওয়ার্ড:&lt;/b&gt; সার্ভার ইনস্টলের সময় এই ব্যবহারকারীর জন্য বেছে নেওয়া পাসওয়ার্ড।&lt;/p&gt;&lt;p&gt;অনুগ্রহ করে সংযোগ যাচাই করতে &lt;b&gt;পরীক্ষা&lt;/b&gt; এবং তারপর &lt;b&gt;সংরক্ষণ&lt;/b&gt; চাপুন।&lt;/p&gt;&lt;p&gt;MySQL সার্ভার কীভাবে ইনস্টল করবেন: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL ইনস্টলেশন গাইড&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connecting to database...</source>
        <translation>ডাটাবেসে সংযোগ হচ্ছে...</translation>
    </message>
    <message>
        <source>Server Connection</source>
        <translation>সার্ভার সংযোগ</translation>
    </message>
    <message>
        <source>Connection to server SUCCEEDED!</source>
        <translation>সার্ভারে সংযোগ সফল!</translation>
    </message>
    <message>
        <source>Connection to server FAILED!. Please check all parameters.</source>
        <translation>সার্ভারে সংযোগ ব্যর্থ! অনুগ্রহ করে সব প্যারামিটার যাচাই করুন।</translation>
    </message>
    <message>
        <source>Connection to server FAILED! with these settings, and they were not saved. Please check all parameters.</source>
        <translation>এই সেটিংস দিয়ে সার্ভারে সংযোগ ব্যর্থ! এবং সেগুলি সংরক্ষণ করা হয়নি। অনুগ্রহ করে সব প্যারামিটার যাচাই করুন।</translation>
    </message>
    <message>
        <source>Saving another login to the database server before anyone has logged in needs the saved login&apos;s password, or a login to the database server that may write the inventory database.</source>
        <translation>কেউ লগইন করার আগে ডেটাবেস সার্ভারের অন্য লগইন সংরক্ষণ করতে সংরক্ষিত লগইনের পাসওয়ার্ড, অথবা ইনভেন্টরি ডেটাবেসে লিখতে পারে এমন ডেটাবেস সার্ভার লগইন দরকার।</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>General</source>
        <translation>সাধারণ</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>কোম্পানি</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>মুদ্রা</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>কর</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>প্রিন্টিং</translation>
    </message>
    <message>
        <source>Small Receipt</source>
        <translation>ছোট রসিদ</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>পয়েন্ট অব সেল</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>পোল ডিসপ্লে</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>নিরাপত্তা</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>পণ্যের ছবি</translation>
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
        <translation>ফেরত: %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>তারিখ : %1</translation>
    </message>
    <message>
        <source>Receipt Nr. : %1</source>
        <translation>রসিদ নং : %1</translation>
    </message>
    <message>
        <source>Customer : %1</source>
        <translation>গ্রাহক : %1</translation>
    </message>
    <message>
        <source>Served By : %1</source>
        <translation>ক্যাশিয়ার : %1</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>পরিমাণ</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>পণ্য</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>ইউনিট মূল্য</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>মোট</translation>
    </message>
    <message>
        <source>Sub Total: %1</source>
        <translation>উপমোট: %1</translation>
    </message>
    <message>
        <source>Total %1: %2</source>
        <translation>মোট %1: %2</translation>
    </message>
    <message>
        <source>Grand Total: %1</source>
        <translation>সর্বমোট: %1</translation>
    </message>
    <message>
        <source>Paid: %1</source>
        <translation>পরিশোধিত: %1</translation>
    </message>
    <message>
        <source>Amount Due: %1</source>
        <translation>বকেয়া পরিমাণ: %1</translation>
    </message>
    <message>
        <source>Total Discount: %1</source>
        <translation>মোট ছাড়: %1</translation>
    </message>
    <message>
        <source>Payment Method: %1</source>
        <translation>পেমেন্টের পদ্ধতি: %1</translation>
    </message>
</context>
<context>
    <name>StockMove</name>
    <message>
        <source>the move of %1 units from stock %2 to stock %3</source>
        <translation>স্টক %2 থেকে স্টক %3-এ %1টি একক সরানো</translation>
    </message>
    <message>
        <source>the move of %1 units from stock %2 into a new batch</source>
        <translation>স্টক %2 থেকে নতুন ব্যাচে %1টি একক সরানো</translation>
    </message>
</context>
<context>
    <name>StockReceiving</name>
    <message>
        <source>the receipt of %1 units of order item %2</source>
        <translation>অর্ডার আইটেম %2-এর %1টি একক গ্রহণ</translation>
    </message>
</context>
<context>
    <name>StockWriter</name>
    <message>
        <source>the change of stock %1</source>
        <translation>স্টক %1-এর পরিবর্তন</translation>
    </message>
</context>
<context>
    <name>TaxPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click here to disable or enable sales tax calculations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;বিক্রয় কর হিসাব নিষ্ক্রিয় বা সক্রিয় করতে এখানে ক্লিক করুন&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable tax rates and tax calculations</source>
        <translation>কর হার ও কর হিসাব সক্রিয় করুন</translation>
    </message>
    <message>
        <source>If tax is disabled no tax information will be shown on receipts or purchase orders.</source>
        <translation>কর নিষ্ক্রিয় থাকলে রসিদ বা ক্রয় আদেশে কোনো করের তথ্য দেখানো হবে না।</translation>
    </message>
    <message>
        <source>Sales Tax Name</source>
        <translation>বিক্রয় করের নাম</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set according to local sales tax conventions. This will displayed on receipts&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;স্থানীয় বিক্রয় করের প্রথা অনুযায়ী সেট করুন। এটি রসিদে দেখানো হবে&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Example: VAT, GST, Tax</source>
        <translation>উদাহরণ: VAT, GST, কর</translation>
    </message>
    <message>
        <source>Tax Rates</source>
        <translation>কর হার</translation>
    </message>
    <message>
        <source>Define multiple tax rates and assign to different product tax categories</source>
        <translation>একাধিক কর হার নির্ধারণ করে বিভিন্ন পণ্যের কর ক্যাটাগরিতে দিন</translation>
    </message>
    <message>
        <source>Tax Rate A (%)</source>
        <translation>কর হার A (%)</translation>
    </message>
    <message>
        <source>Tax Rate B (%)</source>
        <translation>কর হার B (%)</translation>
    </message>
    <message>
        <source>Tax Rate C (%)</source>
        <translation>কর হার C (%)</translation>
    </message>
    <message>
        <source>Decimal places for tax rate</source>
        <translation>কর হারের দশমিক স্থান</translation>
    </message>
    <message>
        <source>Sales Tax Rounding Off</source>
        <translation>বিক্রয় করের রাউন্ডিং</translation>
    </message>
    <message>
        <source>Round Down        </source>
        <translation>নিচে রাউন্ড        </translation>
    </message>
    <message>
        <source>Round Up        </source>
        <translation>উপরে রাউন্ড        </translation>
    </message>
    <message>
        <source>Nearest Value        </source>
        <translation>নিকটতম মান        </translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>এটি কী?</translation>
    </message>
    <message>
        <source>Tax Settings</source>
        <translation>কর সেটিংস</translation>
    </message>
    <message>
        <source>Enter numeric value for tax decimal places from 2 to 6</source>
        <translation>করের দশমিক স্থানের জন্য 2 থেকে 6 পর্যন্ত সংখ্যা লিখুন</translation>
    </message>
    <message>
        <source>Tax rate A is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>কর হার A সঠিক নয়। অনুগ্রহ করে দশমিকের পরে সর্বোচ্চ %1 অঙ্কের সংখ্যা লিখুন। উদাহরণ 17%250</translation>
    </message>
    <message>
        <source>Tax rate B is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>কর হার B সঠিক নয়। অনুগ্রহ করে দশমিকের পরে সর্বোচ্চ %1 অঙ্কের সংখ্যা লিখুন। উদাহরণ 17%250</translation>
    </message>
    <message>
        <source>Tax rate C is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>কর হার C সঠিক নয়। অনুগ্রহ করে দশমিকের পরে সর্বোচ্চ %1 অঙ্কের সংখ্যা লিখুন। উদাহরণ 17%250</translation>
    </message>
    <message>
        <source>Disable Tax?</source>
        <translation>কর নিষ্ক্রিয় করবেন?</translation>
    </message>
    <message>
        <source>Are you sure to disable the sales tax rate in the system? Sales tax rate will be set to 0 for all the products and stock in the system. No tax information will be shown on receipts, invoices and purchase orders.</source>
        <translation>আপনি কি নিশ্চিত যে সিস্টেমে বিক্রয় কর হার নিষ্ক্রিয় করতে চান? সিস্টেমের সব পণ্য ও স্টকের বিক্রয় কর হার 0 করা হবে। রসিদ, ইনভয়েস ও ক্রয় আদেশে কোনো করের তথ্য দেখানো হবে না।</translation>
    </message>
    <message>
        <source>The tax rates of the products could not be set to 0, so tax stays enabled.
%1</source>
        <translation>পণ্যের কর হার 0 করা যায়নি, তাই কর সক্রিয় থাকছে।
%1</translation>
    </message>
    <message>
        <source>Sales Tax Rounding</source>
        <translation>বিক্রয় কর রাউন্ডিং</translation>
    </message>
    <message>
        <source>&lt;p&gt;In many cases sale tax rounding up is required by some states and local laws, then select the round up option. Following example will illustrate the difference.&lt;/p&gt;&lt;p&gt;Consider the tax rate for a product is set to 7.25%, and the price of the product without tax is 10. After applying the sales tax the price of the product would become 10.725. If your currency is USD, then you would have to round off this figure. If the first option &lt;b&gt;Nearest Value&lt;/b&gt; is selected then the rounded off figure would become 10.72, and if the second option &lt;b&gt;Round Up&lt;/b&gt; is selected, then the rounded off figure would become 10.73. This is a minor difference, but required by some countries and states to round up the last significant digit after decimal.&lt;/p&gt; &lt;p&gt;Consider another example, where the amount before rounding off is 10.726. Then in both cases after rounding off the figure will become 10.73. If the amount before rounding off is say 10.724, then in both cases after rounding off the final amount will become 10.72. So the difference is only when the digit at third decimal place is 5. &lt;/p&gt;</source>
        <translation>&lt;p&gt;অনেক ক্ষেত্রে কিছু রাজ্য ও স্থানীয় আইনে বিক্রয় কর উপরের দিকে রাউন্ড করা আবশ্যক, তখন উপরে রাউন্ড বিকল্প নির্বাচন করুন। নিচের উদাহরণ পার্থক্যটি দেখাবে।&lt;/p&gt;&lt;p&gt;ধরুন একটি পণ্যের কর হার 7.25%, এবং কর ছাড়া পণ্যের মূল্য 10। বিক্রয় কর যোগের পর পণ্যের মূল্য হবে 10.725। আপনার মুদ্রা USD হলে এই সংখ্যাটি রাউন্ড করতে হবে। প্রথম বিকল্প &lt;b&gt;নিকটতম মান&lt;/b&gt; নির্বাচিত হলে রাউন্ড করা সংখ্যা হবে 10.72, আর দ্বিতীয় বিকল্প &lt;b&gt;উপরে রাউন্ড&lt;/b&gt; নির্বাচিত হলে হবে 10.73। এটি সামান্য পার্থক্য, তবে কিছু দেশ ও রাজ্যে দশমিকের পরের শেষ গুরুত্বপূর্ণ অঙ্ক উপরে রাউন্ড করা আবশ্যক।&lt;/p&gt; &lt;p&gt;আরেকটি উদাহরণ ধরুন, যেখানে রাউন্ডের আগে অঙ্ক 10.726। তখন দুই ক্ষেত্রেই রাউন্ডের পর 10.73 হবে। রাউন্ডের আগে অঙ্ক ধরুন 10.724 হলে দুই ক্ষেত্রেই চূড়ান্ত অঙ্ক হবে 10.72। অর্থাৎ পার্থক্য শুধু তখনই, যখন দশমিকের পরের তৃতীয় অঙ্ক 5। &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Transaction</name>
    <message>
        <source>The connection to the database server is not open.</source>
        <translation>ডেটাবেস সার্ভারের সংযোগ খোলা নেই।</translation>
    </message>
    <message>
        <source>The database server ended the unit before it was saved.</source>
        <translation>ডেটাবেস সার্ভার সংরক্ষণের আগেই কাজটি শেষ করে দিয়েছে।</translation>
    </message>
    <message>
        <source>Other tills changed the same records at the same time, again and again; the change was not saved. Please try again.</source>
        <translation>অন্যান্য কাউন্টার একই সময়ে বারবার একই রেকর্ড পরিবর্তন করেছে; পরিবর্তনটি সংরক্ষিত হয়নি। অনুগ্রহ করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Other tills are changing the same records at the same time. Waiting to save %1...</source>
        <translation>অন্য কাউন্টারগুলো একই সময়ে একই রেকর্ড পরিবর্তন করছে। %1 সংরক্ষণের অপেক্ষা চলছে...</translation>
    </message>
    <message>
        <source>Connecting to the database server again to save %1...</source>
        <translation>%1 সংরক্ষণ করতে ডেটাবেস সার্ভারে আবার সংযোগ করা হচ্ছে...</translation>
    </message>
    <message>
        <source>The earlier change of the same records may or may not have been saved, as you were just told: please check it by hand first. Should %1 be saved as well?</source>
        <translation>একই রেকর্ডের আগের পরিবর্তনটি সংরক্ষিত হয়ে থাকতে পারে, আবার না-ও হতে পারে, যেমনটি এইমাত্র জানানো হলো: অনুগ্রহ করে আগে নিজে যাচাই করুন। %1-ও কি সংরক্ষণ করা হবে?</translation>
    </message>
    <message>
        <source>Another till or a task on the database server kept the records locked for too long; the change was not saved. Please try again.</source>
        <translation>অন্য কোনো কাউন্টার বা ডেটাবেস সার্ভারের কোনো কাজ রেকর্ডগুলো খুব বেশি সময় লক করে রেখেছিল; পরিবর্তন সংরক্ষিত হয়নি। অনুগ্রহ করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while the change was being saved, and the server did not answer in time to tell whether it was saved: it may be stored. It is looked up as soon as the server answers, before the next change, and you are told then whether it was saved.</source>
        <translation>পরিবর্তন সংরক্ষণের সময় ডেটাবেস সার্ভারের সাথে সংযোগ বিচ্ছিন্ন হয়েছে, এবং সার্ভার সময়মতো জানায়নি এটি সংরক্ষিত হয়েছে কি না: এটি সংরক্ষিত হয়ে থাকতে পারে। সার্ভার উত্তর দেওয়া মাত্র, পরবর্তী পরিবর্তনের আগে, এটি দেখা হবে এবং তখন আপনাকে জানানো হবে এটি সংরক্ষিত হয়েছে কি না।</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while a change was being saved. Waiting for the server to tell whether %1 was saved...</source>
        <translation>একটি পরিবর্তন সংরক্ষণের সময় ডেটাবেস সার্ভারের সাথে সংযোগ বিচ্ছিন্ন হয়েছে। %1 সংরক্ষিত হয়েছে কি না সার্ভার জানানোর অপেক্ষায়...</translation>
    </message>
    <message>
        <source>a change</source>
        <translation>একটি পরিবর্তন</translation>
    </message>
    <message>
        <source>Earlier change</source>
        <translation>আগের পরিবর্তন</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was saved.</source>
        <translation>অজানা ফলাফলের আগের একটি পরিবর্তনের কী হয়েছে সার্ভার এখন জানাচ্ছে: %1 সংরক্ষিত হয়েছে।</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was not saved.</source>
        <translation>অজানা ফলাফলের আগের একটি পরিবর্তনের কী হয়েছে সার্ভার এখন জানাচ্ছে: %1 সংরক্ষিত হয়নি।</translation>
    </message>
    <message>
        <source>The server has not yet told whether %1 was saved, so nothing more was done. Please try again once the server answers.</source>
        <translation>%1 সংরক্ষিত হয়েছে কি না সার্ভার এখনও জানায়নি, তাই আর কিছু করা হয়নি। সার্ভার উত্তর দিলে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The program is still waiting for the database server to answer; nothing was done.</source>
        <translation>প্রোগ্রাম এখনও ডেটাবেস সার্ভারের উত্তরের অপেক্ষায় আছে; কিছুই করা হয়নি।</translation>
    </message>
    <message>
        <source>The server can no longer tell what became of an earlier change whose outcome was unknown: %1 may or may not have been saved, as its record was older than %2 days and was cleaned up. Please check it by hand.</source>
        <translation>যে আগের পরিবর্তনের ফল অজানা ছিল তার কী হয়েছে সার্ভার আর বলতে পারে না: %1 সংরক্ষিত হয়ে থাকতে পারে বা না-ও পারে, কারণ এর রেকর্ড %2 দিনের চেয়ে পুরোনো ছিল এবং মুছে ফেলা হয়েছে। অনুগ্রহ করে নিজে যাচাই করুন।</translation>
    </message>
    <message>
        <source>Changes of unknown outcome</source>
        <translation>অজানা ফলের পরিবর্তন</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2). It was set aside as %3, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept.</source>
        <translation>যে ফাইলে এখনো অজানা ফলের পরিবর্তনগুলো রাখা হয়, %1, পড়া যায়নি (%2)। এটিকে %3 নামে আলাদা রাখা হয়েছে, এবং এতে থাকা পরিবর্তনগুলো খোঁজা হবে না: অনুগ্রহ করে এটি পরীক্ষা করান। এই প্রোগ্রামের কাছে থাকা পরিবর্তনগুলো রাখা আছে।</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2), nor set aside, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept while it runs.</source>
        <translation>যে ফাইলে এখনো অজানা ফলের পরিবর্তনগুলো রাখা হয়, %1, পড়া যায়নি (%2), আলাদাও রাখা যায়নি, এবং এতে থাকা পরিবর্তনগুলো খোঁজা হবে না: অনুগ্রহ করে এটি পরীক্ষা করান। প্রোগ্রামটি চলাকালীন এর কাছে থাকা পরিবর্তনগুলো রাখা থাকবে।</translation>
    </message>
    <message>
        <source>The changes whose outcome is not known yet could not be written to %1 (%2). The program holds them and looks them up once the server answers, but a program started again would not know of them: please keep it running until then, and have the file checked.</source>
        <translation>এখনো অজানা ফলের পরিবর্তনগুলো %1-এ লেখা যায়নি (%2)। প্রোগ্রামটি সেগুলো রাখে এবং সার্ভার উত্তর দিলে খুঁজে দেখে, কিন্তু আবার চালু করা প্রোগ্রাম সেগুলোর কথা জানবে না: অনুগ্রহ করে ততক্ষণ এটি চালু রাখুন, এবং ফাইলটি পরীক্ষা করান।</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>এটি কোনো ফাইল নয়</translation>
    </message>
    <message>
        <source>it is not a list of changes</source>
        <translation>এটি পরিবর্তনের তালিকা নয়</translation>
    </message>
    <message>
        <source>Nothing was done: %1 was not saved again.</source>
        <translation>কিছুই করা হয়নি: %1 আবার সংরক্ষণ করা হয়নি।</translation>
    </message>
    <message>
        <source>Save again?</source>
        <translation>আবার সংরক্ষণ করবেন?</translation>
    </message>
    <message>
        <source>The earlier change of the same records was saved, as you were just told. Should %1 be saved as well?</source>
        <translation>একই রেকর্ডের আগের পরিবর্তনটি সংরক্ষিত হয়েছে, যেমন আপনাকে এইমাত্র জানানো হলো। %1 কি এটাও সংরক্ষণ করা হবে?</translation>
    </message>
    <message>
        <source>Waiting for the database server to save %1...</source>
        <translation>ডেটাবেস সার্ভার %1 সংরক্ষণ করার অপেক্ষায়...</translation>
    </message>
</context>
<context>
    <name>TypedDateEntry</name>
    <message>
        <source>&quot;%1&quot; is not a date in the form %2.</source>
        <translation>&quot;%1&quot; %2 রূপে কোনো তারিখ নয়।</translation>
    </message>
</context>
<context>
    <name>VersionWebServiceClient</name>
    <message>
        <source>Version Check</source>
        <translation>সংস্করণ যাচাই</translation>
    </message>
    <message>
        <source>The version service is not reachable. Please try again later.</source>
        <translation>সংস্করণ সেবায় পৌঁছানো যাচ্ছে না। অনুগ্রহ করে পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>You have a latest version of %1</source>
        <translation>আপনার কাছে %1-এর সর্বশেষ সংস্করণ আছে</translation>
    </message>
    <message>
        <source>Latest version ( %1 ) is available for download. Do you want to download it now?</source>
        <translation>সর্বশেষ সংস্করণ ( %1 ) ডাউনলোডের জন্য উপলব্ধ। আপনি কি এখনই ডাউনলোড করতে চান?</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>নতুন সংস্করণ</translation>
    </message>
    <message>
        <source>The version service&apos;s host was not found. Please check this computer&apos;s connection to the internet, and try again later.</source>
        <translation>সংস্করণ পরিষেবার হোস্ট পাওয়া যায়নি। অনুগ্রহ করে এই কম্পিউটারের ইন্টারনেট সংযোগ পরীক্ষা করুন, এবং পরে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The version service refused the connection. Please try again later.</source>
        <translation>সংস্করণ পরিষেবা সংযোগ প্রত্যাখ্যান করেছে। অনুগ্রহ করে পরে আবার চেষ্টা করুন।</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://www.tillvane.net/tutorials&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; font-style:italic; text-decoration: underline; color:#ff0000;&quot;&gt;Tillvane টিউটোরিয়াল দেখতে এখানে ক্লিক করুন&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>background:transparent;</source>
        <translation>background:transparent;</translation>
    </message>
    <message>
        <source>Do not show me this message again</source>
        <translation>এই বার্তা আর দেখাবেন না</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>স্বাগতম</translation>
    </message>
    <message>
        <source>Sales, stock, purchases and reports for your shop, on every till of your network.</source>
        <translation>আপনার দোকানের জন্য বিক্রয়, স্টক, ক্রয় ও প্রতিবেদন, আপনার নেটওয়ার্কের প্রতিটি কাউন্টারে।</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>File Written</source>
        <translation>ফাইল লেখা হয়েছে</translation>
    </message>
    <message>
        <source>The file was written to:
%1

No program could be started to show it; please open it from that folder.</source>
        <translation>ফাইলটি লেখা হয়েছে:
%1

এটি দেখানোর জন্য কোনো প্রোগ্রাম চালু করা যায়নি; অনুগ্রহ করে সেই ফোল্ডার থেকে এটি খুলুন।</translation>
    </message>
</context>
</TS>

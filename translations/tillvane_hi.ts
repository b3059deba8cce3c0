<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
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
        <translation>वर्ज़न जाँचें</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SUPPORT: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;सहायता: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;वेब: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Follow Tillvane on Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;फ़ेसबुक: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;फ़ेसबुक पर Tillvane को फ़ॉलो करें &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;THIS SOFTWARE IS PROVIDED BY ORBELIN &amp;quot;AS IS&amp;quot;, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE. IN NO EVENT SHALL ORBELIN BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY OR CONSEQUENTIAL DAMAGES ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;यह सॉफ़्टवेयर ORBELIN द्वारा &amp;quot;जैसा है&amp;quot; आधार पर प्रदान किया जाता है, किसी भी प्रकार की स्पष्ट या निहित वारंटी के बिना, जिसमें डिज़ाइन, व्यापारिकता और किसी विशेष उद्देश्य के लिए उपयुक्तता की वारंटी शामिल हैं परंतु इन्हीं तक सीमित नहीं। किसी भी स्थिति में ORBELIN इस सॉफ़्टवेयर के उपयोग से किसी भी प्रकार उत्पन्न होने वाली किसी प्रत्यक्ष, अप्रत्यक्ष, आकस्मिक, विशेष, दंडात्मक या परिणामी क्षति के लिए उत्तरदायी नहीं होगा, भले ही उसे ऐसी क्षति की संभावना के बारे में बताया गया हो।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Third Party</source>
        <translation>थर्ड पार्टी</translation>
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
        <translation>यह सॉफ़्टवेयर LGPL लाइसेंस के अंतर्गत Qt लाइब्रेरी का उपयोग करता है। Qt LGPL लाइसेंस की प्रति इंस्टॉलेशन के साथ दी गई है।

Qt:
https://www.qt.io/licensing/open-source-lgpl-obligations
https://www.gnu.org/licenses/lgpl-3.0.html

MariaDB Connector/C, डेटाबेस सर्वर से जुड़ने वाली क्लाइंट लाइब्रेरी, GNU Lesser General Public License संस्करण 2.1 के अंतर्गत:
https://mariadb.com/kb/en/mariadb-connector-c/
https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html

zint, बारकोड चिह्नों को एन्कोड करने वाली लाइब्रेरी, BSD 3-clause लाइसेंस के अंतर्गत:
https://zint.org.uk/
https://opensource.org/licenses/BSD-3-Clause

Tango आइकन थीम, प्रोग्राम के अधिकांश आइकनों का स्रोत, जिसे इसके लेखकों ने पब्लिक डोमेन में जारी किया है:
http://tango.freedesktop.org/Tango_Icon_Library

प्रोग्राम के अन्य चित्र इसी के लिए बनाए गए हैं और इसी के लाइसेंस के अंतर्गत हैं।</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>AddEditExpenseDialog</name>
    <message>
        <source>Add/Edit Expense</source>
        <translation>खर्च जोड़ें/संपादित करें</translation>
    </message>
    <message>
        <source>Edit Expense Categories...</source>
        <translation>खर्च श्रेणियाँ संपादित करें...</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message>
        <source>Expense Date</source>
        <translation>खर्च की तारीख</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>Enter expense amount and press Enter </source>
        <translation>खर्च की राशि दर्ज करें और Enter दबाएँ </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Enter here expense description. For example, travel expenses from office to customer&apos;s location. </source>
        <translation>यहाँ खर्च का विवरण दर्ज करें। उदाहरण के लिए, कार्यालय से ग्राहक के स्थान तक यात्रा खर्च। </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Can not find or create the expense category &quot;%1&quot;. The expense is not recorded.</source>
        <translation>खर्च श्रेणी &quot;%1&quot; न मिली और न बनाई जा सकी। खर्च दर्ज नहीं हुआ।</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट करें</translation>
    </message>
    <message>
        <source>Please select expense category</source>
        <translation>कृपया खर्च श्रेणी चुनें</translation>
    </message>
    <message>
        <source>Amount is not valid. Example 50%1</source>
        <translation>राशि मान्य नहीं है। उदाहरण 50%1</translation>
    </message>
    <message>
        <source>Description is too long: at most %1 characters.</source>
        <translation>विवरण बहुत लंबा है: अधिकतम %1 अक्षर।</translation>
    </message>
    <message>
        <source>%1%2 updated under %3 category </source>
        <translation>%1%2 को %3 श्रेणी में अपडेट किया गया </translation>
    </message>
    <message>
        <source>%1%2 added under %3 category </source>
        <translation>%1%2 को %3 श्रेणी में जोड़ा गया </translation>
    </message>
    <message>
        <source>Error: Can not update expense record.</source>
        <translation>त्रुटि: खर्च रिकॉर्ड अपडेट नहीं हो सका।</translation>
    </message>
    <message>
        <source>Error: Can not add new expense.</source>
        <translation>त्रुटि: नया खर्च नहीं जोड़ा जा सका।</translation>
    </message>
</context>
<context>
    <name>AddEditPOItemDialog</name>
    <message>
        <source>Add Purchase Order Item</source>
        <translation>परचेज़ ऑर्डर आइटम जोड़ें</translation>
    </message>
    <message>
        <source>Purchase Order Item</source>
        <translation>परचेज़ ऑर्डर आइटम</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>प्रोडक्ट</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>चुनें</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>प्रोडक्ट कोड</translation>
    </message>
    <message>
        <source>Barcode or Product Code</source>
        <translation>बारकोड या प्रोडक्ट कोड</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter product code and press enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;प्रोडक्ट कोड दर्ज करें और Enter दबाएँ&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search Item</source>
        <translation>आइटम खोजें</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>खरीद मूल्य</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>बिना</translation>
    </message>
    <message>
        <source>With</source>
        <translation>सहित</translation>
    </message>
    <message>
        <source>Order Quantity</source>
        <translation>ऑर्डर मात्रा</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>लाइन कुल</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>आइटम विवरण</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>प्रोडक्ट का नाम</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>दर</translation>
    </message>
    <message>
        <source>Per Unit</source>
        <translation>प्रति यूनिट</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>स्टॉक</translation>
    </message>
    <message>
        <source>Purchased Price</source>
        <translation>खरीद मूल्य</translation>
    </message>
    <message>
        <source>Total Stock</source>
        <translation>कुल स्टॉक</translation>
    </message>
    <message>
        <source>Search Stock...</source>
        <translation>स्टॉक खोजें...</translation>
    </message>
    <message>
        <source>Received Stock Details</source>
        <translation>प्राप्त स्टॉक का विवरण</translation>
    </message>
    <message>
        <source>Product Code  </source>
        <translation>प्रोडक्ट कोड  </translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>ऑर्डर की गई मात्रा</translation>
    </message>
    <message>
        <source>Total Received  </source>
        <translation>कुल प्राप्त  </translation>
    </message>
    <message>
        <source>Received Quantity</source>
        <translation>प्राप्त मात्रा</translation>
    </message>
    <message>
        <source>Enter Received Quantity</source>
        <translation>प्राप्त मात्रा दर्ज करें</translation>
    </message>
    <message>
        <source>Add to Existing Stock       </source>
        <translation>मौजूदा स्टॉक में जोड़ें       </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If not checked a new stock will created for this product&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;यदि चिह्नित नहीं किया गया तो इस प्रोडक्ट के लिए नया स्टॉक बनाया जाएगा&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select Stock Code</source>
        <translation>स्टॉक कोड चुनें</translation>
    </message>
    <message>
        <source>Stock Items Count</source>
        <translation>स्टॉक आइटम की संख्या</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Create New Stock</source>
        <translation>नया स्टॉक बनाएँ</translation>
    </message>
    <message>
        <source>Enter new stock code</source>
        <translation>नया स्टॉक कोड दर्ज करें</translation>
    </message>
    <message>
        <source>Auto Generate New Stock Code         </source>
        <translation>नया स्टॉक कोड स्वतः बनाएँ         </translation>
    </message>
    <message>
        <source>Batch  </source>
        <translation>बैच  </translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>उपलब्ध हो तो दर्ज करें</translation>
    </message>
    <message>
        <source>Has Expiry</source>
        <translation>समाप्ति तिथि है</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>भंडारण स्थान</translation>
    </message>
    <message>
        <source>Sale Price  </source>
        <translation>बिक्री मूल्य  </translation>
    </message>
    <message>
        <source>Discount  </source>
        <translation>डिस्काउंट  </translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>रीऑर्डर स्तर</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>रीऑर्डर मात्रा</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>आइटम जोड़ें</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>आइटम अपडेट करें</translation>
    </message>
    <message>
        <source>Update Stock</source>
        <translation>स्टॉक अपडेट करें</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>%1 के बिना</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>%1 सहित</translation>
    </message>
    <message>
        <source>%1 Per Unit</source>
        <translation>%1 प्रति यूनिट</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 दर</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>प्रोडक्ट खोजें और Enter दबाएँ</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>कोड %1 वाला कोई प्रोडक्ट नहीं मिला</translation>
    </message>
    <message>
        <source>Please enter valid product code</source>
        <translation>कृपया मान्य प्रोडक्ट कोड दर्ज करें</translation>
    </message>
    <message>
        <source>Please enter valid unit price of product item</source>
        <translation>कृपया प्रोडक्ट आइटम का मान्य यूनिट मूल्य दर्ज करें</translation>
    </message>
    <message>
        <source>Please enter valid order quantity</source>
        <translation>कृपया मान्य ऑर्डर मात्रा दर्ज करें</translation>
    </message>
    <message>
        <source>Please provide valid product code.</source>
        <translation>कृपया मान्य प्रोडक्ट कोड दें।</translation>
    </message>
    <message>
        <source>Please select stock or uncheck the box captioned &apos;Add to existing stock&apos;</source>
        <translation>कृपया स्टॉक चुनें या &apos;मौजूदा स्टॉक में जोड़ें&apos; वाले बॉक्स से निशान हटाएँ</translation>
    </message>
    <message>
        <source>Error occurred while adding purchase item.</source>
        <translation>खरीद आइटम जोड़ते समय त्रुटि हुई।</translation>
    </message>
    <message>
        <source>Item added to purchase order successfully.</source>
        <translation>आइटम सफलतापूर्वक परचेज़ ऑर्डर में जोड़ा गया।</translation>
    </message>
    <message>
        <source>Error occurred while updating purchase item.</source>
        <translation>खरीद आइटम अपडेट करते समय त्रुटि हुई।</translation>
    </message>
    <message>
        <source>Purchase item updated successfully.</source>
        <translation>खरीद आइटम सफलतापूर्वक अपडेट हुआ।</translation>
    </message>
    <message>
        <source>Update Purchase Order Item</source>
        <translation>परचेज़ ऑर्डर आइटम अपडेट करें</translation>
    </message>
    <message>
        <source>View Purchase Order Item</source>
        <translation>परचेज़ ऑर्डर आइटम देखें</translation>
    </message>
    <message>
        <source>Receive and Update Stock</source>
        <translation>प्राप्त करें और स्टॉक अपडेट करें</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>स्टॉक प्राप्त करें</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to receive ordered items and add to system inventory.&lt;/p&gt; &lt;p&gt;Stock or inventory details provided on this dialog will be used for adding purchase order item to inventory. You can receive full or partial quantities of the purchased items. Additionally you can specify to add received items  to existing stocks or create new stocks.&lt;p&gt;&lt;p&gt;After updating the stock, please do not forget to change the purchase order status to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;, or &lt;b&gt;RECEIVED&lt;/b&gt;. If you have received all the ordered items, and have added them to stock, then change the status to &lt;b&gt;RECEIVED&lt;/b&gt;, otherwise to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Here you can specify either to create a new stock with different price, code, expiry, batch number, or use the existing stock. If specified the existing stock, only the quantity will be updated and rest of the information will not be changed in the inventory. &lt;/p&gt;</source>
        <translation>&lt;p&gt;यह डायलॉग ऑर्डर किए गए आइटम प्राप्त करने और उन्हें सिस्टम इन्वेंटरी में जोड़ने के लिए है।&lt;/p&gt; &lt;p&gt;इस डायलॉग में दिए गए स्टॉक विवरण का उपयोग परचेज़ ऑर्डर आइटम को इन्वेंटरी में जोड़ने के लिए किया जाएगा। आप खरीदे गए आइटम की पूरी या आंशिक मात्रा प्राप्त कर सकते हैं। साथ ही आप प्राप्त आइटम को मौजूदा स्टॉक में जोड़ने या नया स्टॉक बनाने का चुनाव कर सकते हैं।&lt;p&gt;&lt;p&gt;स्टॉक अपडेट करने के बाद परचेज़ ऑर्डर की स्थिति को &lt;b&gt;आंशिक रूप से प्राप्त&lt;/b&gt; या &lt;b&gt;प्राप्त&lt;/b&gt; में बदलना न भूलें। यदि आपने सभी ऑर्डर किए गए आइटम प्राप्त करके स्टॉक में जोड़ दिए हैं तो स्थिति &lt;b&gt;प्राप्त&lt;/b&gt; करें, अन्यथा &lt;b&gt;आंशिक रूप से प्राप्त&lt;/b&gt;&lt;/p&gt;&lt;p&gt;यहाँ आप अलग मूल्य, कोड, समाप्ति तिथि या बैच नंबर के साथ नया स्टॉक बनाने या मौजूदा स्टॉक का उपयोग करने का चुनाव कर सकते हैं। मौजूदा स्टॉक चुनने पर केवल मात्रा अपडेट होगी और इन्वेंटरी की बाकी जानकारी नहीं बदलेगी।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter valid numeric value for received quantity</source>
        <translation>प्राप्त मात्रा के लिए मान्य संख्यात्मक मान दर्ज करें</translation>
    </message>
    <message>
        <source>Enter valid alpha numeric stock code</source>
        <translation>मान्य अक्षरांकीय स्टॉक कोड दर्ज करें</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>त्रुटि: कृपया मान्य समाप्ति तिथि चुनें।</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>त्रुटि: कृपया बिक्री मूल्य का मान्य मान दर्ज करें।</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>कृपया रीऑर्डर स्तर के लिए संख्यात्मक मान दर्ज करें।</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder quantity.</source>
        <translation>कृपया रीऑर्डर मात्रा के लिए संख्यात्मक मान दर्ज करें।</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric value 0 to 99%1 99</source>
        <translation>डिस्काउंट मान्य नहीं है। कृपया 0 से 99%1 99 तक संख्यात्मक मान दर्ज करें</translation>
    </message>
    <message>
        <source>Stock Update</source>
        <translation>स्टॉक अपडेट</translation>
    </message>
    <message>
        <source>Stock will be adjusted according to details provided. Do you want to proceed</source>
        <translation>दिए गए विवरण के अनुसार स्टॉक समायोजित किया जाएगा। क्या आप आगे बढ़ना चाहते हैं?</translation>
    </message>
    <message>
        <source>Error: stock code %1 already exists. Please choose some other.</source>
        <translation>त्रुटि: स्टॉक कोड %1 पहले से मौजूद है। कृपया कोई और चुनें।</translation>
    </message>
    <message>
        <source>Error: stock %1 no longer exists. Nothing was received.</source>
        <translation>त्रुटि: स्टॉक %1 अब मौजूद नहीं है। कुछ भी प्राप्त नहीं हुआ।</translation>
    </message>
    <message>
        <source>Error: this purchase order item no longer exists. Nothing was received.</source>
        <translation>त्रुटि: यह परचेज़ ऑर्डर आइटम अब मौजूद नहीं है। कुछ भी प्राप्त नहीं हुआ।</translation>
    </message>
    <message>
        <source>Error occurred while updating the stock.</source>
        <translation>स्टॉक अपडेट करते समय त्रुटि हुई।</translation>
    </message>
    <message>
        <source>Stock updated successfully.</source>
        <translation>स्टॉक सफलतापूर्वक अपडेट हुआ।</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>बैच</translation>
    </message>
    <message>
        <source>A delivery can not be negative. Please enter the quantity received.</source>
        <translation>डिलीवरी ऋणात्मक नहीं हो सकती। कृपया प्राप्त मात्रा दर्ज करें।</translation>
    </message>
    <message>
        <source>This brings the quantity received to %1, more than the %2 ordered. Do you want to receive it?</source>
        <translation>इससे प्राप्त मात्रा %1 हो जाएगी, जो ऑर्डर की गई %2 से अधिक है। क्या आप इसे प्राप्त करना चाहते हैं?</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 बहुत लंबा है: अधिकतम %2 अक्षर।</translation>
    </message>
    <message>
        <source>New stock code</source>
        <translation>नया स्टॉक कोड</translation>
    </message>
    <message>
        <source>Error occurred while saving stock details.</source>
        <translation>स्टॉक विवरण सहेजते समय त्रुटि हुई।</translation>
    </message>
    <message>
        <source>unit price</source>
        <translation>यूनिट मूल्य</translation>
    </message>
    <message>
        <source>order quantity</source>
        <translation>ऑर्डर मात्रा</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>बिक्री मूल्य</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>डिस्काउंट</translation>
    </message>
</context>
<context>
    <name>AddEditProductDialog</name>
    <message>
        <source>Edit Product</source>
        <translation>प्रोडक्ट संपादित करें</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>प्रोडक्ट विवरण</translation>
    </message>
    <message>
        <source>Product Search</source>
        <translation>प्रोडक्ट खोज</translation>
    </message>
    <message>
        <source>Product Code *</source>
        <translation>प्रोडक्ट कोड *</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter alphanumeric product code&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;अक्षरांकीय प्रोडक्ट कोड दर्ज करें&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Product code, barcode, UPC, ISBN etc.</source>
        <translation>प्रोडक्ट कोड, बारकोड, UPC, ISBN आदि</translation>
    </message>
    <message>
        <source>Auto generate product code</source>
        <translation>प्रोडक्ट कोड स्वतः बनाएँ</translation>
    </message>
    <message>
        <source>If this checkbox is checked system will generate ID for the product. This ID will be used as product code or barcode.</source>
        <translation>यदि यह बॉक्स चिह्नित है तो सिस्टम प्रोडक्ट के लिए ID बनाएगा। यह ID प्रोडक्ट कोड या बारकोड के रूप में उपयोग होगी।</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>नाम *</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>प्रोडक्ट का नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Add description if required</source>
        <translation>आवश्यक हो तो विवरण जोड़ें</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>सर्विस आइटम</translation>
    </message>
    <message>
        <source>Check this box if this item does not have quantity. Example is mobile top up</source>
        <translation>यदि इस आइटम की कोई मात्रा नहीं है तो यह बॉक्स चिह्नित करें। उदाहरण: मोबाइल रिचार्ज</translation>
    </message>
    <message>
        <source>Does not have quantity</source>
        <translation>मात्रा नहीं है</translation>
    </message>
    <message>
        <source>Category *</source>
        <translation>श्रेणी *</translation>
    </message>
    <message>
        <source>Manage Categories...</source>
        <translation>श्रेणियाँ प्रबंधित करें...</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>टैक्स दर</translation>
    </message>
    <message>
        <source>Custom Tax Rate  </source>
        <translation>कस्टम टैक्स दर  </translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>और विकल्प दिखाएँ</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>यूनिट का नाम</translation>
    </message>
    <message>
        <source>E.g. Kg or Kilogram</source>
        <translation>उदा. Kg या किलोग्राम</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>उप-यूनिट का नाम</translation>
    </message>
    <message>
        <source>E.g. g or gram</source>
        <translation>उदा. g या ग्राम</translation>
    </message>
    <message>
        <source>Sub Items Per Unit *</source>
        <translation>प्रति यूनिट उप-आइटम *</translation>
    </message>
    <message>
        <source>E.g. Enter 1000 if the unit name is Kg</source>
        <translation>उदा. यदि यूनिट का नाम Kg है तो 1000 दर्ज करें</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>यह क्या है?</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>यूनिट प्रिंट करें</translation>
    </message>
    <message>
        <source>Print unit name on receipts and purchase orders</source>
        <translation>रसीदों और परचेज़ ऑर्डर पर यूनिट का नाम प्रिंट करें</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>इमेज चुनें...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Add Stock...</source>
        <translation>स्टॉक जोड़ें...</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>प्रोडक्ट जोड़ें</translation>
    </message>
    <message>
        <source>Update Product</source>
        <translation>प्रोडक्ट अपडेट करें</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>नया जोड़ें</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 दर</translation>
    </message>
    <message>
        <source>Custom %1 Rate  </source>
        <translation>कस्टम %1 दर  </translation>
    </message>
    <message>
        <source>Tax Rate Disabled</source>
        <translation>टैक्स दर अक्षम</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>प्रोडक्ट खोजें और चुनने के लिए Enter दबाएँ</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>इमेज फ़ोल्डर में इमेज नहीं मिली: </translation>
    </message>
    <message>
        <source>Image not found: </source>
        <translation>इमेज नहीं मिली: </translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>प्रोडक्ट इमेज फ़ोल्डर</translation>
    </message>
    <message>
        <source>&lt;p&gt;Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;/p&gt;</source>
        <translation>&lt;p&gt;इमेज फ़ोल्डर का पथ सेट नहीं है। कृपया सेटिंग्स डायलॉग खोलें, इमेज फ़ोल्डर का पथ सेट करें और अपनी सभी प्रोडक्ट इमेज उस फ़ोल्डर में रखें।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product code %1 is invalid.
Allowed alphanumeric and special characters up to 50 characters. </source>
        <translation>प्रोडक्ट कोड %1 मान्य नहीं है।
50 अक्षरों तक के अक्षरांकीय और विशेष वर्णों की अनुमति है। </translation>
    </message>
    <message>
        <source>Product code %1 is already assigned to another product. Please enter some other code.</source>
        <translation>प्रोडक्ट कोड %1 पहले से किसी अन्य प्रोडक्ट को दिया गया है। कृपया कोई और कोड दर्ज करें।</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name</source>
        <translation>त्रुटि: कृपया मान्य प्रोडक्ट नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name.</source>
        <translation>त्रुटि: कृपया मान्य प्रोडक्ट नाम दर्ज करें।</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be 1.</source>
        <translation>त्रुटि: प्रति यूनिट आइटम का मान &apos;0&apos; नहीं हो सकता। न्यूनतम मान 1 है।</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be &apos;1&apos;.</source>
        <translation>त्रुटि: प्रति यूनिट आइटम का मान &apos;0&apos; नहीं हो सकता। न्यूनतम मान &apos;1&apos; है।</translation>
    </message>
    <message>
        <source>Error: Tax rate is invalid. Please enter numeric value (0 to 99%1999).</source>
        <translation>त्रुटि: टैक्स दर मान्य नहीं है। कृपया संख्यात्मक मान दर्ज करें (0 से 99%1999)।</translation>
    </message>
    <message>
        <source>Error: Please select a product category</source>
        <translation>त्रुटि: कृपया प्रोडक्ट श्रेणी चुनें</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>System Error: Can not add product with code %1</source>
        <translation>सिस्टम त्रुटि: कोड %1 वाला प्रोडक्ट नहीं जोड़ा जा सकता</translation>
    </message>
    <message>
        <source>Can not add product with code %1. This code already exists for another product.</source>
        <translation>कोड %1 वाला प्रोडक्ट नहीं जोड़ा जा सकता। यह कोड किसी अन्य प्रोडक्ट का है।</translation>
    </message>
    <message>
        <source>New product with code %1 added successfully.</source>
        <translation>कोड %1 वाला नया प्रोडक्ट सफलतापूर्वक जोड़ा गया।</translation>
    </message>
    <message>
        <source>&lt;p&gt;Product has been added to the database with 0 level stock. Now you can update stock or inventory for this product. After pressing &lt;b&gt;&apos;Add Stock&apos;&lt;/b&gt; button, &lt;b&gt;Add/Edit&lt;/b&gt; inventory dialog will be displayed populated with this product data. You can add single or multiple stocks against one product.&lt;/p&gt;&lt;p&gt;Please fill in the inventory or stock information on the dialog that will be displayed now. After entering stock, you can return to this dialog again for adding more products. &lt;b&gt;Please note that you can add multiple stocks against one product with different stock codes or barcodes.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;प्रोडक्ट शून्य स्टॉक के साथ डेटाबेस में जोड़ दिया गया है। अब आप इस प्रोडक्ट का स्टॉक अपडेट कर सकते हैं। &lt;b&gt;&apos;स्टॉक जोड़ें&apos;&lt;/b&gt; बटन दबाने के बाद &lt;b&gt;जोड़ें/संपादित करें&lt;/b&gt; इन्वेंटरी डायलॉग इस प्रोडक्ट के डेटा के साथ दिखाया जाएगा। आप एक प्रोडक्ट के लिए एक या अधिक स्टॉक जोड़ सकते हैं।&lt;/p&gt;&lt;p&gt;कृपया अब दिखाए जाने वाले डायलॉग में स्टॉक की जानकारी भरें। स्टॉक दर्ज करने के बाद आप और प्रोडक्ट जोड़ने के लिए इस डायलॉग पर लौट सकते हैं। &lt;b&gt;ध्यान दें कि आप एक प्रोडक्ट के लिए अलग-अलग स्टॉक कोड या बारकोड के साथ कई स्टॉक जोड़ सकते हैं।&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;सुझाव: Enter कुंजी शॉर्टकट&lt;/b&gt; संपादन योग्य फ़ील्ड में Enter दबाना जोड़ें या अपडेट करें बटन दबाने के समान है।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>New product with code %1 added, but its stock could not be created. Please add its stock with &quot;Add Stock...&quot;.</source>
        <translation>कोड %1 वाला नया प्रोडक्ट जोड़ा गया, लेकिन उसका स्टॉक नहीं बन सका। कृपया &quot;स्टॉक जोड़ें...&quot; से उसका स्टॉक जोड़ें।</translation>
    </message>
    <message>
        <source>Error: The product with code %1 no longer exists. Nothing was saved.</source>
        <translation>त्रुटि: कोड %1 वाला प्रोडक्ट अब मौजूद नहीं है। कुछ भी सेव नहीं हुआ।</translation>
    </message>
    <message>
        <source>System Error: Can not update the product data.</source>
        <translation>सिस्टम त्रुटि: प्रोडक्ट डेटा अपडेट नहीं हो सकता।</translation>
    </message>
    <message>
        <source>Existing product with code %1 updated successfully</source>
        <translation>कोड %1 वाला मौजूदा प्रोडक्ट सफलतापूर्वक अपडेट हुआ</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>प्रोडक्ट इमेज</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please set the path of &lt;b&gt;Product Images Folder&lt;/b&gt; from settings dialog. Place all of your product images in this folder, and select from this folder. You can copy this folder to other computers or devices running Tillvane, and set the path of  &lt;b&gt;Product Images Folder&lt;/b&gt; accordingly on other computers from settings dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;कृपया सेटिंग्स डायलॉग से &lt;b&gt;प्रोडक्ट इमेज फ़ोल्डर&lt;/b&gt; का पथ सेट करें। अपनी सभी प्रोडक्ट इमेज इस फ़ोल्डर में रखें और इसी फ़ोल्डर से चुनें। आप इस फ़ोल्डर को Tillvane चलाने वाले अन्य कंप्यूटरों या डिवाइसों पर कॉपी कर सकते हैं और वहाँ सेटिंग्स डायलॉग से &lt;b&gt;प्रोडक्ट इमेज फ़ोल्डर&lt;/b&gt; का पथ उसी अनुसार सेट कर सकते हैं।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>प्रोडक्ट इमेज चुनें</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>इमेज फ़ाइलें (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>यूनिट का नाम प्रिंट करें</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the unit name will be printed with the item quantity on sales receipts and purchase orders.&lt;/p&gt; &lt;p&gt;This is useful for units such as kilogram &lt;b&gt;(Kg), gram(g),liter (L),milliliter(ml), inches(in), meter(m)&lt;/b&gt;. In general, if you are selling  measured quantities then check this box, otherwise leave it unchecked.&lt;/p&gt; </source>
        <translation>&lt;p&gt;अब यूनिट का नाम आइटम की मात्रा के साथ बिक्री रसीदों और परचेज़ ऑर्डर पर प्रिंट होगा।&lt;/p&gt; &lt;p&gt;यह किलोग्राम &lt;b&gt;(Kg), ग्राम (g), लीटर (L), मिलीलीटर (ml), इंच (in), मीटर (m)&lt;/b&gt; जैसी इकाइयों के लिए उपयोगी है। सामान्यतः यदि आप मापी गई मात्राएँ बेचते हैं तो यह बॉक्स चिह्नित करें, अन्यथा खाली छोड़ दें।&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Items Per Unit Help</source>
        <translation>प्रति यूनिट आइटम सहायता</translation>
    </message>
    <message>
        <source>This information is for pricing calculation of the sub quantity. In most cases this value would be 1. Products such as mobile phones have no sub items, and would be sold as whole item. If the product contains sub items, and you want to sell as sub quantity, enter that amount in this box. For example, if the product is a pack of six bottles, and you want to sell one bottle each, then enter 6 here in this box.  Another example would be a product of 1Kg of sugar, and you want to sell in grams. Then you would enter 1000 in this box.  If customer wants to purchase 1.5Kg of sugar, on the point of sale screen you would enter 1 in the Quantity box and 500 in the  Sub quantity box. </source>
        <translation>यह जानकारी उप-मात्रा के मूल्य की गणना के लिए है। अधिकांश मामलों में यह मान 1 होगा। मोबाइल फ़ोन जैसे प्रोडक्ट में उप-आइटम नहीं होते और वे पूरे आइटम के रूप में बिकते हैं। यदि प्रोडक्ट में उप-आइटम हैं और आप उप-मात्रा में बेचना चाहते हैं, तो वह संख्या इस बॉक्स में दर्ज करें। उदाहरण के लिए, यदि प्रोडक्ट छह बोतलों का पैक है और आप एक-एक बोतल बेचना चाहते हैं, तो यहाँ 6 दर्ज करें। एक और उदाहरण 1Kg चीनी का प्रोडक्ट है जिसे आप ग्राम में बेचना चाहते हैं, तब इस बॉक्स में 1000 दर्ज करें। यदि ग्राहक 1.5Kg चीनी खरीदना चाहता है, तो पॉइंट ऑफ़ सेल स्क्रीन पर मात्रा बॉक्स में 1 और उप-मात्रा बॉक्स में 500 दर्ज करें। </translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>छिपाएँ</translation>
    </message>
    <message>
        <source>Please enter a product code of 1 to 50 characters, or let one be generated.</source>
        <translation>कृपया 1 से 50 अक्षरों का प्रोडक्ट कोड दर्ज करें, या इसे स्वतः बनने दें।</translation>
    </message>
    <message>
        <source>System Error: Can not add product %1</source>
        <translation>सिस्टम त्रुटि: प्रोडक्ट %1 नहीं जोड़ा जा सकता</translation>
    </message>
    <message>
        <source>Can not add product %1. Its generated code already exists for another product.</source>
        <translation>प्रोडक्ट %1 नहीं जोड़ा जा सकता। इसका बनाया गया कोड पहले से किसी अन्य प्रोडक्ट के लिए मौजूद है।</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>प्रोडक्ट कोड</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>चित्र फ़ाइल</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 बहुत लंबा है: अधिकतम %2 अक्षर।</translation>
    </message>
</context>
<context>
    <name>AddEditPurchaseOrder</name>
    <message>
        <source>Add/Edit Purchase Order</source>
        <translation>परचेज़ ऑर्डर जोड़ें/संपादित करें</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>परचेज़ ऑर्डर</translation>
    </message>
    <message>
        <source>PO Number</source>
        <translation>परचेज़ ऑर्डर नंबर</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>वेंडर का नाम</translation>
    </message>
    <message>
        <source>Vendors...</source>
        <translation>वेंडर...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select according to the status of purchase order. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;परचेज़ ऑर्डर की स्थिति के अनुसार चुनें। &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vendor Email</source>
        <translation>वेंडर ईमेल</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>भेजने की तारीख</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>डिलीवरी की तारीख</translation>
    </message>
    <message>
        <source>Check Stock Levels</source>
        <translation>स्टॉक स्तर जाँचें</translation>
    </message>
    <message>
        <source>Search Inventory</source>
        <translation>इन्वेंटरी खोजें</translation>
    </message>
    <message>
        <source>Email Purchase Order</source>
        <translation>परचेज़ ऑर्डर ईमेल करें</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>शिपिंग</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>भेजने का माध्यम</translation>
    </message>
    <message>
        <source>Notes and Timestamp</source>
        <translation>नोट और टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>Enter notes here. These will be printed on the purchase order as well.</source>
        <translation>यहाँ नोट दर्ज करें। ये परचेज़ ऑर्डर पर भी प्रिंट होंगे।</translation>
    </message>
    <message>
        <source>Purchase Order Timestamp</source>
        <translation>परचेज़ ऑर्डर टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>टाइमस्टैम्प अपडेट करें</translation>
    </message>
    <message>
        <source>Shipping Details</source>
        <translation>शिपिंग विवरण</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>पता</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>संपर्क</translation>
    </message>
    <message>
        <source>Ship to company shipping address</source>
        <translation>कंपनी के शिपिंग पते पर भेजें</translation>
    </message>
    <message>
        <source>Vendor Details</source>
        <translation>वेंडर विवरण</translation>
    </message>
    <message>
        <source>Selected Purchase Order Items</source>
        <translation>चयनित परचेज़ ऑर्डर आइटम</translation>
    </message>
    <message>
        <source>Add Item...</source>
        <translation>आइटम जोड़ें...</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>आइटम हटाएँ</translation>
    </message>
    <message>
        <source>Edit Item...</source>
        <translation>आइटम संपादित करें...</translation>
    </message>
    <message>
        <source>Receive Stock...</source>
        <translation>स्टॉक प्राप्त करें...</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>उप-योग</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Sales Tax</source>
        <translation>बिक्री टैक्स</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>कुल</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>भुगतान की गई राशि</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>भुगतान स्थिति</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट करें</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>प्रिंट पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF के रूप में सेव करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>प्रोडक्ट कोड</translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>ऑर्डर की गई मात्रा</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>कुल प्राप्त</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>लाइन कुल</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>बिक्री मूल्य</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>बैच नंबर</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>समाप्ति तिथि</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>भंडारण स्थान</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>यूनिट का नाम</translation>
    </message>
    <message>
        <source>Stock ID / Barcode</source>
        <translation>स्टॉक ID / बारकोड</translation>
    </message>
    <message>
        <source>Unit Price with %1</source>
        <translation>%1 सहित यूनिट मूल्य</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>यूनिट मूल्य</translation>
    </message>
    <message>
        <source>Paid amount is not valid. Example 50%1</source>
        <translation>भुगतान की गई राशि मान्य नहीं है। उदाहरण 50%1</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 बहुत लंबा है: अधिकतम %2 अक्षर।</translation>
    </message>
    <message>
        <source>Error occurred while saving purchase order.</source>
        <translation>परचेज़ ऑर्डर सेव करते समय त्रुटि हुई।</translation>
    </message>
    <message>
        <source>Purchase order saved successfully.</source>
        <translation>परचेज़ ऑर्डर सफलतापूर्वक सेव हुआ।</translation>
    </message>
    <message>
        <source>Close?</source>
        <translation>बंद करें?</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>क्या आप बदलाव सेव करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>परचेज़ ऑर्डर खर्च</translation>
    </message>
    <message>
        <source>&lt;p&gt;This purchase order total will be added to expenses. In the next step expense dialog will be shown with relevant values. Please review the expense and add to expenses.&lt;/p&gt; &lt;p&gt;This is necessary to track expenses related to purchase orders. In expense and financial reports, these expenses will be shown. If the relevant expense category does not exist, please create a new one. &lt;/p&gt;</source>
        <translation>&lt;p&gt;इस परचेज़ ऑर्डर का कुल खर्चों में जोड़ा जाएगा। अगले चरण में संबंधित मानों के साथ खर्च डायलॉग दिखाया जाएगा। कृपया खर्च की समीक्षा करें और उसे खर्चों में जोड़ें।&lt;/p&gt; &lt;p&gt;यह परचेज़ ऑर्डर से संबंधित खर्चों पर नज़र रखने के लिए आवश्यक है। ये खर्च, खर्च और वित्तीय रिपोर्टों में दिखाए जाएँगे। यदि संबंधित खर्च श्रेणी मौजूद नहीं है तो कृपया नई बनाएँ। &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Purchase Order Number: </source>
        <translation>परचेज़ ऑर्डर नंबर: </translation>
    </message>
    <message>
        <source>PURCHASE ORDERS</source>
        <translation>परचेज़ ऑर्डर</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>स्टॉक प्राप्त करें</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when ordered items have been delivered partially. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; यह स्थिति दर्शाती है कि ऑर्डर किए गए आइटम आंशिक रूप से डिलीवर हुए हैं। कृपया नीचे दी गई तालिका से परचेज़ ऑर्डर आइटम चुनें, फिर स्टॉक प्राप्त करें पर क्लिक करें। एक नया डायलॉग खुलेगा। स्टॉक का सारा विवरण पूरा करें और स्टॉक अपडेट करें।&lt;/p&gt; &lt;p&gt;स्टॉक प्राप्त करें आपको मौजूदा स्टॉक में जोड़ने या नया स्टॉक बनाने के विकल्प देगा।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when all the items have been delivered. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; यह स्थिति दर्शाती है कि सभी आइटम डिलीवर हो चुके हैं। कृपया नीचे दी गई तालिका से परचेज़ ऑर्डर आइटम चुनें, फिर स्टॉक प्राप्त करें पर क्लिक करें। एक नया डायलॉग खुलेगा। स्टॉक का सारा विवरण पूरा करें और स्टॉक अपडेट करें।&lt;/p&gt; &lt;p&gt;स्टॉक प्राप्त करें आपको मौजूदा स्टॉक में जोड़ने या नया स्टॉक बनाने के विकल्प देगा।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>परचेज़ ऑर्डर स्थिति</translation>
    </message>
    <message>
        <source>Closed purchase order can not be changed again, but you will be able to view. Do you really want to close this purchase order? </source>
        <translation>बंद परचेज़ ऑर्डर फिर से नहीं बदला जा सकता, लेकिन आप उसे देख सकेंगे। क्या आप वाकई यह परचेज़ ऑर्डर बंद करना चाहते हैं? </translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>Timestamp updated successfully</source>
        <translation>टाइमस्टैम्प सफलतापूर्वक अपडेट हुआ</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>त्रुटि हुई। टाइमस्टैम्प अपडेट नहीं हो सका</translation>
    </message>
    <message>
        <source>&lt;p&gt;Purchase Order has following states.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DRAFT:&lt;/b&gt; Initially when you create a purchase order. Add items to the order list and set other parameters. You can add any special notes.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SENT:&lt;/b&gt; Change to this state when the purchase order has been sent to the vendor. Please add the total purchase cost to Expenses, so that you can track expenses related to purchase.&lt;/p&gt;&lt;p&gt;&lt;b&gt;PARTIALLY RECEIVED:&lt;/b&gt; Change to this state when the ordered items arrive in partial amounts. Please do not forget to receive stock by clicking on Receive Stock button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RECEIVED:&lt;/b&gt; Change to this state when all the items have been received from the vendor.&lt;/p&gt;&lt;p&gt;&lt;b&gt;CLOSED:&lt;/b&gt; Change to this state when you want to close the purchase order. Once closed, purchase order can not be edited again, and it will become ready only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;परचेज़ ऑर्डर की निम्न स्थितियाँ हैं।&lt;/p&gt;&lt;p&gt;&lt;b&gt;ड्राफ़्ट:&lt;/b&gt; जब आप पहली बार परचेज़ ऑर्डर बनाते हैं। ऑर्डर सूची में आइटम जोड़ें और अन्य पैरामीटर सेट करें। आप कोई विशेष नोट भी जोड़ सकते हैं।&lt;/p&gt;&lt;p&gt;&lt;b&gt;भेजा गया:&lt;/b&gt; जब परचेज़ ऑर्डर वेंडर को भेज दिया जाए तो यह स्थिति चुनें। कृपया कुल खरीद लागत को खर्चों में जोड़ें, ताकि खरीद से संबंधित खर्चों पर नज़र रखी जा सके।&lt;/p&gt;&lt;p&gt;&lt;b&gt;आंशिक रूप से प्राप्त:&lt;/b&gt; जब ऑर्डर किए गए आइटम आंशिक मात्रा में पहुँचें तो यह स्थिति चुनें। स्टॉक प्राप्त करें बटन पर क्लिक करके स्टॉक प्राप्त करना न भूलें।&lt;/p&gt;&lt;p&gt;&lt;b&gt;प्राप्त:&lt;/b&gt; जब वेंडर से सभी आइटम प्राप्त हो जाएँ तो यह स्थिति चुनें।&lt;/p&gt;&lt;p&gt;&lt;b&gt;बंद:&lt;/b&gt; जब आप परचेज़ ऑर्डर बंद करना चाहें तो यह स्थिति चुनें। बंद होने के बाद परचेज़ ऑर्डर फिर से संपादित नहीं किया जा सकता और केवल पढ़ने योग्य हो जाएगा।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>View...</source>
        <translation>देखें...</translation>
    </message>
    <message>
        <source>View Purchase Order</source>
        <translation>परचेज़ ऑर्डर देखें</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>नहीं मिला</translation>
    </message>
    <message>
        <source>Please select vendor for this purchase order</source>
        <translation>कृपया इस परचेज़ ऑर्डर के लिए वेंडर चुनें</translation>
    </message>
    <message>
        <source>Error occurred while deleting purchase item.</source>
        <translation>खरीद आइटम हटाते समय त्रुटि हुई।</translation>
    </message>
    <message>
        <source>No item selected. Please select a row or item from the table.</source>
        <translation>कोई आइटम चयनित नहीं। कृपया तालिका से कोई पंक्ति या आइटम चुनें।</translation>
    </message>
    <message>
        <source>Error: the item prices could not be changed to the new tax mode. Nothing was changed.</source>
        <translation>त्रुटि: आइटम के मूल्य नए टैक्स मोड में नहीं बदले जा सके। कुछ भी नहीं बदला।</translation>
    </message>
    <message>
        <source>PURCHASE ORDER</source>
        <translation>परचेज़ ऑर्डर</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>वेंडर</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>भेजने का पता</translation>
    </message>
    <message>
        <source>P.Order Nr.</source>
        <translation>परचेज़ ऑर्डर नं.</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>ड्राफ़्ट</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>भेजा गया</translation>
    </message>
    <message>
        <source>PARTIALLY RECEIVED</source>
        <translation>आंशिक रूप से प्राप्त</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>प्राप्त</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>अदत्त</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>आंशिक भुगतान</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>भुगतान हो गया</translation>
    </message>
    <message>
        <source>DISABLE %1 FOR PO ITEMS</source>
        <translation>परचेज़ ऑर्डर आइटम के लिए %1 अक्षम करें</translation>
    </message>
    <message>
        <source>ENABLE %1 FOR PO ITEMS</source>
        <translation>परचेज़ ऑर्डर आइटम के लिए %1 सक्षम करें</translation>
    </message>
    <message>
        <source>Shipping name</source>
        <translation>शिपिंग नाम</translation>
    </message>
    <message>
        <source>Shipping address</source>
        <translation>शिपिंग पता</translation>
    </message>
    <message>
        <source>Shipping contact</source>
        <translation>शिपिंग संपर्क</translation>
    </message>
    <message>
        <source>Ship via</source>
        <translation>भेजने का माध्यम</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>कम स्टॉक का मान पूर्ण संख्या होना चाहिए, जैसे 5।</translation>
    </message>
    <message>
        <source>The purchase order is sent, but its total was not booked as an expense: your role may not use Expenses. Please ask a user with Expenses to add it.</source>
        <translation>खरीद आदेश भेज दिया गया है, पर उसका कुल व्यय के रूप में दर्ज नहीं हुआ: आपकी भूमिका व्यय का उपयोग नहीं कर सकती। कृपया व्यय वाले उपयोगकर्ता से इसे जुड़वाएँ।</translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>Data Export</source>
        <translation>डेटा निर्यात</translation>
    </message>
    <message>
        <source>Data will be exported to a text file with CSV extension. Data will be delimited either by comma or tab, depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. </source>
        <translation>डेटा CSV एक्सटेंशन वाली टेक्स्ट फ़ाइल में निर्यात किया जाएगा। सेटिंग्स संवाद में चुने गए विकल्प के अनुसार डेटा अल्पविराम या टैब से अलग होगा। निर्यात के बाद आप इस फ़ाइल को Excel या अपनी पसंद के किसी अन्य प्रोग्राम में देखने, प्रिंट करने या अन्य कार्यों के लिए खोल सकते हैं। </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>निर्यात</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>डेटा सफलतापूर्वक फ़ाइल %1 में निर्यात किया गया</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no file was written. Please try again.</source>
        <translation>डेटाबेस सर्वर से सभी पंक्तियाँ नहीं पढ़ी जा सकीं, इसलिए कोई फ़ाइल नहीं लिखी गई। कृपया फिर से प्रयास करें।</translation>
    </message>
</context>
<context>
    <name>Backupdialog</name>
    <message>
        <source>Backup</source>
        <translation>बैकअप</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>चुनें...</translation>
    </message>
    <message>
        <source>Please select destination folder for backup</source>
        <translation>कृपया बैकअप के लिए गंतव्य फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>फ़ोल्डर चुनें...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Select EXE</source>
        <translation>EXE चुनें</translation>
    </message>
    <message>
        <source>Exe Files (*.exe)</source>
        <translation>Exe फ़ाइलें (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>इन्वेंटरी</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>बिक्री</translation>
    </message>
    <message>
        <source>Dump tool: mariadb-dump, which comes with the MariaDB client (mysqldump works too). The one found on the PATH is offered; type or select another path.</source>
        <translation>डंप टूल: mariadb-dump, जो MariaDB क्लाइंट के साथ आता है (mysqldump भी काम करता है)। PATH पर मिला टूल सुझाया जाता है; कोई दूसरा पथ टाइप करें या चुनें।</translation>
    </message>
    <message>
        <source>Path of mariadb-dump, e.g. /usr/bin/mariadb-dump</source>
        <translation>mariadb-dump का पथ, जैसे /usr/bin/mariadb-dump</translation>
    </message>
    <message>
        <source>The dump tool &quot;%1&quot; is not a program that can be started. Please type or select the path of mariadb-dump (or mysqldump).</source>
        <translation>डंप टूल &quot;%1&quot; ऐसा प्रोग्राम नहीं है जिसे शुरू किया जा सके। कृपया mariadb-dump (या mysqldump) का पथ टाइप करें या चुनें।</translation>
    </message>
    <message>
        <source>The backup folder &quot;%1&quot; is not an existing folder. Please type its full path or select it.</source>
        <translation>बैकअप फ़ोल्डर &quot;%1&quot; कोई मौजूदा फ़ोल्डर नहीं है। कृपया उसका पूरा पथ लिखें या उसे चुनें।</translation>
    </message>
    <message>
        <source>The dump tool could not be started: %1</source>
        <translation>डंप टूल शुरू नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>The dump tool stopped unexpectedly.</source>
        <translation>डंप टूल अप्रत्याशित रूप से रुक गया।</translation>
    </message>
    <message>
        <source>The dump tool ended with exit code %1.</source>
        <translation>डंप टूल निकास कोड %1 के साथ समाप्त हुआ।</translation>
    </message>
    <message>
        <source>The dump tool wrote no backup file.</source>
        <translation>डंप टूल ने कोई बैकअप फ़ाइल नहीं लिखी।</translation>
    </message>
    <message>
        <source>No valid database is selected.</source>
        <translation>कोई मान्य डेटाबेस चयनित नहीं है।</translation>
    </message>
    <message>
        <source>%1 database &quot;%2&quot;: %3</source>
        <translation>%1 डेटाबेस &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Backup operation completed successfully. All the data has been saved in SQL file. Please use MySQL Workbench tool for restoring the backup. This tool is freely available from </source>
        <translation>बैकअप सफलतापूर्वक पूरा हुआ। सारा डेटा SQL फ़ाइल में सहेजा गया है। बैकअप बहाल करने के लिए MySQL Workbench टूल का उपयोग करें। यह टूल यहाँ से मुफ़्त उपलब्ध है: </translation>
    </message>
    <message>
        <source>Backup FAILED. These databases were not saved:</source>
        <translation>बैकअप विफल। ये डेटाबेस सहेजे नहीं गए:</translation>
    </message>
    <message>
        <source>The backup file &quot;%1&quot; could not be made new (one of that name exists already, or the folder can not be written). Please try again.</source>
        <translation>बैकअप फ़ाइल &quot;%1&quot; नई नहीं बनाई जा सकी (इस नाम की फ़ाइल पहले से है, या फ़ोल्डर में लिखा नहीं जा सकता)। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The dump tool&apos;s folder of login plugins could not be made. Please try again.</source>
        <translation>डंप टूल के लॉगिन प्लगइन का फ़ोल्डर नहीं बनाया जा सका। कृपया फिर से प्रयास करें।</translation>
    </message>
</context>
<context>
    <name>BarcodeSettings</name>
    <message>
        <source>Barcode Generator</source>
        <translation>बारकोड जनरेटर</translation>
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
        <translation>बारकोड सेटिंग्स</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>बारकोड प्रकार</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>बारकोड की चौड़ाई</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>बारकोड की ऊँचाई</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>बारकोड की दूरी</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>फ़ॉन्ट आकार</translation>
    </message>
    <message>
        <source>Printing Mode</source>
        <translation>प्रिंटिंग मोड</translation>
    </message>
    <message>
        <source>Design Mode</source>
        <translation>डिज़ाइन मोड</translation>
    </message>
    <message>
        <source>Print Quantity</source>
        <translation>प्रिंट मात्रा</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>प्रति कोड मात्रा</translation>
    </message>
    <message>
        <source>Print Layout</source>
        <translation>प्रिंट लेआउट</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>प्रति पेज पंक्तियाँ</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>प्रति पेज कॉलम</translation>
    </message>
    <message>
        <source>Barcode Value</source>
        <translation>बारकोड मान</translation>
    </message>
    <message>
        <source>Enter product code or barcode value</source>
        <translation>प्रोडक्ट कोड या बारकोड मान दर्ज करें</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>प्रोडक्ट का नाम</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>प्रोडक्ट का नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>मूल्य</translation>
    </message>
    <message>
        <source>Enter product price</source>
        <translation>प्रोडक्ट का मूल्य दर्ज करें</translation>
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
        <translation>नाम प्रिंट करें</translation>
    </message>
    <message>
        <source>Print price</source>
        <translation>मूल्य प्रिंट करें</translation>
    </message>
    <message>
        <source>Barcode per line</source>
        <translation>प्रति लाइन बारकोड</translation>
    </message>
    <message>
        <source>Product name per line</source>
        <translation>प्रति लाइन प्रोडक्ट का नाम</translation>
    </message>
    <message>
        <source>Price per line</source>
        <translation>प्रति लाइन मूल्य</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>इमेज कॉपी करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>&lt;p&gt;Barcode image has been copied to clipboard. You can paste it into a Word, or Excel document or any other program of your choice, such as Paint. This image can be scaled, cropped or modified, and you can create your custom barcode sheet for printing.&lt;/p&gt; &lt;p&gt;If you switch to Printing mode, then you can print to PDF with the same configuration which you have used to design this barcode image.&lt;/p&gt;</source>
        <translation>&lt;p&gt;बारकोड इमेज क्लिपबोर्ड पर कॉपी हो गई है। आप इसे Word या Excel दस्तावेज़ या Paint जैसे किसी भी प्रोग्राम में पेस्ट कर सकते हैं। इस इमेज का आकार बदला, काटा या संशोधित किया जा सकता है, और आप प्रिंटिंग के लिए अपनी बारकोड शीट बना सकते हैं।&lt;/p&gt; &lt;p&gt;यदि आप प्रिंटिंग मोड पर जाएँ तो उसी कॉन्फ़िगरेशन के साथ PDF पर प्रिंट कर सकते हैं जो आपने यह बारकोड इमेज डिज़ाइन करने में उपयोग किया।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BarCode Generator</source>
        <translation>बारकोड जनरेटर</translation>
    </message>
    <message>
        <source>Barcode image has been copied, and you can paste to other documents or work sheets.</source>
        <translation>बारकोड इमेज कॉपी हो गई है, आप इसे अन्य दस्तावेज़ों या वर्कशीट में पेस्ट कर सकते हैं।</translation>
    </message>
    <message>
        <source>Barcode generator will generate the barcode labels for the values entered in the available box on this screen. A PDF file will be generated containing all the barcode labels. Please save this file for printing. Adobe PDF reader is required for this purpose. Please install PDF reader. It can take few seconds to load the file after barcode generation. You can save this file to a different location, or simply print. After printing the barcodes, you can use these for the inventory or stock items. Barcode scanner will read these barcodes  and feed directly to Point of Sale module. You can use a scissors or a cutter for cutting the sheet into individual barcode labels, which you can paste to your inventory or stock items.</source>
        <translation>बारकोड जनरेटर इस स्क्रीन के बॉक्स में दर्ज मानों के लिए बारकोड लेबल बनाएगा। सभी बारकोड लेबल वाली एक PDF फ़ाइल बनाई जाएगी। कृपया प्रिंटिंग के लिए यह फ़ाइल सेव करें। इसके लिए Adobe PDF रीडर आवश्यक है, कृपया PDF रीडर इंस्टॉल करें। बारकोड बनने के बाद फ़ाइल लोड होने में कुछ सेकंड लग सकते हैं। आप यह फ़ाइल किसी और स्थान पर सेव कर सकते हैं या सीधे प्रिंट कर सकते हैं। बारकोड प्रिंट करने के बाद आप उन्हें इन्वेंटरी या स्टॉक आइटम के लिए उपयोग कर सकते हैं। बारकोड स्कैनर इन बारकोड को पढ़कर सीधे पॉइंट ऑफ़ सेल मॉड्यूल में भेजेगा। आप कैंची या कटर से शीट को अलग-अलग बारकोड लेबल में काटकर अपने स्टॉक आइटम पर चिपका सकते हैं।</translation>
    </message>
    <message>
        <source>Barcode Label Generator</source>
        <translation>बारकोड लेबल जनरेटर</translation>
    </message>
    <message>
        <source>Please enter one or more code values in the box.</source>
        <translation>कृपया बॉक्स में एक या अधिक कोड मान दर्ज करें।</translation>
    </message>
    <message>
        <source>The label sheet could not be written to %1.</source>
        <translation>लेबल शीट %1 में नहीं लिखी जा सकी।</translation>
    </message>
    <message>
        <source>The stock rows could not be read: %1</source>
        <translation>स्टॉक की पंक्तियाँ पढ़ी नहीं जा सकीं: %1</translation>
    </message>
</context>
<context>
    <name>CAddNewItemsBatch</name>
    <message>
        <source>Edit Inventory</source>
        <translation>इन्वेंटरी संपादित करें</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>प्रोडक्ट विवरण</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>प्रोडक्ट कोड</translation>
    </message>
    <message>
        <source>Enter product code here</source>
        <translation>यहाँ प्रोडक्ट कोड दर्ज करें</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Type Product Code here, matching product will be selected&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;यहाँ प्रोडक्ट कोड टाइप करें, मेल खाने वाला प्रोडक्ट चुना जाएगा&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>प्रोडक्ट</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>चुनें</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>टैक्स दर</translation>
    </message>
    <message>
        <source>Sub Items </source>
        <translation>उप-आइटम </translation>
    </message>
    <message>
        <source>Stock Code/Barcode</source>
        <translation>स्टॉक कोड/बारकोड</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter Barcode for this stock of items. One product can have many stocks with different barcodes or codes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;आइटम के इस स्टॉक का बारकोड दर्ज करें। एक प्रोडक्ट के अलग-अलग बारकोड या कोड वाले कई स्टॉक हो सकते हैं&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Generate Stock Code</source>
        <translation>स्टॉक कोड स्वतः बनाएँ</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>प्रोडक्ट</translation>
    </message>
    <message>
        <source>POS Button Setting</source>
        <translation>POS बटन सेटिंग</translation>
    </message>
    <message>
        <source>Show as POS button                   </source>
        <translation>POS बटन के रूप में दिखाएँ                   </translation>
    </message>
    <message>
        <source>Stock Details</source>
        <translation>स्टॉक विवरण</translation>
    </message>
    <message>
        <source>SERVICE ITEM AND HAVE NO QUANTITY</source>
        <translation>सर्विस आइटम, कोई मात्रा नहीं</translation>
    </message>
    <message>
        <source>Select or Add Stock</source>
        <translation>स्टॉक चुनें या जोड़ें</translation>
    </message>
    <message>
        <source>Select existing stock from the drop down list, or add new</source>
        <translation>ड्रॉपडाउन सूची से मौजूदा स्टॉक चुनें, या नया जोड़ें</translation>
    </message>
    <message>
        <source>Purchase Unit Cost *</source>
        <translation>खरीद यूनिट लागत *</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>टैक्स के बिना</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>टैक्स सहित</translation>
    </message>
    <message>
        <source>Sale Price *</source>
        <translation>बिक्री मूल्य *</translation>
    </message>
    <message>
        <source>Discount (%)</source>
        <translation>डिस्काउंट (%)</translation>
    </message>
    <message>
        <source>Quantity *</source>
        <translation>मात्रा *</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>उप-मात्रा</translation>
    </message>
    <message>
        <source>Has Expiry Date</source>
        <translation>समाप्ति तिथि है</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>No Expiry</source>
        <translation>कोई समाप्ति नहीं</translation>
    </message>
    <message>
        <source>Vendor*</source>
        <translation>वेंडर*</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>और विकल्प दिखाएँ</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>रीऑर्डर स्तर</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If the quantity falls below this level, a new purchase order will be generated automatically&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;यदि मात्रा इस स्तर से नीचे जाती है तो नया परचेज़ ऑर्डर स्वतः बन जाएगा&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>रीऑर्डर मात्रा</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>बैच नंबर</translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>उपलब्ध हो तो दर्ज करें</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>भंडारण स्थान</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट करें</translation>
    </message>
    <message>
        <source>Add New Stock</source>
        <translation>नया स्टॉक जोड़ें</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>प्रोडक्ट खोजें और Enter दबाएँ</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>%1 के बिना</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>%1 सहित</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 दर</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to enter new stock or update existing stocks of products.&lt;/p&gt; &lt;p&gt;Please select a product first by typing the product code, or name, or use the search function. Each product can have multiple stocks. Please select the stock from available stocks list to update, or select &lt;b&gt;&apos;Add New&apos;&lt;/b&gt; for adding new stock. Each stock must be assigned a unique code or barcode. Initially the first stock is assigned the same code as of product, but that can be changed at any time. There could be multiple stocks of one product.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;यह डायलॉग नया स्टॉक दर्ज करने या प्रोडक्ट के मौजूदा स्टॉक अपडेट करने के लिए है।&lt;/p&gt; &lt;p&gt;कृपया पहले प्रोडक्ट कोड या नाम टाइप करके, या खोज सुविधा का उपयोग करके प्रोडक्ट चुनें। हर प्रोडक्ट के कई स्टॉक हो सकते हैं। अपडेट करने के लिए उपलब्ध स्टॉक की सूची से स्टॉक चुनें, या नया स्टॉक जोड़ने के लिए &lt;b&gt;&apos;नया जोड़ें&apos;&lt;/b&gt; चुनें। हर स्टॉक को एक विशिष्ट कोड या बारकोड देना आवश्यक है। शुरू में पहले स्टॉक को प्रोडक्ट वाला कोड दिया जाता है, लेकिन इसे कभी भी बदला जा सकता है। एक प्रोडक्ट के कई स्टॉक हो सकते हैं।&lt;/p&gt;&lt;p&gt;&lt;b&gt;सुझाव: Enter कुंजी शॉर्टकट&lt;/b&gt; संपादन योग्य फ़ील्ड में Enter दबाना जोड़ें या अपडेट करें बटन दबाने के समान है।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update Inventory item</source>
        <translation>इन्वेंटरी आइटम अपडेट करें</translation>
    </message>
    <message>
        <source>Error: System could not find product with code ( %1 )</source>
        <translation>त्रुटि: सिस्टम को कोड ( %1 ) वाला प्रोडक्ट नहीं मिला</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>नहीं मिला</translation>
    </message>
    <message>
        <source>Code %1 is invalid. Please enter valid code of 1 to 50 characters length.</source>
        <translation>कोड %1 मान्य नहीं है। कृपया 1 से 50 अक्षरों का मान्य कोड दर्ज करें।</translation>
    </message>
    <message>
        <source>Error: Code %1 already exists for another stock. Please choose some other code.</source>
        <translation>त्रुटि: कोड %1 पहले से किसी अन्य स्टॉक का है। कृपया कोई और कोड चुनें।</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>त्रुटि: कृपया मान्य समाप्ति तिथि चुनें।</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for purchase price.</source>
        <translation>त्रुटि: कृपया खरीद मूल्य का मान्य मान दर्ज करें।</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>त्रुटि: कृपया बिक्री मूल्य का मान्य मान दर्ज करें।</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for quantity.</source>
        <translation>त्रुटि: कृपया मात्रा के लिए संख्यात्मक मान दर्ज करें।</translation>
    </message>
    <message>
        <source>Error: Quantity can not be negative.</source>
        <translation>त्रुटि: मात्रा ऋणात्मक नहीं हो सकती।</translation>
    </message>
    <message>
        <source>Please enter numeric value for sub items.</source>
        <translation>कृपया उप-आइटम के लिए संख्यात्मक मान दर्ज करें।</translation>
    </message>
    <message>
        <source>Error: Sub quantity can not be negative.</source>
        <translation>त्रुटि: उप-मात्रा ऋणात्मक नहीं हो सकती।</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>कृपया रीऑर्डर स्तर के लिए संख्यात्मक मान दर्ज करें।</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for reorder quantity.</source>
        <translation>त्रुटि: कृपया रीऑर्डर मात्रा के लिए संख्यात्मक मान दर्ज करें।</translation>
    </message>
    <message>
        <source>Error: Discount is invalid. Please enter numeric value 0 to 99%199</source>
        <translation>त्रुटि: डिस्काउंट मान्य नहीं है। कृपया 0 से 99%199 तक संख्यात्मक मान दर्ज करें</translation>
    </message>
    <message>
        <source>Error: Please select vendor from existing list or add new vendor.</source>
        <translation>त्रुटि: कृपया मौजूदा सूची से वेंडर चुनें या नया वेंडर जोड़ें।</translation>
    </message>
    <message>
        <source>Error: Please select a product first by code or name.</source>
        <translation>त्रुटि: कृपया पहले कोड या नाम से प्रोडक्ट चुनें।</translation>
    </message>
    <message>
        <source>Stock with code %1 updated successfully</source>
        <translation>कोड %1 वाला स्टॉक सफलतापूर्वक अपडेट हुआ</translation>
    </message>
    <message>
        <source>Stock with code %1 added successfully</source>
        <translation>कोड %1 वाला स्टॉक सफलतापूर्वक जोड़ा गया</translation>
    </message>
    <message>
        <source>Error occurred while adding or updating the stock</source>
        <translation>स्टॉक जोड़ते या अपडेट करते समय त्रुटि हुई</translation>
    </message>
    <message>
        <source>Error: The stock of %1 changed meanwhile and is now %2. Nothing was saved; check the quantity and update again.</source>
        <translation>त्रुटि: इस बीच %1 का स्टॉक बदलकर अब %2 हो गया है। कुछ भी सेव नहीं हुआ; मात्रा जाँचें और फिर से अपडेट करें।</translation>
    </message>
    <message>
        <source>Error: Stock with code %1 no longer exists. Nothing was saved.</source>
        <translation>त्रुटि: कोड %1 वाला स्टॉक अब मौजूद नहीं है। कुछ भी सेव नहीं हुआ।</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>छिपाएँ</translation>
    </message>
    <message>
        <source>Please enter a stock code of 1 to 50 characters, or let one be generated.</source>
        <translation>कृपया 1 से 50 अक्षरों का स्टॉक कोड दर्ज करें, या इसे स्वतः बनने दें।</translation>
    </message>
    <message>
        <source>purchase price</source>
        <translation>खरीद मूल्य</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>बिक्री मूल्य</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>sub quantity</source>
        <translation>उप-मात्रा</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>डिस्काउंट</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>त्रुटि: %1</translation>
    </message>
</context>
<context>
    <name>CPOS</name>
    <message>
        <source>CHANGE %1</source>
        <translation>वापसी %1</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>पॉइंट ऑफ़ सेल</translation>
    </message>
    <message>
        <source>Scanner Code</source>
        <translation>स्कैनर कोड</translation>
    </message>
    <message>
        <source>Shows whether scanned codes reach the scanner field [Ctrl+B]</source>
        <translation>दिखाता है कि स्कैन किए गए कोड स्कैनर फ़ील्ड तक पहुँच रहे हैं या नहीं [Ctrl+B]</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Scanner output or type code and press Enter to load</source>
        <translation>स्कैनर आउटपुट, या कोड टाइप करके लोड करने के लिए Enter दबाएँ</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>प्रोडक्ट</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>चुनें</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>प्रोडक्ट</translation>
    </message>
    <message>
        <source>Selected Product</source>
        <translation>चयनित प्रोडक्ट</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>बिक्री मूल्य</translation>
    </message>
    <message>
        <source>Custom Price</source>
        <translation>कस्टम मूल्य</translation>
    </message>
    <message>
        <source>Enter Item Code</source>
        <translation>आइटम कोड दर्ज करें</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Enter an item code [Ctrl+I]</source>
        <translation>आइटम कोड दर्ज करें [Ctrl+I]</translation>
    </message>
    <message>
        <source>Discount %</source>
        <translation>डिस्काउंट %</translation>
    </message>
    <message>
        <source>Discount in percent of the line amount</source>
        <translation>लाइन राशि के प्रतिशत में डिस्काउंट</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>डिस्काउंट</translation>
    </message>
    <message>
        <source>Discount as an amount for the whole line</source>
        <translation>पूरी लाइन के लिए राशि के रूप में डिस्काउंट</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>आइटम हटाएँ</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete the selected line [Del]</source>
        <translation>चयनित लाइन हटाएँ [Del]</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>उप-मात्रा</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>आइटम जोड़ें</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Add the item to the sale [Ctrl+Return]</source>
        <translation>आइटम को बिक्री में जोड़ें [Ctrl+Return]</translation>
    </message>
    <message>
        <source>TAX</source>
        <translation>टैक्स</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>कुल</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>भुगतान हो गया</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>देय</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>RN</source>
        <translation>संदर्भ</translation>
    </message>
    <message>
        <source>Product Buttons</source>
        <translation>प्रोडक्ट बटन</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>सभी दिखाएँ</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Show all product buttons [Home]</source>
        <translation>सभी प्रोडक्ट बटन दिखाएँ [Home]</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>श्रेणियाँ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>पिछला</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Previous page [PgDown]</source>
        <translation>पिछला पेज [PgDown]</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>अगला</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Next page [PgUp]</source>
        <translation>अगला पेज [PgUp]</translation>
    </message>
    <message>
        <source>Invoice Details</source>
        <translation>इनवॉइस विवरण</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>इनवॉइस नंबर</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>भेजने की तारीख</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>भुगतान स्थिति</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>देय तिथि</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>टाइमस्टैम्प अपडेट करें</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>शिपिंग</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>पता</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>संपर्क</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>भेजने का माध्यम</translation>
    </message>
    <message>
        <source>Ship to customer address</source>
        <translation>ग्राहक के पते पर भेजें</translation>
    </message>
    <message>
        <source>NO CUSTOMER SELECTED</source>
        <translation>कोई ग्राहक चयनित नहीं</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>Email to Customer...</source>
        <translation>ग्राहक को ईमेल करें...</translation>
    </message>
    <message>
        <source>Invoice Search</source>
        <translation>इनवॉइस खोज</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>Receipt Details</source>
        <translation>रसीद विवरण</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>रसीद नंबर</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>ग्राहक</translation>
    </message>
    <message>
        <source>Search Receipt</source>
        <translation>रसीद खोजें</translation>
    </message>
    <message>
        <source>Pending Payments</source>
        <translation>लंबित भुगतान सूची</translation>
    </message>
    <message>
        <source>Close the sale screen [Ctrl+X]</source>
        <translation>बिक्री स्क्रीन बंद करें [Ctrl+X]</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>More options [F1]</source>
        <translation>और विकल्प [F1]</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>और</translation>
    </message>
    <message>
        <source>Start a new sale [F2]</source>
        <translation>नई बिक्री शुरू करें [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>नया</translation>
    </message>
    <message>
        <source>Print the receipt or invoice [F3]</source>
        <translation>रसीद या इनवॉइस प्रिंट करें [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>प्रिंट</translation>
    </message>
    <message>
        <source>Receipt or invoice as PDF [F4]</source>
        <translation>रसीद या इनवॉइस PDF के रूप में [F4]</translation>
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
        <translation>देय राशि का भुगतान करें और सेव करें [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>PAY DUE</source>
        <translation>देय भुगतान करें</translation>
    </message>
    <message>
        <source>Save the payment [F6]</source>
        <translation>भुगतान सेव करें [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>Park the sale as a pending payment [F9]</source>
        <translation>बिक्री को लंबित भुगतान के रूप में रोकें [F9]</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>PAY LATER</source>
        <translation>बाद में भुगतान</translation>
    </message>
    <message>
        <source>Return mode [F7]</source>
        <translation>रिटर्न मोड [F7]</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>रिटर्न</translation>
    </message>
    <message>
        <source>Search stock [F8]</source>
        <translation>स्टॉक खोजें [F8]</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Customers [F10]</source>
        <translation>ग्राहक [F10]</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>CUSTOMERS</source>
        <translation>ग्राहक</translation>
    </message>
    <message>
        <source>Switch between receipt and invoice mode</source>
        <translation>रसीद और इनवॉइस मोड के बीच बदलें</translation>
    </message>
    <message>
        <source>RECEIPT
MODE</source>
        <translation>रसीद
मोड</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>मोड</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>बिक्री इनवॉइस</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>बिक्री रसीद</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>अदत्त</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>आंशिक भुगतान</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>संदर्भ नंबर</translation>
    </message>
    <message>
        <source>SALES TAX</source>
        <translation>बिक्री टैक्स</translation>
    </message>
    <message>
        <source>TOTAL %1</source>
        <translation>कुल %1</translation>
    </message>
    <message>
        <source>PAID %1</source>
        <translation>भुगतान हुआ %1</translation>
    </message>
    <message>
        <source>DUE %1</source>
        <translation>देय %1</translation>
    </message>
    <message>
        <source>Discount %1</source>
        <translation>डिस्काउंट %1</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>प्रोडक्ट खोजें और चुनने के लिए Enter दबाएँ</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;POS Settings&lt;/b&gt; You can launch settings dialog from More Options button, or by pressing F1. Please customize according to your use and requirements with the help of settings dialog.&lt;/p&gt;&lt;p&gt;&lt;b&gt;On-Screen Number Pad&lt;/b&gt; For touch screen terminal, we have provided a virtual on-screen number pad. You can show this virtual number pad by clicking on More button (pressing F1), then on Show on-screen number pad button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;POS Shortcut Keys&lt;/b&gt; Different keys are associated with different functions in POS. You can view all shortcut keys by clicking on &lt;b&gt;More&lt;/b&gt; button, or F1, then on &lt;b&gt;Show Shortcut Keys&lt;/b&gt; button. If you press &lt;b&gt;Ctrl+K&lt;/b&gt;, it will also open guide in PDF viewer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Quick Pay Settings: &lt;/b&gt; Please configure quick pay settings from settings dialog or Tools menu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Barcode Scanner: &lt;/b&gt;If you are using barcode scanner, please attach to your computer or device. Point of Sale screen will capture barcodes generated from the scanner. Please configure the scanner according to the instructions provided on POS settings dialog. If you are not using barcode scanner, then you can disable it from POS settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Product Selection: &lt;/b&gt;You can use product buttons with images on the screen for product selection, or type the name of product in product selection box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;POS सेटिंग्स&lt;/b&gt; आप और विकल्प बटन से या F1 दबाकर सेटिंग्स डायलॉग खोल सकते हैं। कृपया सेटिंग्स डायलॉग की मदद से अपने उपयोग और आवश्यकताओं के अनुसार अनुकूलित करें।&lt;/p&gt;&lt;p&gt;&lt;b&gt;ऑन-स्क्रीन नंबर पैड&lt;/b&gt; टच स्क्रीन टर्मिनल के लिए हमने ऑन-स्क्रीन वर्चुअल नंबर पैड दिया है। आप और बटन (F1 दबाकर) और फिर ऑन-स्क्रीन नंबर पैड दिखाएँ बटन पर क्लिक करके इसे दिखा सकते हैं।&lt;/p&gt;&lt;p&gt;&lt;b&gt;POS शॉर्टकट कुंजियाँ&lt;/b&gt; POS में अलग-अलग कुंजियाँ अलग-अलग कार्यों से जुड़ी हैं। आप &lt;b&gt;और&lt;/b&gt; बटन या F1 और फिर &lt;b&gt;शॉर्टकट कुंजियाँ दिखाएँ&lt;/b&gt; बटन पर क्लिक करके सभी शॉर्टकट कुंजियाँ देख सकते हैं। &lt;b&gt;Ctrl+K&lt;/b&gt; दबाने से भी गाइड PDF व्यूअर में खुल जाएगी।&lt;/p&gt;&lt;p&gt;&lt;b&gt;त्वरित भुगतान सेटिंग्स: &lt;/b&gt; कृपया सेटिंग्स डायलॉग या टूल्स मेनू से त्वरित भुगतान सेटिंग्स कॉन्फ़िगर करें।&lt;/p&gt;&lt;p&gt;&lt;b&gt;बारकोड स्कैनर: &lt;/b&gt;यदि आप बारकोड स्कैनर का उपयोग कर रहे हैं तो उसे अपने कंप्यूटर या डिवाइस से जोड़ें। पॉइंट ऑफ़ सेल स्क्रीन स्कैनर से आने वाले बारकोड पकड़ेगी। कृपया POS सेटिंग्स डायलॉग में दिए निर्देशों के अनुसार स्कैनर कॉन्फ़िगर करें। यदि आप बारकोड स्कैनर का उपयोग नहीं कर रहे हैं तो POS सेटिंग्स से इसे अक्षम कर सकते हैं।&lt;/p&gt;&lt;p&gt;&lt;b&gt;प्रोडक्ट चयन: &lt;/b&gt;आप प्रोडक्ट चुनने के लिए स्क्रीन पर इमेज वाले प्रोडक्ट बटन का उपयोग कर सकते हैं, या प्रोडक्ट चयन बॉक्स में प्रोडक्ट का नाम टाइप कर सकते हैं।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Page %1 of %2 </source>
        <translation>पेज %1 / %2 </translation>
    </message>
    <message>
        <source>Category Page %1 of %2 </source>
        <translation>श्रेणी पेज %1 / %2 </translation>
    </message>
    <message>
        <source>IMAGE NOT
 FOUND</source>
        <translation>इमेज
 नहीं मिली</translation>
    </message>
    <message>
        <source>UNUSED</source>
        <translation>अप्रयुक्त</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>बटन लेआउट</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Product Buttons Layout and Size&lt;/b&gt;&lt;br&gt;&lt;br&gt;These buttons are fully customizable. You can hide or show this Product Buttons tab from Settings dialog under Point of Sale settings. There is also an option to change the size of buttons. You can also increase , or decrease the number of rows and columns of buttons. You can open POS settings by pressing More button or F1, then by clicking on POS settings button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;प्रोडक्ट बटन का लेआउट और आकार&lt;/b&gt;&lt;br&gt;&lt;br&gt;ये बटन पूरी तरह अनुकूलन योग्य हैं। आप सेटिंग्स डायलॉग में पॉइंट ऑफ़ सेल सेटिंग्स के अंतर्गत यह प्रोडक्ट बटन टैब छिपा या दिखा सकते हैं। बटन का आकार बदलने का विकल्प भी है। आप बटनों की पंक्तियों और कॉलमों की संख्या भी बढ़ा या घटा सकते हैं। आप और बटन या F1 दबाकर, फिर POS सेटिंग्स बटन पर क्लिक करके POS सेटिंग्स खोल सकते हैं।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Initializing pole display...</source>
        <translation>पोल डिस्प्ले आरंभ हो रहा है...</translation>
    </message>
    <message>
        <source>Could not retrieve data from inventory</source>
        <translation>इन्वेंटरी से डेटा प्राप्त नहीं हो सका</translation>
    </message>
    <message>
        <source>Error occurred while logging transaction. Please check sales database connection.</source>
        <translation>लेन-देन दर्ज करते समय त्रुटि हुई। कृपया बिक्री डेटाबेस कनेक्शन जाँचें।</translation>
    </message>
    <message>
        <source>Could not update the stock of %1, so the item was not added. Please check inventory database connection.</source>
        <translation>%1 का स्टॉक अपडेट नहीं हो सका, इसलिए आइटम नहीं जोड़ा गया। कृपया इन्वेंटरी डेटाबेस कनेक्शन जाँचें।</translation>
    </message>
    <message>
        <source>Out of stock item sale. Please update stock.</source>
        <translation>स्टॉक से बाहर आइटम की बिक्री। कृपया स्टॉक अपडेट करें।</translation>
    </message>
    <message>
        <source>This item is out of stock</source>
        <translation>यह आइटम स्टॉक में नहीं है</translation>
    </message>
    <message>
        <source>This item can only be sold as a whole. Sub Quantity should be 0.</source>
        <translation>यह आइटम केवल पूरा बेचा जा सकता है। उप-मात्रा 0 होनी चाहिए।</translation>
    </message>
    <message>
        <source>Requested quantity is not available. There are %1 items, and %2 sub items in the stock.</source>
        <translation>अनुरोधित मात्रा उपलब्ध नहीं है। स्टॉक में %1 आइटम और %2 उप-आइटम हैं।</translation>
    </message>
    <message>
        <source>Please enter valid value for sale price.</source>
        <translation>कृपया बिक्री मूल्य का मान्य मान दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter discount either in % or in %1 amount, and not both.</source>
        <translation>डिस्काउंट या तो % में या %1 राशि में दर्ज करें, दोनों में नहीं।</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric 0 to 99%199 (%) discount value.</source>
        <translation>डिस्काउंट मान्य नहीं है। कृपया 0 से 99%199 (%) तक डिस्काउंट का संख्यात्मक मान दर्ज करें।</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter valid discount value. Example %1 2%250</source>
        <translation>डिस्काउंट मान्य नहीं है। कृपया मान्य डिस्काउंट मान दर्ज करें। उदाहरण %1 2%250</translation>
    </message>
    <message>
        <source>Quantity can not be negative. Please use return mode for returned items.</source>
        <translation>मात्रा ऋणात्मक नहीं हो सकती। लौटाए गए आइटम के लिए रिटर्न मोड का उपयोग करें।</translation>
    </message>
    <message>
        <source>Sub quantity can not be negative. Please use return mode for returned items.</source>
        <translation>उप-मात्रा ऋणात्मक नहीं हो सकती। लौटाए गए आइटम के लिए रिटर्न मोड का उपयोग करें।</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>इंडेक्स</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>यूनिट मूल्य</translation>
    </message>
    <message>
        <source>Sub Qty</source>
        <translation>उप-मात्रा</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>लाइन कुल</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>लाइन %1</translation>
    </message>
    <message>
        <source>Out of Stock Item</source>
        <translation>स्टॉक से बाहर आइटम</translation>
    </message>
    <message>
        <source>This item is out of stock. Do you still want to proceed with the sale? Press Yes to proceed, and No to cancel.</source>
        <translation>यह आइटम स्टॉक में नहीं है। क्या आप फिर भी बिक्री जारी रखना चाहते हैं? जारी रखने के लिए हाँ और रद्द करने के लिए नहीं दबाएँ।</translation>
    </message>
    <message>
        <source>Invoice Mode is selected.</source>
        <translation>इनवॉइस मोड चयनित है।</translation>
    </message>
    <message>
        <source>INVOICE
MODE</source>
        <translation>इनवॉइस
मोड</translation>
    </message>
    <message>
        <source>Receipt Mode is selected, and invoice mode disabled.</source>
        <translation>रसीद मोड चयनित है, और इनवॉइस मोड अक्षम है।</translation>
    </message>
    <message>
        <source>Nothing changed and already saved.</source>
        <translation>कुछ नहीं बदला और पहले से सेव है।</translation>
    </message>
    <message>
        <source>There is no sale to save.</source>
        <translation>सेव करने के लिए कोई बिक्री नहीं है।</translation>
    </message>
    <message>
        <source>Error occurred. Invoice not saved.</source>
        <translation>त्रुटि हुई। इनवॉइस सेव नहीं हुआ।</translation>
    </message>
    <message>
        <source>Invoice saved.</source>
        <translation>इनवॉइस सेव हो गया।</translation>
    </message>
    <message>
        <source>Selected customer : </source>
        <translation>चयनित ग्राहक : </translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>ग्राहक चयन</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Customer Selection: &lt;/b&gt;Customer has been selected. Customer data will be printed on the large size sales invoice or receipt and stored in database.  In case of small tickets or receipts, customer name will be printed. &lt;/p&gt;&lt;p&gt;&lt;b&gt;How to deselect?&lt;/b&gt; This is a toggle button, once pressed remains in that state (selected state). Please press this button again to deselect existing customer and the button will return to it&apos;s normal state.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ग्राहक चयन: &lt;/b&gt;ग्राहक चुन लिया गया है। ग्राहक का डेटा बड़े आकार के बिक्री इनवॉइस या रसीद पर प्रिंट होगा और डेटाबेस में सेव होगा। छोटी रसीदों के मामले में ग्राहक का नाम प्रिंट होगा। &lt;/p&gt;&lt;p&gt;&lt;b&gt;चयन कैसे हटाएँ?&lt;/b&gt; यह टॉगल बटन है, एक बार दबाने पर उसी स्थिति (चयनित स्थिति) में रहता है। मौजूदा ग्राहक का चयन हटाने के लिए यह बटन फिर से दबाएँ, बटन अपनी सामान्य स्थिति में लौट आएगा।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Customer deselected.</source>
        <translation>ग्राहक का चयन हटा दिया गया।</translation>
    </message>
    <message>
        <source>CUSTOMER SELECTED</source>
        <translation>ग्राहक चयनित</translation>
    </message>
    <message>
        <source>Invoice timestamp updated successfully</source>
        <translation>इनवॉइस टाइमस्टैम्प सफलतापूर्वक अपडेट हुआ</translation>
    </message>
    <message>
        <source>Receipt timestamp updated successfully</source>
        <translation>रसीद टाइमस्टैम्प सफलतापूर्वक अपडेट हुआ</translation>
    </message>
    <message>
        <source>There is no sale whose timestamp could be updated.</source>
        <translation>ऐसी कोई बिक्री नहीं जिसका टाइमस्टैम्प अपडेट हो सके।</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>त्रुटि हुई। टाइमस्टैम्प अपडेट नहीं हो सका</translation>
    </message>
    <message>
        <source>No row selected from the sales table.</source>
        <translation>बिक्री तालिका से कोई पंक्ति चयनित नहीं।</translation>
    </message>
    <message>
        <source>When an Item is deleted which has already been sold, a reverse transaction is executed. It means stock, grand total, tax, discount are adjusted accordingly and item is added back to inventory.  Tillvane updates the inventory in real time, so all these steps are necessary. System executes all these steps automatically in the background. </source>
        <translation>जब कोई ऐसा आइटम हटाया जाता है जो पहले ही बिक चुका है, तो उलटा लेन-देन किया जाता है। यानी स्टॉक, कुल योग, टैक्स और डिस्काउंट उसी अनुसार समायोजित होते हैं और आइटम इन्वेंटरी में वापस जुड़ जाता है। Tillvane इन्वेंटरी को रियल टाइम में अपडेट करता है, इसलिए ये सभी चरण आवश्यक हैं। सिस्टम ये सभी चरण बैकग्राउंड में स्वतः करता है। </translation>
    </message>
    <message>
        <source>This sale is paid and saved, so its lines can not be deleted. Please use return mode for returned items.</source>
        <translation>यह बिक्री भुगतान होकर सेव हो चुकी है, इसलिए इसकी लाइनें नहीं हटाई जा सकतीं। लौटाए गए आइटम के लिए रिटर्न मोड का उपयोग करें।</translation>
    </message>
    <message>
        <source>This line is no longer stored; it was removed at another till.</source>
        <translation>यह लाइन अब सेव नहीं है; इसे किसी अन्य काउंटर पर हटा दिया गया।</translation>
    </message>
    <message>
        <source>No stock found with code %1, so the item was not deleted.</source>
        <translation>कोड %1 वाला कोई स्टॉक नहीं मिला, इसलिए आइटम नहीं हटाया गया।</translation>
    </message>
    <message>
        <source>Error occurred while deleting item</source>
        <translation>आइटम हटाते समय त्रुटि हुई</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>रिटर्न मोड</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the system is in &lt;b&gt;Items Return&lt;/b&gt; mode. On performing any sale, items will be added back to inventory and total will adjusted. Please press it again to return to &lt;b&gt;Normal Sale&lt;/b&gt; mode.&lt;/p&gt;&lt;p&gt;The item which you want to return can be selected either from product buttons with images, or by typing the name of product/item, or by entering the item/product code. Please make sure the quantity and discounts are same which were set at the time of sale. Returned item will be shown as negative transaction in the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;अब सिस्टम &lt;b&gt;आइटम रिटर्न&lt;/b&gt; मोड में है। कोई भी बिक्री करने पर आइटम इन्वेंटरी में वापस जुड़ेंगे और कुल राशि समायोजित होगी। &lt;b&gt;सामान्य बिक्री&lt;/b&gt; मोड पर लौटने के लिए इसे फिर से दबाएँ।&lt;/p&gt;&lt;p&gt;जिस आइटम को आप वापस करना चाहते हैं उसे इमेज वाले प्रोडक्ट बटन से, या प्रोडक्ट/आइटम का नाम टाइप करके, या आइटम/प्रोडक्ट कोड दर्ज करके चुना जा सकता है। सुनिश्चित करें कि मात्रा और डिस्काउंट वही हों जो बिक्री के समय थे। लौटाया गया आइटम सिस्टम में ऋणात्मक लेन-देन के रूप में दिखाया जाएगा।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>In order for settings to take effect, POS will restart now.</source>
        <translation>सेटिंग्स लागू करने के लिए POS अब पुनः आरंभ होगा।</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Tillvane त्वरित गाइड</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Shortcut Keys &amp; Quick Start Guide: &lt;/b&gt; Tillvane POS will now open Quick Start Guide and POS Shortcut Keys in default  PDF viewer. You can print it for your reference. There is also a quick way to open the same document by pressing &lt;b&gt;Ctrl+K&lt;/b&gt; keys combination. Pressing Ctrl and K keys on your keyboard will open the quick start guide.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;शॉर्टकट कुंजियाँ &amp; क्विक स्टार्ट गाइड: &lt;/b&gt; Tillvane POS अब डिफ़ॉल्ट PDF व्यूअर में क्विक स्टार्ट गाइड और POS शॉर्टकट कुंजियाँ खोलेगा। आप इसे संदर्भ के लिए प्रिंट कर सकते हैं। यही दस्तावेज़ खोलने का एक त्वरित तरीका &lt;b&gt;Ctrl+K&lt;/b&gt; कुंजी संयोजन दबाना भी है। कीबोर्ड पर Ctrl और K कुंजियाँ दबाने से क्विक स्टार्ट गाइड खुल जाएगी।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>भुगतान</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount. Do you still want to save in this state?</source>
        <translation>भुगतान की गई राशि देय राशि से कम है। क्या आप फिर भी इसी स्थिति में सेव करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Error occurred while logging payment information</source>
        <translation>भुगतान की जानकारी दर्ज करते समय त्रुटि हुई</translation>
    </message>
    <message>
        <source>Added to Pending Payments</source>
        <translation>लंबित भुगतान में जोड़ा गया</translation>
    </message>
    <message>
        <source>Paid successfully and saved.</source>
        <translation>सफलतापूर्वक भुगतान और सेव हो गया।</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>भुगतान</translation>
    </message>
    <message>
        <source>Pay function will replace the current value of paid amount with the due amount, and will complete and save the current sale. If you want to save  the current state with current value, press Save button instead.</source>
        <translation>भुगतान फ़ंक्शन भुगतान की गई राशि के मौजूदा मान को देय राशि से बदल देगा, और मौजूदा बिक्री को पूरा करके सेव कर देगा। यदि आप मौजूदा मान के साथ मौजूदा स्थिति सेव करना चाहते हैं तो इसके बजाय सेव बटन दबाएँ।</translation>
    </message>
    <message>
        <source>Do you want to proceed with the Pay function? Press Yes to proceed, and No to cancel.</source>
        <translation>क्या आप भुगतान फ़ंक्शन जारी रखना चाहते हैं? जारी रखने के लिए हाँ और रद्द करने के लिए नहीं दबाएँ।</translation>
    </message>
    <message>
        <source>Close POS?</source>
        <translation>POS बंद करें?</translation>
    </message>
    <message>
        <source>Do you really want to close POS?</source>
        <translation>क्या आप वाकई POS बंद करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Error occurred while reading pending payments.</source>
        <translation>लंबित भुगतान पढ़ते समय त्रुटि हुई।</translation>
    </message>
    <message>
        <source>Pending (</source>
        <translation>लंबित (</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Nothing to add to pending payment. First create a sale.</source>
        <translation>लंबित भुगतान में जोड़ने के लिए कुछ नहीं। पहले बिक्री बनाएँ।</translation>
    </message>
    <message>
        <source>No items exist in sale. Nothing to add to pending payment.</source>
        <translation>बिक्री में कोई आइटम नहीं है। लंबित भुगतान में जोड़ने के लिए कुछ नहीं।</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>लंबित भुगतान</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Pay Later&lt;/b&gt; function adds the current sale to pending payment. It is very useful function when you want to hold the payment for one customer, but  want to process the next customer. It is also useful in restaurants and cafes where customer orders first and pays later. You can add each customer order to pending payment, and open later when the customer is ready to pay.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;बाद में भुगतान&lt;/b&gt; फ़ंक्शन मौजूदा बिक्री को लंबित भुगतान में जोड़ देता है। यह तब बहुत उपयोगी है जब आप एक ग्राहक का भुगतान रोककर अगले ग्राहक को निपटाना चाहते हैं। यह रेस्टोरेंट और कैफ़े में भी उपयोगी है जहाँ ग्राहक पहले ऑर्डर देता है और बाद में भुगतान करता है। आप हर ग्राहक का ऑर्डर लंबित भुगतान में जोड़ सकते हैं और जब ग्राहक भुगतान के लिए तैयार हो तब उसे खोल सकते हैं।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error occurred while creating pending payment.</source>
        <translation>लंबित भुगतान बनाते समय त्रुटि हुई।</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>भुगतान संदर्भ</translation>
    </message>
    <message>
        <source>Payment_</source>
        <translation>भुगतान_</translation>
    </message>
    <message>
        <source>This sale is no longer pending: another till has taken it.</source>
        <translation>यह बिक्री अब लंबित नहीं है: किसी अन्य काउंटर ने इसे ले लिया है।</translation>
    </message>
    <message>
        <source>Error occurred while taking the pending payment. Please check sales database connection.</source>
        <translation>लंबित भुगतान लेते समय त्रुटि हुई। कृपया बिक्री डेटाबेस कनेक्शन जाँचें।</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF पर प्रिंट करें</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>कृपया सेटिंग्स डायलॉग से पॉइंट ऑफ़ सेल प्रिंटर सेटिंग्स बदलें। आप डेस्कटॉप प्रिंटर या रसीद प्रिंटर पर बदल सकते हैं। अभी यह PDF फ़ाइल पर प्रिंट करने के लिए कॉन्फ़िगर है। सुनिश्चित करें कि Adobe Reader इंस्टॉल है, जो PDF रसीद देखने के लिए आवश्यक है। आप और बटन या F1 और फिर सेटिंग्स बटन पर क्लिक करके सेटिंग्स डायलॉग खोल सकते हैं।</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>द्वितीयक प्रिंट PDF पर</translation>
    </message>
    <message>
        <source>Secondary printer is used for printing simultaneously to another printer. Whenever you print a receipt, depending upon the printer settings, a second print will be sent to secondary printer. This feature is useful in restaurants when you need to print simultaneously to kitchen printer. Please change Secondary POS printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>द्वितीयक प्रिंटर का उपयोग एक साथ दूसरे प्रिंटर पर प्रिंट करने के लिए होता है। जब भी आप रसीद प्रिंट करते हैं, प्रिंटर सेटिंग्स के अनुसार दूसरी प्रति द्वितीयक प्रिंटर को भेजी जाएगी। यह सुविधा रेस्टोरेंट में उपयोगी है जब आपको एक साथ किचन प्रिंटर पर प्रिंट करना हो। कृपया सेटिंग्स डायलॉग से द्वितीयक POS प्रिंटर सेटिंग्स बदलें। आप डेस्कटॉप प्रिंटर या रसीद प्रिंटर पर बदल सकते हैं। अभी यह PDF फ़ाइल पर प्रिंट करने के लिए कॉन्फ़िगर है। सुनिश्चित करें कि Adobe Reader इंस्टॉल है, जो PDF रसीद देखने के लिए आवश्यक है। आप और बटन या F1 और फिर सेटिंग्स बटन पर क्लिक करके सेटिंग्स डायलॉग खोल सकते हैं।</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>प्रिंट दिशा</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Receipt Settings:&lt;/b&gt; You can change the receipt settings from Settings dialog. Default settings are for 3 inch or 76.2 mm size paper. You might have to change your thermal printing settings as well. Please make sure you select document printing mode on your thermal printer, and not as page by page printing. Tillvane prints receipt as a document. Settings dialog can be opened by clicking on More button and then on Settings option. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Logo Printing on Receipt:&lt;/b&gt; You can also set whether to print logo on small receipt from the settings dialog. You can also set the size of this logo on receipt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Receipt Printing Direction:&lt;/b&gt; You can change the direction of printing from Settings dialog under Small Receipt settings from Settings dialog. You can choose &lt;b&gt;Upside Down&lt;/b&gt; or &lt;b&gt;Upside Up&lt;/b&gt;. Your selection will effect the printing via receipt printer and the way it comes out of the printer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;रसीद सेटिंग्स:&lt;/b&gt; आप सेटिंग्स डायलॉग से रसीद सेटिंग्स बदल सकते हैं। डिफ़ॉल्ट सेटिंग्स 3 इंच या 76.2 mm आकार के कागज़ के लिए हैं। आपको अपनी थर्मल प्रिंटिंग सेटिंग्स भी बदलनी पड़ सकती हैं। सुनिश्चित करें कि आप अपने थर्मल प्रिंटर पर दस्तावेज़ प्रिंटिंग मोड चुनें, पेज-दर-पेज प्रिंटिंग नहीं। Tillvane रसीद को एक दस्तावेज़ के रूप में प्रिंट करता है। सेटिंग्स डायलॉग और बटन और फिर सेटिंग्स विकल्प पर क्लिक करके खोला जा सकता है। &lt;/p&gt;&lt;p&gt;&lt;b&gt;रसीद पर लोगो प्रिंट करना:&lt;/b&gt; आप सेटिंग्स डायलॉग से यह भी तय कर सकते हैं कि छोटी रसीद पर लोगो प्रिंट हो या नहीं, और रसीद पर लोगो का आकार भी सेट कर सकते हैं।&lt;/p&gt;&lt;p&gt;&lt;b&gt;रसीद प्रिंटिंग की दिशा:&lt;/b&gt; आप सेटिंग्स डायलॉग में छोटी रसीद सेटिंग्स के अंतर्गत प्रिंटिंग की दिशा बदल सकते हैं। आप &lt;b&gt;उल्टी दिशा&lt;/b&gt; या &lt;b&gt;सीधी दिशा&lt;/b&gt; चुन सकते हैं। आपका चयन रसीद प्रिंटर की प्रिंटिंग और प्रिंटर से रसीद निकलने के तरीके को प्रभावित करेगा।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PDF Print</source>
        <translation>PDF प्रिंट</translation>
    </message>
    <message>
        <source>File %1 is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>फ़ाइल %1 पहले से खुली या लॉक है। कृपया यह PDF फ़ाइल बंद करके फिर से प्रिंट करें।</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Email to Customer: &lt;/b&gt; System will now generate a PDF document with unique name. It will also open default Email client on your machine  with a ready to send message and attach this PDF document with this email as well. This feature works with Microsoft Outlook and many other email clients. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Location of Generated PDFs: &lt;/b&gt; PDF documents will be generated in following directory by default.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ग्राहक को ईमेल: &lt;/b&gt; सिस्टम अब एक अनोखे नाम के साथ PDF दस्तावेज़ बनाएगा। यह आपकी मशीन पर डिफ़ॉल्ट ईमेल क्लाइंट भी खोलेगा जिसमें भेजने के लिए तैयार संदेश होगा और यह PDF दस्तावेज़ उस ईमेल के साथ संलग्न होगा। यह सुविधा Microsoft Outlook और कई अन्य ईमेल क्लाइंट के साथ काम करती है। &lt;/p&gt;&lt;p&gt;&lt;b&gt;बनाई गई PDF का स्थान: &lt;/b&gt; PDF दस्तावेज़ डिफ़ॉल्ट रूप से निम्न डायरेक्टरी में बनाए जाएँगे।&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No customer selected.</source>
        <translation>कोई ग्राहक चयनित नहीं।</translation>
    </message>
    <message>
        <source>Please start new invoice first.</source>
        <translation>कृपया पहले नया इनवॉइस शुरू करें।</translation>
    </message>
    <message>
        <source>Please start new receipt first.</source>
        <translation>कृपया पहले नई रसीद शुरू करें।</translation>
    </message>
    <message>
        <source>Generating PDF file...</source>
        <translation>PDF फ़ाइल बन रही है...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>ईमेल क्लाइंट खुल रहा है...</translation>
    </message>
    <message>
        <source>Sale %1 was not found.</source>
        <translation>बिक्री %1 नहीं मिली।</translation>
    </message>
    <message>
        <source>Error occurred while reading the sale. Please check sales database connection.</source>
        <translation>बिक्री पढ़ते समय त्रुटि हुई। कृपया बिक्री डेटाबेस कनेक्शन जाँचें।</translation>
    </message>
    <message>
        <source>This is not a valid invoice.</source>
        <translation>यह मान्य इनवॉइस नहीं है।</translation>
    </message>
    <message>
        <source>This is not a valid receipt, but an invoice.</source>
        <translation>यह मान्य रसीद नहीं, बल्कि इनवॉइस है।</translation>
    </message>
    <message>
        <source>Pending invoice opened</source>
        <translation>लंबित इनवॉइस खुल गया</translation>
    </message>
    <message>
        <source>Pending payment opened</source>
        <translation>लंबित भुगतान खुल गया</translation>
    </message>
    <message>
        <source>Invoice opened</source>
        <translation>इनवॉइस खुल गया</translation>
    </message>
    <message>
        <source>Sales receipt has been opened.</source>
        <translation>बिक्री रसीद खुल गई है।</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>कोड %1 वाला कोई प्रोडक्ट नहीं मिला</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>कोड दर्ज करें</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>प्रोडक्ट कोड</translation>
    </message>
    <message>
        <source>No product selected. Please select by typing name or entering code.</source>
        <translation>कोई प्रोडक्ट चयनित नहीं। कृपया नाम टाइप करके या कोड दर्ज करके चुनें।</translation>
    </message>
    <message>
        <source>Other tills sold from the same stock at the same moment, so %1 was not added. Please enter it again.</source>
        <translation>अन्य काउंटरों ने उसी क्षण उसी स्टॉक से बिक्री की, इसलिए %1 नहीं जोड़ा गया। कृपया इसे फिर से दर्ज करें।</translation>
    </message>
    <message>
        <source>The sale price can not be below 0.</source>
        <translation>बिक्री मूल्य 0 से कम नहीं हो सकता।</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and 100 %.</source>
        <translation>डिस्काउंट 0 और 100 % के बीच होना चाहिए।</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and the line&apos;s amount of %1 %2.</source>
        <translation>डिस्काउंट 0 और लाइन की राशि %1 %2 के बीच होना चाहिए।</translation>
    </message>
    <message>
        <source>RETURN MODE: items entered now are refunds. Press F7 to end it.</source>
        <translation>रिटर्न मोड: अब दर्ज किए गए आइटम रिफ़ंड हैं। इसे समाप्त करने के लिए F7 दबाएँ।</translation>
    </message>
    <message>
        <source>Return mode is off: items entered now are sold.</source>
        <translation>रिटर्न मोड बंद है: अब दर्ज किए गए आइटम बेचे जाएँगे।</translation>
    </message>
    <message>
        <source>No stock found with code %1</source>
        <translation>कोड %1 वाला कोई स्टॉक नहीं मिला</translation>
    </message>
    <message>
        <source>Stock code %1 is invalid.</source>
        <translation>स्टॉक कोड %1 अमान्य है।</translation>
    </message>
    <message>
        <source>Quantity is invalid. Please enter numeric quantity value.</source>
        <translation>मात्रा अमान्य है। कृपया संख्या में मात्रा दर्ज करें।</translation>
    </message>
    <message>
        <source>Sub items is invalid. Please enter numeric sub items value.</source>
        <translation>उप-आइटम अमान्य हैं। कृपया संख्या में उप-आइटम दर्ज करें।</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>अनुमति</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request Sales Management permissions.</source>
        <translation>आपको यह सुविधा इस्तेमाल करने की अनुमति नहीं है। कृपया Tillvane के ADMINISTRATOR उपयोगकर्ता से संपर्क करें और बिक्री प्रबंधन की अनुमति माँगें।</translation>
    </message>
    <message>
        <source>Nothing changed since last save.</source>
        <translation>पिछली बार सहेजने के बाद से कुछ नहीं बदला।</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount</source>
        <translation>भुगतान की गई राशि देय राशि से कम है</translation>
    </message>
    <message>
        <source>A line needs a quantity: enter at least one item or sub item.</source>
        <translation>एक पंक्ति को मात्रा चाहिए: कम से कम एक वस्तु या उप-वस्तु दर्ज करें।</translation>
    </message>
    <message>
        <source>A line holds at most %1 units of %2.</source>
        <translation>एक पंक्ति में %2 की अधिकतम %1 इकाइयाँ आ सकती हैं।</translation>
    </message>
    <message>
        <source>Prices and line amounts must be numbers below %1.</source>
        <translation>मूल्य और पंक्ति राशियाँ %1 से कम संख्याएँ होनी चाहिए।</translation>
    </message>
    <message>
        <source>The stored lines of this sale come to %1, not to the total that was to be saved. The stored lines are shown now: please check them and save again.</source>
        <translation>इस बिक्री की सहेजी गई पंक्तियों का योग %1 है, न कि वह योग जिसे सहेजा जाना था। सहेजी गई पंक्तियाँ अब दिखाई जा रही हैं: कृपया उन्हें जाँचें और फिर से सहेजें।</translation>
    </message>
    <message>
        <source>REFUND %1</source>
        <translation>धनवापसी %1</translation>
    </message>
    <message>
        <source>Page %1 of %2+ </source>
        <translation>पेज %1 / %2+ </translation>
    </message>
    <message>
        <source>Category Page %1 of %2+ </source>
        <translation>श्रेणी पेज %1 / %2+ </translation>
    </message>
    <message>
        <source>%1 was not done: close the open box first.</source>
        <translation>%1 नहीं किया गया: पहले खुली हुई विंडो बंद करें।</translation>
    </message>
    <message>
        <source>The discount is for the next item entered; it does not change the selected line. To change that line, delete it and enter it again with the discount.</source>
        <translation>छूट अगली दर्ज की जाने वाली वस्तु के लिए है; यह चुनी गई पंक्ति को नहीं बदलती। उस पंक्ति को बदलने के लिए उसे हटाएँ और छूट के साथ फिर से दर्ज करें।</translation>
    </message>
    <message>
        <source>A line holds at most %1 sub items.</source>
        <translation>एक पंक्ति में अधिकतम %1 उप-इकाइयाँ होती हैं।</translation>
    </message>
    <message>
        <source>A typed price must be below %1.</source>
        <translation>टाइप की गई कीमत %1 से कम होनी चाहिए।</translation>
    </message>
    <message>
        <source>The click was not done: close the open box first.</source>
        <translation>क्लिक नहीं किया गया: पहले खुली हुई विंडो बंद करें।</translation>
    </message>
    <message>
        <source>Sale %1 is paid and saved: its receipt can be printed, and the next item starts a new sale.</source>
        <translation>बिक्री %1 का भुगतान हो गया और सहेजी गई: इसकी रसीद छापी जा सकती है, और अगला आइटम नई बिक्री शुरू करेगा।</translation>
    </message>
    <message>
        <source>Sale %1 is parked: the next item starts a new sale.</source>
        <translation>बिक्री %1 रोकी गई है: अगला आइटम नई बिक्री शुरू करेगा।</translation>
    </message>
    <message>
        <source>Sale %1 is still parked, so nothing was done. Take it back from the pending payments to go on with it.</source>
        <translation>बिक्री %1 अभी भी रोकी हुई है, इसलिए कुछ नहीं किया गया। आगे बढ़ने के लिए इसे लंबित भुगतानों से वापस लें।</translation>
    </message>
    <message>
        <source>Ph: 1111-8888-3333</source>
        <translation>फ़ोन: 1111-8888-3333</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>बिक्री मूल्य</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>डिस्काउंट</translation>
    </message>
    <message>
        <source>tax rate</source>
        <translation>टैक्स दर</translation>
    </message>
    <message>
        <source>Stock %1 can not be sold: %2 Please correct it in the inventory.</source>
        <translation>स्टॉक %1 बेचा नहीं जा सकता: %2 कृपया इसे इन्वेंटरी में ठीक करें।</translation>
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
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>सब साफ़ करें</translation>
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
        <translation>कैलकुलेटर</translation>
    </message>
</context>
<context>
    <name>CompanyPage</name>
    <message>
        <source>Company or Business Information</source>
        <translation>कंपनी या व्यवसाय की जानकारी</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>कंपनी का नाम</translation>
    </message>
    <message>
        <source>Company Address</source>
        <translation>कंपनी का पता</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>फ़ोन नंबर</translation>
    </message>
    <message>
        <source>Store Name or ID</source>
        <translation>स्टोर का नाम या ID</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>टर्मिनल ID</translation>
    </message>
    <message>
        <source>Print company information on reports and invoices</source>
        <translation>रिपोर्ट और इनवॉइस पर कंपनी की जानकारी प्रिंट करें</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>कंपनी का लोगो</translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation>लोगो का पथ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>चुनें</translation>
    </message>
    <message>
        <source>Logo Size</source>
        <translation>लोगो का आकार</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Print company logo on reports and invoices</source>
        <translation>रिपोर्ट और इनवॉइस पर कंपनी का लोगो प्रिंट करें</translation>
    </message>
    <message>
        <source>Shipping Details for Purchase Order</source>
        <translation>परचेज़ ऑर्डर के लिए शिपिंग विवरण</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>शिपिंग पता</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>संपर्क नंबर</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>प्रोडक्ट इमेज चुनें</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>इमेज फ़ाइलें (*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>CreateSalesDatabaseDialog</name>
    <message>
        <source>Sales Database</source>
        <translation>बिक्री डेटाबेस</translation>
    </message>
    <message>
        <source>Sales Database Name</source>
        <translation>बिक्री डेटाबेस का नाम</translation>
    </message>
    <message>
        <source>Receipt or Invoice Starting Serial Number</source>
        <translation>रसीद या इनवॉइस का प्रारंभिक सीरियल नंबर</translation>
    </message>
    <message>
        <source>The serial number shown on sales receipts or invoices will start from this number.</source>
        <translation>बिक्री रसीदों या इनवॉइस पर दिखाया जाने वाला सीरियल नंबर इसी संख्या से शुरू होगा।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>डेटाबेस का नाम</translation>
    </message>
    <message>
        <source>Database name is empty. Please enter name for sales database.</source>
        <translation>डेटाबेस का नाम खाली है। कृपया बिक्री डेटाबेस का नाम दर्ज करें।</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>सीरियल</translation>
    </message>
    <message>
        <source>Please enter valid numeric value greater than zero for the serial number.</source>
        <translation>कृपया सीरियल नंबर के लिए शून्य से बड़ा मान्य संख्यात्मक मान दर्ज करें।</translation>
    </message>
    <message>
        <source>Please enter numeric value greater than zero for the serial number.</source>
        <translation>कृपया सीरियल नंबर के लिए शून्य से बड़ा संख्यात्मक मान दर्ज करें।</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency Symbol</source>
        <translation>मुद्रा चिह्न</translation>
    </message>
    <message>
        <source>Sub Currency Digits (Digits After Decimal Mark)</source>
        <translation>उप-मुद्रा अंक (दशमलव के बाद के अंक)</translation>
    </message>
    <message>
        <source>Sub Currency Digits for Final Amounts at Point of Sale  </source>
        <translation>पॉइंट ऑफ़ सेल पर अंतिम राशियों के लिए उप-मुद्रा अंक  </translation>
    </message>
    <message>
        <source>Final amounts will be rounded off according to this setting at Point of Sale</source>
        <translation>पॉइंट ऑफ़ सेल पर अंतिम राशियाँ इस सेटिंग के अनुसार राउंड की जाएँगी</translation>
    </message>
    <message>
        <source>Decimal Mark and Thousand Separator</source>
        <translation>दशमलव चिह्न और हज़ार विभाजक</translation>
    </message>
    <message>
        <source>Select Language Formatting</source>
        <translation>भाषा फ़ॉर्मेटिंग चुनें</translation>
    </message>
    <message>
        <source>Decimal mark and thousand separator are not same in different languages and countries. Please select the language formatting from the following list to format the currency amounts and quantities.</source>
        <translation>दशमलव चिह्न और हज़ार विभाजक अलग-अलग भाषाओं और देशों में एक जैसे नहीं होते। कृपया राशियों और मात्राओं के फ़ॉर्मेट के लिए निम्न सूची से भाषा फ़ॉर्मेटिंग चुनें।</translation>
    </message>
    <message>
        <source>SAMPLE AMOUNT 12345678.32 WILL BE SHOWN AS %1 </source>
        <translation>नमूना राशि 12345678.32 इस प्रकार दिखेगी: %1 </translation>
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
        <translation>उप-मुद्रा अंक 1 या उससे अधिक की पूर्ण संख्या होनी चाहिए, जैसे 2; &quot;%1&quot; ऐसी संख्या नहीं है।</translation>
    </message>
    <message>
        <source>Sub currency digits for final amounts must be a whole number of 0 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>अंतिम राशियों के लिए उप-मुद्रा अंक 0 या उससे अधिक की पूर्ण संख्या होनी चाहिए, जैसे 2; &quot;%1&quot; ऐसी संख्या नहीं है।</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>मुद्रा सेटिंग्स</translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <source>&apos;%1&apos; is not a valid database name. A database name holds 1 to 64 of the letters A to Z and a to z, the digits 0 to 9 and &apos;_&apos;.</source>
        <translation>&apos;%1&apos; मान्य डेटाबेस नाम नहीं है। डेटाबेस नाम में A से Z और a से z तक के अक्षर, 0 से 9 तक के अंक और &apos;_&apos; में से 1 से 64 वर्ण होते हैं।</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Can not connect to &apos;%1&apos;</source>
        <translation>&apos;%1&apos; से कनेक्ट नहीं हो सका</translation>
    </message>
    <message>
        <source> Please make sure MySql server is running. Select a valid database for this version, or create a new.</source>
        <translation> कृपया सुनिश्चित करें कि MySql सर्वर चल रहा है। इस वर्ज़न के लिए मान्य डेटाबेस चुनें, या नया बनाएँ।</translation>
    </message>
    <message>
        <source>The first receipt number &apos;%1&apos; is not valid. Please enter a whole number of digits only, not above %2.</source>
        <translation>पहला रसीद नंबर &apos;%1&apos; मान्य नहीं है। कृपया केवल अंकों वाली पूर्ण संख्या दर्ज करें जो %2 से अधिक न हो।</translation>
    </message>
    <message>
        <source>The database creation script could not be read.</source>
        <translation>डेटाबेस बनाने की स्क्रिप्ट पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Sales Database Upgrade</source>
        <translation>बिक्री डेटाबेस अपग्रेड</translation>
    </message>
    <message>
        <source>Active sales database has been upgraded successfully.</source>
        <translation>सक्रिय बिक्री डेटाबेस सफलतापूर्वक अपग्रेड हो गया।</translation>
    </message>
    <message>
        <source>Database Upgrade</source>
        <translation>डेटाबेस अपग्रेड</translation>
    </message>
    <message>
        <source>Selected inventory database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>चयनित इन्वेंटरी डेटाबेस नवीनतम वर्ज़न में अपग्रेड किया जाएगा, और डेटाबेस के आकार के अनुसार इसमें कई मिनट लग सकते हैं।</translation>
    </message>
    <message>
        <source>Selected sales database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>चयनित बिक्री डेटाबेस नवीनतम वर्ज़न में अपग्रेड किया जाएगा, और डेटाबेस के आकार के अनुसार इसमें कई मिनट लग सकते हैं।</translation>
    </message>
    <message>
        <source>Main Database Upgrade</source>
        <translation>मुख्य डेटाबेस अपग्रेड</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. There is a new function in this version. You can set the security questions for ADMINISTRATOR user from Users dialog. This will help you to login in the case of forgotten password. Please set the security questions now.</source>
        <translation>आपका मुख्य इन्वेंटरी डेटाबेस सफलतापूर्वक अपग्रेड हो गया है। इस वर्ज़न में एक नई सुविधा है: आप यूज़र्स डायलॉग से ADMINISTRATOR यूज़र के लिए सुरक्षा प्रश्न सेट कर सकते हैं। पासवर्ड भूल जाने की स्थिति में इससे लॉग इन करने में मदद मिलेगी। कृपया अभी सुरक्षा प्रश्न सेट करें।</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. We have added payment status field in purchase order. Please review your purchase order and update payment status and paid amount fields of purchase orders. </source>
        <translation>आपका मुख्य इन्वेंटरी डेटाबेस सफलतापूर्वक अपग्रेड हो गया है। हमने परचेज़ ऑर्डर में भुगतान स्थिति फ़ील्ड जोड़ा है। कृपया अपने परचेज़ ऑर्डर की समीक्षा करें और उनकी भुगतान स्थिति और भुगतान की गई राशि के फ़ील्ड अपडेट करें। </translation>
    </message>
    <message>
        <source>The passwords of these users could not be carried over: %1. They can not log in until an ADMINISTRATOR user sets a new password for each of them in the Users dialog. An ADMINISTRATOR user&apos;s password can be set at the login screen (&quot;Set Administrator Password...&quot;) by whoever types a login to the database server that may write this database.</source>
        <translation>इन उपयोगकर्ताओं के पासवर्ड आगे नहीं ले जाए जा सके: %1। वे तब तक लॉग इन नहीं कर सकते जब तक कोई ADMINISTRATOR उपयोगकर्ता उपयोगकर्ता संवाद में हर एक का नया पासवर्ड सेट न करे। ADMINISTRATOR उपयोगकर्ता का पासवर्ड लॉगिन स्क्रीन पर (&quot;व्यवस्थापक पासवर्ड सेट करें...&quot;) वह व्यक्ति सेट कर सकता है जो डेटाबेस सर्वर का ऐसा लॉगिन टाइप करे जो इस डेटाबेस में लिख सकता हो।</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid database for this version. Select a valid database for this version, or create a new.</source>
        <translation>&apos;%1&apos; इस संस्करण के लिए मान्य डेटाबेस नहीं है। इस संस्करण के लिए मान्य डेटाबेस चुनें, या नया बनाएँ।</translation>
    </message>
    <message>
        <source>The database server is running, but it refused &apos;%1&apos;: %2</source>
        <translation>डेटाबेस सर्वर चल रहा है, लेकिन उसने &apos;%1&apos; को अस्वीकार कर दिया: %2</translation>
    </message>
    <message>
        <source>The database no longer stands at version %1: another program may have upgraded it meanwhile.</source>
        <translation>डेटाबेस अब वर्ज़न %1 पर नहीं है: हो सकता है किसी दूसरे प्रोग्राम ने इस बीच इसे अपग्रेड कर दिया हो।</translation>
    </message>
    <message>
        <source>The categories and tax rates of the sold lines are read from the inventory database of their products.</source>
        <translation>बेची गई पंक्तियों की श्रेणियाँ और टैक्स दरें उनके प्रोडक्ट के इन्वेंटरी डेटाबेस से पढ़ी जाती हैं।</translation>
    </message>
    <message>
        <source>Choose the inventory database these sales belong to as the active one, then open this sales database again.</source>
        <translation>ये बिक्री जिस इन्वेंटरी डेटाबेस की हैं, उसे सक्रिय के रूप में चुनें, फिर यह बिक्री डेटाबेस दोबारा खोलें।</translation>
    </message>
    <message>
        <source>No inventory database is chosen.</source>
        <translation>कोई इन्वेंटरी डेटाबेस नहीं चुना गया है।</translation>
    </message>
    <message>
        <source>The server holds no inventory database &apos;%1&apos;.</source>
        <translation>सर्वर पर कोई इन्वेंटरी डेटाबेस &apos;%1&apos; नहीं है।</translation>
    </message>
    <message>
        <source>The inventory database &apos;%1&apos; holds none of the products sold.</source>
        <translation>इन्वेंटरी डेटाबेस &apos;%1&apos; में बेचे गए प्रोडक्ट में से कोई भी नहीं है।</translation>
    </message>
    <message>
        <source>Upgrading the database &apos;%1&apos;: step %2 of %3, from %4 to %5. Please wait...</source>
        <translation>डेटाबेस &apos;%1&apos; अपग्रेड हो रहा है: चरण %2 / %3, %4 से %5 तक। कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>The database is being upgraded.</source>
        <translation>डेटाबेस अपग्रेड हो रहा है।</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; could not be upgraded: step %2 of %3, from %4 to %5, failed: %6

The database stays at version %4 and can not be used by this version of the program. Nothing of the failed step counts: it runs again from its start when the database is opened next.</source>
        <translation>डेटाबेस &apos;%1&apos; अपग्रेड नहीं हो सका: चरण %2 / %3, %4 से %5 तक, विफल रहा: %6

डेटाबेस वर्ज़न %4 पर ही रहता है और प्रोग्राम के इस वर्ज़न द्वारा उपयोग नहीं किया जा सकता। विफल चरण का कुछ भी नहीं गिना जाता: अगली बार डेटाबेस खोलने पर यह शुरू से फिर चलेगा।</translation>
    </message>
    <message>
        <source>A password could not be hashed.</source>
        <translation>एक पासवर्ड हैश नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Sales stored without a time: %1. They now carry the time %2, outside every period the reports ask for, as they were before.</source>
        <translation>बिना समय के सहेजी गई बिक्री: %1। अब उन पर समय %2 है, रिपोर्ट द्वारा माँगी गई हर अवधि से बाहर, जैसे पहले थीं।</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 और %2 अन्य</translation>
    </message>
    <message>
        <source>Users whose role this version did not know: %1. Each such role is kept under its own name and may use no module: its users can log in but use nothing until an ADMINISTRATOR user gives the role its modules in Manage Roles. The roles and their users: %2.</source>
        <translation>ऐसे उपयोगकर्ता जिनकी भूमिका यह संस्करण नहीं जानता था: %1। ऐसी हर भूमिका अपने ही नाम से रखी गई है और कोई मॉड्यूल उपयोग नहीं कर सकती: इसके उपयोगकर्ता लॉग इन कर सकते हैं पर कुछ भी उपयोग नहीं कर सकते, जब तक कोई ADMINISTRATOR उपयोगकर्ता भूमिकाएँ प्रबंधित करें में उस भूमिका को उसके मॉड्यूल न दे। भूमिकाएँ और उनके उपयोगकर्ता: %2।</translation>
    </message>
    <message>
        <source>Purchase orders whose status this version did not know: %1. They are drafts now, which change no stock: please review them and set their status. The orders and their old statuses: %2.</source>
        <translation>ऐसे क्रय आदेश जिनकी स्थिति यह संस्करण नहीं जानता था: %1। अब वे मसौदे हैं, जो कोई स्टॉक नहीं बदलते: कृपया उनकी जाँच करें और उनकी स्थिति तय करें। आदेश और उनकी पुरानी स्थितियाँ: %2।</translation>
    </message>
</context>
<context>
    <name>EditorSupport</name>
    <message>
        <source>No price without tax gives %1 with tax at %2 %: %3 will be charged.</source>
        <translation>टैक्स के बिना कोई भी मूल्य %2 % टैक्स के साथ %1 नहीं बनता: %3 लिया जाएगा।</translation>
    </message>
</context>
<context>
    <name>EmailDraft</name>
    <message>
        <source>No e-mail was prepared: the address or the subject holds a line break. Please correct the e-mail address.</source>
        <translation>कोई ई-मेल तैयार नहीं किया गया: पते या विषय में लाइन ब्रेक है। कृपया ई-मेल पता ठीक करें।</translation>
    </message>
    <message>
        <source>No mail program opened the e-mail. Its draft, with the PDF attached, was written to %1: open it with your mail program.</source>
        <translation>किसी मेल प्रोग्राम ने ई-मेल नहीं खोला। संलग्न PDF सहित इसका ड्राफ़्ट %1 में लिखा गया: इसे अपने मेल प्रोग्राम से खोलें।</translation>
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
        <translation>यह संदेश फिर से न दिखाएँ      </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>ExpenseManagement</name>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>खर्च प्रबंधन</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>नया जोड़ें...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>संपादित करें...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट करें</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF के रूप में सेव करें</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>एक्सपोर्ट</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>खोज छिपाएँ या दिखाएँ</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Expense Date   </source>
        <translation>खर्च की तारीख   </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>सभी दिखाएँ</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>खर्च</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>डेटा तालिका की छँटाई सक्षम करें</translation>
    </message>
    <message>
        <source>Dated</source>
        <translation>दिनांक</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>खर्च हटाएँ</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected expense(s)?</source>
        <translation>क्या आप वाकई %1 चयनित खर्च हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>%1 of %2 selected expense(s) could not be deleted.</source>
        <translation>%2 चयनित खर्चों में से %1 हटाए नहीं जा सके।</translation>
    </message>
    <message>
        <source>EXPENSES REPORT</source>
        <translation>खर्च रिपोर्ट</translation>
    </message>
</context>
<context>
    <name>ExpenseStore</name>
    <message>
        <source>An expense can not be negative: enter the amount spent, 0 or more.</source>
        <translation>व्यय ऋणात्मक नहीं हो सकता: खर्च की गई राशि दर्ज करें, 0 या अधिक।</translation>
    </message>
    <message>
        <source>An expense must be below %1.</source>
        <translation>व्यय %1 से कम होना चाहिए।</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Regional Settings</source>
        <translation>क्षेत्रीय सेटिंग्स</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>तारीख का फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>समय का फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>User Interface Language</source>
        <translation>यूज़र इंटरफ़ेस की भाषा</translation>
    </message>
    <message>
        <source>Data Delimiter for Import and Export</source>
        <translation>इम्पोर्ट और एक्सपोर्ट के लिए डेटा विभाजक</translation>
    </message>
    <message>
        <source>CSV File Data Delimiter</source>
        <translation>CSV फ़ाइल डेटा विभाजक</translation>
    </message>
    <message>
        <source>Scaling (Size of text and other user interface items)</source>
        <translation>स्केलिंग (टेक्स्ट और अन्य यूज़र इंटरफ़ेस तत्वों का आकार)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>मैन्युअल</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>स्वतः</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Display Theme</source>
        <translation>डिस्प्ले थीम</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>डार्क थीम</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>लाइट थीम</translation>
    </message>
    <message>
        <source>No Theme</source>
        <translation>कोई थीम नहीं</translation>
    </message>
    <message>
        <source>Sub Items Mode</source>
        <translation>उप-आइटम मोड</translation>
    </message>
    <message>
        <source>Enable this option if you want to sell and manage sub quantities. This mode is useful if you want to sell in denominations. For example 500g out of pack of 1000g, or one bottle out of a pack of six bottles.</source>
        <translation>यदि आप उप-मात्राएँ बेचना और प्रबंधित करना चाहते हैं तो यह विकल्प सक्षम करें। यह मोड खुला बेचने के लिए उपयोगी है। उदाहरण के लिए 1000g के पैक में से 500g, या छह बोतलों के पैक में से एक बोतल।</translation>
    </message>
    <message>
        <source>Enable Sub Items Mode     </source>
        <translation>उप-आइटम मोड सक्षम करें     </translation>
    </message>
    <message>
        <source> What is this? </source>
        <translation> यह क्या है? </translation>
    </message>
    <message>
        <source>Auto Complete Search</source>
        <translation>स्वतः पूर्ण खोज</translation>
    </message>
    <message>
        <source>Matches start with the search term</source>
        <translation>परिणाम खोज शब्द से शुरू हों</translation>
    </message>
    <message>
        <source>Matches contain the search term</source>
        <translation>परिणामों में खोज शब्द शामिल हो</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>कॉमा</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>सेमीकोलन</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 घंटे</translation>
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
        <translation>भाषा परिवर्तन</translation>
    </message>
    <message>
        <source>Language setting has been changed.  In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>भाषा सेटिंग बदल गई है। बदलाव लागू करने के लिए Tillvane अब पुनः आरंभ होगा। स्वतः पुनः आरंभ के लिए हाँ, या बाद में स्वयं पुनः आरंभ करने के लिए नहीं दबाएँ।</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>स्केलिंग</translation>
    </message>
    <message>
        <source>Scaling mode has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>स्केलिंग मोड बदल गया है। बदलाव लागू करने के लिए Tillvane अब पुनः आरंभ होगा। स्वतः पुनः आरंभ के लिए हाँ, या बाद में स्वयं पुनः आरंभ करने के लिए नहीं दबाएँ।</translation>
    </message>
    <message>
        <source>Scaling factor has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>स्केलिंग फ़ैक्टर बदल गया है। बदलाव लागू करने के लिए Tillvane अब पुनः आरंभ होगा। स्वतः पुनः आरंभ के लिए हाँ, या बाद में स्वयं पुनः आरंभ करने के लिए नहीं दबाएँ।</translation>
    </message>
    <message>
        <source>Sub Items Help</source>
        <translation>उप-आइटम सहायता</translation>
    </message>
    <message>
        <source>&lt;p&gt;This mode is useful when you need to have fine control over the product quantities being sold. Enable this mode if you want to sell sub quantities.&lt;/p&gt; &lt;p&gt;For example, if you are adding pack of 12 bottles of coke as a product, and want to sell both individual bottles and pack of 12 bottles. If this mode is  enabled, the price for one bottle will be calculated automatically, and system will allow you to enter amount of bottles as sub quantity. &lt;/p&gt; &lt;p&gt;Another example would be selling items which require price calculation from weight. For example you can add the  price of 1Kg of sugar in the system. If this mode is enabled then price of sugar in grams will be calculated  automatically by the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;यह मोड तब उपयोगी है जब आपको बेचे जा रहे प्रोडक्ट की मात्रा पर बारीक नियंत्रण चाहिए। यदि आप उप-मात्राएँ बेचना चाहते हैं तो यह मोड सक्षम करें।&lt;/p&gt; &lt;p&gt;उदाहरण के लिए, यदि आप कोला की 12 बोतलों का पैक प्रोडक्ट के रूप में जोड़ रहे हैं और अलग-अलग बोतलें और 12 बोतलों का पैक दोनों बेचना चाहते हैं। यदि यह मोड सक्षम है तो एक बोतल का मूल्य स्वतः गणना हो जाएगा और सिस्टम आपको बोतलों की संख्या उप-मात्रा के रूप में दर्ज करने देगा। &lt;/p&gt; &lt;p&gt;एक और उदाहरण ऐसे आइटम की बिक्री है जिनका मूल्य वज़न से गणना होता है। उदाहरण के लिए आप सिस्टम में 1Kg चीनी का मूल्य जोड़ सकते हैं। यदि यह मोड सक्षम है तो ग्राम में चीनी का मूल्य सिस्टम स्वतः गणना करेगा।&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Overview</source>
        <translation>अवलोकन</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current User&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;मौजूदा यूज़र&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Company Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;कंपनी का नाम&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Store ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;स्टोर ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Currency Symbol&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;मुद्रा चिह्न&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Sales Tax Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;बिक्री टैक्स का नाम&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Terminal ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;टर्मिनल ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inventory Overview</source>
        <translation>इन्वेंटरी का अवलोकन</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Vendors&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;कुल वेंडर&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Products&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;कुल प्रोडक्ट&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Inventory Items&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;कुल इन्वेंटरी आइटम&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Purchased Inventory Value&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;खरीदी गई इन्वेंटरी का मूल्य&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Customers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;कुल ग्राहक&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Purchase Orders&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;कुल परचेज़ ऑर्डर&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sales Overview</source>
        <translation>बिक्री का अवलोकन</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current Day Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;आज की बिक्री&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Yesterday Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;कल की बिक्री&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Last 7 Days Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;पिछले 7 दिनों की बिक्री&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>त्वरित पहुँच</translation>
    </message>
    <message>
        <source>Add Products</source>
        <translation>प्रोडक्ट जोड़ें</translation>
    </message>
    <message>
        <source>Add Inventory</source>
        <translation>इन्वेंटरी जोड़ें</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>बैकअप</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>डेटाबेस</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>यूज़र</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>वेंडर</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>ग्राहक</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>NOT SET</source>
        <translation>सेट नहीं</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Module Permission</source>
        <translation>मॉड्यूल अनुमति</translation>
    </message>
    <message>
        <source>You are not allowed to access system reports. Please contact ADMINISTRATOR user of Tillvane and request reports management permissions.</source>
        <translation>आपको सिस्टम रिपोर्ट देखने की अनुमति नहीं है। कृपया Tillvane के ADMINISTRATOR उपयोगकर्ता से संपर्क करें और रिपोर्ट प्रबंधन की अनुमति माँगें।</translation>
    </message>
</context>
<context>
    <name>InventoryExportOptions</name>
    <message>
        <source>Inventory Export Options</source>
        <translation>इन्वेंटरी एक्सपोर्ट विकल्प</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without tax</source>
        <translation>कृपया बताएँ कि आप खरीद और बिक्री मूल्य टैक्स सहित एक्सपोर्ट करना चाहते हैं या टैक्स के बिना</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>खरीद मूल्य</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>टैक्स सहित</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>टैक्स के बिना</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>बिक्री मूल्य</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without %1</source>
        <translation>कृपया बताएँ कि आप खरीद और बिक्री मूल्य %1 सहित एक्सपोर्ट करना चाहते हैं या उसके बिना</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>%1 सहित</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>%1 के बिना</translation>
    </message>
</context>
<context>
    <name>InventoryImporter</name>
    <message>
        <source>Import</source>
        <translation>इम्पोर्ट</translation>
    </message>
    <message>
        <source>PRODUCTS, INVENTORY OR STOCK IMPORT AND UPDATE</source>
        <translation>प्रोडक्ट, इन्वेंटरी या स्टॉक का इम्पोर्ट और अपडेट</translation>
    </message>
    <message>
        <source>STEP 1                  </source>
        <translation>चरण 1                  </translation>
    </message>
    <message>
        <source>Generate CSV (Comma Separated) template, or sample file by clicking on following buttons.</source>
        <translation>निम्न बटनों पर क्लिक करके CSV (कॉमा से अलग) टेम्पलेट या नमूना फ़ाइल बनाएँ।</translation>
    </message>
    <message>
        <source>Generate Sample Import CSV File</source>
        <translation>नमूना इम्पोर्ट CSV फ़ाइल बनाएँ</translation>
    </message>
    <message>
        <source>Generate Import/Update Template</source>
        <translation>इम्पोर्ट/अपडेट टेम्पलेट बनाएँ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>चरण 2</translation>
    </message>
    <message>
        <source>Open the generated file template from STEP 1 in Excel, or some other program of your choice. Fill in the information, and save it as CSV file (plain text file without any formatting). You should be able to open this file in notepad or some other text editor as well. Please note that only two columns are required - category and product name. Please complete other information according to your requirements. If the products and stocks already exists with the product code and stock code provided, these will be updated. Otherwise new products and stocks will be added.</source>
        <translation>चरण 1 में बनाया गया फ़ाइल टेम्पलेट Excel या अपनी पसंद के किसी अन्य प्रोग्राम में खोलें। जानकारी भरें और इसे CSV फ़ाइल (बिना फ़ॉर्मेटिंग की सादी टेक्स्ट फ़ाइल) के रूप में सेव करें। आपको यह फ़ाइल नोटपैड या किसी अन्य टेक्स्ट एडिटर में भी खोल पाना चाहिए। कृपया ध्यान दें कि केवल दो कॉलम आवश्यक हैं: श्रेणी और प्रोडक्ट का नाम। बाकी जानकारी अपनी आवश्यकताओं के अनुसार भरें। यदि दिए गए प्रोडक्ट कोड और स्टॉक कोड वाले प्रोडक्ट और स्टॉक पहले से मौजूद हैं तो वे अपडेट हो जाएँगे, अन्यथा नए प्रोडक्ट और स्टॉक जोड़े जाएँगे।</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>चरण 3</translation>
    </message>
    <message>
        <source>Open the saved file in STEP 2 by clicking on import button. All the data will added or updated</source>
        <translation>इम्पोर्ट बटन पर क्लिक करके चरण 2 में सेव की गई फ़ाइल खोलें। सारा डेटा जोड़ा या अपडेट किया जाएगा</translation>
    </message>
    <message>
        <source>Import CSV File</source>
        <translation>CSV फ़ाइल इम्पोर्ट करें</translation>
    </message>
    <message>
        <source>Open CSV Delimiter Settings</source>
        <translation>CSV विभाजक सेटिंग्स खोलें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Import File Format</source>
        <translation>इम्पोर्ट फ़ाइल फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>&lt;p&gt;This utility is for importing existing data in spread sheet in the &lt;b&gt;CSV&lt;/b&gt; format, and updating products and inventory data.&lt;/p&gt;&lt;p&gt;Please enter the data in file according to your requirements and whatever is available. Only two fields are required, &lt;b&gt;category&lt;/b&gt; and &lt;b&gt;product name&lt;/b&gt;. If no product code is provided, a new product code will be assigned to product automatically, same is the case for stock code. If no stock code is provided a new code will be generated and assigned to stock. If the code is provided (both for product and stock), and the code already exists in the system, system will update the existing product and stock data.&lt;/p&gt;&lt;p&gt;For the sales and purchase prices two columns are provided. One column is for &lt;b&gt;including %1&lt;/b&gt; prices and the other &lt;b&gt;with %1&lt;/b&gt; prices. You do not need to fill both columns. Fill the column with prices either with %1 or without %1, whichever is available and suits your requirements and leave the other column empty.&lt;/p&gt;&lt;p&gt;For &lt;b&gt;service item&lt;/b&gt; column, enter y, or n and same is the case for &lt;b&gt;print unit name&lt;/b&gt; column if you want to print the unit name of the product on receipts.&lt;/p&gt;&lt;p&gt;System will fill other information with the default values. You can also generate a sample CSV file with some data and experiment with the import utility.&lt;/p&gt;</source>
        <translation>&lt;p&gt;यह यूटिलिटी &lt;b&gt;CSV&lt;/b&gt; फ़ॉर्मेट की स्प्रेडशीट में मौजूद डेटा इम्पोर्ट करने और प्रोडक्ट व इन्वेंटरी डेटा अपडेट करने के लिए है।&lt;/p&gt;&lt;p&gt;कृपया अपनी आवश्यकताओं और उपलब्ध जानकारी के अनुसार फ़ाइल में डेटा दर्ज करें। केवल दो फ़ील्ड आवश्यक हैं, &lt;b&gt;श्रेणी&lt;/b&gt; और &lt;b&gt;प्रोडक्ट का नाम&lt;/b&gt;। यदि प्रोडक्ट कोड नहीं दिया गया तो प्रोडक्ट को स्वतः नया कोड दिया जाएगा, और स्टॉक कोड के साथ भी यही है। यदि स्टॉक कोड नहीं दिया गया तो नया कोड बनाकर स्टॉक को दिया जाएगा। यदि कोड दिया गया है (प्रोडक्ट और स्टॉक दोनों के लिए) और वह पहले से सिस्टम में मौजूद है, तो सिस्टम मौजूदा प्रोडक्ट और स्टॉक डेटा अपडेट कर देगा।&lt;/p&gt;&lt;p&gt;बिक्री और खरीद मूल्यों के लिए दो कॉलम दिए गए हैं। एक कॉलम &lt;b&gt;%1 शामिल&lt;/b&gt; मूल्यों के लिए और दूसरा &lt;b&gt;%1 के साथ&lt;/b&gt; मूल्यों के लिए है। दोनों कॉलम भरने की आवश्यकता नहीं है। जो उपलब्ध हो और आपकी आवश्यकता के अनुसार हो, %1 सहित या %1 के बिना मूल्यों वाला कॉलम भरें और दूसरा कॉलम खाली छोड़ दें।&lt;/p&gt;&lt;p&gt;&lt;b&gt;सर्विस आइटम&lt;/b&gt; कॉलम में y या n दर्ज करें, और यदि आप रसीदों पर प्रोडक्ट का यूनिट नाम प्रिंट करना चाहते हैं तो &lt;b&gt;यूनिट का नाम प्रिंट करें&lt;/b&gt; कॉलम के साथ भी यही है।&lt;/p&gt;&lt;p&gt;सिस्टम अन्य जानकारी डिफ़ॉल्ट मानों से भर देगा। आप कुछ डेटा के साथ नमूना CSV फ़ाइल बनाकर इम्पोर्ट यूटिलिटी आज़मा भी सकते हैं।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Import Inventory</source>
        <translation>इन्वेंटरी इम्पोर्ट करें</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>डेटा फ़ाइलें (*.txt *.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>फ़ाइल %1 नहीं खुल सकी: %2</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>इम्पोर्ट शुरू हो गया है। कृपया प्रतीक्षा करें...   </translation>
    </message>
    <message>
        <source>&lt;p&gt;A barcode scanner at the till reads the &lt;b&gt;stock code&lt;/b&gt;: put the barcode printed on the goods (their EAN or UPC) in the &lt;b&gt;stock code&lt;/b&gt; column. A product code scanned at the till finds no item.&lt;/p&gt;</source>
        <translation>&lt;p&gt;काउंटर पर बारकोड स्कैनर &lt;b&gt;स्टॉक कोड&lt;/b&gt; पढ़ता है: सामान पर छपा बारकोड (उसका EAN या UPC) &lt;b&gt;स्टॉक कोड&lt;/b&gt; कॉलम में डालें। काउंटर पर स्कैन किया गया उत्पाद कोड कोई आइटम नहीं ढूँढता।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numbers are written as the export writes them: with &lt;b&gt;%1&lt;/b&gt; as the decimal mark and no thousands marks, for example &lt;b&gt;%2&lt;/b&gt;. A line with a number in any other form is refused and listed in the log. A value that holds the delimiter, a quote or a line break is put between double quotes, a quote inside it doubled.&lt;/p&gt;</source>
        <translation>&lt;p&gt;संख्याएँ वैसे ही लिखी जाती हैं जैसे एक्सपोर्ट उन्हें लिखता है: &lt;b&gt;%1&lt;/b&gt; दशमलव चिह्न के रूप में और बिना हज़ार-विभाजक के, उदाहरण के लिए &lt;b&gt;%2&lt;/b&gt;। किसी अन्य रूप में संख्या वाली पंक्ति अस्वीकार की जाती है और लॉग में दर्ज की जाती है। जिस मान में डेलिमिटर, उद्धरण चिह्न या लाइन ब्रेक हो, उसे दोहरे उद्धरण चिह्नों में रखा जाता है, और उसके भीतर का उद्धरण चिह्न दोहराया जाता है।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;CSV file stands for &lt;b&gt;comma separate values&lt;/b&gt;, and normally comma(,) acts as data delimiter. In Tillvane you can choose comma(,) or semicolon (;) or (Tab) character as  data delimiters. This can be changed from Settings dialog under general settings. &lt;/p&gt; &lt;p&gt;According to your current settings your delimiter is set to &lt;b&gt;%1&lt;/b&gt; . This means your import file should have values separated by &lt;b&gt;%2&lt;/b&gt; delimiter.&lt;/p&gt; &lt;p&gt;Number of columns in the CSV file depend on whether you have selected &lt;b&gt;Sub Items Mode&lt;/b&gt; under general settings page of Settings dialog. According to your current selection, there  should be &lt;b&gt;%3&lt;/b&gt; columns in the CSV file; a file of %4 columns, written by a till with the other setting, is read too. Please make sure your import file conforms to these rules, otherwise the lines that do not are refused and listed in the log. &lt;/p&gt;</source>
        <translation>&lt;p&gt;CSV फ़ाइल का अर्थ है &lt;b&gt;कॉमा से अलग किए गए मान&lt;/b&gt;, और सामान्यतः कॉमा (,) डेटा विभाजक का काम करता है। Tillvane में आप कॉमा (,), सेमीकोलन (;) या (Tab) वर्ण को डेटा विभाजक के रूप में चुन सकते हैं। इसे सेटिंग्स डायलॉग में सामान्य सेटिंग्स से बदला जा सकता है। &lt;/p&gt; &lt;p&gt;आपकी मौजूदा सेटिंग्स के अनुसार आपका विभाजक &lt;b&gt;%1&lt;/b&gt; है। यानी आपकी इम्पोर्ट फ़ाइल में मान &lt;b&gt;%2&lt;/b&gt; विभाजक से अलग होने चाहिए।&lt;/p&gt; &lt;p&gt;CSV फ़ाइल में कॉलमों की संख्या इस पर निर्भर है कि आपने सेटिंग्स डायलॉग के सामान्य सेटिंग्स पेज पर &lt;b&gt;उप-आइटम मोड&lt;/b&gt; चुना है या नहीं। आपके मौजूदा चयन के अनुसार CSV फ़ाइल में &lt;b&gt;%3&lt;/b&gt; कॉलम होने चाहिए; दूसरी सेटिंग वाले टिल द्वारा लिखी गई %4 कॉलम की फ़ाइल भी पढ़ी जाती है। कृपया सुनिश्चित करें कि आपकी इम्पोर्ट फ़ाइल इन नियमों के अनुरूप हो, अन्यथा जो पंक्तियाँ अनुरूप नहीं हैं वे अस्वीकार की जाती हैं और लॉग में दर्ज की जाती हैं। &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>InventoryManagement</name>
    <message>
        <source>Manage Inventory</source>
        <translation>इन्वेंटरी प्रबंधित करें</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>इन्वेंटरी प्रबंधन</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>खोज छिपाएँ या दिखाएँ</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>प्रोडक्ट का नाम</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>स्टॉक कोड</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>प्रोडक्ट कोड</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>वेंडर</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>बैच नंबर</translation>
    </message>
    <message>
        <source>Expiry Date    </source>
        <translation>समाप्ति तिथि    </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>सभी दिखाएँ</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>इन्वेंटरी</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>डेटा तालिका की छँटाई सक्षम करें</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>चित्र दिखाएँ</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>चुनें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>नया जोड़ें...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>संपादित करें...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Move...</source>
        <translation>स्थानांतरित करें...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट करें</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF के रूप में सेव करें</translation>
    </message>
    <message>
        <source>  Generate Barcodes  </source>
        <translation>  बारकोड बनाएँ  </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>एक्सपोर्ट</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>इम्पोर्ट</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>प्रोडक्ट</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>समाप्ति</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>भंडारण स्थान</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>उप-मात्रा</translation>
    </message>
    <message>
        <source>Purchase Unit Cost</source>
        <translation>खरीद यूनिट लागत</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>%1 के बिना बिक्री मूल्य</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>बिक्री मूल्य</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>डिस्काउंट</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>रीऑर्डर स्तर</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>रीऑर्डर मात्रा</translation>
    </message>
    <message>
        <source>SELECT ANY ROW AND DOUBLE CLICK OR PRESS SELECT BUTTON.</source>
        <translation>कोई भी पंक्ति चुनकर डबल क्लिक करें या चुनें बटन दबाएँ।</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>आइटम संपादित करें</translation>
    </message>
    <message>
        <source>No item selected. Please select from the above table</source>
        <translation>कोई आइटम चयनित नहीं। कृपया ऊपर की तालिका से चुनें</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>आइटम हटाएँ</translation>
    </message>
    <message>
        <source>Delete Inventory Item</source>
        <translation>इन्वेंटरी आइटम हटाएँ</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected stock item(s)?</source>
        <translation>क्या आप वाकई %1 चयनित स्टॉक आइटम हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>%1 of the selected stock item(s) could not be deleted.</source>
        <translation>चयनित स्टॉक आइटम में से %1 हटाए नहीं जा सके।</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>नहीं मिला</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>कॉलम छिपाएँ या दिखाएँ</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;कॉलम छिपाएँ या दिखाएँ&lt;/b&gt; यदि आप तालिका क्षेत्र में कहीं भी राइट क्लिक करें तो एक कॉन्टेक्स्ट मेनू दिखेगा। इस मेनू से आप बेहतर दृश्यता के लिए आसानी से कॉलम छिपा या दिखा सकते हैं&lt;/p&gt;</translation>
    </message>
    <message>
        <source>INVENTORY REPORT</source>
        <translation>इन्वेंटरी रिपोर्ट</translation>
    </message>
    <message>
        <source>SEARCH STOCK</source>
        <translation>स्टॉक खोजें</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 को %2 से %3 तक की पूर्ण संख्या होना चाहिए।</translation>
    </message>
    <message>
        <source>%1 must be a whole number of %2 or more.</source>
        <translation>%1 को %2 या उससे अधिक की पूर्ण संख्या होना चाहिए।</translation>
    </message>
    <message>
        <source>The labels do not fit across the page: %1 columns of %2 pixels need %3 pixels, the page is %4 pixels wide.</source>
        <translation>लेबल पेज की चौड़ाई में नहीं समाते: %2 पिक्सेल के %1 कॉलम को %3 पिक्सेल चाहिए, पेज %4 पिक्सेल चौड़ा है।</translation>
    </message>
    <message>
        <source>The labels do not fit down the page: %1 rows of %2 pixels need %3 pixels, the page is %4 pixels high.</source>
        <translation>लेबल पेज की लंबाई में नहीं समाते: %2 पिक्सेल की %1 पंक्तियों को %3 पिक्सेल चाहिए, पेज %4 पिक्सेल ऊँचा है।</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>बारकोड की चौड़ाई</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>बारकोड की ऊँचाई</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>बारकोड की दूरी</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>फ़ॉन्ट आकार</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>प्रति कोड मात्रा</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>प्रति पेज पंक्तियाँ</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>प्रति पेज कॉलम</translation>
    </message>
    <message>
        <source>%1 codes of %2 labels each make %3 labels; at most %4 can be printed at once.</source>
        <translation>%1 कोड, हर एक के %2 लेबल, कुल %3 लेबल बनते हैं; एक बार में अधिकतम %4 प्रिंट हो सकते हैं।</translation>
    </message>
    <message>
        <source>Barcode Height must be more than %1 to leave room for the symbol under the name and price lines.</source>
        <translation>बारकोड की ऊँचाई %1 से अधिक होनी चाहिए ताकि नाम और मूल्य की लाइनों के नीचे चिह्न के लिए जगह रहे।</translation>
    </message>
</context>
<context>
    <name>ListScreen</name>
    <message>
        <source>Hide and Show Columns...</source>
        <translation>कॉलम छिपाएँ और दिखाएँ...</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>कृपया वे सभी कॉलम नाम चिह्नित करें जिन्हें आप दिखाना चाहते हैं</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>कॉलम छिपाएँ/दिखाएँ</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>चित्र दिखाएँ</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>लॉग इन</translation>
    </message>
    <message>
        <source>MySQL Server</source>
        <translation>MySQL सर्वर</translation>
    </message>
    <message>
        <source>Connection Settings...</source>
        <translation>कनेक्शन सेटिंग्स...</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>यूज़र नाम</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>यूज़र नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>पासवर्ड दर्ज करें</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Forgot Password?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;पासवर्ड भूल गए?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Change Main Inventory Database...</source>
        <translation>मुख्य इन्वेंटरी डेटाबेस बदलें...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>सहायता...</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the main inventory database which is currently active by pressing the button on left. Inventory database is the main database against which your login credentials will be verified. On pressing the button on left, another dialog will be displayed. You will be able to select other existing Tillvane inventory database located on your database server on your local PC, other PC on network, or even in the cloud..&lt;/p&gt;</source>
        <translation>&lt;p&gt;आप बाईं ओर का बटन दबाकर अभी सक्रिय मुख्य इन्वेंटरी डेटाबेस बदल सकते हैं। इन्वेंटरी डेटाबेस वह मुख्य डेटाबेस है जिसके आधार पर आपकी लॉग इन जानकारी सत्यापित होती है। बाईं ओर का बटन दबाने पर एक और डायलॉग दिखेगा। आप अपने स्थानीय PC, नेटवर्क के किसी अन्य PC या क्लाउड में स्थित डेटाबेस सर्वर पर कोई अन्य मौजूदा Tillvane इन्वेंटरी डेटाबेस चुन सकेंगे।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password Recovery</source>
        <translation>पासवर्ड रिकवरी</translation>
    </message>
    <message>
        <source>Enter your username</source>
        <translation>अपना यूज़र नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>This user does not exist in the system.</source>
        <translation>यह यूज़र सिस्टम में मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Please contact ADMINISTRATOR user of Tillvane for resetting your password. Only ADMINISTRATOR user has privileges to change or reset user&apos;s password.</source>
        <translation>पासवर्ड रीसेट करने के लिए कृपया Tillvane के ADMINISTRATOR यूज़र से संपर्क करें। केवल ADMINISTRATOR यूज़र को यूज़र का पासवर्ड बदलने या रीसेट करने का अधिकार है।</translation>
    </message>
    <message>
        <source>You will asked to answer the security questions which you set at the time of user creation. On successful verification, you will be logged into the system.</source>
        <translation>आपसे वे सुरक्षा प्रश्न पूछे जाएँगे जो आपने यूज़र बनाते समय सेट किए थे। सफल सत्यापन पर आप सिस्टम में लॉग इन हो जाएँगे।</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>सत्यापित करें</translation>
    </message>
    <message>
        <source>Please enter valid User Name or Password</source>
        <translation>कृपया मान्य उपयोगकर्ता नाम या पासवर्ड दर्ज करें</translation>
    </message>
    <message>
        <source>Login failed. Please try again</source>
        <translation>लॉगिन विफल रहा। कृपया फिर से प्रयास करें</translation>
    </message>
    <message>
        <source>The users can not be read from the inventory database. Please check the database server</source>
        <translation>इन्वेंटरी डेटाबेस से उपयोगकर्ताओं को पढ़ा नहीं जा सकता। कृपया डेटाबेस सर्वर जाँचें</translation>
    </message>
    <message>
        <source>Set Administrator Password...</source>
        <translation>व्यवस्थापक पासवर्ड सेट करें...</translation>
    </message>
    <message>
        <source>Set Administrator Password</source>
        <translation>व्यवस्थापक पासवर्ड सेट करें</translation>
    </message>
    <message>
        <source>The ADMINISTRATOR user&apos;s login name, and the new password twice.</source>
        <translation>ADMINISTRATOR उपयोगकर्ता का लॉगिन नाम, और नया पासवर्ड दो बार।</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>लॉग इन नाम</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>पासवर्ड दोहराएँ</translation>
    </message>
    <message>
        <source>Setting an ADMINISTRATOR user&apos;s password needs a login to the database server that may write the inventory database.</source>
        <translation>ADMINISTRATOR उपयोगकर्ता का पासवर्ड सेट करने के लिए डेटाबेस सर्वर का ऐसा लॉगिन चाहिए जो इन्वेंटरी डेटाबेस में लिख सकता हो।</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>कोई डेटा नहीं दिया गया। कृपया मान्य डेटा दर्ज करें।</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>पासवर्ड &apos;पासवर्ड दोहराएँ&apos; से मेल नहीं खाता। कृपया मान दोबारा जाँचें।</translation>
    </message>
    <message>
        <source>The new password is set. Please log in with it.</source>
        <translation>नया पासवर्ड सेट हो गया है। कृपया उससे लॉग इन करें।</translation>
    </message>
    <message>
        <source>The inventory database has no ADMINISTRATOR user of this login name. Nothing was changed.</source>
        <translation>इन्वेंटरी डेटाबेस में इस लॉगिन नाम का कोई ADMINISTRATOR उपयोगकर्ता नहीं है। कुछ नहीं बदला गया।</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database. Nothing was changed.</source>
        <translation>डेटाबेस सर्वर का यह लॉगिन इन्वेंटरी डेटाबेस में नहीं लिख सकता। कुछ नहीं बदला गया।</translation>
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
        <translation>यूज़र(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Products</source>
        <translation>प्रोडक्ट(&amp;P)</translation>
    </message>
    <message>
        <source>P&amp;urchase</source>
        <translation>खरीद(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Sales</source>
        <translation>बिक्री(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>इन्वेंटरी(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Expenses</source>
        <translation>खर्च(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>रिपोर्ट(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>टूल्स(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>दृश्य(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता(&amp;H)</translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>मुख्य टूल बार</translation>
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
        <translation>टूल्स</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>इन्वेंटरी</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>प्रोडक्ट</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>खरीद</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>खर्च</translation>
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
        <translation>नेविगेटर</translation>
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
        <translation>पॉइंट ऑफ़ सेल</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>प्रोडक्ट प्रबंधन</translation>
    </message>
    <message>
        <source>Inventory Management</source>
        <translation>इन्वेंटरी प्रबंधन</translation>
    </message>
    <message>
        <source>Purchase Management</source>
        <translation>खरीद प्रबंधन</translation>
    </message>
    <message>
        <source>Sales Management</source>
        <translation>बिक्री प्रबंधन</translation>
    </message>
    <message>
        <source>Expense Management</source>
        <translation>खर्च प्रबंधन</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>रिपोर्ट</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : OFF</source>
        <translation>इन्वेंटरी डेटाबेस

स्थिति : बंद</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : OFF</source>
        <translation>बिक्री डेटाबेस

स्थिति : बंद</translation>
    </message>
    <message>
        <source>&amp;Login...</source>
        <translation>लॉग इन(&amp;L)...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>लॉग इन</translation>
    </message>
    <message>
        <source>L&amp;ogout</source>
        <translation>लॉग आउट(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>होम(&amp;H)</translation>
    </message>
    <message>
        <source>Manage &amp;Users...</source>
        <translation>यूज़र प्रबंधित करें(&amp;U)...</translation>
    </message>
    <message>
        <source>Manage &amp;Roles...</source>
        <translation>भूमिकाएँ प्रबंधित करें(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Launch POS...</source>
        <translation>POS खोलें(&amp;L)...</translation>
    </message>
    <message>
        <source>Launch POS</source>
        <translation>POS खोलें</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Manage Products</source>
        <translation>प्रोडक्ट प्रबंधित करें(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Product...</source>
        <translation>नया प्रोडक्ट जोड़ें(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Manage Purchase</source>
        <translation>खरीद प्रबंधित करें(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Purchase Order</source>
        <translation>नया परचेज़ ऑर्डर जोड़ें(&amp;A)</translation>
    </message>
    <message>
        <source>Manage Sales</source>
        <translation>बिक्री प्रबंधित करें</translation>
    </message>
    <message>
        <source>&amp;Manage Inventory</source>
        <translation>इन्वेंटरी प्रबंधित करें(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Batch...</source>
        <translation>नया बैच जोड़ें(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Import Inventory...</source>
        <translation>इन्वेंटरी इम्पोर्ट करें(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export Inventory...</source>
        <translation>इन्वेंटरी एक्सपोर्ट करें(&amp;E)...</translation>
    </message>
    <message>
        <source>Manage &amp;Expenses...</source>
        <translation>खर्च प्रबंधित करें(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Add Expense</source>
        <translation>खर्च जोड़ें(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Reports Management</source>
        <translation>रिपोर्ट प्रबंधन(&amp;R)</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>बारकोड जनरेटर</translation>
    </message>
    <message>
        <source>Manage &amp;Categories...</source>
        <translation>श्रेणियाँ प्रबंधित करें(&amp;C)...</translation>
    </message>
    <message>
        <source>Manage &amp;Vendors...</source>
        <translation>वेंडर प्रबंधित करें(&amp;V)...</translation>
    </message>
    <message>
        <source>Manage Cus&amp;tomers...</source>
        <translation>ग्राहक प्रबंधित करें(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>सेटिंग्स(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>बैकअप(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Databases...</source>
        <translation>डेटाबेस(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;MySQL Server...</source>
        <translation>MySQL सर्वर(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Quick Pay Settings...</source>
        <translation>त्वरित भुगतान सेटिंग्स(&amp;Q)...</translation>
    </message>
    <message>
        <source>&amp;Hide Navigator</source>
        <translation>नेविगेटर छिपाएँ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Navigator</source>
        <translation>नेविगेटर दिखाएँ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>लाइट थीम(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>डार्क थीम(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;No Theme</source>
        <translation>कोई थीम नहीं(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Support...</source>
        <translation>सहायता केंद्र(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>यूज़र मैनुअल(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Tutorials...</source>
        <translation>ट्यूटोरियल(&amp;T)...</translation>
    </message>
    <message>
        <source>About &amp;Tillvane...</source>
        <translation>Tillvane के बारे में(&amp;T)...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Initializing settings...</source>
        <translation>सेटिंग्स आरंभ हो रही हैं...</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>लॉग इन/लॉग आउट</translation>
    </message>
    <message>
        <source>No Inventory Database Active. Please Create a new database, or select already existing database from &quot;Databases&quot; option</source>
        <translation>कोई सक्रिय इन्वेंटरी डेटाबेस नहीं। कृपया नया डेटाबेस बनाएँ, या &quot;डेटाबेस&quot; विकल्प से पहले से मौजूद डेटाबेस चुनें</translation>
    </message>
    <message>
        <source>&lt;p&gt;Login is disabled at the moment as no &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user exists. Please add &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user from the &lt;b&gt;Users&lt;/b&gt; dialog to enable this function.</source>
        <translation>&lt;p&gt;लॉग इन अभी अक्षम है क्योंकि कोई &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; यूज़र मौजूद नहीं है। यह सुविधा सक्षम करने के लिए कृपया &lt;b&gt;यूज़र्स&lt;/b&gt; डायलॉग से &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; यूज़र जोड़ें।</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : ON</source>
        <translation>इन्वेंटरी डेटाबेस

स्थिति : चालू</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : ON</source>
        <translation>बिक्री डेटाबेस

स्थिति : चालू</translation>
    </message>
    <message>
        <source>Change &amp;Database...</source>
        <translation>&amp;डेटाबेस बदलें...</translation>
    </message>
    <message>
        <source>Choose another inventory database with the database server&apos;s login</source>
        <translation>डेटाबेस सर्वर के लॉगिन से दूसरा इन्वेंटरी डेटाबेस चुनें</translation>
    </message>
    <message>
        <source>The settings of this computer start afresh, but the database server holds the databases of a shop. The first start&apos;s settings need a login to the database server; without it, please log in as a user of the shop.</source>
        <translation>इस कंप्यूटर की सेटिंग्स नए सिरे से शुरू हो रही हैं, पर डेटाबेस सर्वर में एक दुकान के डेटाबेस हैं। पहली शुरुआत की सेटिंग्स के लिए डेटाबेस सर्वर का लॉगिन चाहिए; उसके बिना कृपया दुकान के उपयोगकर्ता के रूप में लॉग इन करें।</translation>
    </message>
    <message>
        <source>First Start</source>
        <translation>पहली शुरुआत</translation>
    </message>
    <message>
        <source>Welcome to Tillvane Network. This is its first start on this computer.

The settings open now at the database server&apos;s page: enter the server&apos;s address and login (Server Connection...), then create or choose the inventory and sales databases (Manage Databases...). The other settings can wait.

After that, the program asks for its first ADMINISTRATOR user, who then logs in.</source>
        <translation>Tillvane Network में आपका स्वागत है। इस कंप्यूटर पर यह इसकी पहली शुरुआत है।

सेटिंग्स अब डेटाबेस सर्वर के पृष्ठ पर खुल रही हैं: सर्वर का पता और लॉगिन दर्ज करें (सर्वर कनेक्शन...), फिर इन्वेंटरी और बिक्री डेटाबेस बनाएँ या चुनें (डेटाबेस प्रबंधित करें...)। बाकी सेटिंग्स बाद में हो सकती हैं।

उसके बाद प्रोग्राम अपना पहला ADMINISTRATOR उपयोगकर्ता माँगता है, जो फिर लॉग इन करता है।</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server at %1, port %2 can not be reached. Please make sure it is running, or correct the connection settings.</source>
        <translation>इस कंप्यूटर पर कोई इन्वेंटरी डेटाबेस चुना नहीं गया है, और डेटाबेस सर्वर %1, पोर्ट %2 तक पहुँचा नहीं जा सकता। कृपया सुनिश्चित करें कि वह चल रहा है, या कनेक्शन सेटिंग्स ठीक करें।</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server holds the databases of a shop. Please choose the inventory database with the database server&apos;s login.</source>
        <translation>इस कंप्यूटर पर कोई इन्वेंटरी डेटाबेस चुना नहीं गया है, और डेटाबेस सर्वर में एक दुकान के डेटाबेस हैं। कृपया डेटाबेस सर्वर के लॉगिन से इन्वेंटरी डेटाबेस चुनें।</translation>
    </message>
    <message>
        <source>This inventory database has just got its first ADMINISTRATOR user: the program opens after that ADMINISTRATOR has logged in once.</source>
        <translation>इस इन्वेंटरी डेटाबेस को अभी-अभी इसका पहला ADMINISTRATOR उपयोगकर्ता मिला है: वह ADMINISTRATOR एक बार लॉग इन कर ले, तब प्रोग्राम खुलता है।</translation>
    </message>
    <message>
        <source>The inventory database %1 has no ADMINISTRATOR user, but it holds a shop&apos;s data or the database server holds other inventory databases. Making its first ADMINISTRATOR user needs a login to the database server that may write it; &quot;Change Database...&quot; in the User menu chooses another one.</source>
        <translation>इन्वेंटरी डेटाबेस %1 में कोई ADMINISTRATOR उपयोगकर्ता नहीं है, लेकिन इसमें किसी दुकान का डेटा है या डेटाबेस सर्वर में अन्य इन्वेंटरी डेटाबेस हैं। इसका पहला ADMINISTRATOR उपयोगकर्ता बनाने के लिए डेटाबेस सर्वर का ऐसा लॉगिन चाहिए जो इसमें लिख सके; उपयोगकर्ता मेनू में &quot;डेटाबेस बदलें...&quot; दूसरा चुनता है।</translation>
    </message>
</context>
<context>
    <name>ManageCategories</name>
    <message>
        <source>Manage Categories</source>
        <translation>श्रेणियाँ प्रबंधित करें</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>जोड़ें(&amp;A)</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>अपडेट करें(&amp;U)</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>हटाएँ(&amp;D)</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>बंद करें(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>प्रिंट(&amp;P)</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>&amp;Save As PDF</source>
        <translation>PDF के रूप में सेव करें(&amp;S)</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>एक्सपोर्ट(&amp;E)</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Product Categories</source>
        <translation>प्रोडक्ट श्रेणियाँ</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>खर्च श्रेणियाँ</translation>
    </message>
    <message>
        <source>PRODUCT CATEGORIES</source>
        <translation>प्रोडक्ट श्रेणियाँ</translation>
    </message>
    <message>
        <source>EXPENSE CATEGORIES</source>
        <translation>खर्च श्रेणियाँ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Category could not be added.</source>
        <translation>श्रेणी जोड़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Category could not be renamed.</source>
        <translation>श्रेणी का नाम बदला नहीं जा सका।</translation>
    </message>
    <message>
        <source>Category could not be deleted.</source>
        <translation>श्रेणी हटाई नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Category can not be deleted because records exist for this category in the system</source>
        <translation>श्रेणी हटाई नहीं जा सकती क्योंकि सिस्टम में इस श्रेणी के रिकॉर्ड मौजूद हैं</translation>
    </message>
    <message>
        <source>Category already exists in the system</source>
        <translation>श्रेणी पहले से सिस्टम में मौजूद है</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 बहुत लंबा है: अधिकतम %2 अक्षर।</translation>
    </message>
</context>
<context>
    <name>ManageCustomers</name>
    <message>
        <source>Manage Customers</source>
        <translation>ग्राहक प्रबंधित करें</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>फ़िल्टर</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>नाम, पता, ईमेल या संपर्क के आधार पर फ़िल्टर करें</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>परिणाम फ़िल्टर करें</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>डेटा तालिका की छँटाई सक्षम करें</translation>
    </message>
    <message>
        <source>QFrame{border: none;}</source>
        <translation>QFrame{border: none;}</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>पता</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>संपर्क</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट करें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>चुनें</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट करें</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF के रूप में सेव करें</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>एक्सपोर्ट</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>इम्पोर्ट</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>पता</translation>
    </message>
    <message>
        <source>The e-mail</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <source>The contact number</source>
        <translation>संपर्क नंबर</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be imported.</source>
        <translation>
            <numerusform>%n लाइन इम्पोर्ट नहीं हो सकी।</numerusform>
            <numerusform>%n लाइनें इम्पोर्ट नहीं हो सकीं।</numerusform>
        </translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON A ROW OR USE SELECT BUTTON TO SELECT</source>
        <translation>चुनने के लिए पंक्ति पर डबल क्लिक करें या चुनें बटन का उपयोग करें</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ग्राहक ID</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>संपर्क नंबर</translation>
    </message>
    <message>
        <source>Customer could not be added.</source>
        <translation>ग्राहक जोड़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>Customer could not be updated.</source>
        <translation>ग्राहक अपडेट नहीं हो सका।</translation>
    </message>
    <message>
        <source>Customer could not be deleted.</source>
        <translation>ग्राहक हटाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>CUSTOMERS REPORT</source>
        <translation>ग्राहक रिपोर्ट</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>ग्राहक इम्पोर्ट</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing customer data. This file should be exactly in the same format as generated by the Export function of customers data. You can use this file to update existing customer data, or add new customers to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting customer data to CSV file. Same format will be used for importing customer data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;अगले चरण में आपसे ग्राहक डेटा वाली CSV फ़ाइल माँगी जाएगी। यह फ़ाइल ठीक उसी फ़ॉर्मेट में होनी चाहिए जो ग्राहक डेटा का एक्सपोर्ट फ़ंक्शन बनाता है। आप इस फ़ाइल से मौजूदा ग्राहक डेटा अपडेट कर सकते हैं या सिस्टम में नए ग्राहक जोड़ सकते हैं।&lt;p&gt; &lt;p&gt;&lt;b&gt;इम्पोर्ट टेम्पलेट:&lt;/b&gt; आप पहले ग्राहक डेटा को CSV फ़ाइल में एक्सपोर्ट करके इम्पोर्ट टेम्पलेट बना सकते हैं। ग्राहक डेटा इम्पोर्ट करने के लिए यही फ़ॉर्मेट उपयोग होगा।&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>डेटा फ़ाइलें (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>इम्पोर्ट शुरू हो गया है। कृपया प्रतीक्षा करें...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>रिकॉर्ड %1 संसाधित हो रहा है</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>इंडेक्स %1 पर अमान्य लाइन</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>इम्पोर्ट/अपडेट</translation>
    </message>
    <message>
        <source>Lines after the header: %1.</source>
        <translation>शीर्षक के बाद की पंक्तियाँ: %1।</translation>
    </message>
</context>
<context>
    <name>ManageDatabases</name>
    <message>
        <source>Create Databases</source>
        <translation>डेटाबेस बनाएँ</translation>
    </message>
    <message>
        <source>Active Inventory Database</source>
        <translation>सक्रिय इन्वेंटरी डेटाबेस</translation>
    </message>
    <message>
        <source>No inventory database selected</source>
        <translation>कोई इन्वेंटरी डेटाबेस चयनित नहीं</translation>
    </message>
    <message>
        <source>Select existing inventory database</source>
        <translation>मौजूदा इन्वेंटरी डेटाबेस चुनें</translation>
    </message>
    <message>
        <source>Create New Inventory Database</source>
        <translation>नया इन्वेंटरी डेटाबेस बनाएँ</translation>
    </message>
    <message>
        <source>Inventory Database </source>
        <translation>इन्वेंटरी डेटाबेस </translation>
    </message>
    <message>
        <source>Active Sales Database</source>
        <translation>सक्रिय बिक्री डेटाबेस</translation>
    </message>
    <message>
        <source>No sales database selected</source>
        <translation>कोई बिक्री डेटाबेस चयनित नहीं</translation>
    </message>
    <message>
        <source>Select existing sales database</source>
        <translation>मौजूदा बिक्री डेटाबेस चुनें</translation>
    </message>
    <message>
        <source>Create New Sales Database</source>
        <translation>नया बिक्री डेटाबेस बनाएँ</translation>
    </message>
    <message>
        <source>    Sales Database     </source>
        <translation>    बिक्री डेटाबेस     </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>MySqlServer...</source>
        <translation>MySqlServer...</translation>
    </message>
    <message>
        <source>A database name may hold only the letters A to Z and a to z, the digits 0 to 9 and the underscore, and at most 64 characters.</source>
        <translation>डेटाबेस नाम में केवल A से Z और a से z तक के अक्षर, 0 से 9 तक के अंक और अंडरस्कोर हो सकते हैं, और अधिकतम 64 वर्ण।</translation>
    </message>
    <message>
        <source>Change Database</source>
        <translation>डेटाबेस बदलें</translation>
    </message>
    <message>
        <source>No Active Sales Database</source>
        <translation>कोई सक्रिय बिक्री डेटाबेस नहीं</translation>
    </message>
    <message>
        <source>No Active Inventory Database</source>
        <translation>कोई सक्रिय इन्वेंटरी डेटाबेस नहीं</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this dialog you can create new &lt;b&gt;inventory&lt;/b&gt; and &lt;b&gt;sales&lt;/b&gt; databases, or choose existing ones from the lists.&lt;/p&gt;&lt;p&gt;Several computers and tablets running Tillvane Network can share one MySQL server and work on the same databases.&lt;/p&gt;&lt;p&gt;The MySQL server is free. It can run on this computer, on a dedicated computer of your network or in the cloud.&lt;/p&gt;</source>
        <translation>&lt;p&gt;इस डायलॉग में आप नए &lt;b&gt;इन्वेंटरी&lt;/b&gt; और &lt;b&gt;बिक्री&lt;/b&gt; डेटाबेस बना सकते हैं, या सूचियों से मौजूदा डेटाबेस चुन सकते हैं।&lt;/p&gt;&lt;p&gt;Tillvane Network चलाने वाले कई कंप्यूटर और टैबलेट एक MySQL सर्वर साझा करके एक ही डेटाबेस पर काम कर सकते हैं।&lt;/p&gt;&lt;p&gt;MySQL सर्वर निःशुल्क है। यह इस कंप्यूटर पर, आपके नेटवर्क के किसी समर्पित कंप्यूटर पर या क्लाउड में चल सकता है।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>डेटाबेस</translation>
    </message>
    <message>
        <source>Inventory Database</source>
        <translation>इन्वेंटरी डेटाबेस</translation>
    </message>
    <message>
        <source>Seems like this is not a valid inventory database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>लगता है यह इस वर्ज़न के लिए मान्य इन्वेंटरी डेटाबेस नहीं है। सूची से डेटाबेस चुनें, और सुनिश्चित करें कि MySql सर्वर चल रहा है।</translation>
    </message>
    <message>
        <source>Sales Database</source>
        <translation>बिक्री डेटाबेस</translation>
    </message>
    <message>
        <source>Seems like this is not a valid sales database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>लगता है यह इस वर्ज़न के लिए मान्य बिक्री डेटाबेस नहीं है। सूची से डेटाबेस चुनें, और सुनिश्चित करें कि MySql सर्वर चल रहा है।</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>डेटाबेस त्रुटि</translation>
    </message>
    <message>
        <source>Can not connect to MySql Server.</source>
        <translation>MySql सर्वर से कनेक्ट नहीं हो सका।</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>डेटाबेस का नाम</translation>
    </message>
    <message>
        <source>Inventory Database Name</source>
        <translation>इन्वेंटरी डेटाबेस का नाम</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>डेटाबेस</translation>
    </message>
    <message>
        <source>New Inventory Database opened successfully</source>
        <translation>नया इन्वेंटरी डेटाबेस सफलतापूर्वक खुल गया</translation>
    </message>
    <message>
        <source>New Sales Database opened successfully</source>
        <translation>नया बिक्री डेटाबेस सफलतापूर्वक खुल गया</translation>
    </message>
    <message>
        <source>The database server login typed for this choice may not write the inventory database %1 (its products, stock and users). It was not chosen.</source>
        <translation>इस विकल्प के लिए टाइप किया गया डेटाबेस सर्वर लॉगिन इन्वेंटरी डेटाबेस %1 (उसके उत्पाद, स्टॉक और उपयोगकर्ता) में नहीं लिख सकता। इसे नहीं चुना गया।</translation>
    </message>
    <message>
        <source>The database server is running, but it refused this computer&apos;s login: %1</source>
        <translation>डेटाबेस सर्वर चल रहा है, लेकिन उसने इस कंप्यूटर का लॉगिन अस्वीकार कर दिया: %1</translation>
    </message>
</context>
<context>
    <name>ManageRoles</name>
    <message>
        <source>Manage Roles</source>
        <translation>भूमिकाएँ प्रबंधित करें</translation>
    </message>
    <message>
        <source>Set Permissions...</source>
        <translation>अनुमतियाँ सेट करें...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>जोड़ें(&amp;A)</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>अपडेट करें(&amp;U)</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>हटाएँ(&amp;D)</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>बंद करें(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>POINT OF SALE</source>
        <translation>पॉइंट ऑफ़ सेल</translation>
    </message>
    <message>
        <source>PRODUCT MANAGEMENT</source>
        <translation>प्रोडक्ट प्रबंधन</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>इन्वेंटरी प्रबंधन</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>बिक्री प्रबंधन</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>खरीद प्रबंधन</translation>
    </message>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>खर्च प्रबंधन</translation>
    </message>
    <message>
        <source>ROLES MANAGEMENT</source>
        <translation>भूमिका प्रबंधन</translation>
    </message>
    <message>
        <source>CATEGORIES MANAGEMENT</source>
        <translation>श्रेणी प्रबंधन</translation>
    </message>
    <message>
        <source>REPORTS MANAGEMENT</source>
        <translation>रिपोर्ट प्रबंधन</translation>
    </message>
    <message>
        <source>CUSTOMERS MANAGEMENT</source>
        <translation>ग्राहक प्रबंधन</translation>
    </message>
    <message>
        <source>VENDORS MANAGEMENT</source>
        <translation>वेंडर प्रबंधन</translation>
    </message>
    <message>
        <source>USERS MANAGEMENT</source>
        <translation>यूज़र प्रबंधन</translation>
    </message>
    <message>
        <source>DATABASE MANAGEMENT</source>
        <translation>डेटाबेस प्रबंधन</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>BARCODE GENERATOR</source>
        <translation>बारकोड जनरेटर</translation>
    </message>
    <message>
        <source>BACKUP</source>
        <translation>बैकअप</translation>
    </message>
    <message>
        <source>SALES &amp; INVENTORY OVERVIEW</source>
        <translation>बिक्री &amp; इन्वेंटरी का अवलोकन</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>भूमिकाएँ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Role already exists in the system</source>
        <translation>भूमिका पहले से सिस्टम में मौजूद है</translation>
    </message>
    <message>
        <source>No role selected. Please select a role first.</source>
        <translation>कोई भूमिका चयनित नहीं। कृपया पहले भूमिका चुनें।</translation>
    </message>
    <message>
        <source>This role can not be added to the system.</source>
        <translation>यह भूमिका सिस्टम में नहीं जोड़ी जा सकती।</translation>
    </message>
    <message>
        <source>Update Role</source>
        <translation>भूमिका अपडेट करें</translation>
    </message>
    <message>
        <source>This is system role and can not be edited.</source>
        <translation>यह सिस्टम भूमिका है और संपादित नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>This role can not be updated.</source>
        <translation>यह भूमिका अपडेट नहीं हो सकती।</translation>
    </message>
    <message>
        <source>Delete Role</source>
        <translation>भूमिका हटाएँ</translation>
    </message>
    <message>
        <source>This is system role and can not be deleted.</source>
        <translation>यह सिस्टम भूमिका है और हटाई नहीं जा सकती।</translation>
    </message>
    <message>
        <source>Role can not be deleted because users exist for this role in the system</source>
        <translation>भूमिका हटाई नहीं जा सकती क्योंकि सिस्टम में इस भूमिका के यूज़र मौजूद हैं</translation>
    </message>
    <message>
        <source>This role can not be deleted.</source>
        <translation>यह भूमिका हटाई नहीं जा सकती।</translation>
    </message>
    <message>
        <source>Set Permissions</source>
        <translation>अनुमतियाँ सेट करें</translation>
    </message>
    <message>
        <source>This is system role and has access to all modules.</source>
        <translation>यह सिस्टम भूमिका है और इसे सभी मॉड्यूल तक पहुँच है।</translation>
    </message>
    <message>
        <source>Please check all the modules which are allowed for this role</source>
        <translation>कृपया वे सभी मॉड्यूल चिह्नित करें जिनकी इस भूमिका को अनुमति है</translation>
    </message>
    <message>
        <source>Module Permissions</source>
        <translation>मॉड्यूल अनुमतियाँ</translation>
    </message>
    <message>
        <source>The permissions of this role can not be saved.</source>
        <translation>इस भूमिका की अनुमतियाँ सेव नहीं हो सकतीं।</translation>
    </message>
    <message>
        <source>Role name</source>
        <translation>भूमिका का नाम</translation>
    </message>
</context>
<context>
    <name>ManageUsers</name>
    <message>
        <source>Manage Users</source>
        <translation>यूज़र प्रबंधित करें</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>पहला नाम</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>अंतिम नाम</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>लॉग इन नाम</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>पासवर्ड दोहराएँ</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>भूमिका</translation>
    </message>
    <message>
        <source>Edit Password Recovery Questions...</source>
        <translation>पासवर्ड रिकवरी प्रश्न संपादित करें...</translation>
    </message>
    <message>
        <source>Roles and Permissions Management...</source>
        <translation>भूमिकाएँ और अनुमतियाँ प्रबंधन...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट करें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>पासवर्ड &apos;पासवर्ड दोहराएँ&apos; से मेल नहीं खाता। कृपया मान दोबारा जाँचें।</translation>
    </message>
    <message>
        <source>Please make a note of your password. In the next LOGIN session you would need to enter this password. Please also set password recovery questions and answers for this user.</source>
        <translation>कृपया अपना पासवर्ड नोट कर लें। अगले लॉग इन में आपको यह पासवर्ड दर्ज करना होगा। कृपया इस यूज़र के लिए पासवर्ड रिकवरी प्रश्न और उत्तर भी सेट करें।</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>कोई डेटा नहीं दिया गया। कृपया मान्य डेटा दर्ज करें।</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>यूज़र नाम</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other user name.</source>
        <translation>यह यूज़र पहले से सिस्टम में मौजूद है। कृपया कोई और यूज़र नाम चुनें।</translation>
    </message>
    <message>
        <source>This user can not be added to system</source>
        <translation>यह यूज़र सिस्टम में नहीं जोड़ा जा सकता</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>यूज़र भूमिका</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the assigned permissions of this role by clicking on &lt;b&gt;&apos;Roles &amp; Permissions Management&apos;&lt;/b&gt; button.&lt;/p&gt; &lt;p&gt;This user will have access to only permitted modules assigned to this user role. Users with the &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; role, or any other user with Role Management permission can change permissions. &lt;/p&gt;&lt;p&gt;Please also set the password recovery questions and answers for the ADMINISTRATOR user. In case you forget the password of ADMINISTRATOR user, you would be able to reset. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;आप &lt;b&gt;&apos;भूमिकाएँ &amp; अनुमतियाँ प्रबंधन&apos;&lt;/b&gt; बटन पर क्लिक करके इस भूमिका की दी गई अनुमतियाँ बदल सकते हैं।&lt;/p&gt; &lt;p&gt;इस यूज़र को केवल उन्हीं मॉड्यूल तक पहुँच होगी जिनकी इसकी यूज़र भूमिका को अनुमति है। &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; भूमिका वाले यूज़र, या भूमिका प्रबंधन की अनुमति वाला कोई भी यूज़र अनुमतियाँ बदल सकता है। &lt;/p&gt;&lt;p&gt;कृपया ADMINISTRATOR यूज़र के लिए पासवर्ड रिकवरी प्रश्न और उत्तर भी सेट करें। यदि आप ADMINISTRATOR यूज़र का पासवर्ड भूल जाएँ तो आप उसे रीसेट कर सकेंगे। अन्य सभी यूज़र के पासवर्ड ADMINISTRATOR यूज़र रीसेट कर सकता है।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>यूज़र अपडेट करें</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please select a user from the table first and then update the data.&lt;/p&gt;&lt;p&gt;If you do not want to change the password of selected user, then leave it empty. In case you want to change the password of existing user, then please enter new password as well.&lt;/p&gt;.</source>
        <translation>&lt;p&gt;कृपया पहले तालिका से यूज़र चुनें और फिर डेटा अपडेट करें।&lt;/p&gt;&lt;p&gt;यदि आप चयनित यूज़र का पासवर्ड नहीं बदलना चाहते तो उसे खाली छोड़ दें। यदि आप मौजूदा यूज़र का पासवर्ड बदलना चाहते हैं तो नया पासवर्ड भी दर्ज करें।&lt;/p&gt;.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data. If you do not want to change the password, please leave it empty.</source>
        <translation>कोई डेटा नहीं दिया गया। कृपया मान्य डेटा दर्ज करें। यदि आप पासवर्ड नहीं बदलना चाहते तो उसे खाली छोड़ दें।</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other.</source>
        <translation>यह यूज़र पहले से सिस्टम में मौजूद है। कृपया कोई और चुनें।</translation>
    </message>
    <message>
        <source>This user can not be updated</source>
        <translation>यह यूज़र अपडेट नहीं हो सकता</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>यूज़र हटाएँ</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this user from system?</source>
        <translation>क्या आप वाकई इस यूज़र को सिस्टम से हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>User deleted from the system.</source>
        <translation>यूज़र सिस्टम से हटा दिया गया।</translation>
    </message>
    <message>
        <source>This user can not be deleted from the system.</source>
        <translation>यह यूज़र सिस्टम से नहीं हटाया जा सकता।</translation>
    </message>
    <message>
        <source>Recovery Questions</source>
        <translation>रिकवरी प्रश्न</translation>
    </message>
    <message>
        <source>Please select the user first from the above table. The  user must be of ADMINISTRATOR type. You can set recovery questions only for ADMINISTRATOR type user, While ADMINISTRATOR type user can set password for all other users.</source>
        <translation>कृपया पहले ऊपर की तालिका से यूज़र चुनें। यूज़र ADMINISTRATOR प्रकार का होना चाहिए। आप रिकवरी प्रश्न केवल ADMINISTRATOR प्रकार के यूज़र के लिए सेट कर सकते हैं, जबकि ADMINISTRATOR प्रकार का यूज़र अन्य सभी यूज़र के पासवर्ड सेट कर सकता है।</translation>
    </message>
    <message>
        <source>&lt;p&gt;Log in as this ADMINISTRATOR user now.&lt;/p&gt;&lt;p&gt;Then please set the password recovery questions and answers of this user in &lt;b&gt;Users&lt;/b&gt;: select the user and press &lt;b&gt;&apos;Edit Password Recovery Questions...&apos;&lt;/b&gt;. In case you forget the password of the ADMINISTRATOR user, you would be able to reset it. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;अब इस ADMINISTRATOR उपयोगकर्ता के रूप में लॉग इन करें।&lt;/p&gt;&lt;p&gt;फिर कृपया &lt;b&gt;उपयोगकर्ता&lt;/b&gt; में इस उपयोगकर्ता के पासवर्ड पुनर्प्राप्ति प्रश्न और उत्तर सेट करें: उपयोगकर्ता चुनें और &lt;b&gt;&apos;पासवर्ड पुनर्प्राप्ति प्रश्न संपादित करें...&apos;&lt;/b&gt; दबाएँ। यदि आप ADMINISTRATOR उपयोगकर्ता का पासवर्ड भूल जाएँ, तो उसे रीसेट कर सकेंगे। अन्य सभी उपयोगकर्ताओं के पासवर्ड ADMINISTRATOR उपयोगकर्ता रीसेट कर सकता है।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user: it keeps the ADMINISTRATOR role, or nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>यह अंतिम ADMINISTRATOR उपयोगकर्ता है: यह ADMINISTRATOR भूमिका रखता है, वरना कोई भी उपयोगकर्ताओं का प्रबंधन नहीं कर पाएगा। कृपया पहले किसी अन्य उपयोगकर्ता को ADMINISTRATOR भूमिका दें।</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user, and it is not deleted: nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>यह अंतिम ADMINISTRATOR उपयोगकर्ता है, और इसे हटाया नहीं गया: कोई भी उपयोगकर्ताओं का प्रबंधन नहीं कर पाएगा। कृपया पहले किसी अन्य उपयोगकर्ता को ADMINISTRATOR भूमिका दें।</translation>
    </message>
</context>
<context>
    <name>ManageVendors</name>
    <message>
        <source>Manage Vendors</source>
        <translation>वेंडर प्रबंधित करें</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>पता</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>संपर्क</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट करें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>फ़िल्टर</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>नाम, पता, ईमेल या संपर्क के आधार पर फ़िल्टर करें</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>परिणाम फ़िल्टर करें</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>डेटा तालिका की छँटाई सक्षम करें</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट करें</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF के रूप में सेव करें</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>एक्सपोर्ट</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>इम्पोर्ट</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>वेंडर ID</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>संपर्क नंबर</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 बहुत लंबा है: अधिकतम %2 अक्षर।</translation>
    </message>
    <message>
        <source>Can not add this vendor.</source>
        <translation>यह वेंडर जोड़ा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>Can not update this as this is default system vendor for no selection.</source>
        <translation>इसे अपडेट नहीं किया जा सकता क्योंकि यह कोई चयन न होने पर सिस्टम का डिफ़ॉल्ट वेंडर है।</translation>
    </message>
    <message>
        <source>Can not update this vendor.</source>
        <translation>यह वेंडर अपडेट नहीं हो सकता।</translation>
    </message>
    <message>
        <source>Can not delete this as this is default system vendor for no selection.</source>
        <translation>इसे हटाया नहीं जा सकता क्योंकि यह कोई चयन न होने पर सिस्टम का डिफ़ॉल्ट वेंडर है।</translation>
    </message>
    <message>
        <source>Can not delete this vendor as stock Items exist from this vendor.</source>
        <translation>इस वेंडर को हटाया नहीं जा सकता क्योंकि इससे आए स्टॉक आइटम मौजूद हैं।</translation>
    </message>
    <message>
        <source>Can not delete this vendor as purchase orders exist for this vendor.</source>
        <translation>इस वेंडर को हटाया नहीं जा सकता क्योंकि इसके परचेज़ ऑर्डर मौजूद हैं।</translation>
    </message>
    <message>
        <source>Can not delete this vendor.</source>
        <translation>यह वेंडर हटाया नहीं जा सकता।</translation>
    </message>
    <message>
        <source>VENDORS REPORT</source>
        <translation>वेंडर रिपोर्ट</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>वेंडर इम्पोर्ट</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing vendors data. This file should be exactly in the same format as generated by the Export function of vendors data. You can use this file to update existing vendor data, or add new vendors to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting vendor data to CSV file. Same format will be used for importing vendor data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;अगले चरण में आपसे वेंडर डेटा वाली CSV फ़ाइल माँगी जाएगी। यह फ़ाइल ठीक उसी फ़ॉर्मेट में होनी चाहिए जो वेंडर डेटा का एक्सपोर्ट फ़ंक्शन बनाता है। आप इस फ़ाइल से मौजूदा वेंडर डेटा अपडेट कर सकते हैं या सिस्टम में नए वेंडर जोड़ सकते हैं।&lt;p&gt; &lt;p&gt;&lt;b&gt;इम्पोर्ट टेम्पलेट:&lt;/b&gt; आप पहले वेंडर डेटा को CSV फ़ाइल में एक्सपोर्ट करके इम्पोर्ट टेम्पलेट बना सकते हैं। वेंडर डेटा इम्पोर्ट करने के लिए यही फ़ॉर्मेट उपयोग होगा।&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>डेटा फ़ाइलें (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>इम्पोर्ट शुरू हो गया है। कृपया प्रतीक्षा करें...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>रिकॉर्ड %1 संसाधित हो रहा है</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>इंडेक्स %1 पर अमान्य लाइन</translation>
    </message>
    <message>
        <source>Import/Update operation completed.</source>
        <translation>इम्पोर्ट/अपडेट पूरा हुआ।</translation>
    </message>
    <message>
        <source>%1 of %2 lines could not be imported (lines %3).</source>
        <translation>%2 में से %1 लाइनें इम्पोर्ट नहीं हो सकीं (लाइनें %3)।</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>इम्पोर्ट/अपडेट</translation>
    </message>
</context>
<context>
    <name>MessageSettings</name>
    <message>
        <source>Print to PDF</source>
        <translation>PDF पर प्रिंट करें</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Tillvane त्वरित गाइड</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>रिटर्न मोड</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>लॉग इन/लॉग आउट</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>प्रोडक्ट इमेज</translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>ग्राहक चयन</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>बिक्री विवरण</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>पॉइंट ऑफ़ सेल</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>प्रोडक्ट प्रबंधन</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>परचेज़ ऑर्डर</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>प्रोडक्ट जोड़ें</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>यूनिट का नाम प्रिंट करें</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>डेटाबेस</translation>
    </message>
    <message>
        <source>Edit Inventory</source>
        <translation>इन्वेंटरी संपादित करें</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>डेटा एक्सपोर्ट</translation>
    </message>
    <message>
        <source>Server Settings</source>
        <translation>सर्वर सेटिंग्स</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>बारकोड जनरेटर</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>परचेज़ ऑर्डर खर्च</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>आइटम हटाएँ</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>बिक्री रिपोर्ट</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>यूज़र भूमिका</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>इन्वेंटरी एक्सपोर्ट</translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>प्रोडक्ट इमेज फ़ोल्डर</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>यूज़र अपडेट करें</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>ग्राहक इम्पोर्ट</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>वेंडर इम्पोर्ट</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>स्टॉक प्राप्त करें</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>लंबित भुगतान</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>कॉलम छिपाएँ या दिखाएँ</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>प्रिंट दिशा</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>बटन लेआउट</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>द्वितीयक प्रिंट PDF पर</translation>
    </message>
</context>
<context>
    <name>ModuleGate</name>
    <message>
        <source>Module Permission</source>
        <translation>मॉड्यूल अनुमति</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request desired permissions.</source>
        <translation>आपको यह सुविधा इस्तेमाल करने की अनुमति नहीं है। कृपया Tillvane के ADMINISTRATOR उपयोगकर्ता से संपर्क करें और आवश्यक अनुमतियाँ माँगें।</translation>
    </message>
</context>
<context>
    <name>MorePOSOptions</name>
    <message>
        <source>More Options</source>
        <translation>और विकल्प</translation>
    </message>
    <message>
        <source>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</source>
        <translation>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</translation>
    </message>
    <message>
        <source>View Shortcut Keys &amp;&amp; Guide</source>
        <translation>शॉर्टकट कुंजियाँ &amp;&amp; गाइड देखें</translation>
    </message>
    <message>
        <source>Show On-Screen Number Pad</source>
        <translation>ऑन-स्क्रीन नंबर पैड दिखाएँ</translation>
    </message>
    <message>
        <source>Show Calculator</source>
        <translation>कैलकुलेटर दिखाएँ</translation>
    </message>
    <message>
        <source>Show Settings Dialog</source>
        <translation>सेटिंग्स डायलॉग दिखाएँ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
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
        <translation>स्टॉक स्थानांतरित करें</translation>
    </message>
    <message>
        <source>Source Stock Code</source>
        <translation>स्रोत स्टॉक कोड</translation>
    </message>
    <message>
        <source>Source Quantity</source>
        <translation>स्रोत मात्रा</translation>
    </message>
    <message>
        <source>Quantity To Move</source>
        <translation>स्थानांतरित करने की मात्रा</translation>
    </message>
    <message>
        <source>Move To Existing Stock</source>
        <translation>मौजूदा स्टॉक में स्थानांतरित करें</translation>
    </message>
    <message>
        <source>Destination Stock Code</source>
        <translation>गंतव्य स्टॉक कोड</translation>
    </message>
    <message>
        <source>Select Destination Stock</source>
        <translation>गंतव्य स्टॉक चुनें</translation>
    </message>
    <message>
        <source>New Stock Code</source>
        <translation>नया स्टॉक कोड</translation>
    </message>
    <message>
        <source>Auto Generate</source>
        <translation>स्वतः बनाएँ</translation>
    </message>
    <message>
        <source>Destination Location</source>
        <translation>गंतव्य स्थान</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>स्थानांतरित करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Error: Source and Destination stocks are same.</source>
        <translation>त्रुटि: स्रोत और गंतव्य स्टॉक एक ही हैं।</translation>
    </message>
    <message>
        <source>Error: Destination stock is not of same product type as of source stock.</source>
        <translation>त्रुटि: गंतव्य स्टॉक स्रोत स्टॉक वाले प्रोडक्ट का नहीं है।</translation>
    </message>
    <message>
        <source>Error: Please enter a quantity greater than 0.</source>
        <translation>त्रुटि: कृपया 0 से अधिक मात्रा दर्ज करें।</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value.</source>
        <translation>त्रुटि: कृपया मान्य मात्रा दर्ज करें।</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value less than or equal to source stock.</source>
        <translation>त्रुटि: कृपया स्रोत स्टॉक से कम या बराबर मान्य मात्रा दर्ज करें।</translation>
    </message>
    <message>
        <source>%1 Stock items moved successfully to destination stock.</source>
        <translation>%1 स्टॉक आइटम सफलतापूर्वक गंतव्य स्टॉक में स्थानांतरित हुए।</translation>
    </message>
    <message>
        <source>%1 Stock items mvoved successfully to destination stock.</source>
        <translation>%1 स्टॉक आइटम सफलतापूर्वक गंतव्य स्टॉक में स्थानांतरित हुए।</translation>
    </message>
    <message>
        <source>Error: Destination stock value is empty. Please enter valid value, or select auto generate.</source>
        <translation>त्रुटि: गंतव्य स्टॉक का मान खाली है। कृपया मान्य मान दर्ज करें, या स्वतः बनाएँ चुनें।</translation>
    </message>
    <message>
        <source>Error: Destination stock value already assigned to some other stock. Please choose some other, or select auto generate.</source>
        <translation>त्रुटि: गंतव्य स्टॉक का मान पहले से किसी अन्य स्टॉक को दिया गया है। कृपया कोई और चुनें, या स्वतः बनाएँ चुनें।</translation>
    </message>
    <message>
        <source>Error: The source stock no longer exists.</source>
        <translation>त्रुटि: स्रोत स्टॉक अब मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Error: The stock could not be moved. Nothing was changed.</source>
        <translation>त्रुटि: स्टॉक स्थानांतरित नहीं हो सका। कुछ भी नहीं बदला।</translation>
    </message>
    <message>
        <source>Type a stock code or select one</source>
        <translation>स्टॉक कोड टाइप करें या चुनें</translation>
    </message>
    <message>
        <source>Error: Please select or type destination stock.</source>
        <translation>त्रुटि: कृपया गंतव्य स्टॉक चुनें या टाइप करें।</translation>
    </message>
    <message>
        <source>Error: No stock of the source&apos;s product has the code %1. Please select or type another destination stock.</source>
        <translation>त्रुटि: स्रोत प्रोडक्ट के किसी भी स्टॉक का कोड %1 नहीं है। कृपया कोई दूसरा गंतव्य स्टॉक चुनें या टाइप करें।</translation>
    </message>
    <message>
        <source>Error: A stock code can hold at most %1 characters, a storage location %2.</source>
        <translation>त्रुटि: स्टॉक कोड में अधिकतम %1 वर्ण और भंडारण स्थान में %2 वर्ण हो सकते हैं।</translation>
    </message>
</context>
<context>
    <name>MySqlPage</name>
    <message>
        <source>MySql Server Connection</source>
        <translation>MySql सर्वर कनेक्शन</translation>
    </message>
    <message>
        <source>Server Connection...</source>
        <translation>सर्वर कनेक्शन...</translation>
    </message>
    <message>
        <source>MySql Databases</source>
        <translation>MySql डेटाबेस</translation>
    </message>
    <message>
        <source>Manage Databases...</source>
        <translation>डेटाबेस प्रबंधित करें...</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>Number Pad</source>
        <translation>नंबर पैड</translation>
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
        <translation>वापस</translation>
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
        <translation>0 से कम नहीं हो सकता</translation>
    </message>
    <message>
        <source>must be below %1</source>
        <translation>%1 से कम होना चाहिए</translation>
    </message>
    <message>
        <source>must lie between 0 and 100 %</source>
        <translation>0 और 100 % के बीच होना चाहिए</translation>
    </message>
    <message>
        <source>must be 0 or more and below 100 %</source>
        <translation>0 या अधिक और 100 % से कम होना चाहिए</translation>
    </message>
    <message>
        <source>must lie between 0 and %1</source>
        <translation>0 और %1 के बीच होना चाहिए</translation>
    </message>
    <message>
        <source>The %1 %2 %3.</source>
        <translation>%1 का मान %2 %3।</translation>
    </message>
</context>
<context>
    <name>PagedQueryModel</name>
    <message>
        <source>No index orders this column: sorted by it, each page of a large list reads every row and can take seconds.</source>
        <translation>कोई इंडेक्स इस कॉलम को क्रमबद्ध नहीं करता: इसके अनुसार सॉर्ट करने पर बड़ी सूची का हर पेज सभी पंक्तियाँ पढ़ता है और इसमें कई सेकंड लग सकते हैं।</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Paid amount is not valid. Example 50%175</source>
        <translation>भुगतान की गई राशि मान्य नहीं है। उदाहरण 50%175</translation>
    </message>
</context>
<context>
    <name>PaymentTypes</name>
    <message>
        <source>CASH</source>
        <translation>नकद</translation>
    </message>
    <message>
        <source>CREDIT CARD</source>
        <translation>क्रेडिट कार्ड</translation>
    </message>
    <message>
        <source>DEBIT CARD</source>
        <translation>डेबिट कार्ड</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>चेक</translation>
    </message>
    <message>
        <source>BANK TRANSFER</source>
        <translation>बैंक ट्रांसफर</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>अन्य</translation>
    </message>
</context>
<context>
    <name>PendingPayments</name>
    <message>
        <source>parking sale %1 as &quot;%2&quot;</source>
        <translation>बिक्री %1 को &quot;%2&quot; नाम से रोकना</translation>
    </message>
    <message>
        <source>taking back parked sale %1</source>
        <translation>रोकी गई बिक्री %1 वापस लेना</translation>
    </message>
</context>
<context>
    <name>PoleDisplay</name>
    <message>
        <source>Test</source>
        <translation>परीक्षण</translation>
    </message>
    <message>
        <source>Error occurred while opening serial port. Please check all parameters and try again.</source>
        <translation>सीरियल पोर्ट खोलते समय त्रुटि हुई। कृपया सभी पैरामीटर जाँचकर फिर से प्रयास करें।</translation>
    </message>
</context>
<context>
    <name>PoleDisplayPage</name>
    <message>
        <source>Enable or Disable Pole Display</source>
        <translation>पोल डिस्प्ले सक्षम या अक्षम करें</translation>
    </message>
    <message>
        <source>Check this box to enable pole display in POS</source>
        <translation>POS में पोल डिस्प्ले सक्षम करने के लिए यह बॉक्स चिह्नित करें</translation>
    </message>
    <message>
        <source>Display Pole Port Settings</source>
        <translation>पोल डिस्प्ले पोर्ट सेटिंग्स</translation>
    </message>
    <message>
        <source>Port name</source>
        <translation>पोर्ट का नाम</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>बिट्स प्रति सेकंड</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>डेटा बिट्स</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>पैरिटी</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>स्टॉप बिट्स</translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation>फ़्लो कंट्रोल</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>पोल डिस्प्ले</translation>
    </message>
    <message>
        <source>Command Set</source>
        <translation>कमांड सेट</translation>
    </message>
    <message>
        <source>Line Count of Display</source>
        <translation>डिस्प्ले की लाइनों की संख्या</translation>
    </message>
    <message>
        <source>Line Character Count</source>
        <translation>लाइन में वर्णों की संख्या</translation>
    </message>
    <message>
        <source>Welcome Message</source>
        <translation>स्वागत संदेश</translation>
    </message>
    <message>
        <source>45 characters long message.</source>
        <translation>45 अक्षरों का संदेश।</translation>
    </message>
    <message>
        <source>Display Welcome Message</source>
        <translation>स्वागत संदेश दिखाएँ</translation>
    </message>
    <message>
        <source>Test Pole Display</source>
        <translation>पोल डिस्प्ले का परीक्षण करें</translation>
    </message>
    <message>
        <source>On pressing the Display Text, system will try to connect to pole display according to port settings provided above. Text shown on following lines will be sent to pole display.</source>
        <translation>टेक्स्ट दिखाएँ दबाने पर सिस्टम ऊपर दी गई पोर्ट सेटिंग्स के अनुसार पोल डिस्प्ले से कनेक्ट होने का प्रयास करेगा। निम्न लाइनों में दिखाया गया टेक्स्ट पोल डिस्प्ले को भेजा जाएगा।</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>पहली लाइन</translation>
    </message>
    <message>
        <source>Paid:          60.50</source>
        <translation>Paid:          60.50</translation>
    </message>
    <message>
        <source>Enter here sample paid amount</source>
        <translation>यहाँ नमूना भुगतान राशि दर्ज करें</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>दूसरी लाइन</translation>
    </message>
    <message>
        <source>Due:           39.50</source>
        <translation>Due:           39.50</translation>
    </message>
    <message>
        <source>Enter here sample due amount</source>
        <translation>यहाँ नमूना देय राशि दर्ज करें</translation>
    </message>
    <message>
        <source>Display Text</source>
        <translation>टेक्स्ट दिखाएँ</translation>
    </message>
    <message>
        <source>Clear Display</source>
        <translation>डिस्प्ले साफ़ करें</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>परीक्षण</translation>
    </message>
    <message>
        <source>The command set of the pole display is unknown. Please choose a command set.</source>
        <translation>पोल डिस्प्ले का कमांड सेट अज्ञात है। कृपया कमांड सेट चुनें।</translation>
    </message>
</context>
<context>
    <name>PosPage</name>
    <message>
        <source>Out of Stock Item Sale</source>
        <translation>स्टॉक से बाहर आइटम की बिक्री</translation>
    </message>
    <message>
        <source>Allow sale even if the item is out of stock</source>
        <translation>आइटम स्टॉक में न होने पर भी बिक्री की अनुमति दें</translation>
    </message>
    <message>
        <source>Show warning message box while selling out of stock item</source>
        <translation>स्टॉक से बाहर आइटम बेचते समय चेतावनी संदेश दिखाएँ</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>परचेज़ ऑर्डर</translation>
    </message>
    <message>
        <source>Auto generate purchase orders for items reaching reorder level</source>
        <translation>रीऑर्डर स्तर पर पहुँचने वाले आइटम के लिए परचेज़ ऑर्डर स्वतः बनाएँ</translation>
    </message>
    <message>
        <source>Product Selection</source>
        <translation>प्रोडक्ट चयन</translation>
    </message>
    <message>
        <source>Enable product selection by typing name of product item</source>
        <translation>प्रोडक्ट आइटम का नाम टाइप करके प्रोडक्ट चयन सक्षम करें</translation>
    </message>
    <message>
        <source>Enable barcode scanner input (if scanner is connected)</source>
        <translation>बारकोड स्कैनर इनपुट सक्षम करें (यदि स्कैनर जुड़ा है)</translation>
    </message>
    <message>
        <source>Reset Quantity and Discount Values</source>
        <translation>मात्रा और डिस्काउंट मान रीसेट करें</translation>
    </message>
    <message>
        <source>Reset values to defaults after each transaction</source>
        <translation>हर लेन-देन के बाद मान डिफ़ॉल्ट पर रीसेट करें</translation>
    </message>
    <message>
        <source>Hide or Show Product Buttons with  Images</source>
        <translation>इमेज वाले प्रोडक्ट बटन छिपाएँ या दिखाएँ</translation>
    </message>
    <message>
        <source>Show product buttons with images on POS screen</source>
        <translation>POS स्क्रीन पर इमेज वाले प्रोडक्ट बटन दिखाएँ</translation>
    </message>
    <message>
        <source>Product Buttons with Images Size</source>
        <translation>इमेज वाले प्रोडक्ट बटनों का आकार</translation>
    </message>
    <message>
        <source>Number of Rows &amp; Columns</source>
        <translation>पंक्तियों &amp; कॉलमों की संख्या</translation>
    </message>
    <message>
        <source>If you change number of rows and columns, please adjust the size of POS button as well.</source>
        <translation>यदि आप पंक्तियों और कॉलमों की संख्या बदलते हैं तो कृपया POS बटन का आकार भी समायोजित करें।</translation>
    </message>
    <message>
        <source>Product Button with Image Size</source>
        <translation>इमेज वाले प्रोडक्ट बटन का आकार</translation>
    </message>
    <message>
        <source>This setting will change the size of POS buttons on Point of Sale screen</source>
        <translation>यह सेटिंग पॉइंट ऑफ़ सेल स्क्रीन पर POS बटनों का आकार बदलेगी</translation>
    </message>
    <message>
        <source>Default Sales Mode</source>
        <translation>डिफ़ॉल्ट बिक्री मोड</translation>
    </message>
    <message>
        <source>Sales Receipt Mode</source>
        <translation>बिक्री रसीद मोड</translation>
    </message>
    <message>
        <source>Sales Invoice Mode</source>
        <translation>बिक्री इनवॉइस मोड</translation>
    </message>
    <message>
        <source>Receipt Title</source>
        <translation>रसीद शीर्षक</translation>
    </message>
    <message>
        <source>Invoice Title</source>
        <translation>इनवॉइस शीर्षक</translation>
    </message>
    <message>
        <source>Quick Pay Settings</source>
        <translation>त्वरित भुगतान सेटिंग्स</translation>
    </message>
    <message>
        <source>Configure Quick Pay Shortcuts...</source>
        <translation>त्वरित भुगतान शॉर्टकट कॉन्फ़िगर करें...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>सहायता...</translation>
    </message>
    <message>
        <source>Barcode Scanner</source>
        <translation>बारकोड स्कैनर</translation>
    </message>
    <message>
        <source>Scanner Prefix : Ctrl-B with hex or decimal value 02. It is also called STX character.
Scanner Suffix : Carriage Return, Enter, or Line Feed character at the end of code. Please consult scanner&apos;s manual to program this function.</source>
        <translation>स्कैनर प्रीफ़िक्स : Ctrl-B जिसका हेक्स या दशमलव मान 02 है। इसे STX वर्ण भी कहते हैं।
स्कैनर सफ़िक्स : कोड के अंत में Carriage Return, Enter, या Line Feed वर्ण। यह फ़ंक्शन प्रोग्राम करने के लिए स्कैनर का मैनुअल देखें।</translation>
    </message>
    <message>
        <source>More Help...</source>
        <translation>और सहायता...</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>कैश ड्रॉअर</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>कैश ड्रॉअर को रसीद प्रिंटर से जोड़ा जा सकता है और रसीद प्रिंटर ड्राइवर के माध्यम से कॉन्फ़िगर किया जा सकता है। कृपया रसीद प्रिंटर का मैनुअल और प्रिंटर ड्राइवर सेटिंग्स देखें। </translation>
    </message>
    <message>
        <source>Promotional Message</source>
        <translation>प्रचार संदेश</translation>
    </message>
    <message>
        <source>For multi-line message, please split the message into multiple lines .</source>
        <translation>कई लाइनों वाले संदेश के लिए कृपया संदेश को कई लाइनों में बाँटें।</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>बिक्री इनवॉइस</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>बिक्री रसीद</translation>
    </message>
    <message>
        <source>Barcode Scanner Help</source>
        <translation>बारकोड स्कैनर सहायता</translation>
    </message>
    <message>
        <source>If you want to use barcode scanner, please configure following prefix and suffix on scanner. POS screen will catch all the codes sent by scanner. You can always set the input focus to scanner input field by pressing Ctrl+B on your key board.&lt;br&gt;&lt;b&gt;Scanner Prefix&lt;/b&gt; : Ctrl-B with hex or decimal value 02. It is also called STX character. This is necessary to focus the cursor in the scanner input field.&lt;br&gt;&lt;b&gt;Scanner Suffix&lt;/b&gt; : Please add Carriage Return, Enter key, or new line character at the end of code. The new line characters (CRLF) are coded as 0x0D (13 decimal) and 0x0A (10 decimal).After this configuration you can test the scanner with any editor. Please consult your scanner&apos;s manual to program this function. Each scanned code should appear on a separate line. Ctrl-B shortcut (pressing keyboard key B and Ctrl at the same time) will move the cursor to scanner input field if the focus is not set to input field. Prefix on the scanner will do the same job as well.</source>
        <translation>यदि आप बारकोड स्कैनर का उपयोग करना चाहते हैं तो कृपया स्कैनर पर निम्न प्रीफ़िक्स और सफ़िक्स कॉन्फ़िगर करें। POS स्क्रीन स्कैनर से भेजे गए सभी कोड पकड़ेगी। आप कीबोर्ड पर Ctrl+B दबाकर कभी भी इनपुट फ़ोकस स्कैनर इनपुट फ़ील्ड पर ला सकते हैं।&lt;br&gt;&lt;b&gt;स्कैनर प्रीफ़िक्स&lt;/b&gt; : Ctrl-B जिसका हेक्स या दशमलव मान 02 है। इसे STX वर्ण भी कहते हैं। यह कर्सर को स्कैनर इनपुट फ़ील्ड पर लाने के लिए आवश्यक है।&lt;br&gt;&lt;b&gt;स्कैनर सफ़िक्स&lt;/b&gt; : कृपया कोड के अंत में Carriage Return, Enter कुंजी या नई लाइन वर्ण जोड़ें। नई लाइन वर्ण (CRLF) 0x0D (दशमलव 13) और 0x0A (दशमलव 10) के रूप में कोड किए जाते हैं। इस कॉन्फ़िगरेशन के बाद आप किसी भी एडिटर में स्कैनर का परीक्षण कर सकते हैं। यह फ़ंक्शन प्रोग्राम करने के लिए अपने स्कैनर का मैनुअल देखें। हर स्कैन किया गया कोड अलग लाइन पर आना चाहिए। यदि फ़ोकस इनपुट फ़ील्ड पर नहीं है तो Ctrl-B शॉर्टकट (कीबोर्ड की B कुंजी और Ctrl एक साथ दबाना) कर्सर को स्कैनर इनपुट फ़ील्ड पर ले जाएगा। स्कैनर पर प्रीफ़िक्स भी यही काम करेगा।</translation>
    </message>
    <message>
        <source>Quick Pay Help</source>
        <translation>त्वरित भुगतान सहायता</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quick Pay Shortcuts&lt;/b&gt; are key combinations to enter the paid amount quickly without typing the actual amount. You can associate different amounts to nine available shortcuts. On pressing these key combinations, the respective amount will be entered in the paid box on POS screen, and transaction will be saved. This eliminates the need to actually type the paid amount, and it saves a lot of time on a busy day. You can configure these shortcuts by clicking on the left button. &lt;br&gt; &lt;br&gt;&lt;b&gt;Example&lt;/b&gt;&lt;br&gt;Consider Ctrl+1 key combination (pressing key 1 while ctrl key is already pressed) is assigned to an amount equal to 10. On POS screen after adding items to sale, the final step is to enter the paid amount and save the transaction. It involves some typing and pressing the buttons. If you press Ctrl+1, then 10 will be entered in the paid box and the transaction will be saved automatically. If the invoice mode is enabled, the invoice status (NOT PAID, PARTIALLY PAID, or PAID) will be updated accordingly. </source>
        <translation>&lt;b&gt;त्वरित भुगतान शॉर्टकट&lt;/b&gt; कुंजी संयोजन हैं जिनसे वास्तविक राशि टाइप किए बिना भुगतान की गई राशि जल्दी दर्ज की जाती है। आप नौ उपलब्ध शॉर्टकट के साथ अलग-अलग राशियाँ जोड़ सकते हैं। ये कुंजी संयोजन दबाने पर संबंधित राशि POS स्क्रीन पर भुगतान बॉक्स में दर्ज हो जाएगी और लेन-देन सेव हो जाएगा। इससे भुगतान की गई राशि टाइप करने की आवश्यकता नहीं रहती और व्यस्त दिन में बहुत समय बचता है। आप बाएँ बटन पर क्लिक करके ये शॉर्टकट कॉन्फ़िगर कर सकते हैं। &lt;br&gt; &lt;br&gt;&lt;b&gt;उदाहरण&lt;/b&gt;&lt;br&gt;मान लीजिए Ctrl+1 कुंजी संयोजन (ctrl कुंजी दबाए रखते हुए 1 कुंजी दबाना) 10 की राशि के लिए निर्धारित है। POS स्क्रीन पर बिक्री में आइटम जोड़ने के बाद अंतिम चरण भुगतान की गई राशि दर्ज करके लेन-देन सेव करना है, जिसमें कुछ टाइपिंग और बटन दबाना शामिल है। यदि आप Ctrl+1 दबाएँ तो भुगतान बॉक्स में 10 दर्ज हो जाएगा और लेन-देन स्वतः सेव हो जाएगा। यदि इनवॉइस मोड सक्षम है तो इनवॉइस की स्थिति (अदत्त, आंशिक भुगतान, या भुगतान हो गया) उसी अनुसार अपडेट होगी। </translation>
    </message>
</context>
<context>
    <name>PrintingPage</name>
    <message>
        <source>Default POS and Report Printers</source>
        <translation>डिफ़ॉल्ट POS और रिपोर्ट प्रिंटर</translation>
    </message>
    <message>
        <source>Report Printer</source>
        <translation>रिपोर्ट प्रिंटर</translation>
    </message>
    <message>
        <source>Point of Sale Main Printer        </source>
        <translation>पॉइंट ऑफ़ सेल मुख्य प्रिंटर        </translation>
    </message>
    <message>
        <source>Secondary POS Printer</source>
        <translation>द्वितीयक POS प्रिंटर</translation>
    </message>
    <message>
        <source>Auto print to secondary printer when printing to main POS printer</source>
        <translation>मुख्य POS प्रिंटर पर प्रिंट करते समय द्वितीयक प्रिंटर पर स्वतः प्रिंट करें</translation>
    </message>
    <message>
        <source>Point of Sale Secondary Printer</source>
        <translation>पॉइंट ऑफ़ सेल द्वितीयक प्रिंटर</translation>
    </message>
    <message>
        <source>Point of Sale Printing</source>
        <translation>पॉइंट ऑफ़ सेल प्रिंटिंग</translation>
    </message>
    <message>
        <source>Select appropriate printer according to the selected size from above settings. For example, if the ticket size is selected then the point sale printer should be a receipt printer. </source>
        <translation>ऊपर की सेटिंग्स में चुने गए आकार के अनुसार उपयुक्त प्रिंटर चुनें। उदाहरण के लिए, यदि टिकट आकार चुना गया है तो पॉइंट ऑफ़ सेल प्रिंटर रसीद प्रिंटर होना चाहिए। </translation>
    </message>
    <message>
        <source>Large Size Receipt (e.g. A4)</source>
        <translation>बड़े आकार की रसीद (उदा. A4)</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Size </source>
        <translation>छोटी रसीद या टिकट आकार </translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF पर प्रिंट करें</translation>
    </message>
</context>
<context>
    <name>ProductImagesPage</name>
    <message>
        <source>Product Images Folder</source>
        <translation>प्रोडक्ट इमेज फ़ोल्डर</translation>
    </message>
    <message>
        <source>Please place all of your product images in one folder and select this folder by clicking on &apos;Select&apos; folder. If you would like to run Tillvane on other computers or devices, please copy this folder to other computers or devices and set the path to this folder.</source>
        <translation>कृपया अपनी सभी प्रोडक्ट इमेज एक फ़ोल्डर में रखें और &apos;चुनें&apos; पर क्लिक करके यह फ़ोल्डर चुनें। यदि आप Tillvane अन्य कंप्यूटरों या डिवाइसों पर चलाना चाहते हैं तो यह फ़ोल्डर उन पर कॉपी करें और इस फ़ोल्डर का पथ सेट करें।</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>चुनें</translation>
    </message>
    <message>
        <source>Set path to product images folder</source>
        <translation>प्रोडक्ट इमेज फ़ोल्डर का पथ सेट करें</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>प्रोडक्ट इमेज</translation>
    </message>
    <message>
        <source>Please place all of the product images in this folder. Copy this folder to each computer or device running Tillvane Network, and set this field pointing to this folder on each computer or device.</source>
        <translation>कृपया सभी प्रोडक्ट इमेज इस फ़ोल्डर में रखें। यह फ़ोल्डर Tillvane Network चलाने वाले हर कंप्यूटर या डिवाइस पर कॉपी करें, और हर कंप्यूटर या डिवाइस पर इस फ़ील्ड को इसी फ़ोल्डर की ओर सेट करें।</translation>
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
        <translation>प्रोडक्ट प्रबंधन</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>खोज छिपाएँ या दिखाएँ</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>प्रोडक्ट कोड</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>सभी दिखाएँ</translation>
    </message>
    <message>
        <source>Product Items</source>
        <translation>प्रोडक्ट आइटम</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>प्रोडक्ट</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>डेटा तालिका की छँटाई सक्षम करें</translation>
    </message>
    <message>
        <source>Stock / Inventory</source>
        <translation>स्टॉक / इन्वेंटरी</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>चित्र दिखाएँ</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>नया जोड़ें...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>संपादित करें...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट करें</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF के रूप में सेव करें</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>एक्सपोर्ट</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>इम्पोर्ट</translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON TABLE ROW TO SELECT THE PRODUCT</source>
        <translation>प्रोडक्ट चुनने के लिए तालिका की पंक्ति पर डबल क्लिक करें</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>प्रोडक्ट का नाम</translation>
    </message>
    <message>
        <source>Items Per Unit</source>
        <translation>प्रति यूनिट आइटम</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>यूनिट का नाम</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>उप-यूनिट का नाम</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>यूनिट प्रिंट करें</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>सर्विस आइटम</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 दर</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>वेंडर</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>स्टॉक कोड</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>बैच नंबर</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>समाप्ति तिथि</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>भंडारण स्थान</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>खरीद लागत</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>%1 के बिना बिक्री मूल्य</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>उप-मात्रा</translation>
    </message>
    <message>
        <source>POS Button</source>
        <translation>POS बटन</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>डिस्काउंट</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>रीऑर्डर स्तर</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>रीऑर्डर मात्रा</translation>
    </message>
    <message>
        <source>&lt;b&gt;IMPORTANT:&lt;/b&gt; Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;br&gt;&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.</source>
        <translation>&lt;b&gt;महत्वपूर्ण:&lt;/b&gt; इमेज फ़ोल्डर का पथ सेट नहीं है। कृपया सेटिंग्स डायलॉग खोलें, इमेज फ़ोल्डर का पथ सेट करें और अपनी सभी प्रोडक्ट इमेज उस फ़ोल्डर में रखें।&lt;br&gt;&lt;b&gt;सुझाव:&lt;/b&gt; प्रोडक्ट डेटा खोलने या संपादित करने के लिए किसी भी पंक्ति पर डबल क्लिक करें।&lt;/b&gt;&lt;br&gt; इम्पोर्ट यूटिलिटी का उपयोग नए प्रोडक्ट इम्पोर्ट करने या मौजूदा प्रोडक्ट अपडेट करने के लिए किया जा सकता है। CSV फ़ाइल में प्रोडक्ट की जानकारी अपडेट करें और इम्पोर्ट बटन पर क्लिक करें। सभी प्रोडक्ट और इन्वेंटरी नई जानकारी से अपडेट हो जाएँगे। आप यह CSV फ़ाइल Excel या अपनी पसंद के किसी अन्य प्रोग्राम में खोलकर संपादित कर सकते हैं।</translation>
    </message>
    <message>
        <source>&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.&lt;br&gt;&lt;b&gt;STOCK EDITING&lt;/b&gt; After selecting the product on products tab, corresponding stock or inventory for the selected product will appear on the second tab. Add, Edit, and Delete buttons will function according to the selected tab.&lt;br&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;br&gt;&lt;b&gt;ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same pressing search button.</source>
        <translation>&lt;b&gt;सुझाव:&lt;/b&gt; प्रोडक्ट डेटा खोलने या संपादित करने के लिए किसी भी पंक्ति पर डबल क्लिक करें।&lt;/b&gt;&lt;br&gt; इम्पोर्ट यूटिलिटी का उपयोग नए प्रोडक्ट इम्पोर्ट करने या मौजूदा प्रोडक्ट अपडेट करने के लिए किया जा सकता है। CSV फ़ाइल में प्रोडक्ट की जानकारी अपडेट करें और इम्पोर्ट बटन पर क्लिक करें। सभी प्रोडक्ट और इन्वेंटरी नई जानकारी से अपडेट हो जाएँगे। आप यह CSV फ़ाइल Excel या अपनी पसंद के किसी अन्य प्रोग्राम में खोलकर संपादित कर सकते हैं।&lt;br&gt;&lt;b&gt;स्टॉक संपादन&lt;/b&gt; प्रोडक्ट टैब पर प्रोडक्ट चुनने के बाद चयनित प्रोडक्ट का स्टॉक दूसरे टैब पर दिखेगा। जोड़ें, संपादित करें और हटाएँ बटन चयनित टैब के अनुसार काम करेंगे।&lt;br&gt;&lt;b&gt;कॉलम छिपाएँ या दिखाएँ&lt;/b&gt; यदि आप तालिका क्षेत्र में कहीं भी राइट क्लिक करें तो एक कॉन्टेक्स्ट मेनू दिखेगा। इस मेनू से आप बेहतर दृश्यता के लिए आसानी से कॉलम छिपा या दिखा सकते हैं&lt;br&gt;&lt;b&gt;Enter कुंजी शॉर्टकट&lt;/b&gt; खोज वाले फ़ील्ड में Enter दबाना खोज बटन दबाने के समान है।</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>प्रोडक्ट प्रबंधन</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>इमेज फ़ोल्डर में इमेज नहीं मिली: </translation>
    </message>
    <message>
        <source>SELECT PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>प्रोडक्ट टैब से प्रोडक्ट चुनें, फिर स्टॉक संपादित करने के लिए इन्वेंटरी टैब पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>SELECT A PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>प्रोडक्ट टैब से कोई प्रोडक्ट चुनें, फिर स्टॉक संपादित करने के लिए इन्वेंटरी टैब पर क्लिक करें।</translation>
    </message>
    <message>
        <source>SELECT THE STOCK FROM INVENTORY TAB TO EDIT</source>
        <translation>संपादित करने के लिए इन्वेंटरी टैब से स्टॉक चुनें</translation>
    </message>
    <message>
        <source>PLEASE SELECT PRODUCTS TO DELETE</source>
        <translation>कृपया हटाने के लिए प्रोडक्ट चुनें</translation>
    </message>
    <message>
        <source>Delete Product</source>
        <translation>प्रोडक्ट हटाएँ</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected products?</source>
        <translation>क्या आप वाकई [%1] चयनित प्रोडक्ट हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because inventory exists against this product. Please delete stock first from inventory tab and then delete product.</source>
        <translation>कोड [%1] वाला प्रोडक्ट हटाया नहीं जा सकता क्योंकि इस प्रोडक्ट का स्टॉक मौजूद है। कृपया पहले इन्वेंटरी टैब से स्टॉक हटाएँ और फिर प्रोडक्ट हटाएँ।</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because purchase order exists against this product. Please delete purchase order for this product and then delete product.</source>
        <translation>कोड [%1] वाला प्रोडक्ट हटाया नहीं जा सकता क्योंकि इस प्रोडक्ट का परचेज़ ऑर्डर मौजूद है। कृपया इस प्रोडक्ट का परचेज़ ऑर्डर हटाएँ और फिर प्रोडक्ट हटाएँ।</translation>
    </message>
    <message>
        <source>Can not delete this product due to some system error.</source>
        <translation>किसी सिस्टम त्रुटि के कारण यह प्रोडक्ट हटाया नहीं जा सकता।</translation>
    </message>
    <message>
        <source>PLEASE SELECT STOCK TO DELETE</source>
        <translation>कृपया हटाने के लिए स्टॉक चुनें</translation>
    </message>
    <message>
        <source>Delete Inventory</source>
        <translation>इन्वेंटरी हटाएँ</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected stocks?</source>
        <translation>क्या आप वाकई [%1] चयनित स्टॉक हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>%1 of the selected stocks could not be deleted.</source>
        <translation>चयनित स्टॉक में से %1 हटाए नहीं जा सके।</translation>
    </message>
    <message>
        <source>PRODUCTS REPORT</source>
        <translation>प्रोडक्ट रिपोर्ट</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Please wait...</source>
        <translation>कृपया प्रतीक्षा करें...</translation>
    </message>
</context>
<context>
    <name>PurchaseItemsModel</name>
    <message>
        <source>EXPIRY DATE</source>
        <translation>समाप्ति तिथि</translation>
    </message>
</context>
<context>
    <name>PurchaseManagement</name>
    <message>
        <source>Manage Purchase</source>
        <translation>खरीद प्रबंधित करें</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>खरीद प्रबंधन</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>खोज छिपाएँ या दिखाएँ</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>वेंडर का नाम</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>परचेज़ ऑर्डर स्थिति</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>सभी दिखाएँ</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>भुगतान स्थिति</translation>
    </message>
    <message>
        <source>Delivery Date   </source>
        <translation>डिलीवरी की तारीख   </translation>
    </message>
    <message>
        <source>Sent Date   </source>
        <translation>भेजने की तारीख   </translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>परचेज़ ऑर्डर</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>डेटा तालिका की छँटाई सक्षम करें</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>नया जोड़ें...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>संपादित करें...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट करें</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF के रूप में सेव करें</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>एक्सपोर्ट</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>भेजने की तारीख</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>डिलीवरी की तारीख</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>वेंडर</translation>
    </message>
    <message>
        <source>Last Modified Time</source>
        <translation>अंतिम संशोधन समय</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>उप-योग</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>कुल</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>भुगतान की गई राशि</translation>
    </message>
    <message>
        <source>Delete Purchase Orders</source>
        <translation>परचेज़ ऑर्डर हटाएँ</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected purchase order(s)?</source>
        <translation>क्या आप वाकई %1 चयनित परचेज़ ऑर्डर हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>These purchase orders could not be deleted and are kept as they were: %1</source>
        <translation>ये परचेज़ ऑर्डर हटाए नहीं जा सके और जैसे थे वैसे ही रखे गए हैं: %1</translation>
    </message>
    <message>
        <source>PURCHASE ORDERS REPORT</source>
        <translation>परचेज़ ऑर्डर रिपोर्ट</translation>
    </message>
</context>
<context>
    <name>PurchaseOrderOutput</name>
    <message>
        <source>Generating PDF file...</source>
        <translation>PDF फ़ाइल बन रही है...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>ईमेल क्लाइंट खुल रहा है...</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>ई-मेल</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source> language settings file not found. Please contact support and install desired language settings.</source>
        <translation> भाषा सेटिंग्स फ़ाइल नहीं मिली। कृपया सहायता से संपर्क करें और वांछित भाषा सेटिंग्स इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>Tillvane Network is already running for this user. Only one copy runs at a time: please switch to its window.</source>
        <translation>Tillvane Network इस उपयोगकर्ता के लिए पहले से चल रहा है। एक समय में केवल एक प्रति चलती है: कृपया उसकी विंडो पर जाएँ।</translation>
    </message>
    <message>
        <source>The file %1 could not be created: %2</source>
        <translation>फ़ाइल %1 नहीं बनाई जा सकी: %2</translation>
    </message>
    <message>
        <source>The inventory could not be read, so no file was written: %1</source>
        <translation>इन्वेंटरी पढ़ी नहीं जा सकी, इसलिए कोई फ़ाइल नहीं लिखी गई: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely: %2</source>
        <translation>फ़ाइल %1 पूरी तरह नहीं लिखी जा सकी: %2</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>डेटा सफलतापूर्वक फ़ाइल %1 में निर्यात किया गया</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>इन्वेंटरी निर्यात</translation>
    </message>
    <message>
        <source>Complete inventory and products data will be exported to a text file with CSV extension. Data will be delimited either by comma, semicolon, or tab depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. After making changes in the file you can update the inventory again using this file by importing from import inventory tool.</source>
        <translation>पूरी इन्वेंटरी और उत्पादों का डेटा CSV एक्सटेंशन वाली टेक्स्ट फ़ाइल में निर्यात किया जाएगा। सेटिंग्स संवाद में चुने गए विकल्प के अनुसार डेटा अल्पविराम, अर्धविराम या टैब से अलग होगा। निर्यात के बाद आप इस फ़ाइल को Excel या अपनी पसंद के किसी अन्य प्रोग्राम में देखने, प्रिंट करने या अन्य कार्यों के लिए खोल सकते हैं। फ़ाइल में बदलाव के बाद आप इन्वेंटरी आयात टूल से इसे आयात करके इन्वेंटरी फिर से अपडेट कर सकते हैं।</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>निर्यात</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>आयात टेम्पलेट</translation>
    </message>
    <message>
        <source>Import template generated successfully and saved to file %1</source>
        <translation>आयात टेम्पलेट सफलतापूर्वक बनाया गया और फ़ाइल %1 में सहेजा गया</translation>
    </message>
    <message>
        <source>Sample Import File</source>
        <translation>नमूना आयात फ़ाइल</translation>
    </message>
    <message>
        <source>Sample Import file generated successfully and saved to file %1</source>
        <translation>नमूना आयात फ़ाइल सफलतापूर्वक बनाई गई और फ़ाइल %1 में सहेजी गई</translation>
    </message>
    <message>
        <source>File overwrite</source>
        <translation>फ़ाइल अधिलेखित करें</translation>
    </message>
    <message>
        <source>File already exists. Do you want to overwrite this?</source>
        <translation>फ़ाइल पहले से मौजूद है। क्या आप इसे अधिलेखित करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>आयात/अपडेट</translation>
    </message>
    <message>
        <source>Import/Update operation completed, and %1 records processed.</source>
        <translation>आयात/अपडेट पूरा हुआ, %1 रिकॉर्ड संसाधित किए गए।</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. The import log %2 could not be written, so the lines in error are not listed.</source>
        <translation>%1 रिकॉर्ड संसाधित किए गए। संसाधन के दौरान कुछ त्रुटियाँ हुईं। आयात लॉग %2 लिखा नहीं जा सका, इसलिए त्रुटि वाली पंक्तियाँ सूचीबद्ध नहीं हैं।</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. Errors have been logged in a log file, so please review the import log file %2.<byte value="xd"/>
<byte value="xd"/>
Do you want to open the log file now?</source>
        <translation>%1 रिकॉर्ड संसाधित किए गए। संसाधन के दौरान कुछ त्रुटियाँ हुईं, जो लॉग फ़ाइल में दर्ज हैं; कृपया आयात लॉग फ़ाइल %2 देखें।<byte value="xd"/>
<byte value="xd"/>
क्या आप अभी लॉग फ़ाइल खोलना चाहते हैं?</translation>
    </message>
    <message>
        <source>The file could not be read to its end: %1</source>
        <translation>फ़ाइल अंत तक नहीं पढ़ी जा सकी: %1</translation>
    </message>
</context>
<context>
    <name>QuickpayShorcuts</name>
    <message>
        <source>Quick Pay Settings</source>
        <translation>त्वरित भुगतान सेटिंग्स</translation>
    </message>
    <message>
        <source>Quick Pay Settings for Point of Sale</source>
        <translation>पॉइंट ऑफ़ सेल के लिए त्वरित भुगतान सेटिंग्स</translation>
    </message>
    <message>
        <source>Shortcut key combination</source>
        <translation>शॉर्टकट कुंजी संयोजन</translation>
    </message>
    <message>
        <source>Paid Amount in Rs</source>
        <translation>भुगतान की गई राशि (रुपये में)</translation>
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
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>Paid Amount in </source>
        <translation>भुगतान की गई राशि, मुद्रा: </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Amount is not valid.</source>
        <translation>राशि मान्य नहीं है।</translation>
    </message>
    <message>
        <source>Shortcuts saved successfully.</source>
        <translation>शॉर्टकट सफलतापूर्वक सेव हुए।</translation>
    </message>
</context>
<context>
    <name>ReceiptPrinterPage</name>
    <message>
        <source>Small Receipt Logo</source>
        <translation>छोटी रसीद का लोगो</translation>
    </message>
    <message>
        <source>Print  logo on small receipt         </source>
        <translation>छोटी रसीद पर लोगो प्रिंट करें         </translation>
    </message>
    <message>
        <source>Logo size on small receipt</source>
        <translation>छोटी रसीद पर लोगो का आकार</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Printer Page Settings</source>
        <translation>छोटी रसीद या टिकट प्रिंटर की पेज सेटिंग्स</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>प्रिंट दिशा</translation>
    </message>
    <message>
        <source>Paper Width [mm]</source>
        <translation>कागज़ की चौड़ाई [mm]</translation>
    </message>
    <message>
        <source>Paper Height [mm]</source>
        <translation>कागज़ की ऊँचाई [mm]</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>स्वतः</translation>
    </message>
    <message>
        <source>Margin Left [mm]</source>
        <translation>बायाँ मार्जिन [mm]</translation>
    </message>
    <message>
        <source>Margin Right [mm]</source>
        <translation>दायाँ मार्जिन [mm]</translation>
    </message>
    <message>
        <source>Margin Top [mm]</source>
        <translation>ऊपर का मार्जिन [mm]</translation>
    </message>
    <message>
        <source>Margin Bottom [mm]</source>
        <translation>नीचे का मार्जिन [mm]</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>कैश ड्रॉअर</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>कैश ड्रॉअर को रसीद प्रिंटर से जोड़ा जा सकता है और रसीद प्रिंटर ड्राइवर के माध्यम से कॉन्फ़िगर किया जा सकता है। कृपया रसीद प्रिंटर का मैनुअल और प्रिंटर ड्राइवर सेटिंग्स देखें। </translation>
    </message>
    <message>
        <source>Upside Down Direction</source>
        <translation>उल्टी दिशा</translation>
    </message>
    <message>
        <source>Upside Up Direction</source>
        <translation>सीधी दिशा</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>PDF Print</source>
        <translation>PDF प्रिंट</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>फ़ाइल [%1] पहले से खुली या लॉक है। कृपया यह PDF फ़ाइल बंद करके फिर से प्रिंट करें।</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF पर प्रिंट करें</translation>
    </message>
    <message>
        <source>Please change Report printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>कृपया सेटिंग्स डायलॉग से रिपोर्ट प्रिंटर सेटिंग्स बदलें। अभी यह PDF फ़ाइल पर प्रिंट करने के लिए कॉन्फ़िगर है।</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>कृपया सेटिंग्स डायलॉग से पॉइंट ऑफ़ सेल प्रिंटर सेटिंग्स बदलें। अभी यह PDF फ़ाइल पर प्रिंट करने के लिए कॉन्फ़िगर है।</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>द्वितीयक प्रिंट PDF पर</translation>
    </message>
    <message>
        <source>Please change Secondary Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>कृपया सेटिंग्स डायलॉग से द्वितीयक पॉइंट ऑफ़ सेल प्रिंटर सेटिंग्स बदलें। अभी यह PDF फ़ाइल पर प्रिंट करने के लिए कॉन्फ़िगर है।</translation>
    </message>
    <message>
        <source>&amp;Close...</source>
        <translation>बंद करें(&amp;C)...</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>The start date %1 is after the end date %2. Please choose the dates again.</source>
        <translation>आरंभ तिथि %1 अंतिम तिथि %2 के बाद है। कृपया तिथियाँ फिर से चुनें।</translation>
    </message>
    <message>
        <source>Financial Report</source>
        <translation>वित्तीय रिपोर्ट</translation>
    </message>
    <message>
        <source>Expense Report</source>
        <translation>खर्च रिपोर्ट</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>स्टॉक गिनती और मूल्य रिपोर्ट</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (CURRENT DAY)</source>
        <translation>वित्तीय रिपोर्ट (आज)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST DAY)</source>
        <translation>वित्तीय रिपोर्ट (पिछला दिन)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 7 DAYS)</source>
        <translation>वित्तीय रिपोर्ट (पिछले 7 दिन)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 30 DAYS)</source>
        <translation>वित्तीय रिपोर्ट (पिछले 30 दिन)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT</source>
        <translation>वित्तीय रिपोर्ट</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (CURRENT DAY)</source>
        <translation>व्यय रिपोर्ट (आज)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST DAY)</source>
        <translation>व्यय रिपोर्ट (पिछला दिन)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 7 DAYS)</source>
        <translation>व्यय रिपोर्ट (पिछले 7 दिन)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 30 DAYS)</source>
        <translation>व्यय रिपोर्ट (पिछले 30 दिन)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT</source>
        <translation>व्यय रिपोर्ट</translation>
    </message>
</context>
<context>
    <name>ReportParameterDialog</name>
    <message>
        <source>Report Parameter</source>
        <translation>रिपोर्ट पैरामीटर</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>आरंभ तिथि</translation>
    </message>
    <message>
        <source>End Date  </source>
        <translation>अंतिम तिथि  </translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>PDF Print</source>
        <translation>PDF प्रिंट</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>फ़ाइल [%1] पहले से खुली या लॉक है। कृपया यह PDF फ़ाइल बंद करके फिर से प्रिंट करें।</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF पर प्रिंट करें</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>कृपया सेटिंग्स डायलॉग से रिपोर्ट प्रिंटर सेटिंग्स बदलें। अभी यह PDF फ़ाइल पर प्रिंट करने के लिए कॉन्फ़िगर है।</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>तारीख</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>प्रिंटिंग के लिए लाइन %1 / %2 संसाधित हो रही है...</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no PDF file was written. Please try again.</source>
        <translation>डेटाबेस सर्वर से सभी पंक्तियाँ नहीं पढ़ी जा सकीं, इसलिए कोई PDF फ़ाइल नहीं लिखी गई। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so the report was not printed. Please try again.</source>
        <translation>डेटाबेस सर्वर से सभी पंक्तियाँ नहीं पढ़ी जा सकीं, इसलिए रिपोर्ट प्रिंट नहीं हुई। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Not printed, wider than the page: %1</source>
        <translation>प्रिंट नहीं हुआ, पेज से चौड़ा: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट करें</translation>
    </message>
    <message>
        <source>This list prints on about %1 pages (%2 rows). Print all of them?</source>
        <translation>यह सूची लगभग %1 पेजों (%2 पंक्तियों) पर प्रिंट होती है। क्या सभी प्रिंट करें?</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Report Viewer</source>
        <translation>रिपोर्ट व्यूअर</translation>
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
        <translation>आरंभ तिथि :</translation>
    </message>
    <message>
        <source>END DATE :</source>
        <translation>अंतिम तिथि :</translation>
    </message>
    <message>
        <source>Hide or Show Summary</source>
        <translation>सारांश छिपाएँ या दिखाएँ</translation>
    </message>
    <message>
        <source>Total Sales</source>
        <translation>कुल बिक्री</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>खरीद लागत</translation>
    </message>
    <message>
        <source>Purchased cost for sold items</source>
        <translation>बेचे गए आइटम की खरीद लागत</translation>
    </message>
    <message>
        <source>Net Sales</source>
        <translation>शुद्ध बिक्री</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>कुल डिस्काउंट</translation>
    </message>
    <message>
        <source>Total Sales Tax</source>
        <translation>कुल बिक्री टैक्स</translation>
    </message>
    <message>
        <source>Items Sold</source>
        <translation>बेचे गए आइटम</translation>
    </message>
    <message>
        <source>Items Returned</source>
        <translation>लौटाए गए आइटम</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>कुल खर्च</translation>
    </message>
    <message>
        <source>View results grouped by</source>
        <translation>परिणामों का समूहन</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>तारीख</translation>
    </message>
    <message>
        <source>User</source>
        <translation>यूज़र</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>ग्राहक</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>प्रोडक्ट</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message>
        <source>Check this box to view returned items</source>
        <translation>लौटाए गए आइटम देखने के लिए यह बॉक्स चिह्नित करें</translation>
    </message>
    <message>
        <source>View expenses grouped by</source>
        <translation>खर्च का समूहन</translation>
    </message>
    <message>
        <source>Individual expenses</source>
        <translation>अलग-अलग खर्च</translation>
    </message>
    <message>
        <source>Filter results by vendor</source>
        <translation>वेंडर के अनुसार परिणाम फ़िल्टर करें</translation>
    </message>
    <message>
        <source>Stock Count</source>
        <translation>स्टॉक गिनती</translation>
    </message>
    <message>
        <source>Total Purchase Value</source>
        <translation>कुल खरीद मूल्य</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>डेटा तालिका की छँटाई सक्षम करें</translation>
    </message>
    <message>
        <source>Add To Purchase Order</source>
        <translation>परचेज़ ऑर्डर में जोड़ें</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट करें</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF के रूप में सेव करें</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>एक्सपोर्ट</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>कुल %1</translation>
    </message>
    <message>
        <source>START DATE : </source>
        <translation>आरंभ तिथि : </translation>
    </message>
    <message>
        <source>END DATE : </source>
        <translation>अंतिम तिथि : </translation>
    </message>
    <message>
        <source>Filter by Category</source>
        <translation>श्रेणी के अनुसार फ़िल्टर करें</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>कॉलम छिपाएँ या दिखाएँ</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;कॉलम छिपाएँ या दिखाएँ&lt;/b&gt; यदि आप तालिका क्षेत्र में कहीं भी राइट क्लिक करें तो एक कॉन्टेक्स्ट मेनू दिखेगा। इस मेनू से आप बेहतर दृश्यता के लिए आसानी से कॉलम छिपा या दिखा सकते हैं&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>कृपया वे सभी कॉलम नाम चिह्नित करें जिन्हें आप दिखाना चाहते हैं</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>कॉलम छिपाएँ/दिखाएँ</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY DATE</source>
        <translation>तारीख के अनुसार समूहित परिणाम</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CUSTOMER</source>
        <translation>ग्राहक के अनुसार समूहित परिणाम</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY PRODUCT</source>
        <translation>प्रोडक्ट के अनुसार समूहित परिणाम</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY USER</source>
        <translation>यूज़र के अनुसार समूहित परिणाम</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CATEGORY</source>
        <translation>श्रेणी के अनुसार समूहित परिणाम</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>प्रिंटिंग के लिए लाइन %1 / %2 संसाधित हो रही है...</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF पर प्रिंट करें</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>कृपया सेटिंग्स डायलॉग से रिपोर्ट प्रिंटर सेटिंग्स बदलें। अभी यह PDF फ़ाइल पर प्रिंट करने के लिए कॉन्फ़िगर है।</translation>
    </message>
    <message>
        <source>Printing document, please wait...</source>
        <translation>दस्तावेज़ प्रिंट हो रहा है, कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Generating PDF document, please wait...</source>
        <translation>PDF दस्तावेज़ बन रहा है, कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Purchase Items</source>
        <translation>खरीद आइटम</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Total Expenses : </source>
        <translation>कुल खर्च : </translation>
    </message>
    <message>
        <source>Total Sales : </source>
        <translation>कुल बिक्री : </translation>
    </message>
    <message>
        <source>Total Purchase Cost (for sold items) : </source>
        <translation>कुल खरीद लागत (बिकी वस्तुएँ) : </translation>
    </message>
    <message>
        <source>Net Sales (for sold items) : </source>
        <translation>शुद्ध बिक्री (बिकी वस्तुएँ) : </translation>
    </message>
    <message>
        <source>[Net Sales = Sales - Purchase Cost for Sold Items] </source>
        <translation>[शुद्ध बिक्री = बिक्री - बिकी वस्तुओं की खरीद लागत] </translation>
    </message>
    <message>
        <source>Total Discount : </source>
        <translation>कुल छूट : </translation>
    </message>
    <message>
        <source>Total Items Sold : </source>
        <translation>कुल बिकी वस्तुएँ : </translation>
    </message>
    <message>
        <source>Total Items Returned : </source>
        <translation>कुल लौटाई गई वस्तुएँ : </translation>
    </message>
    <message>
        <source>Total %1 : </source>
        <translation>कुल %1 : </translation>
    </message>
    <message>
        <source>STOCK COUNT</source>
        <translation>स्टॉक संख्या</translation>
    </message>
    <message>
        <source>STOCK VALUE</source>
        <translation>स्टॉक मूल्य</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>श्रेणी</translation>
    </message>
    <message>
        <source>START DATE</source>
        <translation>आरंभ तिथि</translation>
    </message>
    <message>
        <source>END DATE</source>
        <translation>अंतिम तिथि</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>तारीख</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>उपयोगकर्ता</translation>
    </message>
    <message>
        <source>CUSTOMER</source>
        <translation>ग्राहक</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>उत्पाद</translation>
    </message>
    <message>
        <source>SALES</source>
        <translation>बिक्री</translation>
    </message>
    <message>
        <source>ITEMS SOLD</source>
        <translation>बेची गई वस्तुएँ</translation>
    </message>
    <message>
        <source>SUB ITEMS SOLD</source>
        <translation>बेची गई उप-वस्तुएँ</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>छूट</translation>
    </message>
    <message>
        <source>PURCHASE COST</source>
        <translation>खरीद लागत</translation>
    </message>
    <message>
        <source>RETURNS</source>
        <translation>वापसी</translation>
    </message>
    <message>
        <source>ITEMS RETURNED</source>
        <translation>वापस की गई वस्तुएँ</translation>
    </message>
    <message>
        <source>SUB ITEMS RETURNED</source>
        <translation>वापस की गई उप-वस्तुएँ</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>TOTAL EXPENSES</source>
        <translation>कुल व्यय</translation>
    </message>
    <message>
        <source>STOCK CODE</source>
        <translation>स्टॉक कोड</translation>
    </message>
    <message>
        <source>QUANTITY</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>VENDOR</source>
        <translation>विक्रेता</translation>
    </message>
    <message>
        <source>BATCH</source>
        <translation>बैच</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>SALE VALUE</source>
        <translation>बिक्री मूल्य</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>कोड</translation>
    </message>
    <message>
        <source>PURCHASE PRICE</source>
        <translation>खरीद मूल्य</translation>
    </message>
    <message>
        <source>EXPIRY</source>
        <translation>समाप्ति</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>इकाई</translation>
    </message>
    <message>
        <source>PRODUCT ID</source>
        <translation>उत्पाद आईडी</translation>
    </message>
    <message>
        <source>The report could not be read from the database server, so it is not shown. Please try again.</source>
        <translation>डेटाबेस सर्वर से रिपोर्ट पढ़ी नहीं जा सकी, इसलिए यह नहीं दिखाई गई। कृपया फिर से प्रयास करें।</translation>
    </message>
</context>
<context>
    <name>ReportsManagement</name>
    <message>
        <source>Financial Reports</source>
        <translation>वित्तीय रिपोर्ट</translation>
    </message>
    <message>
        <source>Financial Report for Current Day</source>
        <translation>आज की वित्तीय रिपोर्ट</translation>
    </message>
    <message>
        <source>Financial Report for Last Day</source>
        <translation>पिछले दिन की वित्तीय रिपोर्ट</translation>
    </message>
    <message>
        <source>Financial Report for Last 7 Days</source>
        <translation>पिछले 7 दिनों की वित्तीय रिपोर्ट</translation>
    </message>
    <message>
        <source>Financial Report for Last 30 Days</source>
        <translation>पिछले 30 दिनों की वित्तीय रिपोर्ट</translation>
    </message>
    <message>
        <source>Financial Report for Specific Date Range</source>
        <translation>निर्धारित तिथि सीमा की वित्तीय रिपोर्ट</translation>
    </message>
    <message>
        <source>View Financial Report</source>
        <translation>वित्तीय रिपोर्ट देखें</translation>
    </message>
    <message>
        <source>Expense Reports</source>
        <translation>खर्च रिपोर्ट</translation>
    </message>
    <message>
        <source>Expense Report for Current Day</source>
        <translation>आज की खर्च रिपोर्ट</translation>
    </message>
    <message>
        <source>Expense Report for Last Day</source>
        <translation>पिछले दिन की खर्च रिपोर्ट</translation>
    </message>
    <message>
        <source>Expense Report for Last 7 Days</source>
        <translation>पिछले 7 दिनों की खर्च रिपोर्ट</translation>
    </message>
    <message>
        <source>Expense Report for Last 30 Days</source>
        <translation>पिछले 30 दिनों की खर्च रिपोर्ट</translation>
    </message>
    <message>
        <source>Expense Report for Specific Date Range</source>
        <translation>निर्धारित तिथि सीमा की खर्च रिपोर्ट</translation>
    </message>
    <message>
        <source>View Expense Report</source>
        <translation>खर्च रिपोर्ट देखें</translation>
    </message>
    <message>
        <source>Inventory Reports</source>
        <translation>इन्वेंटरी रिपोर्ट</translation>
    </message>
    <message>
        <source>Products Low in Stock</source>
        <translation>कम स्टॉक वाले प्रोडक्ट</translation>
    </message>
    <message>
        <source>Stock Expiring in Specific Number of Days</source>
        <translation>निर्धारित दिनों में समाप्त होने वाला स्टॉक</translation>
    </message>
    <message>
        <source>Stock Expiring in Next Six Months</source>
        <translation>अगले छह महीनों में समाप्त होने वाला स्टॉक</translation>
    </message>
    <message>
        <source>Out of Stock Products</source>
        <translation>स्टॉक से बाहर प्रोडक्ट</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>स्टॉक गिनती और मूल्य रिपोर्ट</translation>
    </message>
    <message>
        <source>View Inventory Report</source>
        <translation>इन्वेंटरी रिपोर्ट देखें</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>बिक्री रिपोर्ट</translation>
    </message>
    <message>
        <source>Total sales shown in this report are rounded off numbers according to significant numbers set after decimal point on the Settings dialog. For example if numbers after decimal point are set to 0, then numbers will be rounded off as following</source>
        <translation>इस रिपोर्ट में दिखाई गई कुल बिक्री सेटिंग्स डायलॉग में दशमलव के बाद निर्धारित अंकों के अनुसार राउंड की गई संख्याएँ हैं। उदाहरण के लिए, यदि दशमलव के बाद अंक 0 पर सेट हैं तो संख्याएँ इस प्रकार राउंड होंगी</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>कम स्टॉक का मान पूर्ण संख्या होना चाहिए, जैसे 5।</translation>
    </message>
    <message>
        <source>The number of days must be a whole number, such as 30.</source>
        <translation>दिनों की संख्या पूर्ण संख्या होनी चाहिए, जैसे 30।</translation>
    </message>
    <message>
        <source>STOCK LEVEL LESS THAN (%1)</source>
        <translation>स्टॉक स्तर (%1) से कम</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN (%1) DAYS</source>
        <translation>(%1) दिनों में समाप्त होने वाली वस्तुएँ</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN SIX MONTHS</source>
        <translation>छह महीनों में समाप्त होने वाली वस्तुएँ</translation>
    </message>
    <message>
        <source>OUT OF STOCK ITEMS</source>
        <translation>स्टॉक में नहीं वाली वस्तुएँ</translation>
    </message>
</context>
<context>
    <name>SaleDocument</name>
    <message>
        <source>Returned: %1</source>
        <translation>वापस किया गया: %1</translation>
    </message>
</context>
<context>
    <name>SaleEntry</name>
    <message>
        <source>%1 and %2 sub items</source>
        <translation>%1 और %2 उप-इकाइयाँ</translation>
    </message>
    <message>
        <source>the line of %1 x %2 (stock %3) on sale %4</source>
        <translation>बिक्री %4 में %1 x %2 (स्टॉक %3) की पंक्ति</translation>
    </message>
    <message>
        <source>the returned line of %1 x %2 (stock %3) on sale %4</source>
        <translation>बिक्री %4 में %1 x %2 (स्टॉक %3) की वापसी पंक्ति</translation>
    </message>
    <message>
        <source>the opening of a new sale</source>
        <translation>नई बिक्री खोलना</translation>
    </message>
</context>
<context>
    <name>SaleRecords</name>
    <message>
        <source>the deletion of sale %1</source>
        <translation>बिक्री %1 को हटाना</translation>
    </message>
</context>
<context>
    <name>SaleSession</name>
    <message>
        <source>the deletion of a line from sale %1</source>
        <translation>बिक्री %1 से एक पंक्ति हटाना</translation>
    </message>
    <message>
        <source>the payment of sale %1</source>
        <translation>बिक्री %1 का भुगतान</translation>
    </message>
</context>
<context>
    <name>SaleTemplateValues</name>
    <message>
        <source>Notes: 
</source>
        <translation>नोट: 
</translation>
    </message>
    <message>
        <source>Line </source>
        <translation>लाइन </translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>ग्राहक:</translation>
    </message>
    <message>
        <source>YOUR TOTAL SAVINGS: %1 %2</source>
        <translation>आपकी कुल बचत: %1 %2</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>तारीख और समय</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>रसीद नंबर</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>इनवॉइस नंबर</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>देय तिथि</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>भेजने की तारीख</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>भेजने का माध्यम</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>ग्राहक</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>भेजने का पता</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>क्र.सं.</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>प्रोडक्ट</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>यूनिट मूल्य</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>डिस्काउंट</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>लाइन कुल</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>उप-योग</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>कुल</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>भुगतान किया</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>देय राशि</translation>
    </message>
    <message>
        <source>Payment Method</source>
        <translation>भुगतान का तरीका</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट</translation>
    </message>
</context>
<context>
    <name>SalesDetailsSqlTableModel</name>
    <message>
        <source>YES</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>नहीं</translation>
    </message>
</context>
<context>
    <name>SalesManagement</name>
    <message>
        <source>Sales Management</source>
        <translation>बिक्री प्रबंधन</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>बिक्री प्रबंधन</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>खोज छिपाएँ या दिखाएँ</translation>
    </message>
    <message>
        <source>Receipt or Invoice Number</source>
        <translation>रसीद या इनवॉइस नंबर</translation>
    </message>
    <message>
        <source>Transaction Date   </source>
        <translation>लेन-देन की तारीख   </translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>ग्राहक का नाम</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>देय तिथि</translation>
    </message>
    <message>
        <source>Select Sale Type</source>
        <translation>बिक्री प्रकार चुनें</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>भुगतान स्थिति</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>सभी दिखाएँ</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>बिक्री</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>डेटा तालिका की छँटाई सक्षम करें</translation>
    </message>
    <message>
        <source>Sales Details</source>
        <translation>बिक्री विवरण</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Open in POS</source>
        <translation>POS में खोलें</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट करें</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF के रूप में सेव करें</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>एक्सपोर्ट</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>चुनें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>SELECT ANY TABLE ROW BY SINGLE CLICK AND THEN PRESS SELECT BUTTON</source>
        <translation>एक क्लिक से तालिका की कोई पंक्ति चुनें और फिर चुनें बटन दबाएँ</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>अदत्त</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>आंशिक भुगतान</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>भुगतान हो गया</translation>
    </message>
    <message>
        <source>SALES RECEIPTS</source>
        <translation>बिक्री रसीदें</translation>
    </message>
    <message>
        <source>SALES INVOICES</source>
        <translation>बिक्री इनवॉइस</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Sales Person</source>
        <translation>विक्रेता</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>टाइमस्टैम्प</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>कुल</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>भुगतान किया</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>देय राशि</translation>
    </message>
    <message>
        <source>Sale Type</source>
        <translation>बिक्री प्रकार</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>भेजने की तारीख</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ग्राहक ID</translation>
    </message>
    <message>
        <source>Ship to Customer Address?</source>
        <translation>ग्राहक के पते पर भेजें?</translation>
    </message>
    <message>
        <source>Shipping Name</source>
        <translation>शिपिंग नाम</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>शिपिंग पता</translation>
    </message>
    <message>
        <source>Shipping Contact</source>
        <translation>शिपिंग संपर्क</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>भेजने का माध्यम</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>कुल डिस्काउंट</translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation>भुगतान प्रकार</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>संदर्भ नंबर</translation>
    </message>
    <message>
        <source>Store ID</source>
        <translation>स्टोर ID</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>टर्मिनल ID</translation>
    </message>
    <message>
        <source>Item Index</source>
        <translation>आइटम इंडेक्स</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>प्रोडक्ट का नाम</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>खरीद मूल्य</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>बिक्री मूल्य</translation>
    </message>
    <message>
        <source>Sub Items</source>
        <translation>उप-आइटम</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>डिस्काउंट</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>लाइन कुल</translation>
    </message>
    <message>
        <source>Line Purchase Cost</source>
        <translation>लाइन की खरीद लागत</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>लाइन %1</translation>
    </message>
    <message>
        <source>Stock Code / Barcode</source>
        <translation>स्टॉक कोड / बारकोड</translation>
    </message>
    <message>
        <source>Items per Unit</source>
        <translation>प्रति यूनिट आइटम</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>यूनिट का नाम</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>उप-यूनिट का नाम</translation>
    </message>
    <message>
        <source>Print Unit?</source>
        <translation>यूनिट प्रिंट करें?</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>टैक्स दर</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>लौटाया गया</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>बिक्री विवरण</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please click on &apos;Sales Details&apos; tab to view details of this sale. All individual items are listed on this tab. You can double click on the row to go directly to details page as well.&lt;/p&gt; &lt;p&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same as pressing Search button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;इस बिक्री का विवरण देखने के लिए कृपया &apos;बिक्री विवरण&apos; टैब पर क्लिक करें। सभी अलग-अलग आइटम इस टैब पर सूचीबद्ध हैं। आप विवरण पेज पर सीधे जाने के लिए पंक्ति पर डबल क्लिक भी कर सकते हैं।&lt;/p&gt; &lt;p&gt;&lt;b&gt;कॉलम छिपाएँ या दिखाएँ&lt;/b&gt; यदि आप तालिका क्षेत्र में कहीं भी राइट क्लिक करें तो एक कॉन्टेक्स्ट मेनू दिखेगा। इस मेनू से आप बेहतर दृश्यता के लिए आसानी से कॉलम छिपा या दिखा सकते हैं&lt;/p&gt;&lt;p&gt;&lt;b&gt;सुझाव: Enter कुंजी शॉर्टकट&lt;/b&gt; खोज वाले फ़ील्ड में Enter दबाना खोज बटन दबाने के समान है।&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Delete Sale</source>
        <translation>बिक्री हटाएँ</translation>
    </message>
    <message>
        <source>Please select row from sales table, and then press delete.</source>
        <translation>कृपया बिक्री तालिका से पंक्ति चुनें, फिर हटाएँ दबाएँ।</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected sales and associated details?</source>
        <translation>क्या आप वाकई [%1] चयनित बिक्री और उनके संबंधित विवरण हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>These sales could not be deleted and were kept whole: %1</source>
        <translation>ये बिक्री हटाई नहीं जा सकीं और पूरी रखी गई हैं: %1</translation>
    </message>
    <message>
        <source>Open Sale</source>
        <translation>बिक्री खोलें</translation>
    </message>
    <message>
        <source>Now row is selected. Please select a row first.</source>
        <translation>कोई पंक्ति चयनित नहीं। कृपया पहले पंक्ति चुनें।</translation>
    </message>
    <message>
        <source>SALES REPORT</source>
        <translation>बिक्री रिपोर्ट</translation>
    </message>
    <message>
        <source>Whether these sales were deleted is not known yet: %1</source>
        <translation>अभी ज्ञात नहीं है कि ये बिक्रियाँ हटाई गईं या नहीं: %1</translation>
    </message>
</context>
<context>
    <name>SalesSqlTableModel</name>
    <message>
        <source>INVOICE</source>
        <translation>इनवॉइस</translation>
    </message>
    <message>
        <source>RECEIPT</source>
        <translation>रसीद</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>अदत्त</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>आंशिक भुगतान</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>भुगतान हो गया</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>खुला</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>NOT SELECTED</source>
        <translation>चयनित नहीं</translation>
    </message>
</context>
<context>
    <name>SecurityPage</name>
    <message>
        <source>User Roles and Permissions</source>
        <translation>यूज़र भूमिकाएँ और अनुमतियाँ</translation>
    </message>
    <message>
        <source>Manage User Roles and Permissions...</source>
        <translation>यूज़र भूमिकाएँ और अनुमतियाँ प्रबंधित करें...</translation>
    </message>
</context>
<context>
    <name>SecurityQuestions</name>
    <message>
        <source>Security Questions</source>
        <translation>सुरक्षा प्रश्न</translation>
    </message>
    <message>
        <source>Security Questions for User Name:</source>
        <translation>यूज़र नाम के लिए सुरक्षा प्रश्न:</translation>
    </message>
    <message>
        <source>Q1. What was the name of your primary school?</source>
        <translation>प्र1. आपके प्राथमिक विद्यालय का नाम क्या था?</translation>
    </message>
    <message>
        <source>Q2. In what city or town does your sister or brother live?</source>
        <translation>प्र2. आपकी बहन या भाई किस शहर या कस्बे में रहते हैं?</translation>
    </message>
    <message>
        <source>Q3. What was the name of your favorite teacher?</source>
        <translation>प्र3. आपके पसंदीदा शिक्षक का नाम क्या था?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Please answer all questions.</source>
        <translation>कृपया सभी प्रश्नों के उत्तर दें।</translation>
    </message>
    <message>
        <source>Error occurred while saving security answers. Please try again.</source>
        <translation>सुरक्षा उत्तर सेव करते समय त्रुटि हुई। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Security answers have been updated successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>सुरक्षा उत्तर सफलतापूर्वक अपडेट हुए। पासवर्ड भूल जाने पर आपसे ये प्रश्न पूछे जाएँगे। कृपया ये उत्तर किसी सुरक्षित स्थान पर लिख लें।</translation>
    </message>
    <message>
        <source>Security answers have been added successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>सुरक्षा उत्तर सफलतापूर्वक जोड़े गए। पासवर्ड भूल जाने पर आपसे ये प्रश्न पूछे जाएँगे। कृपया ये उत्तर किसी सुरक्षित स्थान पर लिख लें।</translation>
    </message>
    <message>
        <source>Verified successfully. Now you will be logged into the system, and from Users dialog you can reset you password.</source>
        <translation>सत्यापन सफल। अब आप सिस्टम में लॉग इन हो जाएँगे, और यूज़र्स डायलॉग से अपना पासवर्ड रीसेट कर सकते हैं।</translation>
    </message>
    <message>
        <source>Not verified successfully. Please try again.</source>
        <translation>सत्यापन सफल नहीं हुआ। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Too many wrong answers. Please try again in %1 s.</source>
        <translation>बहुत अधिक गलत उत्तर। कृपया %1 सेकंड बाद फिर प्रयास करें।</translation>
    </message>
</context>
<context>
    <name>Selector</name>
    <message>
        <source>Selector</source>
        <translation>चयनकर्ता</translation>
    </message>
    <message>
        <source>Please uncheck all the columns which you do not want to print</source>
        <translation>कृपया उन सभी कॉलमों से निशान हटाएँ जिन्हें आप प्रिंट नहीं करना चाहते</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>ServerLoginPrompt</name>
    <message>
        <source>Database Server Login</source>
        <translation>डेटाबेस सर्वर लॉगिन</translation>
    </message>
    <message>
        <source>Changing the databases needs a login to the database server.</source>
        <translation>डेटाबेस बदलने के लिए डेटाबेस सर्वर में लॉगिन आवश्यक है।</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>उपयोगकर्ता नाम</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>The database server refused this login.</source>
        <translation>डेटाबेस सर्वर ने यह लॉगिन अस्वीकार कर दिया।</translation>
    </message>
    <message>
        <source>The database server at %1, port %2 can not be reached. Please make sure it is running and the connection settings name it.</source>
        <translation>डेटाबेस सर्वर %1, पोर्ट %2 तक पहुँचा नहीं जा सकता। कृपया सुनिश्चित करें कि वह चल रहा है और कनेक्शन सेटिंग्स उसी का नाम देती हैं।</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database.</source>
        <translation>डेटाबेस सर्वर का यह लॉगिन इन्वेंटरी डेटाबेस में नहीं लिख सकता।</translation>
    </message>
    <message>
        <source>This login to the database server may not write the shop&apos;s inventory database. With none chosen on this computer, it must be able to write each inventory database this computer&apos;s saved login reaches.</source>
        <translation>डेटाबेस सर्वर का यह लॉगिन दुकान के इन्वेंटरी डेटाबेस में नहीं लिख सकता। इस कंप्यूटर पर कोई भी चुना न होने पर, इसे हर उस इन्वेंटरी डेटाबेस में लिख पाना चाहिए जिस तक इस कंप्यूटर का सहेजा गया लॉगिन पहुँचता है।</translation>
    </message>
</context>
<context>
    <name>ServerSettingsDialog</name>
    <message>
        <source>Server Settings</source>
        <translation>सर्वर सेटिंग्स</translation>
    </message>
    <message>
        <source>MySQL Database Server Connection</source>
        <translation>MySQL डेटाबेस सर्वर कनेक्शन</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>कनेक्शन का नाम</translation>
    </message>
    <message>
        <source>Connection Name. E.g. Local Server</source>
        <translation>कनेक्शन का नाम। उदा. लोकल सर्वर</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>सर्वर पता</translation>
    </message>
    <message>
        <source>Enter IP or server name</source>
        <translation>IP या सर्वर का नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>सर्वर पोर्ट</translation>
    </message>
    <message>
        <source>MySQL port e.g. 3306</source>
        <translation>MySQL पोर्ट उदा. 3306</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>यूज़र नाम</translation>
    </message>
    <message>
        <source>Enter MySQL database user name</source>
        <translation>MySQL डेटाबेस यूज़र नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message>
        <source>Enter MySQL database user password</source>
        <translation>MySQL डेटाबेस यूज़र पासवर्ड दर्ज करें</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>पासवर्ड दिखाएँ</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>परीक्षण</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tillvane Network keeps its data on a &lt;b&gt;MySQL database server&lt;/b&gt;. The server must be installed and running, either on this computer or on another computer of your network or hosted elsewhere.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Address:&lt;/b&gt; the IP address or computer name of the server. Enter &lt;b&gt;localhost&lt;/b&gt; or &lt;b&gt;127.0.0.1&lt;/b&gt; when the server runs on this computer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Port:&lt;/b&gt; the port the server listens on; the default port is &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;User Name:&lt;/b&gt; a MySQL user; the default user is &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Password:&lt;/b&gt; the password chosen for this user when the server was installed.&lt;/p&gt;&lt;p&gt;Please press &lt;b&gt;Test&lt;/b&gt; to check the connection and then &lt;b&gt;Save&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;How to install a MySQL server: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL Installation Guide&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tillvane Network अपना डेटा &lt;b&gt;MySQL डेटाबेस सर्वर&lt;/b&gt; पर रखता है। सर्वर इंस्टॉल और चालू होना चाहिए, या तो इसी कंप्यूटर पर या आपके नेटवर्क के किसी अन्य कंप्यूटर पर या कहीं और होस्ट किया हुआ।&lt;/p&gt;&lt;p&gt;&lt;b&gt;सर्वर पता:&lt;/b&gt; सर्वर का IP पता या कंप्यूटर का नाम। जब सर्वर इसी कंप्यूटर पर चल रहा हो तो &lt;b&gt;localhost&lt;/b&gt; या &lt;b&gt;127.0.0.1&lt;/b&gt; दर्ज करें।&lt;/p&gt;&lt;p&gt;&lt;b&gt;सर्वर पोर्ट:&lt;/b&gt; वह पोर्ट जिस पर सर्वर सुनता है; डिफ़ॉल्ट पोर्ट &lt;b&gt;3306&lt;/b&gt; है।&lt;/p&gt;&lt;p&gt;&lt;b&gt;यूज़र नाम:&lt;/b&gt; MySQL यूज़र; डिफ़ॉल्ट यूज़र &lt;b&gt;root&lt;/b&gt; है।&lt;/p&gt;&lt;p&gt;&lt;b&gt;पासवर्ड:&lt;/b&gt; सर्वर इंस्टॉल करते समय इस यूज़र के लिए चुना गया पासवर्ड।&lt;/p&gt;&lt;p&gt;कृपया कनेक्शन जाँचने के लिए &lt;b&gt;परीक्षण&lt;/b&gt; और फिर &lt;b&gt;सेव करें&lt;/b&gt; दबाएँ।&lt;/p&gt;&lt;p&gt;MySQL सर्वर कैसे इंस्टॉल करें: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL इंस्टॉलेशन गाइड&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connecting to database...</source>
        <translation>डेटाबेस से कनेक्ट हो रहा है...</translation>
    </message>
    <message>
        <source>Server Connection</source>
        <translation>सर्वर कनेक्शन</translation>
    </message>
    <message>
        <source>Connection to server SUCCEEDED!</source>
        <translation>सर्वर से कनेक्शन सफल!</translation>
    </message>
    <message>
        <source>Connection to server FAILED!. Please check all parameters.</source>
        <translation>सर्वर से कनेक्शन विफल! कृपया सभी पैरामीटर जाँचें।</translation>
    </message>
    <message>
        <source>Connection to server FAILED! with these settings, and they were not saved. Please check all parameters.</source>
        <translation>इन सेटिंग्स से सर्वर से कनेक्शन विफल! और उन्हें सहेजा नहीं गया। कृपया सभी पैरामीटर जाँचें।</translation>
    </message>
    <message>
        <source>Saving another login to the database server before anyone has logged in needs the saved login&apos;s password, or a login to the database server that may write the inventory database.</source>
        <translation>किसी के लॉगिन करने से पहले डेटाबेस सर्वर का दूसरा लॉगिन सहेजने के लिए सहेजे गए लॉगिन का पासवर्ड, या डेटाबेस सर्वर का ऐसा लॉगिन चाहिए जो इन्वेंटरी डेटाबेस में लिख सके।</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>कंपनी</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>मुद्रा</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>टैक्स</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>प्रिंटिंग</translation>
    </message>
    <message>
        <source>Small Receipt</source>
        <translation>छोटी रसीद</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>पॉइंट ऑफ़ सेल</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>पोल डिस्प्ले</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>सुरक्षा</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>प्रोडक्ट इमेज</translation>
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
        <translation>वापसी: %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>तारीख : %1</translation>
    </message>
    <message>
        <source>Receipt Nr. : %1</source>
        <translation>रसीद नं. : %1</translation>
    </message>
    <message>
        <source>Customer : %1</source>
        <translation>ग्राहक : %1</translation>
    </message>
    <message>
        <source>Served By : %1</source>
        <translation>कैशियर : %1</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>प्रोडक्ट</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>यूनिट मूल्य</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>कुल</translation>
    </message>
    <message>
        <source>Sub Total: %1</source>
        <translation>उप-योग: %1</translation>
    </message>
    <message>
        <source>Total %1: %2</source>
        <translation>कुल %1: %2</translation>
    </message>
    <message>
        <source>Grand Total: %1</source>
        <translation>कुल योग: %1</translation>
    </message>
    <message>
        <source>Paid: %1</source>
        <translation>भुगतान किया: %1</translation>
    </message>
    <message>
        <source>Amount Due: %1</source>
        <translation>देय राशि: %1</translation>
    </message>
    <message>
        <source>Total Discount: %1</source>
        <translation>कुल डिस्काउंट: %1</translation>
    </message>
    <message>
        <source>Payment Method: %1</source>
        <translation>भुगतान का तरीका: %1</translation>
    </message>
</context>
<context>
    <name>StockMove</name>
    <message>
        <source>the move of %1 units from stock %2 to stock %3</source>
        <translation>स्टॉक %2 से स्टॉक %3 में %1 इकाइयाँ ले जाना</translation>
    </message>
    <message>
        <source>the move of %1 units from stock %2 into a new batch</source>
        <translation>स्टॉक %2 से नए बैच में %1 इकाइयाँ ले जाना</translation>
    </message>
</context>
<context>
    <name>StockReceiving</name>
    <message>
        <source>the receipt of %1 units of order item %2</source>
        <translation>ऑर्डर आइटम %2 की %1 इकाइयों की प्राप्ति</translation>
    </message>
</context>
<context>
    <name>StockWriter</name>
    <message>
        <source>the change of stock %1</source>
        <translation>स्टॉक %1 में बदलाव</translation>
    </message>
</context>
<context>
    <name>TaxPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click here to disable or enable sales tax calculations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;बिक्री टैक्स गणना अक्षम या सक्षम करने के लिए यहाँ क्लिक करें&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable tax rates and tax calculations</source>
        <translation>टैक्स दरें और टैक्स गणना सक्षम करें</translation>
    </message>
    <message>
        <source>If tax is disabled no tax information will be shown on receipts or purchase orders.</source>
        <translation>यदि टैक्स अक्षम है तो रसीदों या परचेज़ ऑर्डर पर कोई टैक्स जानकारी नहीं दिखाई जाएगी।</translation>
    </message>
    <message>
        <source>Sales Tax Name</source>
        <translation>बिक्री टैक्स का नाम</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set according to local sales tax conventions. This will displayed on receipts&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;स्थानीय बिक्री टैक्स परंपराओं के अनुसार सेट करें। यह रसीदों पर दिखाया जाएगा&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Example: VAT, GST, Tax</source>
        <translation>उदाहरण: VAT, GST, टैक्स</translation>
    </message>
    <message>
        <source>Tax Rates</source>
        <translation>टैक्स दरें</translation>
    </message>
    <message>
        <source>Define multiple tax rates and assign to different product tax categories</source>
        <translation>कई टैक्स दरें परिभाषित करें और अलग-अलग प्रोडक्ट टैक्स श्रेणियों को दें</translation>
    </message>
    <message>
        <source>Tax Rate A (%)</source>
        <translation>टैक्स दर A (%)</translation>
    </message>
    <message>
        <source>Tax Rate B (%)</source>
        <translation>टैक्स दर B (%)</translation>
    </message>
    <message>
        <source>Tax Rate C (%)</source>
        <translation>टैक्स दर C (%)</translation>
    </message>
    <message>
        <source>Decimal places for tax rate</source>
        <translation>टैक्स दर के दशमलव स्थान</translation>
    </message>
    <message>
        <source>Sales Tax Rounding Off</source>
        <translation>बिक्री टैक्स की राउंडिंग</translation>
    </message>
    <message>
        <source>Round Down        </source>
        <translation>नीचे राउंड        </translation>
    </message>
    <message>
        <source>Round Up        </source>
        <translation>ऊपर राउंड        </translation>
    </message>
    <message>
        <source>Nearest Value        </source>
        <translation>निकटतम मान        </translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>यह क्या है?</translation>
    </message>
    <message>
        <source>Tax Settings</source>
        <translation>टैक्स सेटिंग्स</translation>
    </message>
    <message>
        <source>Enter numeric value for tax decimal places from 2 to 6</source>
        <translation>टैक्स के दशमलव स्थानों के लिए 2 से 6 तक संख्यात्मक मान दर्ज करें</translation>
    </message>
    <message>
        <source>Tax rate A is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>टैक्स दर A मान्य नहीं है। कृपया दशमलव के बाद अधिकतम %1 अंकों वाला संख्यात्मक मान दर्ज करें। उदाहरण 17%250</translation>
    </message>
    <message>
        <source>Tax rate B is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>टैक्स दर B मान्य नहीं है। कृपया दशमलव के बाद अधिकतम %1 अंकों वाला संख्यात्मक मान दर्ज करें। उदाहरण 17%250</translation>
    </message>
    <message>
        <source>Tax rate C is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>टैक्स दर C मान्य नहीं है। कृपया दशमलव के बाद अधिकतम %1 अंकों वाला संख्यात्मक मान दर्ज करें। उदाहरण 17%250</translation>
    </message>
    <message>
        <source>Disable Tax?</source>
        <translation>टैक्स अक्षम करें?</translation>
    </message>
    <message>
        <source>Are you sure to disable the sales tax rate in the system? Sales tax rate will be set to 0 for all the products and stock in the system. No tax information will be shown on receipts, invoices and purchase orders.</source>
        <translation>क्या आप वाकई सिस्टम में बिक्री टैक्स दर अक्षम करना चाहते हैं? सिस्टम में सभी प्रोडक्ट और स्टॉक की बिक्री टैक्स दर 0 कर दी जाएगी। रसीदों, इनवॉइस और परचेज़ ऑर्डर पर कोई टैक्स जानकारी नहीं दिखाई जाएगी।</translation>
    </message>
    <message>
        <source>The tax rates of the products could not be set to 0, so tax stays enabled.
%1</source>
        <translation>प्रोडक्ट की टैक्स दरें 0 नहीं की जा सकीं, इसलिए टैक्स सक्षम रहेगा।
%1</translation>
    </message>
    <message>
        <source>Sales Tax Rounding</source>
        <translation>बिक्री टैक्स राउंडिंग</translation>
    </message>
    <message>
        <source>&lt;p&gt;In many cases sale tax rounding up is required by some states and local laws, then select the round up option. Following example will illustrate the difference.&lt;/p&gt;&lt;p&gt;Consider the tax rate for a product is set to 7.25%, and the price of the product without tax is 10. After applying the sales tax the price of the product would become 10.725. If your currency is USD, then you would have to round off this figure. If the first option &lt;b&gt;Nearest Value&lt;/b&gt; is selected then the rounded off figure would become 10.72, and if the second option &lt;b&gt;Round Up&lt;/b&gt; is selected, then the rounded off figure would become 10.73. This is a minor difference, but required by some countries and states to round up the last significant digit after decimal.&lt;/p&gt; &lt;p&gt;Consider another example, where the amount before rounding off is 10.726. Then in both cases after rounding off the figure will become 10.73. If the amount before rounding off is say 10.724, then in both cases after rounding off the final amount will become 10.72. So the difference is only when the digit at third decimal place is 5. &lt;/p&gt;</source>
        <translation>&lt;p&gt;कई मामलों में कुछ राज्यों और स्थानीय कानूनों के तहत बिक्री टैक्स को ऊपर की ओर राउंड करना आवश्यक होता है, तब ऊपर राउंड विकल्प चुनें। निम्न उदाहरण अंतर स्पष्ट करेगा।&lt;/p&gt;&lt;p&gt;मान लीजिए किसी प्रोडक्ट की टैक्स दर 7.25% है, और टैक्स के बिना प्रोडक्ट का मूल्य 10 है। बिक्री टैक्स लगाने के बाद प्रोडक्ट का मूल्य 10.725 हो जाएगा। यदि आपकी मुद्रा USD है तो आपको यह संख्या राउंड करनी होगी। यदि पहला विकल्प &lt;b&gt;निकटतम मान&lt;/b&gt; चुना गया हो तो राउंड की गई संख्या 10.72 होगी, और यदि दूसरा विकल्प &lt;b&gt;ऊपर राउंड&lt;/b&gt; चुना गया हो तो 10.73 होगी। यह मामूली अंतर है, लेकिन कुछ देशों और राज्यों में दशमलव के बाद अंतिम सार्थक अंक को ऊपर राउंड करना आवश्यक है।&lt;/p&gt; &lt;p&gt;एक और उदाहरण लें जहाँ राउंड करने से पहले राशि 10.726 है। तब दोनों मामलों में राउंड करने के बाद 10.73 होगा। यदि राउंड करने से पहले राशि मान लीजिए 10.724 है, तो दोनों मामलों में अंतिम राशि 10.72 होगी। यानी अंतर केवल तब है जब दशमलव के बाद तीसरा अंक 5 हो। &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Transaction</name>
    <message>
        <source>The connection to the database server is not open.</source>
        <translation>डेटाबेस सर्वर से कनेक्शन खुला नहीं है।</translation>
    </message>
    <message>
        <source>The database server ended the unit before it was saved.</source>
        <translation>डेटाबेस सर्वर ने सहेजे जाने से पहले कार्य समाप्त कर दिया।</translation>
    </message>
    <message>
        <source>Other tills changed the same records at the same time, again and again; the change was not saved. Please try again.</source>
        <translation>अन्य काउंटरों ने एक ही समय में बार-बार वही रिकॉर्ड बदले; परिवर्तन सहेजा नहीं गया। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Other tills are changing the same records at the same time. Waiting to save %1...</source>
        <translation>अन्य काउंटर एक ही समय में उन्हीं रिकॉर्ड को बदल रहे हैं। %1 सहेजने की प्रतीक्षा की जा रही है...</translation>
    </message>
    <message>
        <source>Connecting to the database server again to save %1...</source>
        <translation>%1 सहेजने के लिए डेटाबेस सर्वर से फिर से कनेक्ट किया जा रहा है...</translation>
    </message>
    <message>
        <source>The earlier change of the same records may or may not have been saved, as you were just told: please check it by hand first. Should %1 be saved as well?</source>
        <translation>उन्हीं रिकॉर्ड का पिछला बदलाव सहेजा गया हो भी सकता है और नहीं भी, जैसा अभी बताया गया: कृपया पहले इसे स्वयं जाँच लें। क्या %1 भी सहेजा जाए?</translation>
    </message>
    <message>
        <source>Another till or a task on the database server kept the records locked for too long; the change was not saved. Please try again.</source>
        <translation>किसी अन्य काउंटर या डेटाबेस सर्वर के किसी कार्य ने रिकॉर्ड को बहुत देर तक लॉक रखा; बदलाव सहेजा नहीं गया। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while the change was being saved, and the server did not answer in time to tell whether it was saved: it may be stored. It is looked up as soon as the server answers, before the next change, and you are told then whether it was saved.</source>
        <translation>बदलाव सहेजते समय डेटाबेस सर्वर से कनेक्शन टूट गया, और सर्वर ने समय पर नहीं बताया कि वह सहेजा गया या नहीं: हो सकता है वह सहेजा गया हो। सर्वर के उत्तर देते ही, अगले बदलाव से पहले, इसे देखा जाएगा और तब आपको बताया जाएगा कि वह सहेजा गया या नहीं।</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while a change was being saved. Waiting for the server to tell whether %1 was saved...</source>
        <translation>एक बदलाव सहेजते समय डेटाबेस सर्वर से कनेक्शन टूट गया। सर्वर के यह बताने की प्रतीक्षा है कि %1 सहेजा गया या नहीं...</translation>
    </message>
    <message>
        <source>a change</source>
        <translation>एक बदलाव</translation>
    </message>
    <message>
        <source>Earlier change</source>
        <translation>पिछला बदलाव</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was saved.</source>
        <translation>सर्वर अब बताता है कि अज्ञात परिणाम वाले पिछले बदलाव का क्या हुआ: %1 सहेजा गया।</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was not saved.</source>
        <translation>सर्वर अब बताता है कि अज्ञात परिणाम वाले पिछले बदलाव का क्या हुआ: %1 सहेजा नहीं गया।</translation>
    </message>
    <message>
        <source>The server has not yet told whether %1 was saved, so nothing more was done. Please try again once the server answers.</source>
        <translation>सर्वर ने अभी नहीं बताया कि %1 सहेजा गया या नहीं, इसलिए और कुछ नहीं किया गया। सर्वर के उत्तर देने पर फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The program is still waiting for the database server to answer; nothing was done.</source>
        <translation>प्रोग्राम अभी भी डेटाबेस सर्वर के उत्तर की प्रतीक्षा कर रहा है; कुछ नहीं किया गया।</translation>
    </message>
    <message>
        <source>The server can no longer tell what became of an earlier change whose outcome was unknown: %1 may or may not have been saved, as its record was older than %2 days and was cleaned up. Please check it by hand.</source>
        <translation>सर्वर अब यह नहीं बता सकता कि अज्ञात परिणाम वाले पिछले परिवर्तन का क्या हुआ: %1 सहेजा गया हो भी सकता है और नहीं भी, क्योंकि उसका रिकॉर्ड %2 दिनों से पुराना था और हटा दिया गया। कृपया स्वयं जाँचें।</translation>
    </message>
    <message>
        <source>Changes of unknown outcome</source>
        <translation>अज्ञात परिणाम वाले परिवर्तन</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2). It was set aside as %3, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept.</source>
        <translation>जिस फ़ाइल में अभी तक अज्ञात परिणाम वाले परिवर्तन रखे जाते हैं, %1, उसे पढ़ा नहीं जा सका (%2)। उसे %3 के रूप में अलग रखा गया है, और उसमें मौजूद परिवर्तनों की जाँच नहीं की जाती: कृपया इसे जँचवाएँ। इस प्रोग्राम के पास रखे परिवर्तन सुरक्षित हैं।</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2), nor set aside, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept while it runs.</source>
        <translation>जिस फ़ाइल में अभी तक अज्ञात परिणाम वाले परिवर्तन रखे जाते हैं, %1, उसे न पढ़ा जा सका (%2) न अलग रखा जा सका, और उसमें मौजूद परिवर्तनों की जाँच नहीं की जाती: कृपया इसे जँचवाएँ। प्रोग्राम चलने तक उसके पास रखे परिवर्तन सुरक्षित हैं।</translation>
    </message>
    <message>
        <source>The changes whose outcome is not known yet could not be written to %1 (%2). The program holds them and looks them up once the server answers, but a program started again would not know of them: please keep it running until then, and have the file checked.</source>
        <translation>अज्ञात परिणाम वाले परिवर्तन %1 में लिखे नहीं जा सके (%2)। प्रोग्राम उन्हें रखता है और सर्वर के उत्तर देते ही उनकी जाँच करता है, पर दोबारा शुरू किया गया प्रोग्राम उनके बारे में नहीं जानेगा: कृपया तब तक इसे चलने दें, और फ़ाइल जँचवाएँ।</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>यह फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>it is not a list of changes</source>
        <translation>यह परिवर्तनों की सूची नहीं है</translation>
    </message>
    <message>
        <source>Nothing was done: %1 was not saved again.</source>
        <translation>कुछ नहीं किया गया: %1 फिर से सहेजा नहीं गया।</translation>
    </message>
    <message>
        <source>Save again?</source>
        <translation>फिर से सहेजें?</translation>
    </message>
    <message>
        <source>The earlier change of the same records was saved, as you were just told. Should %1 be saved as well?</source>
        <translation>उन्हीं रिकॉर्ड का पिछला परिवर्तन सहेजा गया था, जैसा आपको अभी बताया गया। क्या %1 भी सहेजा जाए?</translation>
    </message>
    <message>
        <source>Waiting for the database server to save %1...</source>
        <translation>डेटाबेस सर्वर द्वारा %1 सहेजे जाने की प्रतीक्षा हो रही है...</translation>
    </message>
</context>
<context>
    <name>TypedDateEntry</name>
    <message>
        <source>&quot;%1&quot; is not a date in the form %2.</source>
        <translation>&quot;%1&quot; %2 रूप में कोई तारीख़ नहीं है।</translation>
    </message>
</context>
<context>
    <name>VersionWebServiceClient</name>
    <message>
        <source>Version Check</source>
        <translation>वर्ज़न जाँच</translation>
    </message>
    <message>
        <source>The version service is not reachable. Please try again later.</source>
        <translation>वर्ज़न सेवा तक पहुँच नहीं हो सकी। कृपया बाद में फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>You have a latest version of %1</source>
        <translation>आपके पास %1 का नवीनतम वर्ज़न है</translation>
    </message>
    <message>
        <source>Latest version ( %1 ) is available for download. Do you want to download it now?</source>
        <translation>नवीनतम वर्ज़न ( %1 ) डाउनलोड के लिए उपलब्ध है। क्या आप इसे अभी डाउनलोड करना चाहते हैं?</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>नया वर्ज़न</translation>
    </message>
    <message>
        <source>The version service&apos;s host was not found. Please check this computer&apos;s connection to the internet, and try again later.</source>
        <translation>संस्करण सेवा का होस्ट नहीं मिला। कृपया इस कंप्यूटर का इंटरनेट कनेक्शन जाँचें, और बाद में फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The version service refused the connection. Please try again later.</source>
        <translation>संस्करण सेवा ने कनेक्शन अस्वीकार कर दिया। कृपया बाद में फिर से प्रयास करें।</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://www.tillvane.net/tutorials&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; font-style:italic; text-decoration: underline; color:#ff0000;&quot;&gt;Tillvane ट्यूटोरियल देखने के लिए यहाँ क्लिक करें&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>background:transparent;</source>
        <translation>background:transparent;</translation>
    </message>
    <message>
        <source>Do not show me this message again</source>
        <translation>यह संदेश फिर से न दिखाएँ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>स्वागत है</translation>
    </message>
    <message>
        <source>Sales, stock, purchases and reports for your shop, on every till of your network.</source>
        <translation>आपकी दुकान के लिए बिक्री, स्टॉक, खरीद और रिपोर्ट, आपके नेटवर्क के हर काउंटर पर।</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>File Written</source>
        <translation>फ़ाइल लिखी गई</translation>
    </message>
    <message>
        <source>The file was written to:
%1

No program could be started to show it; please open it from that folder.</source>
        <translation>फ़ाइल यहाँ लिखी गई:
%1

इसे दिखाने के लिए कोई प्रोग्राम शुरू नहीं हो सका; कृपया इसे उसी फ़ोल्डर से खोलें।</translation>
    </message>
</context>
</TS>

/*
 * Checks the rules CQHGeradorXML keeps between a value in memory and its text on disk. The tests
 * build a tree with IniciarDocumento, then compare its compact print, its written file, or what a
 * second object reads from that file. Writing appends a digest element as the root's last child,
 * and reading refuses a file whose digest is absent, misplaced or wrong. Tests that touch the disk
 * declare AmbienteRecuperacaoTeste first, because it supplies their paths.
 */
#include "vbnucleo/tef/QHGeradorXML.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "plataforma/Registro.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/tef/AmbienteRecuperacaoTeste.h"

using tinyxml2::XMLElement;

namespace {

// Binary mode keeps CR and LF as they are on disk, which the byte comparisons rely on. A file that
// cannot be opened gives an empty string, not an error.
std::string LeTudo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// can be read right after. Earlier content is dropped.
void GravaTudo(const std::string& caminho, const std::string& conteudo) {
    std::ofstream(caminho, std::ios::binary | std::ios::trunc) << conteudo;
}

// Checks one value in both directions: its compact print must be exactly texto inside the element,
// and reading that element into the same type must give the value back.
template <class T>
void ConfereForma(T valor, const std::string& texto) {
    CQHGeradorXML xml;
    XMLElement* raiz = nullptr;
    xml.IniciarDocumento("R", &raiz);
    xml.AdicionarElemento("V", valor, raiz);
    std::string impresso;
    CQHGeradorXML::ToString(raiz->FirstChildElement("V"), impresso);
    EXPECT_EQ(impresso, "<V>" + texto + "</V>");
    T lido{};
    CQHGeradorXML::GetValorElemento(raiz->FirstChildElement("V"), lido);
    EXPECT_TRUE(lido == valor) << texto;
}

// A document whose file every refusal case starts from.
std::string ArquivoValido(const AmbienteRecuperacaoTeste& ambiente) {
    CQHGeradorXML xml;
    XMLElement* raiz = nullptr;
    xml.IniciarDocumento("Raiz", &raiz);
    xml.AdicionarElemento("Nome", std::string("Maria da Silva"), raiz);
    // 125000 is written as 12,50. The damage test relies on this being the last element before the
    // digest.
    xml.AdicionarElemento("Valor", CyDe(125000), raiz);
    const std::string caminho = ambiente.Arquivo("valido.xml");
    EXPECT_TRUE(xml.GravarArquivo(caminho));
    return LeTudo(caminho);
}

}  // namespace

TEST(CQHGeradorXML, ValueFormsOfEveryTypeReadBack) {
    // A uint32_t is printed as the signed 32-bit number with the same bits, so 4294967295 becomes
    // -1 and 2147483648 becomes -2147483648. Values below 2^31 look the same either way.
    ConfereForma<uint32_t>(4294967295u, "-1");
    ConfereForma<uint32_t>(0, "0");
    ConfereForma<uint32_t>(2147483648u, "-2147483648");
    ConfereForma<uint32_t>(20261214, "20261214");
    // The narrower unsigned types fit in a signed 32-bit number, so their highest values keep
    // their plain form.
    ConfereForma<uint8_t>(255, "255");
    ConfereForma<uint16_t>(65535, "65535");
    // A CY counts ten-thousandths and is printed with a comma, at least two decimals and at most
    // four. So 125000 gives 12,50 and 500 gives 0,05, while 12345 needs all four and gives 1,2345.
    ConfereForma<CY>(CyDe(0), "0,00");
    ConfereForma<CY>(CyDe(1), "0,0001");
    ConfereForma<CY>(CyDe(-5000), "-0,50");
    ConfereForma<CY>(CyDe(125000), "12,50");
    ConfereForma<CY>(CyDe(500), "0,05");
    ConfereForma<CY>(CyDe(12345), "1,2345");
    ConfereForma<CY>(CyDe(-30000), "-3,00");
    ConfereForma<CY>(CyDe(12345600), "1234,56");
    // 64-bit integers are also printed as ten-thousandths: 123456 becomes 12,3456, not 123456.
    ConfereForma<int64_t>(1, "0,0001");
    ConfereForma<int64_t>(123456, "12,3456");
    ConfereForma<int64_t>(123456789, "12345,6789");
    ConfereForma<int64_t>(INT64_MAX, "922337203685477,5807");
    // The unsigned type goes through its signed bits: 0x8000000000000001 is -9223372036854775807,
    // and with four decimals split off it prints as -922337203685477,5807. All bits set is -1,
    // hence -0,0001.
    ConfereForma<uint64_t>(0x8000000000000001ull, "-922337203685477,5807");
    ConfereForma<uint64_t>(~0ull, "-0,0001");
    ConfereForma<std::string>("texto", "texto");
}

TEST(CQHGeradorXML, EmptyTextIsAnEmptyElementAndNumbersReadItAsZero) {
    CQHGeradorXML xml;
    XMLElement* raiz = nullptr;
    xml.IniciarDocumento("R", &raiz);
    xml.AdicionarElemento("V", std::string(), raiz);
    std::string impresso;
    CQHGeradorXML::ToString(raiz, impresso);
    EXPECT_EQ(impresso, "<R><V/></R>");
    const XMLElement* v = raiz->FirstChildElement("V");
    // Each variable starts with something other than the expected result, so a read that left its
    // output untouched would show up.
    std::string texto = "x";
    uint32_t u32 = 9;
    uint8_t u8 = 9;
    int64_t i64 = 9;
    CY cy = CyDe(9);
    CQHGeradorXML::GetValorElemento(v, texto);
    CQHGeradorXML::GetValorElemento(v, u32);
    CQHGeradorXML::GetValorElemento(v, u8);
    CQHGeradorXML::GetValorElemento(v, i64);
    CQHGeradorXML::GetValorElemento(v, cy);
    EXPECT_EQ(texto, "");
    EXPECT_EQ(u32, 0u);
    EXPECT_EQ(u8, 0);
    EXPECT_EQ(i64, 0);
    EXPECT_EQ(cy.int64, 0);
}

TEST(CQHGeradorXML, IntegerReadingOfOddTexts) {
    struct Caso {
        const char* texto;
        uint32_t u32;
        uint8_t u8;
    };
    // Text that is no number, or is beyond 32 bits, reads as 0 and is not clamped. Both the point
    // and the comma are decimal separators, and halves go to the even neighbour: 1.5 and 2,5 both
    // give 2. The uint8_t column is the low byte of the 32-bit result, so 300 gives 300 - 256 = 44
    // and -1 gives 255.
    const Caso casos[] = {
        {"abc", 0, 0}, {"99999999999", 0, 0}, {"-1", 4294967295u, 255},        {"300", 300, 44},
        {"1.5", 2, 2}, {"2,5", 2, 2},         {"-2147483648", 2147483648u, 0},
    };
    for (const Caso& c : casos) {
        CQHGeradorXML xml;
        XMLElement* raiz = nullptr;
        xml.IniciarDocumento("R", &raiz);
        xml.AdicionarElemento("V", std::string(c.texto), raiz);
        // 7 appears in neither result column, so an unwritten output cannot pass.
        uint32_t u32 = 7;
        uint8_t u8 = 7;
        CQHGeradorXML::GetValorElemento(raiz->FirstChildElement(), u32);
        CQHGeradorXML::GetValorElemento(raiz->FirstChildElement(), u8);
        EXPECT_EQ(u32, c.u32) << c.texto;
        EXPECT_EQ(u8, c.u8) << c.texto;
    }
}

TEST(CQHGeradorXML, AttributesAndTheirIntegerReading) {
    CQHGeradorXML xml;
    XMLElement* raiz = nullptr;
    xml.IniciarDocumento("R", &raiz);
    xml.AdicionarAtributo("Seq", 4294967295u, raiz);
    xml.AdicionarAtributo("Valor", CyDe(5000), raiz);
    xml.AdicionarAtributo("Texto", std::string("7x"), raiz);
    // Setting an attribute that already exists replaces its value in place: Seq prints as 3, once,
    // and still comes first.
    xml.AdicionarAtributo("Seq", 3u, raiz);
    std::string impresso;
    CQHGeradorXML::ToString(raiz, impresso);
    EXPECT_EQ(impresso, "<R Seq=\"3\" Valor=\"0,50\" Texto=\"7x\"/>");
    int32_t v = -5;
    // Integer reading of an attribute takes the leading digits and ignores the rest, so 7x gives 7
    // and 0,50 gives 0, both reported as success. Only an absent attribute gives false.
    EXPECT_TRUE(CQHGeradorXML::GetValorAtributo(raiz, "Texto", v));
    EXPECT_EQ(v, 7);
    EXPECT_TRUE(CQHGeradorXML::GetValorAtributo(raiz, "Valor", v));
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(CQHGeradorXML::GetValorAtributo(raiz, "Falta", v));
}

TEST(CQHGeradorXML, FileFormIsIndentedWithCrLfAndKeepsItsDigestElement) {
    AmbienteRecuperacaoTeste ambiente;
    CQHGeradorXML xml;
    XMLElement* raiz = nullptr;
    XMLElement* lista = nullptr;
    XMLElement* entrada = nullptr;
    xml.IniciarDocumento("Raiz", &raiz);
    xml.AdicionarElemento("Lista", raiz, &lista);
    xml.AdicionarElemento("Entrada", lista, &entrada);
    xml.AdicionarAtributo("Seq", 0u, entrada);
    xml.AdicionarElemento("Valor", CyDe(10000), entrada);
    xml.AdicionarElemento("Vazio", std::string(), entrada);
    // The output pointer may be null when the caller does not need the new element; the element is
    // added all the same.
    xml.AdicionarElemento("Vazia", raiz, nullptr);
    const std::string caminho = ambiente.Arquivo("f.xml");
    ASSERT_TRUE(xml.GravarArquivo(caminho));
    const std::string texto = LeTudo(caminho);
    // GravarArquivo leaves the digest element in the tree in memory, so the expected text can take
    // the digest from there instead of holding a fixed one.
    const std::string md5 = raiz->LastChildElement()->GetText();
    EXPECT_STREQ(raiz->LastChildElement()->Name(), "MD5");
    EXPECT_EQ(texto,
              "<?xml version=\"1.0\"?>\r\n"
              "<Raiz>\r\n"
              "    <Lista>\r\n"
              "        <Entrada Seq=\"0\">\r\n"
              "            <Valor>1,00</Valor>\r\n"
              "            <Vazio/>\r\n"
              "        </Entrada>\r\n"
              "    </Lista>\r\n"
              "    <Vazia/>\r\n"
              "    <MD5>" +
                  md5 +
                  "</MD5>\r\n"
                  "</Raiz>\r\n");
    ASSERT_EQ(md5.size(), 32u);
    EXPECT_EQ(md5.find_first_not_of("0123456789abcdef"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(caminho.c_str(), &st), 0);
    // Only the owner may read and write the file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(CQHGeradorXML, TextsReadBackExactly) {
    AmbienteRecuperacaoTeste ambiente;
    // These are texts an XML round trip tends to alter: runs of blanks, blanks alone, CR and CRLF
    // (a parser turns bare ones into LF), markup characters, an entity already spelled out,
    // control bytes, and high bytes that are not valid UTF-8. Each is tried both as element text
    // and as an attribute.
    const std::vector<std::string> textos = {
        "a  b",
        "fim  ",
        "  inicio",
        "   ",
        " ",
        "\tx\t",
        "a\r\nb\rc\nd",
        "\r\n",
        "<&>\"'",
        "&amp;",
        "\xE9\xE7\xE3o \x80\xFF",
        "\x01\x1F\x7F",
        "]]>",
        "  * COMPROVANTE *  ",
        "x",
    };
    CQHGeradorXML xml;
    XMLElement* raiz = nullptr;
    xml.IniciarDocumento("R", &raiz);
    for (const std::string& t : textos) {
        XMLElement* e = nullptr;
        xml.AdicionarElementoEx("T", t, raiz, &e);
        xml.AdicionarAtributo("A", t, e);
    }
    const std::string caminho = ambiente.Arquivo("t.xml");
    ASSERT_TRUE(xml.GravarArquivo(caminho));
    CQHGeradorXML leitor;
    XMLElement* lida = nullptr;
    ASSERT_TRUE(leitor.LerArquivo(caminho, &lida));
    ASSERT_NE(lida, nullptr);
    const XMLElement* e = lida->FirstChildElement("T");
    for (const std::string& t : textos) {
        ASSERT_NE(e, nullptr);
        std::string lido;
        CQHGeradorXML::GetValorElemento(e, lido);
        EXPECT_EQ(lido, t);
        EXPECT_EQ(std::string(e->Attribute("A")), t);
        e = e->NextSiblingElement("T");
    }
    // No element may be left over once the list of texts is used up.
    EXPECT_EQ(e, nullptr);
}

TEST(CQHGeradorXML, MissingFileIsReadAsNothing) {
    AmbienteRecuperacaoTeste ambiente;
    CQHGeradorXML xml;
    // The address of xml serves only as a recognisable marker and is never dereferenced. A missing
    // file counts as success and leaves the pointer as it was, so a caller must set it beforehand
    // and test it, not just the return value.
    XMLElement* raiz = reinterpret_cast<XMLElement*>(&xml);
    EXPECT_TRUE(xml.LerArquivo(ambiente.Arquivo("nao_existe.xml"), &raiz));
    EXPECT_EQ(raiz, reinterpret_cast<XMLElement*>(&xml));
    EXPECT_TRUE(xml.LerArquivo(ambiente.Arquivo("pasta_nao_existe/a.xml"), &raiz));
}

TEST(CQHGeradorXML, DamagedFilesAreRefused) {
    AmbienteRecuperacaoTeste ambiente;
    const std::string valido = ArquivoValido(ambiente);
    const size_t md5 = valido.find("    <MD5>");
    ASSERT_NE(md5, std::string::npos);
    // Takes the whole digest line, indentation and CRLF included, so that removing or moving it
    // leaves well-formed XML with intact lines.
    const std::string linhaMD5 = valido.substr(md5, valido.find("\r\n", md5) + 2 - md5);
    std::string semMD5 = valido;
    semMD5.erase(md5, linhaMD5.size());
    std::string md5Antes = semMD5;
    md5Antes.insert(md5Antes.find("    <Nome>"), linhaMD5);
    std::string trocado = valido;
    // Maria becomes Moria: same length and still valid XML, so only the digest can tell.
    trocado[trocado.find("Maria") + 1] = 'o';
    std::string md5Mudado = valido;
    // Four blanks and the five characters of the opening tag put the first digit at md5 + 9; the
    // 32 digits end before md5 + 41.
    char& digito = md5Mudado[md5 + 9];
    digito = digito == '0' ? '1' : '0';
    std::string maiusculas = valido;
    for (size_t i = md5 + 9; i < md5 + 41; ++i)
        maiusculas[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(maiusculas[i])));
    std::string md5Minusculo = valido;
    // Both tags change together, or the file would be refused for mismatched tags and say nothing
    // about the element's name.
    md5Minusculo.replace(md5Minusculo.find("<MD5>"), 5, "<md5>");
    md5Minusculo.replace(md5Minusculo.find("</MD5>"), 6, "</md5>");
    std::string comComentario = valido;
    comComentario.insert(comComentario.find("    <Nome>"), "<!-- x -->");

    struct Caso {
        const char* nome;
        std::string conteudo;
        bool aceito;
    };
    const Caso casos[] = {
        {"valid", valido, true},
        {"upper-case digest", maiusculas, true},
        {"digest element in lower case", md5Minusculo, true},
        {"no digest", semMD5, false},
        {"digest not last", md5Antes, false},
        {"one byte changed", trocado, false},
        {"digest changed", md5Mudado, false},
        {"comment added", comComentario, false},
        {"empty file", "", false},
        {"cut in the middle", valido.substr(0, valido.size() / 2), false},
        {"cut before the end tag", valido.substr(0, valido.rfind("</Raiz>")), false},
        {"not XML", "MD5 abc", false},
    };
    for (const Caso& c : casos) {
        const std::string caminho = ambiente.Arquivo("caso.xml");
        GravaTudo(caminho, c.conteudo);
        CQHGeradorXML xml;
        XMLElement* raiz = nullptr;
        EXPECT_EQ(xml.LerArquivo(caminho, &raiz), c.aceito) << c.nome;
        if (c.aceito) {
            ASSERT_NE(raiz, nullptr);
            // Reading takes the digest element out of the tree, so the last child is Valor again
            // and callers see only their own data.
            EXPECT_EQ(raiz->LastChildElement()->Name(), std::string("Valor")) << c.nome;
        }
    }
}

TEST(CQHGeradorXML, DigestFailureLeavesTheFileAlone) {
    AmbienteRecuperacaoTeste ambiente;
    const std::string caminho = ambiente.Arquivo("f.xml");
    GravaTudo(caminho, "antigo");
    // The registry value now names a file this test never creates, so the digest cannot be
    // computed. The write must give up before it touches the target.
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura,
                                     kValorArquivoComplementoMD5, ambiente.Arquivo("falta.bin")));
    CQHGeradorXML xml;
    XMLElement* raiz = nullptr;
    xml.IniciarDocumento("R", &raiz);
    EXPECT_FALSE(xml.GravarArquivo(caminho));
    EXPECT_EQ(LeTudo(caminho), "antigo");
    EXPECT_FALSE(xml.GravarArquivo(ambiente.Arquivo("novo.xml")));
    EXPECT_FALSE(std::filesystem::exists(ambiente.Arquivo("novo.xml")));
}

TEST(CQHGeradorXML, WriteFailureIsReported) {
    AmbienteRecuperacaoTeste ambiente;
    CQHGeradorXML xml;
    XMLElement* raiz = nullptr;
    xml.IniciarDocumento("R", &raiz);
    // The folder of the target is not created on demand; its absence makes the write fail.
    EXPECT_FALSE(xml.GravarArquivo(ambiente.Arquivo("sem_pasta/f.xml")));
}

TEST(CQHGeradorXML, CopiesHoldTheirOwnTree) {
    AmbienteRecuperacaoTeste ambiente;
    CQHGeradorXML a;
    XMLElement* raiz = nullptr;
    a.IniciarDocumento("R", &raiz);
    a.AdicionarElemento("V", 1u, raiz);
    CQHGeradorXML b(a);
    CQHGeradorXML c;
    XMLElement* outra = nullptr;
    // The target of the assignment already holds a tree, so the assignment has to replace it, not
    // merely fill an empty object.
    c.IniciarDocumento("Outra", &outra);
    c = a;
    // Added after both copies were made, through a pointer into the tree of a. Neither copy may
    // show W, which is why the search below wants MD5 right after V.
    a.AdicionarElemento("W", 2u, raiz);
    for (CQHGeradorXML* x : {&b, &c}) {
        const std::string caminho = ambiente.Arquivo("copia.xml");
        ASSERT_TRUE(x->GravarArquivo(caminho));
        const std::string texto = LeTudo(caminho);
        EXPECT_NE(texto.find("<R>\r\n    <V>1</V>\r\n    <MD5>"), std::string::npos) << texto;
    }
}

// Hostile and damaged recovery files, and a writer killed in the middle of
// a write: the reader answers true or false, never another coupon.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "test/support/ProcessoFilho.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/tef/CupomRecuperacaoTeste.h"
#include "vbnucleo/tef/ImpressaoXml.h"
#include "vbnucleo/tef/QHGeradorXMLCupomFiscal.h"

using namespace cupomteste;

namespace {

// Drops the old digest, computes one over the edited tree and appends it as the root's last child,
// so an edited file passes the digest check and the reader has to judge its structure. Text the
// parser refuses comes back unchanged, still to be given to the reader.
std::string Ressela(const std::string& texto) {
    tinyxml2::XMLDocument documento;
    if (documento.Parse(texto.data(), texto.size()) != tinyxml2::XML_SUCCESS) return texto;
    tinyxml2::XMLElement* raiz = documento.FirstChildElement();
    tinyxml2::XMLElement* md5 = raiz->LastChildElement("MD5");
    // Only an "MD5" that closes the root counts as the seal. It has to go before ToString, or the
    // new digest would cover the old one.
    if (md5 && md5 == raiz->LastChild()) raiz->DeleteChild(md5);
    std::string compacto;
    // The digest is taken from the compact print of the tree, so line breaks and indentation
    // between tags do not enter it.
    CQHGeradorXML::ToString(raiz, compacto);
    char digest[40] = {};
    CQHGeradorMD5 gerador;
    EXPECT_TRUE(gerador.GerarMD5TextoComplemento(compacto, digest));
    tinyxml2::XMLElement* novo = documento.NewElement("MD5");
    novo->InsertEndChild(documento.NewText(digest));
    raiz->InsertEndChild(novo);
    // Compact: the indented form is made for what the writer builds, and
    // would add white space to the texts of mixed content.
    return "<?xml version=\"1.0\"?>" + impressaoxml::Compacta(raiz);
}

// Replaces the first occurrence only; later equal text, such as the same "Seq" in another list,
// stays. Text that is not found fails the test and returns the input unchanged, so a case can't
// pass without its edit.
std::string Troca(std::string texto, const std::string& de, const std::string& para) {
    const size_t p = texto.find(de);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and can't be used in a
    // function that returns a string.
    EXPECT_NE(p, std::string::npos) << de;
    if (p != std::string::npos) texto.replace(p, de.size(), para);
    return texto;
}

}  // namespace

// Each case makes one kind of edit to a good file, seals it again and reads it. A refusal
// therefore comes from the structure or the parser, not from a stale digest.
TEST_F(CQHGeradorXMLCupomFiscalTeste, MalformedFilesWithAValidDigest) {
    ASSERT_TRUE(Grava(CupomCompleto()));
    const std::string base = LeTudo(Caminho());
    std::string profundo95, profundo150;
    // Inserted inside "CF" under the root, 95 levels reach depth 97 and 150 reach 152. The test
    // needs the parser's limit to lie between the two.
    for (int i = 0; i < 95; ++i) profundo95 += "<a>";
    for (int i = 0; i < 95; ++i) profundo95 += "</a>";
    for (int i = 0; i < 150; ++i) profundo150 += "<a>";
    for (int i = 0; i < 150; ++i) profundo150 += "</a>";
    // "Seq" is 2 because the full coupon already holds notes 0 and 1; the second container must go
    // on from there.
    const std::string notaExtra =
        "<ListaNotasFiscais><NotaFiscal Seq=\"2\"><ChaveNotaFiscal>0,0005</ChaveNotaFiscal>"
        "</NotaFiscal></ListaNotasFiscais>";
    // confere is left empty for refused cases, since a coupon from a failed read has no defined
    // content to compare.
    struct Caso {
        const char* nome;
        std::string conteudo;
        bool aceito;
        std::function<void(const CQHDadosCupom&)> confere;
    };
    // Equality with a freshly built full coupon shows that the edit was tolerated and also that no
    // field changed or was lost.
    const auto igual = [](const CQHDadosCupom& c) { EXPECT_TRUE(c == CupomCompleto()); };
    // An entry's "Seq" must equal the number of entries already read into its list. Text that is
    // no number counts as 0 and "1x" as 1, so those two pass at positions 0 and 1, while a missing
    // "Seq" is refused even at position 0.
    const Caso casos[] = {
        {"as written", base, true, igual},
        {"first entry Seq 1", Troca(base, "<Item Seq=\"0\">", "<Item Seq=\"1\">"), false, {}},
        {"two entries Seq 0", Troca(base, "<Item Seq=\"1\">", "<Item Seq=\"0\">"), false, {}},
        {"Seq missing", Troca(base, "<Lote Seq=\"0\">", "<Lote>"), false, {}},
        {"Seq of another name", Troca(base, "<Lote Seq=\"0\">", "<Lote seq=\"0\">"), false, {}},
        {"Seq out of int range",
         Troca(base, "<Pagamento Seq=\"0\">", "<Pagamento Seq=\"99999999999999999999\">"),
         false,
         {}},
        {"receipt line out of order",
         Troca(base, "<Linha Seq=\"1\"/>", "<Linha Seq=\"2\"/>"),
         false,
         {}},
        {"receipt line without Seq", Troca(base, "<Linha Seq=\"1\"/>", "<Linha/>"), false, {}},
        {"Seq not a number counts as 0", Troca(base, "<Item Seq=\"0\">", "<Item Seq=\"zero\">"),
         true, igual},
        {"Seq with trailing letters", Troca(base, "<Item Seq=\"1\">", "<Item Seq=\"1x\">"), true,
         igual},
        {"unknown element skipped", Troca(base, "<CF>", "<CF><Novo>1</Novo><Outro><X/></Outro>"),
         true, igual},
        {"comment and text between entries",
         Troca(base, "<ListaItens>", "<ListaItens><!-- c -->texto"), true, igual},
        {"names in other letter case",
         Troca(Troca(Troca(Troca(base, "<CF>", "<cf>"), "</CF>", "</cf>"), "<NumeroCOO>",
                     "<NUMEROCOO>"),
               "</NumeroCOO>", "</NUMEROCOO>"),
         true, igual},
        {"root of another name",
         Troca(Troca(base, "<CupomFiscal>", "<Outro>"), "</CupomFiscal>", "</Outro>"), true, igual},
        {"container twice continues the list",
         Troca(base, "</ListaNotasFiscais>", "</ListaNotasFiscais>" + notaExtra), true,
         [](const CQHDadosCupom& c) {
             // ASSERT leaves the lambda when the count is wrong, before index 2 is used. The key
             // 0,0005 is compared as 5, in units of a ten-thousandth.
             ASSERT_EQ(c.GetQuantidadeNotaFiscal(), 3);
             EXPECT_EQ(c.GetRefNotaFiscal(2).GetChaveCompostaIntegracao(), 5u);
         }},
        {"container twice restarting at 0",
         Troca(
             base, "</ListaNotasFiscais>",
             "</ListaNotasFiscais><ListaNotasFiscais><NotaFiscal Seq=\"0\"/></ListaNotasFiscais>"),
         false,
         {}},
        {"field twice keeps the later value",
         Troca(base, "<NumeroCOO>123456</NumeroCOO>",
               "<NumeroCOO>1</NumeroCOO><NumeroCOO>2</NumeroCOO>"),
         true, [](const CQHDadosCupom& c) { EXPECT_EQ(c.GetNumeroCOO(), 2u); }},
        {"huge numbers",
         Troca(Troca(base, "<NumeroCOO>123456</NumeroCOO>",
                     "<NumeroCOO>" + std::string(400, '9') + "</NumeroCOO>"),
               "<VlrTotalItens>1234,56</VlrTotalItens>",
               "<VlrTotalItens>" + std::string(400, '9') + "</VlrTotalItens>"),
         true,
         [](const CQHDadosCupom& c) {
             // Overflow differs by type: 400 nines give 0 in the integer field but stop at the
             // largest value in the money field.
             EXPECT_EQ(c.GetNumeroCOO(), 0u);
             EXPECT_EQ(c.GetVlrTotalItens().int64, INT64_MAX);
         }},
        {"text longer than its field",
         Troca(base, "<CodigoAliquota>T1800</CodigoAliquota>",
               "<CodigoAliquota>T18001234567</CodigoAliquota>"),
         true,
         [](const CQHDadosCupom& c) { EXPECT_EQ(c.GetRefItem(0).GetCodigoAliquota(), "T1800"); }},
        {"deep nesting within the parser's limit", Troca(base, "<CF>", "<CF>" + profundo95), true,
         igual},
        {"deep nesting past the parser's limit",
         Troca(base, "<CF>", "<CF>" + profundo150),
         false,
         {}},
        {"lists under the wrong parent are skipped",
         Troca(base, "<CF>", "<CF><ListaItens><Item Seq=\"5\"/></ListaItens>"), true, igual},
        {"entry without fields",
         Troca(base, "</ListaClientes>", "<Cliente Seq=\"1\"/></ListaClientes>"), true,
         [](const CQHDadosCupom& c) {
             // An entry with no fields still counts: one client written plus this one makes two,
             // and the new one keeps its default values.
             ASSERT_EQ(c.GetQuantidadeCliente(), 2);
             EXPECT_TRUE(c.GetRefCliente(1) == CQHDadosCupomDadosCliente());
         }},
        {"empty root", "<?xml version=\"1.0\"?><CupomFiscal><MD5/></CupomFiscal>", true,
         [](const CQHDadosCupom& c) { EXPECT_TRUE(c == CQHDadosCupom()); }},
    };
    for (const Caso& c : casos) {
        const std::string conteudo = Ressela(c.conteudo);
        GravaTudo(Caminho(), conteudo);
        CQHDadosCupom lido;
        EXPECT_EQ(Le(lido), c.aceito) << c.nome;
        if (c.aceito && c.confere) {
            // Names the case in failures raised inside confere, which doesn't know which case it
            // runs for.
            SCOPED_TRACE(c.nome);
            c.confere(lido);
        }
    }
}

// Nothing is sealed again here, so the digest, its place in the file and the completeness of the
// text decide.
TEST_F(CQHGeradorXMLCupomFiscalTeste, TruncatedAndDamagedFilesAreRefused) {
    ASSERT_TRUE(Grava(CupomCompleto()));
    const std::string base = LeTudo(Caminho());
    const size_t md5 = base.find("    <MD5>");
    ASSERT_NE(md5, std::string::npos);
    std::string semMD5 = base;
    // Removes the whole digest line; the 2 added takes its "\r\n" as well.
    semMD5.erase(md5, base.find("\r\n", md5) + 2 - md5);
    std::string md5Antes = semMD5;
    // The digest is still the right one but now stands before "CF". It must be refused, because it
    // has to be the root's last element.
    md5Antes.insert(md5Antes.find("    <CF>"), base.substr(md5, base.find("\r\n", md5) + 2 - md5));
    std::string maiusculas = base;
    // "    <MD5>" has 9 characters and the digest 32, so the digits lie at offsets 9 to 40. Upper
    // case must be accepted.
    for (size_t i = md5 + 9; i < md5 + 41; ++i)
        maiusculas[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(maiusculas[i])));
    const std::vector<std::pair<std::string, bool>> casos = {
        {base, true},
        {maiusculas, true},
        {semMD5, false},
        {md5Antes, false},
        {Troca(base, "Maria", "Mario"), false},
        {"", false},
        {base.substr(0, base.size() / 2), false},
        {base.substr(0, base.size() - 3), false},
        {base.substr(0, md5), false},
    };
    for (size_t i = 0; i < casos.size(); ++i) {
        GravaTudo(Caminho(), casos[i].first);
        CQHDadosCupom lido;
        EXPECT_EQ(Le(lido), casos[i].second) << "case " << i;
    }
    // Starts at 0, an empty file, which must be refused although an absent file reads as a cleared
    // coupon. The cut stays below the full size, so the whole file is not among these.
    for (size_t corte = 0; corte < base.size(); corte += 97) {
        GravaTudo(Caminho(), base.substr(0, corte));
        CQHDadosCupom lido;
        EXPECT_FALSE(Le(lido)) << corte;
    }
}

// Random damage that the digest does not cover (white space between tags)
// may be accepted, but then the coupon must be the one written.
TEST_F(CQHGeradorXMLCupomFiscalTeste, RandomDamageNeverYieldsAnotherCoupon) {
    const CQHDadosCupom original = CupomCompleto();
    ASSERT_TRUE(Grava(original));
    const std::string base = LeTudo(Caminho());
    // The fixed seed gives the same mutations on each run, so the number and position in a failure
    // message are enough to repeat it.
    std::mt19937 gerador(20261214);
    for (int i = 0; i < 400; ++i) {
        std::string texto = base;
        const size_t pos = gerador() % texto.size();
        const char byte = static_cast<char>(gerador() & 0xFF);
        // 100 rounds each of overwriting, deleting, inserting and flipping one bit. Overwriting
        // may put back the same byte, which leaves a good file.
        switch (i % 4) {
            case 0:
                texto[pos] = byte;
                break;
            case 1:
                texto.erase(pos, 1);
                break;
            case 2:
                texto.insert(pos, 1, byte);
                break;
            case 3:
                texto[pos] = static_cast<char>(texto[pos] ^ (1 << (gerador() % 8)));
                break;
        }
        GravaTudo(Caminho(), texto);
        CQHDadosCupom lido;
        // A refusal is a correct answer here; only an accepted coupon that differs from the
        // original fails.
        if (Le(lido)) {
            EXPECT_TRUE(lido == original) << "mutation " << i << " at " << pos;
        }
    }
}

TEST_F(CQHGeradorXMLCupomFiscalTeste, KilledWriterLeavesTheOldOrTheNewCoupon) {
    CQHDadosCupom a = CupomCompleto();
    // The 150 extra items lengthen the file and so each write, which gives the kill more chance to
    // land inside one.
    for (int i = 0; i < 150; ++i) a.AdicionaItem(a.GetRefItem(1));
    CQHDadosCupom b = a;
    b.SetNumeroCOO(654321);
    // The leading spaces must survive the round trip too, or a read of b would equal neither
    // coupon.
    b.GetRefTransacaoAdministrativaTEF(0).AdicionaViaUnica("  nova linha");
    // The file must exist before the child starts: with no file the read returns true with a
    // cleared coupon, which is neither a nor b.
    ASSERT_TRUE(Grava(a));
    const std::string arquivoPid = ambiente_.Arquivo("filho.pid");
    Filho filho([&](Filho& f) {
        // Written before the signal, so the parent finds the complete number once its wait ends.
        GravaTudo(arquivoPid, std::to_string(::getpid()));
        f.Sinaliza();
        // Writes b, a, b and so on without end; only the kill stops it.
        for (unsigned i = 0;; ++i) {
            CQHGeradorXMLCupomFiscal xml;
            xml.GravarCupomFiscal(kSerial, i % 2 ? &a : &b);
        }
        return 0;
    });
    ASSERT_TRUE(filho.Aguarda());
    const pid_t pid = static_cast<pid_t>(std::stol(LeTudo(arquivoPid)));
    // A failed ASSERT below leaves the test early, and this destructor then stops the endless
    // child. Declared after filho, it runs before filho is destroyed.
    struct Mata {
        pid_t pid;
        ~Mata() { ::kill(pid, SIGKILL); }
    } mata{pid};
    // Reads race with the child's writes; each must find one whole coupon, not a mix or a partial
    // file.
    for (int i = 0; i < 25; ++i) {
        CQHDadosCupom lido;
        ASSERT_TRUE(Le(lido)) << i;
        ASSERT_TRUE(lido == a || lido == b) << i;
    }
    // Kill while a temporary exists, that is inside a write, when the
    // listing catches one; the child may still be past its rename by then.
    const std::string temporario = std::string("QH") + kSerial + ".xml.";
    // The prefix ends in a dot after "xml", so it matches temporaries but not the recovery file
    // itself. After 200000 listings without a match the kill goes ahead anyway.
    for (int volta = 0, achou = 0; volta < 200000 && !achou; ++volta)
        for (const auto& e : std::filesystem::directory_iterator(ambiente_.Pasta()))
            if (e.path().filename().string().rfind(temporario, 0) == 0) achou = 1;
    ::kill(pid, SIGKILL);
    filho.Termina();
    CQHDadosCupom lido;
    ASSERT_TRUE(Le(lido));
    EXPECT_TRUE(lido == a || lido == b);
    // The next write must work despite what the killed one left behind, and afterwards no
    // temporary of this serial may remain in the folder.
    ASSERT_TRUE(Grava(b));
    for (const auto& e : std::filesystem::directory_iterator(ambiente_.Pasta()))
        EXPECT_EQ(e.path().filename().string().rfind(temporario, 0), std::string::npos) << e.path();
}

// The printer-side downloads through the software printer: each kind under
// the path object's name in the company's output folder, signed or stripped.

#include "vbtelas/impressora/QHControleArquivosECF.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <vector>
#include <stdexcept>

#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbtelas/impressora/AcessoECFTeste.h"
#include "test/support/InjecaoFalhas.h"
#include "test/support/ProcessoFilho.h"

namespace {

// Runs a shell command and returns its standard output. A failed start or a nonzero exit status
// throws, so a broken openssl call stops the test instead of passing on empty or partial bytes;
// standard error is discarded.
std::string Executa(const std::string& comando) {
    std::string saida;
    FILE* p = ::popen((comando + " 2>/dev/null").c_str(), "r");
    if (!p) throw std::runtime_error("popen: " + comando);
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) saida.append(buf, n);
    // The status is known only after the output has been read to its end, so a command that fails
    // midway throws and its partial output is lost.
    if (::pclose(p) != 0) throw std::runtime_error("failed: " + comando);
    return saida;
}

std::string LeTudo(const std::string& caminho) {
    std::string t;
    ArquivosSimulador::Le(caminho, t);
    return t;
}

// The stream is a temporary that closes at the end of the statement, so the content can be read
// back by the next call or by a child process. Binary mode keeps CR and LF exactly as given.
void Grava(const std::string& caminho, const std::string& conteudo) {
    std::ofstream(caminho, std::ios::binary | std::ios::trunc) << conteudo;
}

// The using declarations make these two steps public, so the tests can call them without going
// through a whole download.
class ControleArquivosExposto : public CQHControleArquivosECF {
public:
    using CQHControleArquivosECF::MoveArquivoGerado;
    using CQHControleArquivosECF::RemoveAssinaturaEAD;
};

// A sleep that counts the waits and makes the awaited file at the nth one.
class RelogioQueCria : public RelogioFalso {
public:
    using RelogioFalso::RelogioFalso;
    // The count rises before the comparison, so with criaNa at 29 the file appears during the 29th
    // wait and the code under test can find it at its next look. The default of -1 never matches,
    // because the count only grows from 0.
    void Dorme(uint32_t ms) override {
        ++esperas;
        if (esperas == criaNa && !arquivo.empty()) Grava(arquivo, "TARDE\r\n");
        RelogioFalso::Dorme(ms);
    }
    int esperas = 0;
    int criaNa = -1;
    std::string arquivo;
};

// Gives each test a temporary installation folder, a fresh key pair named in the registry, and a
// download object bound to the software printer.
class CQHControleArquivosECFTest : public AcessoECFTeste {
protected:
    void SetUp() override {
        AcessoECFTeste::SetUp();
        instalacao = pasta.Arquivo("instalacao");
        std::filesystem::create_directories(instalacao);
        // The registry value carries a trailing slash that the member instalacao lacks;
        // PastaEmpresa adds its own.
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura, "Path",
                                         instalacao + "/"));
        chave = pasta.Arquivo("chave.pem");
        publica = pasta.Arquivo("publica.pem");
        // The key size is tied to AssinaturaConfere: 1024 bits give a signature of 128 bytes,
        // which is 256 hexadecimal digits in the EAD line. Another size needs new numbers there.
        Executa("openssl genrsa -out '" + chave + "' 1024");
        Executa("openssl rsa -in '" + chave + "' -pubout -out '" + publica + "'");
        ::chmod(chave.c_str(), 0600);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura,
                                         kValorArquivoChaveEAD, chave));
        ASSERT_TRUE(acesso->InicializaAcesso(false, false)) << Aviso();
        arquivos.SetBaseLocal(true);
        ASSERT_EQ(arquivos.Inicializa("EMP01", 1, 1), 0);
        arquivos.SetAcessoECF(acesso.get());
    }
    void TearDown() override {
        // The download object holds a raw pointer to the printer access, so it finishes before the
        // base fixture tears down.
        arquivos.Finaliza();
        AcessoECFTeste::TearDown();
    }

    // Whether the content ends with an EAD line that the public key verifies.
    bool AssinaturaConfere(const std::string& conteudo) {
        // Besides rejecting short content, this keeps the size subtraction below from wrapping
        // around.
        if (conteudo.size() < kTamanhoLinhaEAD) return false;
        const std::string linha = conteudo.substr(conteudo.size() - kTamanhoLinhaEAD);
        if (linha.substr(0, 3) != "EAD") return false;
        std::string binario;
        // Two hexadecimal digits make one byte, starting after the three letters: 256 digits
        // become 128 bytes, and "1F" becomes 31.
        for (size_t i = 3; i < 3 + 256; i += 2)
            binario += static_cast<char>(std::stoi(linha.substr(i, 2), nullptr, 16));
        const std::string assinatura = pasta.Arquivo("assinatura.bin");
        const std::string semLinha = pasta.Arquivo("conteudo.bin");
        Grava(assinatura, binario);
        // The digest covers everything before the EAD line, so the line itself is cut off before
        // hashing.
        Grava(semLinha, conteudo.substr(0, conteudo.size() - kTamanhoLinhaEAD));
        // Recovery without padding returns the whole 128-byte block the private key was applied
        // to, so its layout can be compared and not just the digest.
        const std::string recuperado =
            Executa("openssl pkeyutl -verifyrecover -pubin -inkey '" + publica +
                    "' -pkeyopt rsa_padding_mode:none -in '" + assinatura + "'");
        // The expected block is one byte of value 16, the 16 bytes of the MD5 digest, and 111 zero
        // bytes up to 128. A single differing byte makes the comparison fail.
        std::string bloco(128, '\0');
        bloco[0] = 16;
        bloco.replace(1, 16, Executa("openssl dgst -md5 -binary '" + semLinha + "'"));
        return recuperado == bloco;
    }
    // What the output folder holds beside the downloads' own names.
    std::vector<std::string> Restos() {
        using P = CQHControlePathECF;
        // The two ".TXT" names are listed by hand because they are the companions made when a
        // binary is signed; without them a signed binary would count as a leftover.
        const std::set<std::string> proprios = {
            P::GetNomeArquivo(P::eTDMCotepe), P::GetNomeArquivo(P::eLMFBinario),
            P::GetNomeArquivo(P::eLMFCotepe), P::GetNomeArquivo(P::eMFDBinario),
            P::GetNomeArquivo(P::eMFDCotepe), P::GetNomeArquivo(P::eMFDEspelho),
            "LMF.TXT",                        "MFD.TXT"};
        std::vector<std::string> r;
        // The folder must already exist or the iterator throws, so this is called after a first
        // download. The order of the entries is unspecified, which does not matter while callers
        // only compare with an empty list or visit each name.
        for (const auto& e : std::filesystem::directory_iterator(PastaEmpresa())) {
            const std::string nome = e.path().filename().string();
            if (proprios.count(nome) == 0) r.push_back(nome);
        }
        return r;
    }
    // Ages what a killed run left, as if it had ended before the next began.
    void EnvelheceRestos() {
        // Only leftovers are moved back in time; files under the downloads' own names keep their
        // times.
        for (const std::string& nome : Restos()) {
            const auto caminho = std::filesystem::path(PastaEmpresa()) / nome;
            std::filesystem::last_write_time(
                caminho, std::filesystem::last_write_time(caminho) - std::chrono::seconds(2));
        }
    }
    std::string PastaEmpresa() const { return instalacao + "/Arquivos-Eletronicos/EMP01"; }
    // Runs faz in a child killed at step k; false when the child outlived k.
    bool MataNoPasso(size_t k, const std::vector<std::string>& vigiados,
                     const std::function<void()>& faz) {
        // Watching and arming happen inside the child, so the parent's own injection state is left
        // as it was. What faz returns is ignored: reaching the end gives exit code 0.
        Filho filho([&](Filho&) -> int {
            InjecaoFalhas::Vigia(vigiados);
            InjecaoFalhas::Arma(k, InjecaoFalhas::Falha::Morte);
            faz();
            return 0;
        });
        // Only the injected death has this code, so a normal end or another failure gives false.
        return filho.Termina() == InjecaoFalhas::kCodigoMorte;
    }

    std::string instalacao, chave, publica;
    ControleArquivosExposto arquivos;
};

// Runs each download kind through one table and checks three things: it succeeds, it reports the
// path built from the path object's name, and the file has content.
TEST_F(CQHControleArquivosECFTest, CadaTipoNoNomeDoObjetoDeCaminhos) {
    AbreDia();
    using P = CQHControlePathECF;
    struct Caso {
        const char* nome;
        std::function<bool(std::string&)> gera;
    } casos[] = {
        {P::GetNomeArquivo(P::eTDMCotepe),
         [&](std::string& c) { return arquivos.GerarArquivoTDMCotepe(c, 20261201, 20261231); }},
        {P::GetNomeArquivo(P::eLMFBinario),
         [&](std::string& c) { return arquivos.GerarArquivoLMFBinario(c); }},
        {P::GetNomeArquivo(P::eLMFCotepe),
         [&](std::string& c) { return arquivos.GerarArquivoLMFCotepe(c, 20261201, 20261231); }},
        {P::GetNomeArquivo(P::eMFDBinario),
         [&](std::string& c) { return arquivos.GerarArquivoMFDBinario(c); }},
        {P::GetNomeArquivo(P::eMFDCotepe),
         [&](std::string& c) { return arquivos.GerarArquivoMFDCotepe(c, 20261201, 20261231); }},
        {P::GetNomeArquivo(P::eMFDEspelho),
         [&](std::string& c) { return arquivos.GerarArquivoMFDEspelho(c, 1, 99, 2); }},
    };
    const std::string pastaEmpresa = instalacao + "/Arquivos-Eletronicos/EMP01/";
    for (auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::string caminho;
        ASSERT_TRUE(c.gera(caminho)) << Aviso();
        EXPECT_EQ(caminho, pastaEmpresa + c.nome);
        EXPECT_FALSE(LeTudo(caminho).empty());
    }
}

// Checks the signature from outside the program: openssl verifies the finished file with the
// public key alone.
TEST_F(CQHControleArquivosECFTest, CotepeAssinadoConfereComChavePublica) {
    std::string caminho;
    ASSERT_TRUE(arquivos.GerarArquivoMFDCotepe(caminho, 20261201, 20261231)) << Aviso();
    EXPECT_TRUE(AssinaturaConfere(LeTudo(caminho)));
}

// A download killed at any step leaves under its name the earlier signed
// file or the new one, whole and signed; the next download removes what the
// killed one left.
TEST_F(CQHControleArquivosECFTest, KilledSignedDownloadLeavesASignedFileUnderItsName) {
    using P = CQHControlePathECF;
    struct Caso {
        P::ETipoArquivo tipo;
        std::function<bool(std::string&)> gera;
    } casos[] = {
        {P::eMFDEspelho,
         [&](std::string& c) { return arquivos.GerarArquivoMFDEspelho(c, 20261201, 20261231, 0); }},
        {P::eMFDCotepe,
         [&](std::string& c) { return arquivos.GerarArquivoMFDCotepe(c, 20261201, 20261231); }},
        {P::eLMFCotepe,
         [&](std::string& c) { return arquivos.GerarArquivoLMFCotepe(c, 20261201, 20261231); }},
        {P::eTDMCotepe,
         [&](std::string& c) { return arquivos.GerarArquivoTDMCotepe(c, 20261201, 20261231); }},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(P::GetNomeArquivo(c.tipo));
        std::string caminho;
        // The first download provides the earlier signed file, which must itself verify or the
        // comparison after each kill would mean nothing.
        ASSERT_TRUE(c.gera(caminho)) << Aviso();
        const std::string anterior = LeTudo(caminho);
        ASSERT_TRUE(AssinaturaConfere(anterior));
        // The steps counted are those on the final name and on the ".assinando" name beside it, so
        // kills fall both while the new file is prepared and while it takes its place.
        const std::vector<std::string> vigiados = {caminho, caminho + ".assinando"};
        InjecaoFalhas::Vigia(vigiados);
        // A recorded run counts the steps without killing anything. If it counts 5, the loop kills
        // at steps 0 to 4.
        InjecaoFalhas::Grava();
        std::string outro;
        ASSERT_TRUE(c.gera(outro)) << Aviso();
        InjecaoFalhas::Desarma();
        const size_t passos = InjecaoFalhas::Contados();
        ASSERT_GT(passos, 0u);
        for (size_t k = 0; k < passos; ++k) {
            SCOPED_TRACE(k);
            // Every round starts again from the earlier file, since the round before ended with a
            // complete new download.
            Grava(caminho, anterior);
            std::string nada;
            // The child must really die at step k; had it run to the end, the check below would
            // pass without having tested an interruption. The path it stores in nada stays in the
            // child, so the parent reads through caminho.
            ASSERT_TRUE(MataNoPasso(k, vigiados, [&] { c.gera(nada); }));
            const std::string depois = LeTudo(caminho);
            EXPECT_TRUE(depois == anterior || AssinaturaConfere(depois));
            // The leftovers are aged before the next download, which must then both succeed and
            // clear them.
            EnvelheceRestos();
            ASSERT_TRUE(c.gera(outro)) << Aviso();
            EXPECT_EQ(Restos(), std::vector<std::string>{});
        }
    }
}

// The binary downloads are signed by their caller into a companion ".TXT": a
// kill at any step never leaves the companion of another binary beside one.
TEST_F(CQHControleArquivosECFTest, KilledBinaryDownloadNeverKeepsAnotherBinarysSignature) {
    std::string caminho;
    // Signing runs only if the download succeeded, and it is a separate step, so a kill can fall
    // between the binary and its companion.
    auto geraAssinado = [&] {
        std::string c;
        return arquivos.GerarArquivoMFDBinario(c) && CQHGeradorArquivo::GerarAssinaturaEAD(c, true);
    };
    ASSERT_TRUE(geraAssinado()) << Aviso();
    caminho = PastaEmpresa() + "/MFD.bin";
    const std::string companheiro = PastaEmpresa() + "/MFD.TXT";
    const std::string binario = LeTudo(caminho), assinatura = LeTudo(companheiro);
    // The tape grows: the next download is another binary.
    AbreDia();
    const std::vector<std::string> vigiados = {caminho, companheiro};
    InjecaoFalhas::Vigia(vigiados);
    InjecaoFalhas::Grava();
    ASSERT_TRUE(geraAssinado()) << Aviso();
    InjecaoFalhas::Desarma();
    // The two binaries must differ, otherwise an old companion would also fit the new binary and
    // the loop would prove nothing.
    ASSERT_NE(LeTudo(caminho), binario);
    const size_t passos = InjecaoFalhas::Contados();
    ASSERT_GT(passos, 0u);
    // The copy lies outside the company's folder, so neither it nor its companion shows up in
    // Restos.
    const std::string copia = pasta.Arquivo("copia.bin");
    for (size_t k = 0; k < passos; ++k) {
        SCOPED_TRACE(k);
        // Each round restores the old binary together with its old companion, the state from which
        // a mismatched pair could arise.
        Grava(caminho, binario);
        Grava(companheiro, assinatura);
        ASSERT_TRUE(MataNoPasso(k, vigiados, [&] { geraAssinado(); }));
        // A missing companion is acceptable, since the binary is then merely unsigned. One that
        // exists must equal a new signature of the binary now on disk; this works because the same
        // bytes and key give the same signature.
        if (std::filesystem::exists(companheiro)) {
            Grava(copia, LeTudo(caminho));
            ASSERT_TRUE(CQHGeradorArquivo::GerarAssinaturaEAD(copia, true));
            EXPECT_EQ(LeTudo(companheiro), LeTudo(pasta.Arquivo("copia.TXT")));
        }
        EnvelheceRestos();
        ASSERT_TRUE(geraAssinado()) << Aviso();
        EXPECT_EQ(Restos(), std::vector<std::string>{});
    }
}

// With a receipt open the download must be refused with notice 180, and no LMF.bin may be left
// behind.
TEST_F(CQHControleArquivosECFTest, CupomAbertoRecusaComCentoEOitenta) {
    PreparaVenda();
    CQHDadosCupom cupom;
    bool aberto = false;
    ASSERT_TRUE(acesso->AbrirCupomFiscal(&cupom, aberto)) << Aviso();
    std::string caminho;
    EXPECT_FALSE(arquivos.GerarArquivoLMFBinario(caminho));
    EXPECT_EQ(Aviso(), 180u);
    EXPECT_FALSE(std::filesystem::exists(instalacao + "/Arquivos-Eletronicos/EMP01/LMF.bin"));
}

TEST_F(CQHControleArquivosECFTest, RemoveSoUltimaLinhaEAD) {
    const std::string com = pasta.Arquivo("com.txt");
    // The middle line also begins with EAD but has to stay; only the last line is a signature. The
    // LF endings come back as CRLF because removing it rewrites the file.
    Grava(com, "A1|x\nEAD no meio\nZ9|fim\r\nEAD0123abc");
    ASSERT_TRUE(arquivos.RemoveAssinaturaEAD(com));
    EXPECT_EQ(LeTudo(com), "A1|x\r\nEAD no meio\r\nZ9|fim\r\n");
    const std::string sem = pasta.Arquivo("sem.txt");
    // Without a signature at the end the file must stay byte for byte, including its LF ending and
    // the missing end of line.
    const std::string original = "A1|x\nZ9|fim sem fim de linha";
    Grava(sem, original);
    ASSERT_TRUE(arquivos.RemoveAssinaturaEAD(sem));
    EXPECT_EQ(LeTudo(sem), original);
    EXPECT_FALSE(arquivos.RemoveAssinaturaEAD(pasta.Arquivo("nao-existe.txt")));
}

TEST_F(CQHControleArquivosECFTest, OrigemQueApareceDepoisDeEsperas) {
    // This clock is local to the test, so the fixture's clock has to be put back at the end or the
    // global pointer would outlive it.
    RelogioQueCria espera{DataHora{2026, 12, 14, 9, 0, 0}};
    Relogio::Define(&espera);
    const std::string origem = pasta.Arquivo("tarde.txt");
    const std::string destino = pasta.Arquivo("final.txt");
    espera.arquivo = origem;
    // The limit is 30 waits, so a file made during the 29th is still found and no further wait
    // follows.
    espera.criaNa = 29;
    ASSERT_TRUE(arquivos.MoveArquivoGerado(origem, destino)) << Aviso();
    EXPECT_EQ(espera.esperas, 29);
    EXPECT_EQ(LeTudo(destino), "TARDE\r\n");

    // Never appearing: 30 waits, then 274; the same path (by case) is not copied.
    espera.criaNa = -1;
    // The counter restarts so that the next check sees only the waits of the second call.
    espera.esperas = 0;
    EXPECT_FALSE(arquivos.MoveArquivoGerado(pasta.Arquivo("nunca.txt"), destino));
    EXPECT_EQ(espera.esperas, 30);
    EXPECT_EQ(Aviso(), 274u);
    EXPECT_TRUE(arquivos.MoveArquivoGerado(destino, destino));
    EXPECT_FALSE(arquivos.MoveArquivoGerado(pasta.Arquivo("FINAL.TXT"), destino));
    Relogio::Define(&relogio);
}

}  // namespace

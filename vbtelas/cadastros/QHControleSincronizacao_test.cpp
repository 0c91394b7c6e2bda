/*
 * Runs the synchronisation controller against a fake server and checks the files on disk, the
 * calls the server recorded and the control record. Data moves from the server into a staging
 * folder (Transferencia) and from there into the local base (Replicado). The status in
 * QHCTRTRF.BLQ tells how far it got: 1 while downloading, 2 once staged, 5 once copied. The third
 * argument of GetBaseLocalFromServidor decides where a run ends: true stops at the staged files,
 * which VerificarAtualizacaoAutomaticaBaseLocal copies later, and false copies them in the same
 * call.
 */
#include "vbtelas/cadastros/QHControleSincronizacao.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "vbnucleo/base/QHArqMarca.h"
#include "vbtelas/cadastros/ArquivosSincronizacao.h"
#include "vbtelas/cadastros/SincronizacaoTeste.h"

namespace {

using Sinc = CQHControleSincronizacao;

// Takes the record's memory as it stands, padding included, so a comparison covers every byte that
// would reach the file and not just the named fields.
template <class R>
std::string Bytes(const R& r) {
    return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

class QHControleSincronizacao : public SincronizacaoTeste {
protected:
    // The server offers these files, under the listed names.
    void Oferece(const std::string& nome, const std::string& conteudo) {
        // A name needs both halves to be downloadable: the list announces it and the map supplies
        // its content. The "arquivo falta" case of SaidaDeFalha fills only the list for one file
        // to make its fetch fail.
        servidor_.nomes.push_back(nome);
        servidor_.arquivos[nome] = conteudo;
    }
};

// ---- Control records --------------------------------------------------------

TEST_F(QHControleSincronizacao, ControleReplicacaoByteAByte) {
    // This is a reference into the controller, so the assignments below change the very record
    // that GravarArquivoReplicacao writes.
    REG_QH_CTRL_REPLICADO& r = controle_.GetRegCtrlReplicado();
    // Four different bytes reveal the byte order: 0x01020304 must be stored low byte first, as 04
    // 03 02 01.
    r.PonteiroUsuario = 0x01020304;
    r.DataTrocaOperador = 20261214;
    r.HoraTrocaOperador = 101530;
    const std::string empresa(50, 'E');  // every byte used: no terminator
    Sinc::GravaEmpresaControle(&r, empresa);
    Sinc::GravaSerialControle(&r, kSerie);
    ASSERT_EQ(controle_.GravarArquivoReplicacao(), 0);
    EXPECT_TRUE(controle_.ExisteDadosReplicacao());

    const std::string bytes = Le(Replicado("QHCTRREP.DAT"));
    ASSERT_EQ(bytes.size(), 512u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(bytes.substr(4, 4), std::string(4, '\0'));
    uint32_t data = 0;
    std::memcpy(&data, bytes.data() + 8, 4);
    EXPECT_EQ(data, 20261214u);
    EXPECT_EQ(bytes.substr(16, 50), empresa);
    // The serial starts right after the company, at 16 + 50 = 66, and is padded with zeros to 30
    // bytes. The remaining 512 - 96 = 416 bytes must be zero as well.
    EXPECT_EQ(bytes.substr(66, 30), std::string(kSerie) + std::string(30 - strlen(kSerie), '\0'));
    EXPECT_EQ(bytes.substr(96), std::string(416, '\0'));

    // A second controller starts without the values set above, so what it returns can only come
    // from the file.
    Sinc outro;
    ASSERT_EQ(outro.LerArquivoControle(), 0);
    EXPECT_EQ(Bytes(outro.GetRegCtrlReplicado()), bytes);
    EXPECT_EQ(Sinc::LeEmpresaControle(outro.GetRegCtrlReplicado()), empresa);
    // The serial is matched without regard to letter case, while a different last digit is
    // refused.
    EXPECT_TRUE(outro.ArquivoControleValido("zv0101000000000000001"));
    EXPECT_FALSE(outro.ArquivoControleValido("ZV0101000000000000002"));
}

TEST_F(QHControleSincronizacao, ControleReplicacaoVazioOuAusente) {
    // Puts a stale name in memory first, so the empty name expected after the failed read proves
    // that reading clears the record before it looks for the file.
    Sinc::GravaEmpresaControle(&controle_.GetRegCtrlReplicado(), "velha");
    EXPECT_FALSE(controle_.ExisteDadosReplicacao());
    EXPECT_LT(controle_.LerArquivoControle(), 0);
    EXPECT_EQ(Sinc::LeEmpresaControle(controle_.GetRegCtrlReplicado()), "");  // cleared first
    Grava(Replicado("QHCTRREP.DAT"), "");
    // A missing file gives a negative result, but an empty or short one gives the positive 16021,
    // so a caller that tests only for values below zero would take a truncated record for a good
    // one.
    EXPECT_EQ(controle_.LerArquivoControle(), 16021);
    Grava(Replicado("QHCTRREP.DAT"), std::string(100, 'x'));  // cut short
    EXPECT_EQ(controle_.LerArquivoControle(), 16021);
}

TEST_F(QHControleSincronizacao, ControleTransferenciaByteAByte) {
    // With no files on offer the download succeeds at once, leaving just the control record to
    // examine. The flags must be stored exactly as given, including the top bit of 0x8000104F.
    ASSERT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x8000104F, true), 0);
    const std::string bytes = Le(Transferencia("QHCTRTRF.BLQ"));
    ASSERT_EQ(bytes.size(), 256u);
    REG_QH_CTRL_TRANSFERENCIA r{};
    std::memcpy(&r, bytes.data(), sizeof r);
    EXPECT_EQ(r.Data, 20261214u);
    EXPECT_EQ(r.Hora, 100000u);
    EXPECT_EQ(r.FlagsAtualizacao, 0x8000104Fu);
    EXPECT_EQ(r.CodigoErro, 0);
    EXPECT_EQ(bytes.substr(16, 30), std::string(kSerie) + std::string(30 - strlen(kSerie), '\0'));
    // The status is a single byte directly after the serial, at 16 + 30 = 46, and 209 zero bytes
    // fill the record up to 256.
    EXPECT_EQ(static_cast<uint8_t>(bytes[46]), Sinc::kStatusPronto);
    EXPECT_EQ(bytes.substr(47), std::string(209, '\0'));
}

TEST_F(QHControleSincronizacao, TabelaDeStatus) {
    // No control file has been written yet, and that counts as "no transfer", not as an error.
    EXPECT_EQ(controle_.GetStatusControleTransferencia(), Sinc::kStatusNenhum);
    for (uint8_t status = 1; status <= 5; ++status) {
        GravaControle(status);
        REG_QH_CTRL_TRANSFERENCIA r{};
        // The record argument is optional; when given, it must carry the same status as the return
        // value.
        EXPECT_EQ(controle_.GetStatusControleTransferencia(&r), status);
        EXPECT_EQ(r.Status, status);
    }
    Grava(Transferencia("QHCTRTRF.BLQ"), "");  // unreadable: none
    EXPECT_EQ(controle_.GetStatusControleTransferencia(), Sinc::kStatusNenhum);
}

// ---- Download ---------------------------------------------------------------

TEST_F(QHControleSincronizacao, InterativoApagaControleEmCopiaEProssegue) {
    // A copy that appears to be under way does not stop an interactive download. The same status
    // makes a background one give up, as the next test shows.
    GravaControle(Sinc::kStatusCopiando);
    Oferece("QHCLIENT.DAT", "clientes");
    EXPECT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x4, false), 0);
    EXPECT_EQ(Le(Replicado("QHCLIENT.DAT")), "clientes");
    EXPECT_EQ(Controle().Status, Sinc::kStatusCopiado);
    // Staged files are moved out: once the base has the file, the staging folder no longer holds
    // it.
    EXPECT_FALSE(Existe(Transferencia("QHCLIENT.DAT")));
    ASSERT_EQ(servidor_.sincronizacoes.size(), 1u);
    // The server is told of the finished synchronisation once, with the flags and serial of the
    // request.
    EXPECT_EQ(servidor_.sincronizacoes[0].GetFlagsAtualizacao(), 0x4u);
    EXPECT_EQ(servidor_.sincronizacoes[0].GetNumeroSerial(), kSerie);
    EXPECT_EQ(servidor_.Chamadas("BuscaArquivoServidor"),
              std::vector<std::string>{"BuscaArquivoServidor 3 QHCLIENT.DAT"});
}

TEST_F(QHControleSincronizacao, SegundoPlanoRecusadoComTransferenciaEmAndamento) {
    for (uint8_t status : {Sinc::kStatusBaixando, Sinc::kStatusCopiando}) {
        GravaControle(status);
        Grava(Transferencia("QHCLIENT.DAT"), "em andamento");
        // Forgets the calls of the previous pass, so the check below shows that this refusal came
        // before the server was contacted at all.
        servidor_.chamadas.clear();
        EXPECT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x4, true),
                  Sinc::kTransferenciaEmAndamento);
        EXPECT_TRUE(servidor_.chamadas.empty());
        // The staged files of the download in progress stay.
        EXPECT_EQ(Le(Transferencia("QHCLIENT.DAT")), "em andamento");
        EXPECT_EQ(Controle().Status, status);
    }
}

TEST_F(QHControleSincronizacao, ArquivoDeDadosPresenteNaoBaixaSalvoConfiguracoes) {
    Grava(Replicado("QHCLIENT.DAT"), "cliente velho");
    Grava(Replicado("QHMESTRE.DAT"), "mestre velho");
    Oferece("QHCLIENT.DAT", "cliente novo");
    Oferece("QHMESTRE.DAT", "mestre novo");
    Oferece("QHVENDED.DAT", "vendedores");
    // Three outcomes in one run: QHCLIENT.DAT exists locally and is kept, QHMESTRE.DAT exists too
    // but is a settings file and is replaced, and QHVENDED.DAT is absent and is fetched.
    EXPECT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x4F, false), 0);
    EXPECT_EQ(Le(Replicado("QHCLIENT.DAT")), "cliente velho");
    EXPECT_EQ(Le(Replicado("QHMESTRE.DAT")), "mestre novo");
    EXPECT_EQ(Le(Replicado("QHVENDED.DAT")), "vendedores");
    // The old content alone would not prove that the transfer was spared, so the recorded calls
    // are checked too.
    EXPECT_TRUE(servidor_.Chamadas("BuscaArquivoServidor 3 QHCLIENT").empty());
}

TEST_F(QHControleSincronizacao, SettingsFilesAlwaysFetchedAgain) {
    // The folder is ignored and so is the letter case, as the lower-case qhatalho.dat shows. The
    // extension does count: QHMESTRE.ZVZ is refused below.
    for (const char* nome :
         {"QHMESTRE.DAT", "qhatalho.dat", "QHMESFIL.DAT", "QHLIMDES.DAT", "QHUSUPRM.DAT"}) {
        EXPECT_TRUE(Sinc::PodeAtualizarArquivoDados(std::string("/x/") + nome)) << nome;
    }
    EXPECT_FALSE(Sinc::PodeAtualizarArquivoDados("/x/QHCLIENT.DAT"));
    EXPECT_FALSE(Sinc::PodeAtualizarArquivoDados("/x/QHMESTRE.ZVZ"));
}

TEST_F(QHControleSincronizacao, CopiaCompactadaDescompactadaNaTransferencia) {
    Oferece("QHPROSRV.ZVZ", Compacta("produtos e servicos"));
    EXPECT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x200, true), 0);
    // The compressed copy is expanded beside itself under the .DAT name and then removed, so the
    // later copy step meets plain data files only.
    EXPECT_EQ(Le(Transferencia("QHPROSRV.DAT")), "produtos e servicos");
    EXPECT_FALSE(Existe(Transferencia("QHPROSRV.ZVZ")));
    EXPECT_EQ(Controle().Status, Sinc::kStatusPronto);
    EXPECT_FALSE(Existe(Replicado("QHPROSRV.DAT")));  // staged only
}

TEST_F(QHControleSincronizacao, CopiaCompactadaDanificada) {
    Oferece("QHCLIENT.DAT", "clientes");
    Oferece("QHPROSRV.ZVZ", "isto nao e zlib");
    // The sound file is listed before the damaged one, yet neither reaches the base: one bad file
    // fails the whole download and the files already staged are deleted.
    EXPECT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x204, false), Sinc::kFalhaDescompactacao);
    const REG_QH_CTRL_TRANSFERENCIA r = Controle();
    EXPECT_EQ(r.Status, Sinc::kStatusFalha);
    EXPECT_EQ(r.CodigoErro, Sinc::kFalhaDescompactacao);
    EXPECT_FALSE(Existe(Transferencia("QHCLIENT.DAT")));
    EXPECT_FALSE(Existe(Replicado("QHCLIENT.DAT")));
}

TEST_F(QHControleSincronizacao, CopiaCompactadaAcimaDoLimite) {
    Registro::GravaNumero(Colmeia::Maquina, CQHControleArqReplicacao::kChaveRegistro,
                          CQHControleArqReplicacao::kNomeTamanhoMaximo, 1000);
    // The 5000 equal characters shrink to far fewer than 1000 bytes, so it is the expanded size
    // that breaks the limit, not the size of the file received.
    Oferece("QHPROSRV.ZVZ", Compacta(std::string(5000, 'p')));
    EXPECT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x200, true), Sinc::kFalhaDescompactacao);
    EXPECT_EQ(Controle().Status, Sinc::kStatusFalha);
    EXPECT_FALSE(Existe(Transferencia("QHPROSRV.DAT")));
}

TEST_F(QHControleSincronizacao, ServidorSemArquivos) {
    EXPECT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0xFFFFFFFF, false), 0);
    EXPECT_EQ(Controle().Status, Sinc::kStatusCopiado);
    ASSERT_EQ(servidor_.sincronizacoes.size(), 1u);
    // The flags reported to the server are not quite those requested: bit 0x40000000 is taken out,
    // turning 0xFFFFFFFF into 0xBFFFFFFF. An empty download is still completed and reported.
    EXPECT_EQ(servidor_.sincronizacoes[0].GetFlagsAtualizacao(), 0xBFFFFFFFu);
}

TEST_F(QHControleSincronizacao, SegundoPlanoEsperaAtualizacaoAutomatica) {
    LigaTrace();
    Oferece("QHCLIENT.DAT", "clientes");
    EXPECT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x4, true), 0);
    EXPECT_EQ(Controle().Status, Sinc::kStatusPronto);
    EXPECT_FALSE(Existe(Replicado("QHCLIENT.DAT")));
    // A staged download is not yet a synchronisation, so nothing is reported to the server until
    // the files are in the base.
    EXPECT_TRUE(servidor_.sincronizacoes.empty());
    EXPECT_TRUE(servidor_.Chamadas("LeEmissorECFFromSerial").empty());  // no logo in background

    // Returns 1 when it copied something. It receives neither flags nor serial, so those it
    // reports must have been kept since the download.
    EXPECT_EQ(controle_.VerificarAtualizacaoAutomaticaBaseLocal(), 1);
    EXPECT_EQ(Le(Replicado("QHCLIENT.DAT")), "clientes");
    EXPECT_FALSE(Existe(Transferencia("QHCLIENT.DAT")));
    EXPECT_EQ(Controle().Status, Sinc::kStatusCopiado);
    ASSERT_EQ(servidor_.sincronizacoes.size(), 1u);
    EXPECT_EQ(servidor_.sincronizacoes[0].GetFlagsAtualizacao(), 0x4u);
    EXPECT_EQ(servidor_.sincronizacoes[0].GetNumeroSerial(), kSerie);
    EXPECT_NE(Trace().find("Transferência dos dados efetuada!"), std::string::npos);

    // The status is now 5 instead of 2, so the second call returns 0, copies nothing and sends no
    // second report.
    EXPECT_EQ(controle_.VerificarAtualizacaoAutomaticaBaseLocal(), 0);
    EXPECT_NE(Trace().find("Atualização não efetuada. Status(5)"), std::string::npos);
    EXPECT_EQ(servidor_.sincronizacoes.size(), 1u);
}

TEST_F(QHControleSincronizacao, PastaEmPreenchimentoNaoECopiada) {
    LigaTrace();
    // An earlier download waits at status 2; a new one starts filling.
    Oferece("QHCLIENT.DAT", "clientes");
    ASSERT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x4, true), 0);
    // Neither 0 nor 1, the two normal results, so the check on it cannot pass unless the callback
    // really ran.
    long durante = -1;
    uint8_t statusDurante = 0;
    // Runs in the middle of the second download, while a file is being fetched, and plays another
    // controller that looks for work at that moment.
    servidor_.aoBuscarArquivo = [&] {
        Sinc outro;
        outro.Inicializa(kEmpresa, 7, 1);
        statusDurante = outro.GetStatusControleTransferencia();
        durante = outro.VerificarAtualizacaoAutomaticaBaseLocal();
    };
    ASSERT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x4, true), 0);
    EXPECT_EQ(statusDurante, Sinc::kStatusBaixando);
    // The result is 0 and not the lock error of TravaNaoObtida, so the mark is free during the
    // fetch and status 1 is what keeps the half-filled folder from being copied.
    EXPECT_EQ(durante, 0);
    EXPECT_FALSE(Existe(Replicado("QHCLIENT.DAT")));
    EXPECT_NE(Trace().find("Atualização não efetuada. Status(1)"), std::string::npos);
}

TEST_F(QHControleSincronizacao, LogoDaFilial) {
    Grava(Replicado("QHLogo.bmp"), "logo antigo");
    servidor_.filialECF = 1;
    // The explicit length is needed because of the zero byte; without it the string would end
    // after "BM".
    servidor_.logo = std::string("BM\0\x01", 4);
    ASSERT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x1, false), 0);
    EXPECT_EQ(Le(controle_.GetNomeArquivoLogoFilial()), servidor_.logo);

    servidor_.logo.clear();  // a branch without a logo: the old one goes
    ASSERT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x1, false), 0);
    EXPECT_FALSE(Existe(Replicado("QHLogo.bmp")));

    servidor_.filialECF = 0;  // a printer without a branch: none either
    Grava(Replicado("QHLogo.bmp"), "logo antigo");
    ASSERT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x1, false), 0);
    EXPECT_FALSE(Existe(Replicado("QHLogo.bmp")));

    servidor_.filialECF = 1;
    servidor_.statusLogo = E_FAIL;  // a failed data call fails the download
    // The data call's error comes back unchanged, so the caller can tell it from the controller's
    // own failure codes.
    EXPECT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x1, false), E_FAIL);
    EXPECT_EQ(Controle().Status, Sinc::kStatusFalha);
}

TEST_F(QHControleSincronizacao, MarcadoresNuncaCopiadosNemApagados) {
    Oferece("QHCLIENT.DAT", "clientes");
    ASSERT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x4, true), 0);
    // These files are added after the download, so the copy step has to sort them out itself. It
    // works from what the folder holds, not from the server's list: qhvended.dat was never offered
    // and is still copied.
    Grava(Transferencia("XXMARCA7.DAT"), "m7");
    Grava(Transferencia("xxmarca3.dat"), "m3");
    Grava(Transferencia("qhvended.dat"), "vendedores");  // any case is a data file
    EXPECT_EQ(controle_.VerificarAtualizacaoAutomaticaBaseLocal(), 1);
    EXPECT_EQ(Le(Transferencia("XXMARCA7.DAT")), "m7");
    EXPECT_EQ(Le(Transferencia("xxmarca3.dat")), "m3");
    EXPECT_FALSE(Existe(Replicado("XXMARCA7.DAT")));
    EXPECT_FALSE(Existe(Replicado("xxmarca3.dat")));
    EXPECT_EQ(Le(Replicado("qhvended.dat")), "vendedores");
    EXPECT_FALSE(Existe(Transferencia("qhvended.dat")));
}

TEST_F(QHControleSincronizacao, SaidaDeFalha) {
    // Each case breaks a different stage: opening the server, listing the files, fetching one. The
    // code it expects must be both returned and stored in the control record.
    struct Caso {
        const char* nome;
        std::function<void(FachadaFalsa&, long&)> prepara;
        long codigo;
    };
    const Caso casos[] = {
        {"servidor nao inicializa", [](FachadaFalsa&, long& s) { s = E_FAIL; }, E_FAIL},
        {"lista falha",
         [](FachadaFalsa& f, long&) { f.statusLista = static_cast<int32_t>(0x80040A01u); },
         static_cast<int32_t>(0x80040A01u)},
        {"arquivo falta",
         [](FachadaFalsa& f, long&) {
             // Two names are listed but only the first has content, so the failure arrives when
             // one file is already staged and has to be cleaned up.
             f.nomes = {"QHCLIENT.DAT", "QHMESTRE.DAT"};
             f.arquivos = {{"QHCLIENT.DAT", "c"}};
         },
         static_cast<int32_t>(0x80070002u)},
    };
    for (const Caso& caso : casos) {
        // All cases share one fixture, so the fake and its status are reset; otherwise the failed
        // opening of the first case would hide the later ones.
        servidor_.Limpa();
        statusServidor_ = 0;
        Grava(Replicado("QHVENDED.DAT"), "velho");
        caso.prepara(servidor_, statusServidor_);
        EXPECT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0xC, false), caso.codigo) << caso.nome;
        const REG_QH_CTRL_TRANSFERENCIA r = Controle();
        EXPECT_EQ(r.Status, Sinc::kStatusFalha) << caso.nome;
        EXPECT_EQ(r.CodigoErro, caso.codigo) << caso.nome;
        EXPECT_TRUE(arquivos_sincronizacao::ArquivosDados(Sinc::GetPastaTransferencia()).empty())
            << caso.nome;
        EXPECT_EQ(Le(Replicado("QHVENDED.DAT")), "velho") << caso.nome;
        EXPECT_FALSE(Existe(Replicado("QHCLIENT.DAT"))) << caso.nome;
    }
}

TEST_F(QHControleSincronizacao, NomesDoServidorRecusados) {
    // Paths, other or doubled extensions, an empty stem, spaces and hyphens are all refused, and
    // so is a stem of 65 characters.
    for (const std::string& nome : std::vector<std::string>{
             "../QHCLIENT.DAT", "QH/CLIENT.DAT", "/etc/QHCLIENT.DAT", "QHCLIENT.EXE", "", ".DAT",
             "QH CLIENT.DAT", "QHCLIENT.DAT.ZVZ", "QHCLIENT", "QH-CLIENT.DAT",
             std::string(65, 'Q') + ".DAT", "QHCLIENT.DAT\\x"}) {
        servidor_.Limpa();
        // The good name comes first on purpose: that not even it is fetched shows that the whole
        // list is checked before the first download.
        servidor_.nomes = {"QHVENDED.DAT", nome};
        servidor_.arquivos = {{"QHVENDED.DAT", "v"}, {nome, "x"}};
        EXPECT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x8, false), E_INVALIDARG) << nome;
        EXPECT_TRUE(servidor_.Chamadas("BuscaArquivoServidor").empty()) << nome;
        EXPECT_EQ(Controle().Status, Sinc::kStatusFalha) << nome;
        EXPECT_FALSE(Existe(Replicado("QHVENDED.DAT"))) << nome;
    }
    // The accepted side of the same rules: lower case, an underscore, and a stem of exactly 64
    // characters, one below the refused length.
    for (const std::string& nome :
         std::vector<std::string>{"qhclient.dat", "QH_1.zvz", std::string(64, 'Q') + ".DAT"}) {
        EXPECT_TRUE(Sinc::NomeArquivoServidorValido(nome)) << nome;
    }
}

TEST_F(QHControleSincronizacao, CopiaQueFalhaDeixaBaseComoEstava) {
    Grava(Replicado("QHCLIENT.DAT"), "cliente velho");
    Grava(Replicado("QHMESTRE.DAT"), "mestre velho");
    Oferece("QHMESTRE.DAT", "mestre novo");
    Oferece("QHVENDED.DAT", "vendedores");
    Oferece("QHCLIENT.ZVZ", Compacta("cliente novo"));
    // The copy of the last file (by name) cannot be made.
    std::filesystem::create_directories(Replicado("QHVENDED.DAT.sinc"));
    int avisos = 0;
    controle_.SetAvisoTrocaArquivos([&](bool) { ++avisos; });
    // Copying has two phases: each file is first written as name.sinc, and only when all of those
    // exist are they renamed over the base. The directory made above occupies the third temporary
    // name, so the first two are discarded before any rename.
    EXPECT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x8, false), Sinc::kFalhaCopiaBaseLocal);
    EXPECT_EQ(Le(Replicado("QHCLIENT.DAT")), "cliente velho");
    EXPECT_EQ(Le(Replicado("QHMESTRE.DAT")), "mestre velho");
    EXPECT_FALSE(Existe(Replicado("QHVENDED.DAT")));
    EXPECT_FALSE(Existe(Replicado("QHCLIENT.DAT.sinc")));
    EXPECT_FALSE(Existe(Replicado("QHMESTRE.DAT.sinc")));
    EXPECT_EQ(avisos, 0);  // nothing was replaced
    const REG_QH_CTRL_TRANSFERENCIA r = Controle();
    EXPECT_EQ(r.Status, Sinc::kStatusFalha);
    EXPECT_EQ(r.CodigoErro, Sinc::kFalhaCopiaBaseLocal);
    EXPECT_TRUE(servidor_.sincronizacoes.empty());

    // A later background download is not blocked.
    std::filesystem::remove(Replicado("QHVENDED.DAT.sinc"));
    EXPECT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x8, true), 0);
}

TEST_F(QHControleSincronizacao, ConexoesAvisadasEmVoltaDasRenomeacoes) {
    Oferece("QHCLIENT.DAT", "clientes");
    std::vector<std::string> eventos;
    // The argument is true before the renames and false after them. Here "velho" only means that
    // the file is not there yet, so the pair of events shows that the change happened between the
    // two calls.
    controle_.SetAvisoTrocaArquivos([&](bool antes) {
        eventos.push_back(std::string(antes ? "antes " : "depois ") +
                          (Existe(Replicado("QHCLIENT.DAT")) ? "novo" : "velho"));
    });
    ASSERT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x4, false), 0);
    EXPECT_EQ(eventos, (std::vector<std::string>{"antes velho", "depois novo"}));
}

TEST_F(QHControleSincronizacao, TravaNaoObtida) {
    LigaTrace();
    // A second object holding the mark is enough for a conflict, even within the same process.
    CQHArqMarca outra;
    ASSERT_EQ(outra.CriaMarca(Sinc::GetPastaTransferencia(), Sinc::kMarcaTransferencia), 0);
    const long r = controle_.VerificarAtualizacaoAutomaticaBaseLocal();
    // Either of two lock errors may be reported: 1981 gives 0x800407BD and 16080 gives 0x80043ED0.
    EXPECT_TRUE(r == static_cast<int32_t>(0x80040000u | 1981) ||
                r == static_cast<int32_t>(0x80040000u | 16080))
        << std::hex << r;
    EXPECT_NE(Trace().find("Falha VerificarAtualizacaoAutomaticaBaseLocal (QH_MARCA_BASE_LOCAL)."),
              std::string::npos);
    // Downloading needs the same mark to start, so it must fail with the very code the copy step
    // gave.
    EXPECT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x4, true), r);
    EXPECT_NE(Trace().find("Falha IniciarControleTransferencia (QH_MARCA_BASE_LOCAL)"),
              std::string::npos);
}

TEST_F(QHControleSincronizacao, DownloadInterrompidoReiniciado) {
    GravaControle(Sinc::kStatusBaixando);
    Grava(Transferencia("QHCLIENT.DAT"), "meio");
    // Returns 1 when it found a download cut off at status 1. Marking it as failed matters because
    // status 1 would make every background download be refused, while the one below is accepted.
    EXPECT_EQ(controle_.ReiniciarTransferenciaInterrompida(), 1);
    EXPECT_FALSE(Existe(Transferencia("QHCLIENT.DAT")));
    const REG_QH_CTRL_TRANSFERENCIA r = Controle();
    EXPECT_EQ(r.Status, Sinc::kStatusFalha);
    EXPECT_EQ(r.CodigoErro, Sinc::kTransferenciaInterrompida);
    EXPECT_EQ(controle_.GetBaseLocalFromServidor(kSerie, 0x4, true), 0);

    // A staged download waiting to be copied is left alone.
    Grava(Transferencia("QHCLIENT.DAT"), "pronto");
    GravaControle(Sinc::kStatusPronto);
    EXPECT_EQ(controle_.ReiniciarTransferenciaInterrompida(), 0);
    EXPECT_EQ(Le(Transferencia("QHCLIENT.DAT")), "pronto");
}

}  // namespace

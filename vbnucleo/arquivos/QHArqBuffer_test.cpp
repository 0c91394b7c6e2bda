/*
 * Checks the buffer classes against real files in temporary company folders. The table kClasses
 * states what is expected of each class, and the first three tests walk it through helpers that
 * pick the right open or lookup call and file name for the class. The later tests use single
 * classes to pin down mask order, reopening, refused writes, failed openings and error codes. Mode
 * 'G' is used where records or texts are written, and 'L' elsewhere also creates missing files.
 */
#include "vbnucleo/arquivos/QHArqBuffer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/TiposWin.h"
#include "vbnucleo/arquivos/BaseTeste.h"
#include "vbnucleo/arquivos/QHArqBufferCOO.h"
#include "vbnucleo/arquivos/QHArqBufferCategoria.h"
#include "vbnucleo/arquivos/QHArqBufferExportacao.h"
#include "vbnucleo/arquivos/QHArqBufferCliente.h"
#include "vbnucleo/arquivos/QHArqBufferCondicaoPagto.h"
#include "vbnucleo/arquivos/QHArqBufferConfiguracoes.h"
#include "vbnucleo/arquivos/QHArqBufferCtrlAtualizacao.h"
#include "vbnucleo/arquivos/QHArqBufferCtrlEstoque.h"
#include "vbnucleo/arquivos/QHArqBufferCupom.h"
#include "vbnucleo/arquivos/QHArqBufferECF.h"
#include "vbnucleo/arquivos/QHArqBufferEmpresa.h"
#include "vbnucleo/arquivos/QHArqBufferEquipamento.h"
#include "vbnucleo/arquivos/QHArqBufferFilial.h"
#include "vbnucleo/arquivos/QHArqBufferFormaPagto.h"
#include "vbnucleo/arquivos/QHArqBufferIntegracao.h"
#include "vbnucleo/arquivos/QHArqBufferMapaResumo.h"
#include "vbnucleo/arquivos/QHArqBufferMarcaModelo.h"
#include "vbnucleo/arquivos/QHArqBufferMensagem.h"
#include "vbnucleo/arquivos/QHArqBufferMestre.h"
#include "vbnucleo/arquivos/QHArqBufferPVDAV.h"
#include "vbnucleo/arquivos/QHArqBufferPVDAVCtrl.h"
#include "vbnucleo/arquivos/QHArqBufferProdutoServico.h"
#include "vbnucleo/arquivos/QHArqBufferSaldoEstoque.h"
#include "vbnucleo/arquivos/QHArqBufferSincronizacao.h"
#include "vbnucleo/arquivos/QHArqBufferTabPreco.h"
#include "vbnucleo/arquivos/QHArqBufferTrocaOperador.h"
#include "vbnucleo/arquivos/QHArqBufferUnidadeMedida.h"
#include "vbnucleo/arquivos/QHArqBufferUsuario.h"
#include "vbnucleo/arquivos/QHArqBufferVendedor.h"
#include "vbnucleo/arquivos/StatusArquivos.h"

namespace fs = std::filesystem;

namespace {

// Chooses both the opening call and the suffix of the file name; NomeNoPeriodo, Abre and
// ExisteNoBuffer each switch on it and must stay in step.
enum class Abertura { Plana, Dia, Mes, Sequencia };

struct ArquivoEsperado {
    // The whole name for plain files, such as QHCATEGO.DAT, but only the prefix for the others,
    // such as QHTRO, which NomeNoPeriodo completes.
    const char* nome;
    uint32_t tamanho;  // 0: text file
    // Bits do not follow the opening order: in Cupom, 0x2000 stands seventh, before 0x40.
    uint64_t bit;
};

struct Classe {
    const char* nome;
    // A plain function pointer, so that one table can build unrelated buffer classes behind the
    // base type.
    std::unique_ptr<CQHArqBuffer> (*cria)();
    Abertura abertura;
    bool honraTransferencia;
    std::vector<ArquivoEsperado> arquivos;  // in opening order
};

// Gives each class a maker with the same signature; the test then works through the virtual
// methods of the base.
template <class T>
std::unique_ptr<CQHArqBuffer> Cria() {
    return std::make_unique<T>();
}

// Written out by hand rather than taken from the classes, so a changed length, bit or order in a
// Grupo table shows up as a failure. A new class or file needs its row here and new totals in the
// first test.
const Classe kClasses[] = {
    {"Categoria", Cria<CQHArqBufferCategoria>, Abertura::Plana, true, {{"QHCATEGO.DAT", 96, 0x1}}},
    {"Configuracoes",
     Cria<CQHArqBufferConfiguracoes>,
     Abertura::Plana,
     true,
     {{"QHCONFIG.DAT", 4096, 0x1}}},
    {"CtrlEstoque",
     Cria<CQHArqBufferCtrlEstoque>,
     Abertura::Plana,
     true,
     {{"QHCTRES.DAT", 24, 0x1}}},
    {"Cupom",
     Cria<CQHArqBufferCupom>,
     Abertura::Dia,
     false,
     {{"QHCXCF", 312, 0x1},
      {"QHCXIT", 360, 0x2},
      {"QHCXIL", 40, 0x4},
      {"QHCXPG", 64, 0x8},
      {"QHCXPC", 32, 0x10},
      {"QHCXFP", 64, 0x20},
      {"QHCXMC", 24, 0x2000},
      {"QHCXIP", 16, 0x40},
      {"QHCXTF", 192, 0x80},
      {"QHCXCH", 216, 0x100},
      {"QHCXCL", 88, 0x200},
      {"QHCXNF", 24, 0x400},
      {"QHCXES", 8, 0x1000},
      {"QHCXTX", 0, 0x800}}},
    {"Cliente", Cria<CQHArqBufferCliente>, Abertura::Plana, true, {{"QHCLIENT.DAT", 520, 0x1}}},
    {"Exportacao",
     Cria<CQHArqBufferExportacao>,
     Abertura::Plana,
     true,
     {{"QHEXPCAB.DAT", 136, 0x1}, {"QHEXPCMP.DAT", 24, 0x2}, {"QHEXPCTG.DAT", 24, 0x4}}},
    {"CondicaoPagto",
     Cria<CQHArqBufferCondicaoPagto>,
     Abertura::Plana,
     true,
     {{"QHCNDPGT.DAT", 128, 0x1}, {"QHCNDPCL.DAT", 16, 0x2}}},
    {"COO", Cria<CQHArqBufferCOO>, Abertura::Dia, false, {{"QHCOO", 144, 0x1}}},
    {"CtrlAtualizacao",
     Cria<CQHArqBufferCtrlAtualizacao>,
     Abertura::Plana,
     false,
     {{"QHCCONTR.DAT", 512, 0x1}}},
    {"ECF",
     Cria<CQHArqBufferECF>,
     Abertura::Plana,
     true,
     {{"QHECFCAB.DAT", 248, 0x1}, {"QHECFALI.DAT", 16, 0x2}}},
    {"Empresa", Cria<CQHArqBufferEmpresa>, Abertura::Plana, true, {{"QHEMPRES.DAT", 512, 0x1}}},
    {"Equipamento",
     Cria<CQHArqBufferEquipamento>,
     Abertura::Plana,
     true,
     {{"QHEQPCAB.DAT", 48, 0x1}, {"QHEQPTXT.DAT", 0, 0x2}}},
    {"Filial", Cria<CQHArqBufferFilial>, Abertura::Plana, true, {{"QHFILIAL.DAT", 752, 0x1}}},
    {"FormaPagto",
     Cria<CQHArqBufferFormaPagto>,
     Abertura::Plana,
     true,
     {{"QHFRMPGT.DAT", 144, 0x1}}},
    {"Integracao", Cria<CQHArqBufferIntegracao>, Abertura::Mes, false, {{"QHITG", 32, 0x1}}},
    {"MapaResumo",
     Cria<CQHArqBufferMapaResumo>,
     Abertura::Dia,
     false,
     {{"QHMRCAB", 272, 0x1}, {"QHMRTOT", 56, 0x2}, {"QHMRCON", 16, 0x4}, {"QHMRIMP", 16, 0x8}}},
    {"MarcaModelo",
     Cria<CQHArqBufferMarcaModelo>,
     Abertura::Plana,
     true,
     {{"QHMARMOD.DAT", 40, 0x1}, {"QHMARTXT.DAT", 0, 0x2}}},
    {"Mensagem", Cria<CQHArqBufferMensagem>, Abertura::Plana, true, {{"QHMENSGM.DAT", 552, 0x1}}},
    {"Mestre",
     Cria<CQHArqBufferMestre>,
     Abertura::Plana,
     false,
     {{"QHMESTRE.DAT", 512, 0x1},
      {"QHVERSAO.DAT", 64, 0x8},
      {"QHMESFIL.DAT", 256, 0x2},
      {"QHCTRECF.DAT", 72, 0x4},
      {"QHATALHO.DAT", 24, 0x10},
      {"QHLIMDES.DAT", 16, 0x20}}},
    {"ProdutoServico",
     Cria<CQHArqBufferProdutoServico>,
     Abertura::Plana,
     true,
     {{"QHPROSRV.DAT", 384, 0x1},
      {"QHPSCHAV.DAT", 16, 0x2},
      {"QHPSCODI.DAT", 24, 0x4},
      {"QHPSICMS.DAT", 56, 0x8},
      {"QHPSAISS.DAT", 16, 0x10},
      {"QHPSAIPI.DAT", 40, 0x20},
      {"QHPSPCOF.DAT", 48, 0x40},
      {"QHPSCOMP.DAT", 32, 0x80},
      {"QHPSINFI.DAT", 40, 0x100},
      {"QHPRGRAD.DAT", 48, 0x200},
      {"QHPRGRIT.DAT", 64, 0x400},
      {"QHPSINEX.DAT", 56, 0x800}}},
    {"PVDAV",
     Cria<CQHArqBufferPVDAV>,
     Abertura::Mes,
     false,
     {{"QHPV", 272, 0x1},
      {"QHPI", 152, 0x2},
      {"QHPL", 40, 0x8},
      {"QHPP", 24, 0x4},
      {"QHPR", 16, 0x20},
      {"QHPT", 0, 0x10},
      {"QHPC", 120, 0x40},
      {"QHPO", 128, 0x80},
      {"QHPA", 96, 0x100}}},
    {"PVDAVCtrl", Cria<CQHArqBufferPVDAVCtrl>, Abertura::Plana, false, {{"QHPVDAVC.DAT", 24, 0x1}}},
    {"SaldoEstoque",
     Cria<CQHArqBufferSaldoEstoque>,
     Abertura::Sequencia,
     true,
     {{"QHSLDES", 104, 0x1}}},
    {"Sincronizacao",
     Cria<CQHArqBufferSincronizacao>,
     Abertura::Plana,
     false,
     {{"QHSINCRO.DAT", 192, 0x1}}},
    {"TabPreco",
     Cria<CQHArqBufferTabPreco>,
     Abertura::Plana,
     true,
     {{"QHTABPRE.DAT", 120, 0x1}, {"QHTPRITM.DAT", 32, 0x2}}},
    {"TrocaOperador",
     Cria<CQHArqBufferTrocaOperador>,
     Abertura::Dia,
     false,
     {{"QHTRO", 104, 0x1}, {"QHTOP", 32, 0x2}}},
    {"UnidadeMedida",
     Cria<CQHArqBufferUnidadeMedida>,
     Abertura::Plana,
     true,
     {{"QHMEDIDA.DAT", 96, 0x1}}},
    {"Usuario",
     Cria<CQHArqBufferUsuario>,
     Abertura::Plana,
     true,
     {{"QHUSUARI.DAT", 184, 0x1},
      {"QHUSUFIL.DAT", 8, 0x2},
      {"QHUSUPRM.DAT", 256, 0x4},
      {"QHUSUHSH.DAT", 64, 0x8}}},
    {"Vendedor", Cria<CQHArqBufferVendedor>, Abertura::Plana, true, {{"QHVENDED.DAT", 112, 0x1}}},
};

// These values are repeated as text in NomeNoPeriodo; change both together.
constexpr int32_t kDia = 20150710;
constexpr int32_t kMes = 201507;
constexpr int32_t kSequencia = 12;

// Builds the name the buffer should produce: QHTRO becomes QHTRO20150710.DAT, QHITG becomes
// QHITG201507.DAT, and QHSLDES with number 12 at 4 digits becomes QHSLDES0012.DAT.
std::string NomeNoPeriodo(const ArquivoEsperado& a, Abertura abertura) {
    switch (abertura) {
        case Abertura::Dia:
            return std::string(a.nome) + "20150710.DAT";
        case Abertura::Mes:
            return std::string(a.nome) + "201507.DAT";
        case Abertura::Sequencia:
            return std::string(a.nome) + "0012.DAT";
        default:
            return a.nome;
    }
}

// The last argument of AbrirPeriodo tells a day (true) from a month (false), so it has to match
// the form of the number given.
long Abre(CQHArqBuffer& buffer, Abertura abertura, char modo) {
    switch (abertura) {
        case Abertura::Dia:
            return buffer.AbrirPeriodo(kDia, modo, true);
        case Abertura::Mes:
            return buffer.AbrirPeriodo(kMes, modo, false);
        case Abertura::Sequencia:
            return buffer.AbrirSequencia(kSequencia, 4, modo);
        default:
            return buffer.Abrir(modo);
    }
}

// Lookup twin of Abre: it uses the same day, month or number, so that it asks about the very files
// Abre opens. Plain files take period 0.
int ExisteNoBuffer(CQHArqBuffer& buffer, Abertura abertura, uint64_t mascara) {
    switch (abertura) {
        case Abertura::Dia:
            return buffer.ExisteArquivo(mascara, kDia, true);
        case Abertura::Mes:
            return buffer.ExisteArquivo(mascara, kMes, false);
        case Abertura::Sequencia:
            return buffer.ExisteArquivoSequencia(mascara, kSequencia, 4);
        default:
            return buffer.ExisteArquivo(mascara, 0, false);
    }
}

// The master and version files must exist before the master group opens.
bool CriadoAntes(const Classe& c, const ArquivoEsperado& a) {
    // The names are char pointers, so they are turned into std::string to compare the text and not
    // the addresses.
    return std::string(c.nome) == "Mestre" &&
           (std::string(a.nome) == "QHMESTRE.DAT" || std::string(a.nome) == "QHVERSAO.DAT");
}

class CQHArqBufferTeste : public BaseTeste {
protected:
    // A company of its own for each case, so cases cannot see each other's files.
    std::string NovaEmpresa(const Classe& c) {
        // GoogleTest builds a new fixture for each test, so the count restarts there; it separates
        // the cases within one test as E1, E2 and so on.
        const std::string empresa = std::string("E") + std::to_string(++empresas_);
        const std::string pasta = pasta_.Arquivo(empresa);
        fs::create_directory(pasta);
        RegistraEmpresa(empresa, pasta);
        for (const ArquivoEsperado& a : c.arquivos) {
            // Creates just the files the master group demands beforehand, as one zeroed record
            // each. The rest stay missing, so their later presence proves that the opening made
            // them.
            if (CriadoAntes(c, a)) Grava(pasta + "/" + a.nome, std::string(a.tamanho, '\0'));
        }
        // Caminho reads this, so it gives paths in the company made last: call NovaEmpresa first,
        // and again only when done with the earlier paths.
        pastaEmpresa_ = pasta;
        return empresa;
    }

    std::string Caminho(const Classe& c, const ArquivoEsperado& a, bool transf = false) const {
        return pastaEmpresa_ + (transf ? "/Transf/" : "/") + NomeNoPeriodo(a, c.abertura);
    }

    int empresas_ = 0;
    std::string pastaEmpresa_;
};

}  // namespace

TEST_F(CQHArqBufferTeste, EveryClassCreatesItsFilesWithTheirRecordLength) {
    // Together with the total of 80 files at the end, this catches a row dropped from the table,
    // which the loops alone would pass over in silence.
    ASSERT_EQ(std::size(kClasses), 29u);
    size_t arquivos = 0;
    for (const Classe& c : kClasses) {
        SCOPED_TRACE(c.nome);
        arquivos += c.arquivos.size();
        auto buffer = c.cria();
        ASSERT_EQ(buffer->Inicializa(NovaEmpresa(c), 1, 1), 0);
        for (const ArquivoEsperado& a : c.arquivos) {
            // Before the opening, lookups must find nothing except the two files NovaEmpresa wrote
            // for Mestre.
            EXPECT_EQ(ExisteNoBuffer(*buffer, c.abertura, a.bit), CriadoAntes(c, a) ? 1 : 0)
                << a.nome;
        }

        ASSERT_EQ(Abre(*buffer, c.abertura, 'G'), 0);
        EXPECT_TRUE(buffer->EstaAberto());
        for (const ArquivoEsperado& a : c.arquivos) {
            SCOPED_TRACE(a.nome);
            const std::string conteudo = Le(Caminho(c, a));
            // A new text file holds the two letters ZV and no more, while a record file holds
            // exactly one zeroed record, so its size gives away the record length the class used.
            if (a.tamanho == 0) {
                EXPECT_EQ(conteudo, "ZV");
            } else {
                EXPECT_EQ(conteudo, std::string(a.tamanho, '\0'));
            }
            EXPECT_EQ(ExisteNoBuffer(*buffer, c.abertura, a.bit), 1);
        }
        // An empty mask and a bit that no file uses both answer 0, even though all the files exist
        // by now.
        EXPECT_EQ(ExisteNoBuffer(*buffer, c.abertura, 0), 0);
        EXPECT_EQ(ExisteNoBuffer(*buffer, c.abertura, uint64_t{1} << 40), 0);
        if (c.abertura == Abertura::Sequencia) {
            // Its files are tested by number only.
            EXPECT_EQ(buffer->ExisteArquivo(0x1, kSequencia, false), 0);
        }
        EXPECT_EQ(buffer->Fechar(), 0);
        EXPECT_FALSE(buffer->EstaAberto());
    }
    EXPECT_EQ(arquivos, 80u);
}

// Blocks one file at a time and looks at what the opening left behind: files before the blocked
// one exist, files after it do not. This fixes the opening order without looking inside the class.
TEST_F(CQHArqBufferTeste, EveryClassOpensItsFilesInItsOrderAndStopsAtTheFirstFailure) {
    for (const Classe& c : kClasses) {
        for (size_t k = 0; k < c.arquivos.size(); ++k) {
            SCOPED_TRACE(std::string(c.nome) + " " + c.arquivos[k].nome);
            auto buffer = c.cria();
            // A new company for each blocked file, since files created in the previous round would
            // hide the order.
            ASSERT_EQ(buffer->Inicializa(NovaEmpresa(c), 1, 1), 0);
            const std::string bloqueado = Caminho(c, c.arquivos[k]);
            // Clears the way for the folder when NovaEmpresa already wrote this file for Mestre;
            // for a missing file, remove does nothing.
            fs::remove(bloqueado);
            fs::create_directory(bloqueado);  // a folder cannot be opened as a file

            EXPECT_LT(Abre(*buffer, c.abertura, 'L'), 0);
            EXPECT_FALSE(buffer->EstaAberto());
            for (size_t i = 0; i < c.arquivos.size(); ++i) {
                // The blocked path is a folder, and the files written beforehand exist in any
                // case, so neither tells anything about the order.
                if (i == k || CriadoAntes(c, c.arquivos[i])) continue;
                // For Usuario with k = 2, QHUSUPRM.DAT is blocked: QHUSUARI.DAT and QHUSUFIL.DAT
                // must exist, and QHUSUHSH.DAT must not.
                EXPECT_EQ(fs::is_regular_file(Caminho(c, c.arquivos[i])), i < k)
                    << c.arquivos[i].nome;
            }
        }
    }
}

TEST_F(CQHArqBufferTeste, TransferFlagIsHonouredOnlyByTheClassesThatTakeIt) {
    for (const Classe& c : kClasses) {
        SCOPED_TRACE(c.nome);
        auto buffer = c.cria();
        ASSERT_EQ(buffer->Inicializa(NovaEmpresa(c), 1, 1), 0);
        // Set on all classes, also those that ignore it, so that the table's honraTransferencia
        // decides which folder must hold the files.
        buffer->Transferencia = true;
        ASSERT_EQ(Abre(*buffer, c.abertura, 'G'), 0);
        for (const ArquivoEsperado& a : c.arquivos) {
            EXPECT_TRUE(fs::is_regular_file(Caminho(c, a, c.honraTransferencia))) << a.nome;
            // Files written by NovaEmpresa are left out, because the opening did not choose their
            // folder.
            if (!CriadoAntes(c, a)) {
                EXPECT_FALSE(Existe(Caminho(c, a, !c.honraTransferencia))) << a.nome;
            }
            // The lookup must follow the flag to the same folder as the opening, or it would
            // answer 0 here.
            EXPECT_EQ(ExisteNoBuffer(*buffer, c.abertura, a.bit), 1) << a.nome;
        }
    }
}

TEST_F(CQHArqBufferTeste, MaskTestsOnlyTheFirstFileOfTheClassOrder) {
    CQHArqBufferUsuario usuario;
    ASSERT_EQ(usuario.Inicializa(kEmpresa, 1, 1), 0);
    Grava(Dados("QHUSUARI.DAT"), std::string(184, '\0'));
    Grava(Dados("QHUSUPRM.DAT"), std::string(256, '\0'));
    // 0x6 joins QHUSUFIL (0x2) and QHUSUPRM (0x4). The second exists, but the first is missing and
    // decides the answer.
    EXPECT_EQ(usuario.ExisteArquivo(0x6, 0, false), 0);  // QHUSUFIL comes first
    // 0x5 joins QHUSUARI (0x1) and QHUSUPRM (0x4); the first exists, so the answer is 1.
    EXPECT_EQ(usuario.ExisteArquivo(0x5, 0, false), 1);

    CQHArqBufferMestre mestre;
    ASSERT_EQ(mestre.Inicializa(kEmpresa, 1, 1), 0);
    Grava(Dados("QHATALHO.DAT"), std::string(24, '\0'));
    // Order: master, branch settings, version, shortcuts, ECF control, limits.
    EXPECT_EQ(mestre.ExisteArquivo(0x14, 0, false), 1);
    // 0x18 joins version (0x8) and shortcuts (0x10): version is looked at first and is missing.
    // The 0x14 case above gives 1 because lookup puts shortcuts before ECF control, whereas the
    // opening order in kClasses has them the other way round. For this class the two orders are
    // separate rules.
    EXPECT_EQ(mestre.ExisteArquivo(0x18, 0, false), 0);

    CQHArqBufferPVDAV pvdav;
    ASSERT_EQ(pvdav.Inicializa(kEmpresa, 1, 1), 0);
    Grava(Dados("QHPP201507.DAT"), std::string(24, '\0'));
    EXPECT_EQ(pvdav.ExisteArquivo(0x4, kMes, false), 1);
    EXPECT_EQ(pvdav.ExisteArquivo(0x8, kMes, false), 0);
    // 0xC joins 0x8 and 0x4. Although QHPP (0x4) exists and has the lower bit, QHPL stands before
    // it, so order comes from the class and not from the bit value.
    EXPECT_EQ(pvdav.ExisteArquivo(0xC, kMes, false), 0);  // the lot file comes first

    CQHArqBufferCupom cupom;
    ASSERT_EQ(cupom.Inicializa(kEmpresa, 1, 1), 0);
    Grava(Dados("QHCXMC20150710.DAT"), std::string(24, '\0'));
    EXPECT_EQ(cupom.ExisteArquivo(0x2000, kDia, true), 1);
    EXPECT_EQ(cupom.ExisteArquivo(0x2000, 0, true), 0);  // the bare prefix
    // 0x2040 joins QHCXMC (0x2000) and QHCXIP (0x40); the higher bit comes first in the class, and
    // its file exists.
    EXPECT_EQ(cupom.ExisteArquivo(0x2040, kDia, true), 1);
}

TEST_F(CQHArqBufferTeste, MasterGroupWithoutMasterFileFailsAndCreatesNothing) {
    CQHArqBufferMestre mestre;
    ASSERT_EQ(mestre.Inicializa(kEmpresa, 1, 1), 0);
    // The code has its top bit set, so the cast to int32_t makes it negative, as the returned long
    // is; left unsigned, it would not match where long has 64 bits.
    EXPECT_EQ(mestre.Abrir('L'), static_cast<int32_t>(0x80043EB7u));
    EXPECT_FALSE(mestre.EstaAberto());
    // Takes the transfer folder away so that the emptiness check speaks only of what the opening
    // might have created.
    fs::remove_all(dados_ + "/Transf");
    EXPECT_TRUE(fs::is_empty(dados_));

    // With the master file in place the opening gets further but still needs the version file:
    // same code, and neither that file nor the one after it is created.
    Grava(Dados("QHMESTRE.DAT"), std::string(512, '\0'));
    EXPECT_EQ(mestre.Abrir('G'), static_cast<int32_t>(0x80043EB7u));  // no version file
    EXPECT_FALSE(Existe(Dados("QHVERSAO.DAT")));
    EXPECT_FALSE(Existe(Dados("QHMESFIL.DAT")));
}

TEST_F(CQHArqBufferTeste, SamePeriodAgainDoesNotReopen) {
    CQHArqBufferIntegracao integracao;
    ASSERT_EQ(integracao.Inicializa(kEmpresa, 1, 1), 0);
    ASSERT_EQ(integracao.AbrirPeriodo(kMes, 'L', false), 0);
    // Deleting the file makes a reopening visible: mode 'L' creates missing files, so if it stays
    // missing after the next call, nothing was opened again.
    fs::remove(Dados("QHITG201507.DAT"));
    EXPECT_EQ(integracao.AbrirPeriodo(kMes, 'L', false), 0);
    EXPECT_FALSE(Existe(Dados("QHITG201507.DAT")));

    // After Fechar the same selection opens every file again.
    EXPECT_EQ(integracao.Fechar(), 0);
    EXPECT_EQ(integracao.AbrirPeriodo(kMes, 'L', false), 0);
    EXPECT_TRUE(integracao.EstaAberto());
    EXPECT_TRUE(Existe(Dados("QHITG201507.DAT")));
}

TEST_F(CQHArqBufferTeste, ModeAndSelectionChanges) {
    CQHArqBufferTrocaOperador troca;
    ASSERT_EQ(troca.Inicializa(kEmpresa, 1, 1), 0);
    // Closing a buffer that was never opened is a success, so callers need not check first.
    EXPECT_EQ(troca.Fechar(), 0);  // never opened
    ASSERT_EQ(troca.AbrirPeriodo(kDia, 'G', true), 0);

    // Same mode: stays on the day files whatever Abrir's plain selection.
    EXPECT_EQ(troca.Abrir('G'), 0);
    // 104 is the record length of ArqTrocaOperador; the buffer must hold at least that many bytes.
    std::string registro(104, 'a');
    int64_t indice = 0;
    ASSERT_EQ(troca.ArqTrocaOperador.GravaRegistro(registro.data(), &indice), 0);
    // Record 0 came with the new file, so the first write lands at 1 and the file grows to 2 x 104
    // = 208 bytes.
    EXPECT_EQ(indice, 1);
    EXPECT_EQ(Le(Dados("QHTRO20150710.DAT")).size(), 208u);
    EXPECT_FALSE(Existe(Dados("QHTRO")));

    // Another mode closes and reopens with plain names.
    EXPECT_EQ(troca.Abrir('L'), 0);
    // A plain opening of this class uses the bare prefix, with neither a period nor .DAT.
    EXPECT_TRUE(Existe(Dados("QHTRO")));

    // Another day closes every file and opens the new day's.
    ASSERT_EQ(troca.AbrirPeriodo(20150711, 'G', true), 0);
    // Still 1 from the last write; back to 0 so that this write starts from the same state as the
    // first.
    indice = 0;
    ASSERT_EQ(troca.ArqTrocaOperador.GravaRegistro(registro.data(), &indice), 0);
    EXPECT_EQ(Le(Dados("QHTRO20150711.DAT")).size(), 208u);
    // The earlier day keeps its 208 bytes, which shows that the second record went to the new
    // day's file.
    EXPECT_EQ(Le(Dados("QHTRO20150710.DAT")).size(), 208u);
}

// The fault: a record dated 0 was written into the plain files (QHTRO,
// QHCOO, QHCX*), which hold no day. A write needs its day or month.
TEST_F(CQHArqBufferTeste, GravacaoSemDataERecusada) {
    CQHArqBufferTrocaOperador troca;
    ASSERT_EQ(troca.Inicializa(kEmpresa, 1, 1), 0);
    // Period 0 is refused for a day and for a month alike, before any file is created.
    EXPECT_EQ(troca.AbrirPeriodo(0, 'G', true), E_INVALIDARG);
    EXPECT_EQ(troca.AbrirPeriodo(0, 'G', false), E_INVALIDARG);
    EXPECT_FALSE(troca.EstaAberto());
    // Both spellings of a name without a date are checked, with and without the extension.
    EXPECT_FALSE(Existe(Dados("QHTRO")));
    EXPECT_FALSE(Existe(Dados("QHTRO.DAT")));
    ASSERT_EQ(troca.AbrirPeriodo(kDia, 'G', true), 0);
    // The refusal must come before the open files are closed, so a bad call does not cost the
    // caller the day already open.
    EXPECT_EQ(troca.AbrirPeriodo(0, 'G', true), E_INVALIDARG);
    EXPECT_TRUE(troca.EstaAberto()) << "the day's files stay open";
}

// A failed opening must not leave files open under the old day's names: the
// record engine would keep writing there after the next opening.
TEST_F(CQHArqBufferTeste, FailedOpeningLeavesNoFileOnTheOldNames) {
    CQHArqBufferCupom cupom;
    ASSERT_EQ(cupom.Inicializa(kEmpresa, 1, 1), 0);
    // QHCXIL is third in the opening order, so QHCXCF and QHCXIT are already open for the 11th
    // when the opening fails.
    fs::create_directory(Dados("QHCXIL20150711.DAT"));
    EXPECT_LT(cupom.AbrirPeriodo(20150711, 'G', true), 0);

    ASSERT_EQ(cupom.AbrirPeriodo(20150712, 'G', true), 0);
    std::string registro(312, 'c');
    int64_t indice = 0;
    ASSERT_EQ(cupom.ArqCupomCupom.GravaRegistro(registro.data(), &indice), 0);
    // 624 is the zeroed record plus the one just written, 2 x 312. The file of the 11th must stay
    // at the 312 bytes it got when created; 624 there would mean the write followed the old name.
    EXPECT_EQ(Le(Dados("QHCXCF20150712.DAT")).size(), 624u);
    EXPECT_EQ(Le(Dados("QHCXCF20150711.DAT")).size(), 312u);
}

TEST_F(CQHArqBufferTeste, InitialisationChecksTheFolderOfTheBase) {
    CQHArqBufferCliente semPasta;
    EXPECT_EQ(semPasta.Inicializa("999", 1, 1), QH_E_SEM_DIRETORIO_DADOS);
    EXPECT_FALSE(semPasta.EstaInicializado());

    CQHArqBufferCliente replicado;
    // Has to be set before Inicializa, which then looks for the replicated folder: company 999,
    // refused above, is accepted here.
    replicado.Replicado = true;
    EXPECT_EQ(replicado.Inicializa("999", 1, 1), 0);
    ASSERT_EQ(replicado.Abrir('G'), 0);
    EXPECT_TRUE(Existe(Replicado("QHCLIENT.DAT")));
    EXPECT_EQ(replicado.Finaliza(), 0);
    // Finaliza puts the flag back to false, so a buffer used again for replicated data must set it
    // once more.
    EXPECT_FALSE(replicado.Replicado);

    // Without this registry value the replicated folder cannot be found, and even the known
    // company fails, with a code of its own.
    Registro::ApagaValor(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path");
    CQHArqBufferCliente semInstalacao;
    semInstalacao.Replicado = true;
    EXPECT_EQ(semInstalacao.Inicializa(kEmpresa, 1, 1), QH_E_SEM_DIRETORIO_REPLICADO);
}

TEST_F(CQHArqBufferTeste, ReadOnlyFileGivesTheEngineCode) {
    // Written beforehand at full record length, so the opening meets an existing file and the
    // missing write permission alone makes mode 'G' fail.
    Grava(Dados("QHVENDED.DAT"), std::string(112, '\0'));
    ::chmod(Dados("QHVENDED.DAT").c_str(), 0444);
    CQHArqBufferVendedor vendedor;
    ASSERT_EQ(vendedor.Inicializa(kEmpresa, 1, 1), 0);
    EXPECT_EQ(vendedor.Abrir('G'), static_cast<int32_t>(0x80043ED1u));
    // The failed 'G' leaves the buffer usable: the same object then opens the same file for
    // reading.
    EXPECT_EQ(vendedor.Abrir('L'), 0);
}

TEST_F(CQHArqBufferTeste, TextFileIsCreatedInReadModeToo) {
    CQHArqBufferMarcaModelo marca;
    ASSERT_EQ(marca.Inicializa(kEmpresa, 1, 1), 0);
    ASSERT_EQ(marca.Abrir('L'), 0);
    EXPECT_EQ(Le(Dados("QHMARTXT.DAT")), "ZV");
    EXPECT_EQ(Le(Dados("QHMARMOD.DAT")), std::string(40, '\0'));

    // In write mode the text file takes texts.
    ASSERT_EQ(marca.Abrir('G'), 0);
    int64_t posicao = 0;
    ASSERT_EQ(marca.ArqMarcaModeloTextos.GravaTexto("Fiat", &posicao), 0);
    // The text goes right after the two letters ZV, so its position is byte 2.
    EXPECT_EQ(posicao, 2);
    ASSERT_EQ(marca.Fechar(), 0);
    // At the returned position stand two bytes of length, low byte first (4 is 04 00), then the
    // four letters. The explicit size 4 keeps the zero byte in the string, and the text is added
    // separately because its F would otherwise be read as part of the hex escape.
    EXPECT_EQ(Le(Dados("QHMARTXT.DAT")), std::string("ZV\x04\x00", 4) + "Fiat");
}

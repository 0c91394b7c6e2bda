// vb_dia_fiscal PASTA FONTES PASTA_ERP SERVIDOR: makes the fixture period of
// the tests in PASTA, which becomes the settings folder (VB_REGISTRY) of a
// demo site: the ERP stand-in's demo company, the server's company folder
// imported from it, the software printer programmed, the server program on
// loopback, the till's first start, the first day (today) sold through the
// coupon engine on the software printer, the Z, the upload of the day to the
// server (which hands coupons and summaries to the ERP), and the server
// stopped. Then the period's second and third days (the next calendar
// dates, the printer's and the till's clocks set to nine o'clock): sold,
// the second closed by a Z, each uploaded; manual-sale coupons stored on
// the server; the stock at the end; the ERP's invoices of the period. The
// tests of "the day" read the first day.
// The tests read what it leaves: the settings (PASTA/maquina.ini), the
// server's company folder (PASTA/empresas/DEMO), the till's local base
// (PASTA/instalacao/Replicado), the printer's tape
// (PASTA/ecf/<serial>_bobina.txt); a test that damages a file works on its
// own copy and starts its own loopback server to read the rest.
//
// The steps are one list: a later sale is one more line of it. Exit 0 done,
// 1 a step failed, 2 usage. The server program never outlives the run.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <sqlite3.h>

#include "plataforma/Registro.h"
#include "plataforma/Relogio.h"
#include "plataforma/SistemaArquivos.h"
#include "simuladores/erp/BaseVelmo.h"
#include "simuladores/erp/DemoVelmo.h"
#include "test/support/dia_fiscal/Dia.h"
#include "test/support/dia_fiscal/PassosMestre.h"
#include "test/support/dia_fiscal/PassosPVDAV.h"
#include "test/support/dia_fiscal/PassosPeriodo.h"
#include "test/support/dia_fiscal/PassosRegistros.h"
#include "test/support/dia_fiscal/PassosServidor.h"
#include "test/support/dia_fiscal/PassosVenda.h"
#include "vbservidor/demo/PreparaDemo.h"

namespace {

namespace pm = passos_mestre;
namespace pp = passos_pvdav;
namespace pr = passos_registros;
namespace pt = passos_periodo;
namespace ps = passos_servidor;
namespace pv = passos_venda;

// The ERP stand-in's demo company, with known passwords.
bool EmpresaERP(Dia& dia, std::string* erro) {
    const std::string erp = velmo_erp::kChaveVelmo;
    const std::string base = dia.pasta + "/erp/velmo.db";
    if (!sistemaarquivos::CriaPastas(dia.pasta + "/erp", 0700) ||
        !Registro::GravaTexto(Colmeia::Maquina, erp, "Path", dia.erp + "/") ||
        !Registro::GravaTexto(Colmeia::Maquina, erp, "BaseDados", base) ||
        !Registro::GravaTexto(Colmeia::Maquina, erp, "PastaArquivos",
                              dia.pasta + "/erp/arquivos")) {
        *erro = "cannot write the ERP settings";
        return false;
    }
    if (velmo_erp::CriaBaseDemo(base, {"SUP123", "CX456", "VD789"}, true) !=
        velmo_erp::ResultadoDemo::Criada) {
        *erro = "cannot create the ERP demo company";
        return false;
    }
    return true;
}

// The name of the client bought for on the day (C1001), as the ERP hands it
// over: a line break, a tab, raw UTF-8 ("€", "中") and a byte Windows-1252
// leaves undefined. No fiscal file may carry it as it stands.
constexpr char kNomeDeFora[] = "Ana Souza\r\n|R04|FALSO\t\xE2\x82\xAC \xE4\xB8\xAD \x81" "Fim";

bool NomeClienteDeFora(Dia& dia, std::string* erro) {
    sqlite3* db = nullptr;
    const std::string base = dia.pasta + "/erp/velmo.db";
    bool ok = sqlite3_open_v2(base.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    sqlite3_stmt* comando = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "UPDATE clientes SET nome = ? WHERE codigo = 'C1001'", -1,
                                  &comando, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_bind_text(comando, 1, kNomeDeFora, -1, SQLITE_STATIC) == SQLITE_OK &&
         sqlite3_step(comando) == SQLITE_DONE && sqlite3_changes(db) == 1;
    sqlite3_finalize(comando);
    sqlite3_close(db);
    if (!ok) *erro = "the client C1001 of the ERP was not renamed";
    return ok;
}

// The server's company folder imported from the ERP, the users'
// permissions, the software printer programmed.
bool BaseServidor(Dia& dia, std::string* erro) {
    return CPreparaDemo::PreparaBase(dia.fontes + "/dados", erro);
}

// The day, in order.
constexpr PassoDia kPassos[] = {
    {"ERP demo company", EmpresaERP},
    {"ERP client named with a line break, a tab, UTF-8 and a C1 byte", NomeClienteDeFora},
    {"server company folder", BaseServidor},
    {"demo keys and passwords", ps::ChavesDemo},
    {"server program on loopback", ps::IniciaServidor},
    {"master records through the server", ps::GravaMestres},
    {"pending pre-sale and DAV on the server", ps::GravaPVDAV},
    {"DAV with changed items on the server", pp::DAVItensAlterados},
    {"service order (DAV-OS) on the server", pp::DAVOS},
    {"DAV changed once stored (its change log)", pp::DAVAlteradoGravado},
    {"car's service order replaced by a new one", pp::DAVOSCarroSubstituido},
    {"DAV printed as a PDF by the ERP", pp::DAVImpressoPDF},
    {"discount limits through the server", pm::LimitesDesconto},
    {"export settings through the server", pm::Exportacoes},
    {"shortcuts through the server", pm::Atalhos},
    {"till login and local base", ps::LoginCaixa},
    {"coupon engine", pv::IniciaMotor},
    {"day opening with supply", pv::AberturaDia},
    {"DAVs printed as management reports", pv::ImprimeDAVs},
    {"cash sale with change", pv::VendaDinheiro},
    {"card sale", pv::VendaCartao},
    {"cheque sale in instalments", pv::VendaChequeParcelas},
    {"consumer CPF and a cancelled item", pv::VendaConsumidorItemCancelado},
    {"coupon cancelled before payment", pv::CupomCancelado},
    {"withdrawal", pv::Sangria},
    {"operator change", pv::TrocaOperador},
    {"DAV billed", pv::VendaDAV},
    {"client, every tax kind, discounts, card and cash with change",
     pv::VendaClienteDescontosDuasFormas},
    {"coupon cancelled after payment", pv::CupomCanceladoAposPagamento},
    {"pre-sale billed", pv::VendaPreVenda},
    {"sale registered against a manual invoice", pv::VendaNotaManual},
    {"goods at 12% and 7% on a condition with a surcharge, by card", pv::VendaAcrescimoCondicao},
    {"Z", pv::ReducaoZ},
    {"engine closed", pv::FechaMotor},
    {"day uploaded to the server", ps::EnviaDia},
    {"server program stopped", ps::ParaServidor},
    // The period's second day: sold, closed with a Z and uploaded.
    {"day 2: the printer's and the till's clock", pt::SegundoDia},
    {"day 2: server program on loopback", ps::IniciaServidor},
    {"day 2: till's session on the server", ps::SessaoCaixa},
    {"day 2: coupon engine", pv::IniciaMotor},
    {"day 2: day opening with supply", pv::AberturaDia},
    {"day 2: service with ISS and a good, by credit card", pt::VendaServicoCredito},
    {"day 2: debit card sale", pt::VendaDebito},
    {"day 2: a surcharge on each item, by debit card", pt::VendaAcrescimoItensDebito},
    {"day 2: Z", pv::ReducaoZ},
    {"day 2: engine closed", pv::FechaMotor},
    {"day 2: uploaded to the server", ps::EnviaDia},
    // The third and last day: an X at its opening, sales, no Z.
    {"day 3: the printer's and the till's clock", pt::TerceiroDia},
    {"day 3: coupon engine", pv::IniciaMotor},
    {"day 3: day opening with supply", pv::AberturaDia},
    {"day 3: cash sale with change", pv::VendaDinheiro},
    {"day 3: card sale", pv::VendaCartao},
    {"day 3: card sale cancelled after its voucher", pv::CartaoCanceladoAposComprovante},
    {"day 3: engine closed", pv::FechaMotor},
    {"day 3: uploaded to the server", ps::EnviaDia},
    // What the period holds besides the till's days.
    {"manual sale of day 2 stored on the server", pr::VendaManual},
    {"cancelled manual sale of day 2 stored on the server", pr::VendaManualCancelada},
    {"coupon-screen sale of day 3 stored on the server", pr::VendaManualTelaCupom},
    {"stand-alone invoice coupon of day 2 stored on the server", pr::VendaNotaAvulsa},
    {"stock at the period's end read from the server", pr::LeEstoqueFinal},
    {"period: server program stopped", ps::ParaServidor},
    {"stock count of the period's last day in the ERP", pr::GravaEstoqueFinal},
    {"ERP invoices of the period", pr::NotasPeriodo},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "uso: vb_dia_fiscal PASTA FONTES PASTA_ERP SERVIDOR\n");
        return 2;
    }
    Dia dia;
    dia.pasta = argv[1];
    dia.fontes = argv[2];
    dia.erp = argv[3];
    dia.servidor = argv[4];
    // A fresh site each run.
    if (sistemaarquivos::PastaExiste(dia.pasta)) {
        std::fprintf(stderr, "vb_dia_fiscal: %s already exists\n", dia.pasta.c_str());
        return 2;
    }
    if (!sistemaarquivos::CriaPastas(dia.pasta, 0700)) return 1;
    setenv("VB_REGISTRY", dia.pasta.c_str(), 1);
    int saida = 0;
    for (const auto& p : kPassos) {
        std::string erro;
        if (!p.passo(dia, &erro)) {
            std::fprintf(stderr, "vb_dia_fiscal: %s: %s\n", p.nome, erro.c_str());
            saida = 1;
            break;
        }
        std::printf("vb_dia_fiscal: %s\n", p.nome);
        std::fflush(stdout);
    }
    // A failed step leaves no server behind.
    dia.motor.reset();
    dia.login.reset();
    std::string erro;
    ps::ParaServidor(dia, &erro);
    Relogio::Define(nullptr);
    return saida;
}

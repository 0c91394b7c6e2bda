// vb_dia_fiscal PASTA: makes the fixture day of the tests in PASTA, which
// becomes the settings folder (VB_REGISTRY) of a demo site: the ERP
// stand-in's demo company, the server's company folder imported from it,
// the software printer programmed, then the day's steps in order. The tests
// read what it leaves (settings folder, company folder, till base, tape);
// a test that damages a file works on its own copy.
//
// The steps are one list: a later step (a sale, a cancellation, the Z, the
// upload) is one more line of it. Exit 0 done, 1 a step failed, 2 usage.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "simuladores/erp/BaseVelmo.h"
#include "simuladores/erp/DemoVelmo.h"
#include "vbservidor/demo/PreparaDemo.h"

namespace {

// What the steps share.
struct Dia {
    std::string pasta;   // the settings folder
    std::string fontes;  // the source tree (messages file)
    std::string erp;     // folder of the ERP stand-in's library
};

using Passo = bool (*)(Dia& dia, std::string* erro);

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

// The server's company folder imported from the ERP, the users'
// permissions, the software printer programmed.
bool BaseServidor(Dia& dia, std::string* erro) {
    return CPreparaDemo::PreparaBase(dia.fontes + "/dados", erro);
}

// The day, in order. The sales of the day (opening with supply, cash, card
// and cheque sales, consumer data, cancellations, withdrawal, operator
// change, DAV billed, the Z, the upload and the hand-over to the ERP) are
// added here as the engine's headless driver grows.
constexpr struct {
    const char* nome;
    Passo passo;
} kPassos[] = {
    {"ERP demo company", EmpresaERP},
    {"server company folder", BaseServidor},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "uso: vb_dia_fiscal PASTA FONTES PASTA_ERP\n");
        return 2;
    }
    Dia dia{argv[1], argv[2], argv[3]};
    // A fresh site each run.
    if (sistemaarquivos::PastaExiste(dia.pasta)) {
        std::fprintf(stderr, "vb_dia_fiscal: %s already exists\n", dia.pasta.c_str());
        return 2;
    }
    if (!sistemaarquivos::CriaPastas(dia.pasta, 0700)) return 1;
    setenv("VB_REGISTRY", dia.pasta.c_str(), 1);
    for (const auto& p : kPassos) {
        std::string erro;
        if (!p.passo(dia, &erro)) {
            std::fprintf(stderr, "vb_dia_fiscal: %s: %s\n", p.nome, erro.c_str());
            return 1;
        }
        std::printf("vb_dia_fiscal: %s\n", p.nome);
    }
    return 0;
}

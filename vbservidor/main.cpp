// vbservidor: the server program of the tills and offices. Reads the machine
// hive of VB_REGISTRY; "--porta 0" takes a free port. Prints the port it
// listens on once it is ready; SIGTERM or SIGINT end it cleanly, within a few
// seconds whatever a call is doing.
// "--revoga EMPRESA SERIE" revokes a till's credential and ends;
// "--check EMPRESA [GRUPOS] [--replicado]" runs the data-file check and ends;
// "--registros-paf EMPRESA ECF INICIO FIM" makes the PAF registers file and ends;
// "--movimento-ecf" and "--davs-emitidos", with the same arguments, the
// movement-per-ECF and the issued-DAVs files.
// "--exportacao EMPRESA CODIGO TIPO P1 P2 [P3 P4]" makes an export file and ends.

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "plataforma/ControleProcesso.h"
#include "plataforma/Relogio.h"
#include "vbservidor/logica/ArquivosPAFServidor.h"
#include "vbservidor/logica/CheckServidor.h"
#include "vbservidor/logica/ExportacaoServidor.h"
#include "vbservidor/logica/ProgramaServidor.h"
#include "vbservidor/logica/RegistrosPAFServidor.h"

int main(int argc, char** argv) {
    controleprocesso::InstalaTermino();
    CProgramaServidor::Opcoes opcoes;
    std::string erro;
    std::vector<std::string> argumentos(argv + 1, argv + argc);
    CRegistrosPAFServidor::Pedido registros;
    if (CRegistrosPAFServidor::LeArgumentos(argumentos, &registros, &erro)) {
        if (!erro.empty()) {
            std::fprintf(stderr, "vbservidor: %s\n", erro.c_str());
            return CRegistrosPAFServidor::kRecusado;
        }
        return CRegistrosPAFServidor::Executa(registros, stdout, stderr);
    }
    CExportacaoServidor::Pedido exportacao;
    if (CExportacaoServidor::LeArgumentos(argumentos, &exportacao, &erro)) {
        if (!erro.empty()) {
            std::fprintf(stderr, "vbservidor: %s\n", erro.c_str());
            return CExportacaoServidor::kRecusado;
        }
        return CExportacaoServidor::Executa(exportacao, stdout, stderr);
    }
    CArquivosPAFServidor::Pedido arquivos;
    if (CArquivosPAFServidor::LeArgumentos(argumentos, &arquivos, &erro)) {
        if (!erro.empty()) {
            std::fprintf(stderr, "vbservidor: %s\n", erro.c_str());
            return CRegistrosPAFServidor::kRecusado;
        }
        return CArquivosPAFServidor::Executa(arquivos, stdout, stderr);
    }
    CCheckServidor::Pedido check;
    if (CCheckServidor::LeArgumentos(&argumentos, &check, &erro)) {
        if (!erro.empty() || !argumentos.empty()) {
            std::fprintf(stderr, "vbservidor: %s\n",
                         erro.empty() ? "--check takes no other argument" : erro.c_str());
            return CCheckServidor::kRecusado;
        }
        return CCheckServidor::Executa(check, stdout, stderr);
    }
    if (!CProgramaServidor::LeArgumentos(argumentos, &opcoes, &erro)) {
        std::fprintf(stderr, "vbservidor: %s\n", erro.c_str());
        return 2;
    }
    if (!opcoes.revogaEmpresa.empty()) {
        if (!CProgramaServidor::Revoga(opcoes, &erro)) {
            std::fprintf(stderr, "vbservidor: %s\n", erro.c_str());
            return 1;
        }
        std::printf("vbservidor: credential revoked\n");
        return 0;
    }
    controleprocesso::ConservaMemoriaLiberada();
    CProgramaServidor::RegistraBackEnds();
    CProgramaServidor programa;
    if (!programa.Inicia(opcoes, CProgramaServidor::FabricaBackEnd(), &erro)) {
        std::fprintf(stderr, "vbservidor: %s\n", erro.c_str());
        return 1;
    }
    std::printf("vbservidor: porta %d\n", programa.Porta());
    std::fflush(stdout);
    while (!controleprocesso::TerminoPedido()) Relogio::Atual().Dorme(100);
    // The calls under way give up at the stop; one that does not answer in
    // time does not hold the site's stop.
    std::thread([] {
        Relogio::Atual().Dorme(CServidorCanal::kPrazoEncerramentoMs + 3000);
        std::fprintf(stderr, "vbservidor: a call did not end at the stop; ending anyway\n");
        controleprocesso::TerminaJa(1);
    }).detach();
    programa.Encerra();
    return 0;
}

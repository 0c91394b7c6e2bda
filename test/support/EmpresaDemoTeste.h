#pragma once
// The settings and ERP base of the demo company "DEMO" in a temporary folder:
// data in "dados", installation in "inst", the ERP stand-in's base
// "velmo.db" with the demo users' passwords. The including target defines
// VB_VBINTEGRA_DIR (where the stand-in library is built).

#include <filesystem>
#include <string>

#include "plataforma/Registro.h"
#include "simuladores/erp/BaseVelmo.h"
#include "simuladores/erp/DemoVelmo.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/arquivos/QHSenhaUsuario.h"

namespace empresa_demo_teste {

// False when a setting could not be written or the demo base not created.
inline bool Prepara(const PastaTemporaria& pasta) {
    namespace fs = std::filesystem;
    fs::create_directory(pasta.Arquivo("dados"));
    fs::create_directory(pasta.Arquivo("inst"));
    const std::string paf = "SOFTWARE\\ZV Revevuvo\\RE RUR";
    const std::string erp = velmo_erp::kChaveVelmo;
    const std::string base = pasta.Arquivo("velmo.db");
    // Few iterations: the hashes are made for every demo user at each import.
    return Registro::GravaTexto(Colmeia::Maquina, paf, "Path", pasta.Arquivo("inst")) &&
           Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                std::string(VB_SOURCE_DIR) + "/dados") &&
           Registro::GravaTexto(Colmeia::Maquina, "Software\\ZV Revevuvo\\Empresas\\DEMO", "QH",
                                pasta.Arquivo("dados")) &&
           Registro::GravaNumero(Colmeia::Maquina, paf, CQHSenhaUsuario::kNomeIteracoes,
                                 CQHSenhaUsuario::kIteracoesMinimas) &&
           Registro::GravaTexto(Colmeia::Maquina, erp, "Path",
                                std::string(VB_VBINTEGRA_DIR) + "/") &&
           Registro::GravaTexto(Colmeia::Maquina, erp, "BaseDados", base) &&
           Registro::GravaTexto(Colmeia::Maquina, erp, "PastaArquivos", pasta.Arquivo("erp")) &&
           Registro::GravaNumero(Colmeia::Maquina, erp, "TempoEsperaBase", 0) &&
           velmo_erp::CriaBaseDemo(base, {"SUP123", "CX456", "VD789"}, false) ==
               velmo_erp::ResultadoDemo::Criada;
}

}  // namespace empresa_demo_teste

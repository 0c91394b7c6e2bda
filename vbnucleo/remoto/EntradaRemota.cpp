/*
 * Publishes the library's remote calls as one constant table of function pointers, so a run-time
 * loader needs to look up a single symbol.
 */
#include "vbnucleo/remoto/EntradaRemota.h"

#include "vbnucleo/canal/CanalCliente.h"
#include "vbnucleo/remoto/CredencialCaixa.h"
#include "vbnucleo/remoto/RegistraBackEndsRemotos.h"
#include "vbnucleo/remoto/SessaoLancador.h"

extern "C" const EntradaRemota* VbRemotoEntrada() {
    // The initialisers must follow the field order of EntradaRemota.
    static const EntradaRemota entrada{
        CriaBackEndRemoto,    ConfiguracaoCanal::Le,   CCanalCliente::Antecipa,
        CSessaoCanal::Define, CCredencialCaixa::Emite, CCredencialCaixa::Troca,
        sessaolancador::Pede,
    };
    return &entrada;
}

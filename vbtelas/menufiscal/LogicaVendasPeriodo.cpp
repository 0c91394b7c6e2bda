/*
 * Checks the operator's choices for a monthly fiscal file and makes the file by one of two routes.
 * ValidaDados has to accept the choices before Gera runs, since the parameter builders do not
 * check them again. Gera first settles which connection to use, then calls either the data access
 * or the generator in this process. Either route succeeds only if the named file exists on disk;
 * otherwise a warning has been shown and nome is left empty.
 */
#include "vbtelas/menufiscal/LogicaVendasPeriodo.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "plataforma/SistemaArquivos.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/sped/GeraCotepe0908.h"
#include "vbnucleo/sped/PeriodoArquivoFiscal.h"
#include "vbtelas/menufiscal/LogicaRegistrosPAF.h"
#include "vbtelas/venda/QHArquivoRegistrosPAFAdaptador.h"

namespace {

// The general warning, used when neither the access nor the generator gives a reason of its own.
constexpr uint32_t kFalhaArquivo = 384;

void Aviso(int32_t numero) { MostraMensagem(numero, MB_ICONWARNING); }

}  // namespace

// The first refusal wins, so the operator gets one message and one control to correct at a time.
LogicaVendasPeriodo::Recusa LogicaVendasPeriodo::ValidaDados(const Escolha& e) {
    if (e.filial == 0) return {102, IDC_FILIAL};
    // Dates are yyyymmdd numbers, so plain integer order is date order: 20260131 is below
    // 20260201.
    if (e.dataFinal < e.dataInicial) return {148, IDC_DATA_FINAL};
    // Both files are monthly.
    if (const uint32_t m = RecusaPeriodoMensal(e.dataInicial, e.dataFinal))
        return {static_cast<int32_t>(m), IDC_DATA_FINAL};
    // The Convenio file has no profile or purpose, so those two combos may stay unchosen.
    if (e.convenio) return {};
    if (e.perfil < 0) return {390, IDC_PERFIL};
    if (e.finalidade < 0) return {391, IDC_FINALIDADE};
    return {};
}

CQHGeradorArquivoCotepe0908::REG_PARAMETROS LogicaVendasPeriodo::ParametrosCotepe(
    const Escolha& e) {
    CQHGeradorArquivoCotepe0908::REG_PARAMETROS p{};
    p.PonteiroFilial = e.filial;
    p.DataInicial = e.dataInicial;
    p.DataFinal = e.dataFinal;
    // An unchosen entry (-1) would silently become 'A' here and 0 below, which is why ValidaDados
    // must have refused it before.
    p.Perfil = ValorPerfil(e.perfil);
    p.Finalidade = ValorFinalidade(e.finalidade);
    return p;
}

_REG_QH_PARAMETROS_CONVENIO_5795PS LogicaVendasPeriodo::ParametrosConvenio(const Escolha& e) {
    _REG_QH_PARAMETROS_CONVENIO_5795PS p{};
    p.DataInicial = e.dataInicial;
    p.DataFinal = e.dataFinal;
    p.PonteiroFilial = e.filial;
    p.CodigoEstrutura = 3;
    p.CodigoNatureza = 3;
    p.CodigoFinalidade = 1;
    const std::string laudo = GetNumeroLaudo();
    // The record starts zeroed, so a short number is padded with zeros; a longer one is cut to the
    // field's size.
    std::memcpy(p.NumeroLaudo, laudo.data(), std::min(laudo.size(), sizeof p.NumeroLaudo));
    return p;
}

bool LogicaVendasPeriodo::ArquivoDoAcesso(CQHBufferDados* conexoes, long status,
                                          const std::string& nome, int32_t falha) {
    // A good status is not enough: the access can return one with no name and leave a warning code
    // instead.
    if (status >= 0 && !nome.empty() && sistemaarquivos::ArquivoComum(nome)) return true;
    const uint32_t motivo = conexoes->GetUltimoErro()->GetCodigoErro();
    // The access's code is used only with a status of 0 or more: status 0 with code 545 shows 545,
    // while a negative status shows falha whatever the code.
    Aviso(status >= 0 && motivo != 0 ? static_cast<int32_t>(motivo) : falha);
    return false;
}

bool LogicaVendasPeriodo::Gera(CQHBaseParaRotinas& dono, const Escolha& e, std::string& nome) {
    nome.clear();
    // The till's local base offers neither file: a server connection of the
    // same identity, when the till has a server session.
    std::unique_ptr<CQHBaseParaRotinas> servidor;
    CQHBufferDados* conexoes = dono.GetConexoes();
    if (conexoes->EhConexaoLocal() && LogicaRegistrosPAF::SessaoServidorDisponivel()) {
        servidor = std::make_unique<CQHBaseParaRotinas>();
        servidor->SetBaseLocal(false);
        // The reason is read from the new connection, which is the one that failed. There is no
        // falling back to the local base.
        if (servidor->Inicializa(dono.GetEmpresa(), dono.GetUsuario(), dono.GetNumeroSessao()) <
            0) {
            MostraMensagemTexto(TIPO_MENSAGEM_AVISO,
                                CQHArquivoRegistrosPAFAdaptador::MotivoDoErro(
                                    *servidor->GetConexoes()->GetUltimoErro()));
            return false;
        }
        // Only borrowed: servidor owns this connection and keeps it alive until Gera returns.
        conexoes = servidor->GetConexoes();
    }
    if (e.convenio) {
        _REG_QH_PARAMETROS_CONVENIO_5795PS p = ParametrosConvenio(e);
        const long status = conexoes->GerarArquivoConvenio5795(&p, &nome, true);
        if (ArquivoDoAcesso(conexoes, status, nome, kFalhaArquivo)) return true;
        // The access may have written a name although no usable file came of it.
        nome.clear();
        return false;
    }
    const ResultadoCotepe0908 r = GeraCotepe0908(conexoes, dono.GetEmpresa(), dono.GetUsuario(),
                                                 dono.GetNumeroSessao(), ParametrosCotepe(e));
    if (r.ok && sistemaarquivos::ArquivoComum(r.nome)) {
        nome = r.nome;
        return true;
    }
    // The generator's own reason (the local base's data not offered) first.
    Aviso(static_cast<int32_t>(r.causa != 0 ? r.causa : kFalhaArquivo));
    return false;
}

/*
 * Collects the printer's answers and the last control-log entry into a plain record, then turns
 * that record into the dialog's texts. Le does the driver calls and keeps each result beside its
 * value; Formata touches no device, so it can be run on a record filled by hand.
 */
#include "vbtelas/venda/ModeloInformacoesImpressora.h"

#include <cstdio>

#include "plataforma/QHConexaoImpressora.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"

using M = ModeloInformacoesImpressora;

M::Respostas M::Le(CQHConexaoImpressora* c, const CQHDadosControleEmissorECF& controle) {
    Respostas r;
    r.dataControle = controle.GetDataRegistro();
    r.cooControle = controle.GetNumeroCOO();
    r.tipoOperacao = static_cast<int16_t>(controle.GetTipoOperacao());
    // The log fields are already filled here, so the last COO still shows when there is no
    // connection.
    if (!c) return r;
    r.temMarca = c->MarcaModeloTipoImpressora(r.marca, r.modelo, r.tipo);
    r.temSerie = c->NumeroSerie(r.serie);
    r.temFirmware = c->VersaoFirmware(r.firmware);
    r.temCaixa = c->NumeroCaixa(r.caixa);
    r.temLoja = c->NumeroLoja(r.loja);
    char modo = 0;
    // Copied only on success, so whatever a failed call left in the local does not pass for a
    // mode.
    if (c->VerificaModoOperacao(modo)) r.modo = modo;
    REG_VBDRIVER_STATUS_IMPRESSORA flags{};
    r.temFlags = c->FlagsFiscais(flags);
    r.horarioVerao = r.temFlags && flags.HorarioVerao != 0;
    r.temDataAtual = c->DataHoraAtualImpressora(r.dataAtual);
    r.temUltimaZ = c->DataHoraUltimaReducaoZ(r.ultimaZ);
    return r;
}

M::Textos M::Formata(const Respostas& r) {
    Textos t;
    if (r.temMarca) {
        t.impressora = r.marca + " " + r.modelo;
        t.tipo = r.tipo;
    }
    if (r.temSerie) t.serie = r.serie;
    if (r.temFirmware) t.firmware = r.firmware;
    if (r.temCaixa) t.caixa = std::to_string(r.caixa);
    if (r.temLoja) t.loja = std::to_string(r.loja);
    if (r.modo == 'T') t.modo = "Truncamento";
    if (r.modo == 'A') t.modo = "Arredondamento";
    if (r.temFlags) t.horarioVerao = r.horarioVerao ? "Sim" : "Não";
    // An answered call can still carry date 0, as a printer without a Z reduction does; the text
    // then stays empty.
    if (r.temDataAtual && r.dataAtual.Data != 0)
        t.dataHoraAtual = CQHDataEx(r.dataAtual.Data, r.dataAtual.Hora).FormataDataHora();
    if (r.temUltimaZ && r.ultimaZ.Data != 0)
        t.dataUltimaZ = CQHDataEx(r.ultimaZ.Data, r.ultimaZ.Hora).FormataDataHora();
    // One non-zero value is enough to show the entry: date 0 with COO 57 gives "00/00/0000 - 57".
    if (r.dataControle != 0 || r.cooControle != 0) {
        t.ultimoCOO =
            CQHDataEx(r.dataControle).FormataData("/") + " - " + std::to_string(r.cooControle);
    }
    t.descricaoUltimoCOO = GetNomeEventoECF(r.tipoOperacao);
    return t;
}

/*
 * Turns an NF-e status number into display text by a binary search in a constant table sorted by
 * status. The order is checked at compile time, and a number without an entry is shown bare.
 */
#include "vbnucleo/registros/QHDadosNotaFiscalMensagemNFe.h"

#include <algorithm>
#include <iterator>

// The record has no owned resources, so the default is enough.
CQHDadosNotaFiscalMensagemNFe::~CQHDadosNotaFiscalMensagemNFe() = default;

namespace {

// Each text carries its own " - " separator, so it can be appended straight to the number.
struct TextoStatus {
    uint16_t status;
    const char* texto;
};

// Sorted by status for the binary search.
constexpr TextoStatus kTextos[] = {
    {2, " - Enviado SEFAZ."},
    {3, " - Autorizado."},
    {4, " - Rejeitado."},
    {5, " - Denegado."},
    {6, " - Não Enviado SEFAZ."},
    {7, " - Distribuído Eletronicamente."},
    {9, " - Aguardando Cancelamento por Substituição."},
    {12, " - Não Recibido ET."},
    {18, " - Não Distribuído Eletronicamente."},
    {19, " - Inutilizado."},
    {23, " - Erro Distribuindo Eletronicamente."},
    {25, " - Esquema Inválido."},
    {26, " - Assinatura Inválida."},
    {36, " - Cancelado."},
    {37, " - Erro Cancelamento."},
    {39, " - Erro Inutilização."},
    {41, " - Impresso."},
    {43, " - Erro Impressão."},
    {47, " - Erro Re-Impressão."},
    {48, " - Impresso em Contingência."},
    {51, " - Enviado para Contingência."},
    {52, " - Aguardando Autorização."},
    {60, " - Erro Enviando SEFAZ."},
    {61, " - Erro Consultando Lote SEFAZ."},
    {62, " - Autorizado DPEC."},
    {63, " - Erro conexão DPEC."},
    {64, " - Rejeitado DPEC."},
    {65, " - Armazenado Portal ZV."},
    {66, " - Armazenado Portal ZV."},
    {67, " - Erro Armazenando Portal ZV."},
    {68, " - Evento NF-e Registrado."},
    {69, " - Evento NF-e Rejeitado."},
    {70, " - Erro ao gravar NF-e."},
    {71, " - Erro ao gravar PDF."},
    {72, " - Armazenado Portal ZV."},
    {73, " - Armazenado Portal ZV."},
    {801, " - Erro Schema XML."},
    {849, " - Erro geração XML."},
    {851, " - Erro assinando XML.  Certificado digital expirou."},
    {899, " - Erro assinando XML."},
    {900, " - Documento gerado com sucesso."},
    {999, " - Erro."},
};

// lower_bound needs ascending order, so an entry added out of place stops the build instead of
// being missed at run time. Equal neighbours still pass, and the search would find the first.
static_assert(std::is_sorted(std::begin(kTextos), std::end(kTextos),
                             [](const TextoStatus& a, const TextoStatus& b) {
                                 return a.status < b.status;
                             }));

}  // namespace

// Unassigned codes fall between entries: 8 lands on the entry for 9, fails the equality test and
// gives "8".
std::string CQHDadosNotaFiscalMensagemNFe::GetTextoStatusNFe(uint16_t status) {
    if (status == 0) return "";
    std::string texto = std::to_string(status);
    // Yields the first entry whose status is not below the one sought, which need not be a match.
    auto it = std::lower_bound(
        std::begin(kTextos), std::end(kTextos), status,
        [](const TextoStatus& entrada, uint16_t valor) { return entrada.status < valor; });
    // The end test must come first: 65535 is above the whole table, and the end iterator cannot be
    // dereferenced.
    if (it != std::end(kTextos) && it->status == status) texto += it->texto;
    return texto;
}

/*
 * Builds the message shown when an invoice could not be generated. GetDescricaoErroFT first
 * separates a lost connection, which has its own text, and otherwise writes the status, its low 16
 * bits and the sentence Descricao finds for them. The texts are compared byte for byte by the
 * tests and are expected in Windows-1252, so an edit must keep both wording and encoding.
 */
#include "vbnucleo/integracao/QHInterpretaErroIntegracao.h"

#include <cstdio>

#include "vbnucleo/base/ServidorPerdido.h"

namespace {

// Maps the low 16 bits of a status to a sentence. The result is a string literal: it is never
// null, lives as long as the program and must not be freed.
const char* Descricao(uint32_t codigo) {
    switch (codigo) {
        case 10001:
            return "Valor Total dos Serviços inválido.";
        case 10002:
            return "Valor do Desconto dos Serviços inválido.";
        case 10003:
            return "Valor do Desconto dos Serviços superior ao valor dos serviços.";
        case 10004:
            return "Valor do Frete inválido.";
        case 10005:
            return "Valor do Seguro inválido.";
        case 10006:
            return "Valor das Despesas Acessórias inválido.";
        case 10007:
            return "Valor do Desconto Total inválido.";
        case 10008:
            return "Valor do Acréscimo Total inválido.";
        case 10009:
            return "Valor Total a Pagar inválido.";
        case 10010:
            return "Valor Total Líquido dos serviços inválido.";
        case 10011:
            return "Valor Total Líquido da Nota Fiscal inválido.";
        case 10012:
            return "Quantidade de Volumes inválido.";
        case 10013:
            return "Peso Bruto Volumes inválido.";
        case 10014:
            return "Peso Líquido Volumes inválido.";
        case 10015:
            return "Peso Líquido superior ao Peso Bruto.";
        case 10016:
            return "Destinatário/Remetente não informado.";
        case 10017:
            return "Destinatário/Remetente inválido.";
        case 10018:
            return "Destinatário/Remetente não possui característica Cliente ou Fornecedor.";
        case 10019:
            return "Representante inválido.";
        case 10020:
            return "Representante não possui característica de \"Representante\".";
        // Two codes share this text, as do other pairs below; the number printed before the
        // description is what still tells them apart.
        case 10021:
        case 10030:
            return "Transportadora inválida.";
        case 10022:
            return "Transportadora não possui característica de \"Transportadora\".";
        case 10023:
            return "Data de Emissão anterior a data atual.";
        case 10024:
            return "Data de Entrada/Saída anterior a Data de Emissão.";
        case 10025:
            return "Hora de Entrada/Saída inválida.";
        case 10026:
            return "Filial não informada.";
        case 10027:
            return "Filial inválida.";
        case 10028:
            return "Condição de Pagamento inválida.";
        case 10029:
            return "Itens da Nota Fiscal não informados.";
        // The doubled full stop and, below, the doubled blank are the ERP's own.
        case 10031:
            return "Identificação \"Transporte a Cargo de\" inválida..";
        case 10032:
            return "Identificação \"Quem paga Frete\" inválida.";
        case 10033:
            return "Identificação  \"Tipo de NF\" inválida.";
        case 10034:
            return "Vendedor inválido.";
        case 10035:
        case 10036:
            return "Situação de Serviço inválida.";
        case 10037:
            return "Tipo de Cobrança inválido.";
        case 10038:
            return "Valor Total dos Produtos inválido.";
        case 10039:
        case 10040:
            return "Valor do Desconto dos Produtos inválido.";
        case 10041:
        case 10042:
            return "Natureza de Operação inválida.";
        case 10043:
            return "Série inválida.";
        case 10044:
            return "Falha ao ler itens da Condição de Pagamento.";
        case 10045:
            return "Falha ao ler Mestre do Velmo Comercial.";
        case 10046:
            return "Filial da Natureza de Operação diferente da Filial da NF.";
        case 10047:
            return "Filial da Situação de Serviço diferente da Filial da NF.";
        case 10048:
            return "Valor do FUNRURAL inválido.";
        case 13001:
            return "Valor da parcela inválido.";
        case 13002:
            return "Data de vencimento da parcela inferior à data de emissão da NF.";
        case 13003:
            return "Forma de pagamento inválida.";
        case 13004:
            return "Tipo de vencimento inválido.";
        // Catches 0, the gap between 10048 and 13001 and whatever else has no entry, so the
        // message always ends in a description.
        default:
            return "Erro desconhecido.";
    }
}

}  // namespace

// The lost-server test needs the whole status and must come before the masking: 0x800706BA would
// be cut to 1722, which has no entry, and end as an unknown error.
std::string CQHInterpretaErroIntegracao::GetDescricaoErroFT(long hr) {
    // The server gone is no refusal of the invoice: said in words.
    if (EhServidorPerdido(hr)) return kTextoServidorPerdido;
    // hr is a 32-bit status: shown signed, its code is the low 16 bits.
    const auto valor = static_cast<int32_t>(hr);
    // Example: 0x80042711 prints as -2147211503, and its low 16 bits, 0x2711, are code 10001. A
    // plain 10001 without the upper bits finds the same description.
    const uint32_t codigo = static_cast<uint32_t>(valor) & 0xFFFF;
    // Holds only the fixed opening and the two numbers, fewer than 100 bytes at their longest. The
    // description is appended afterwards as a string, so its length does not matter here; a longer
    // opening would be cut by snprintf, not overflow.
    char inicio[160];
    std::snprintf(
        inicio, sizeof inicio,
        "Não foi possível gerar a nota fiscal.\n\nHR: %i\nCódigo de Erro: %i\nDescrição: ",
        static_cast<int>(valor), static_cast<int>(codigo));
    return std::string(inicio) + Descricao(codigo);
}

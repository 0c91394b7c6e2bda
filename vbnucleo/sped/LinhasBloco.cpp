#include "vbnucleo/sped/LinhasBloco.h"

#include <algorithm>
#include <iterator>
#include <utility>

void CLinhasBloco::Adiciona(std::string_view linha) {
    const size_t tamanho = linha.size() + m_fim.size();
    // The first piece grows as a string does, so a small block stays small;
    // once a piece has reached kPedaco and is full, the next is made at its
    // final size: no text already held is copied again.
    if (m_pedacos.empty()) {
        m_pedacos.emplace_back();
    } else if (const std::string& ultimo = m_pedacos.back();
               ultimo.capacity() >= kPedaco && ultimo.size() + tamanho > ultimo.capacity()) {
        m_pedacos.emplace_back().reserve(std::max(kPedaco, tamanho));
    }
    std::string& pedaco = m_pedacos.back();
    pedaco.append(linha);
    pedaco.append(m_fim);
    ++m_quantidade;
}

void CLinhasBloco::AdicionaNaFrente(std::string_view linha) {
    std::string pedaco;
    pedaco.reserve(linha.size() + m_fim.size());
    pedaco.append(linha);
    pedaco.append(m_fim);
    m_pedacos.insert(m_pedacos.begin(), std::move(pedaco));
    ++m_quantidade;
}

void CLinhasBloco::Junta(CLinhasBloco* outra) {
    if (outra == this) return;
    m_pedacos.reserve(m_pedacos.size() + outra->m_pedacos.size());
    std::move(outra->m_pedacos.begin(), outra->m_pedacos.end(), std::back_inserter(m_pedacos));
    m_quantidade += outra->m_quantidade;
    outra->Libera();
}

void CLinhasBloco::Libera() {
    std::vector<std::string>().swap(m_pedacos);
    m_quantidade = 0;
}

std::vector<std::string_view> CLinhasBloco::Partes() const {
    return std::vector<std::string_view>(m_pedacos.begin(), m_pedacos.end());
}
